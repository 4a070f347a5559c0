// The real program in a real X server: Xvfb, real mouse input through xdotool, a screenshot.
#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQtPanoptra.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Size of the Xvfb screen, passed as WIDTHxHEIGHTx24. A maximised window, and the full-screen
// window at 150 %, are compared with it.
const QSize kScreen(1920, 1080);

// Runs a helper command to its end and answers its standard output.
QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waits at most 20 s. On a timeout or a failed start, only the output read so far is answered,
    // which may be empty; findWindow treats an empty answer as "not yet" and asks again.
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Answers the first display number from 90 to 199 that has neither a lock file nor a socket, or -1
// when every one is taken. With :90 locked and :91 free, it answers 91.
int freeDisplay()
{
    for (int display = 90; display < 200; ++display) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
            return display;
    }
    return -1;
}

// Colours that occur in `rect` of `image`, at most `limit` of them.
int distinctColours(const QImage& image, const QRect& rect, int limit = 64)
{
    // Every second pixel in both directions is sampled, so a 100 x 100 area reads 50 x 50 pixels.
    // Once `limit` colours are collected, each further row stops at once, so the answer never
    // exceeds `limit`.
    QSet<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        for (int x = rect.left(); x <= rect.right() && colours.size() < limit; x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

} // namespace

// Xvfb is started once for all cases. Each case starts the real program as a child on that display
// and drives it with xdotool. An offscreen instance of the same dashboard, resized to the real
// window's size, tells where each control sits.
class RealWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dashboardRespondsToTheMouse();
    void missingPackageIsReported();
    void packageBesideTheProgramIsFound();
    void captionStaysUncoveredAt150Percent();

private:
    QProcessEnvironment xEnvironment() const;
    QString findWindow(qint64 pid);
    QRect windowGeometry(const QString& window);
    void click(const QPoint& screenPos);
    QPoint centreOf(const char* name, const QSize& windowSize);
    QRect rectOf(const char* name, const QSize& windowSize);

    // Runs for the whole test case and is ended in cleanupTestCase, after the offscreen model is
    // deleted.
    QProcess xvfb;
    QString display;
    // Holds the package under the name the program looks for. It serves as the program's working
    // directory and also receives the screenshot.
    QTemporaryDir packageDir;
    VTLQtPanoptra* layoutModel = nullptr;
};

QProcessEnvironment RealWindowTest::xEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so that a platform chosen for this test process (such as offscreen) does not reach
    // the child, which then opens its windows on DISPLAY.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    // No session bus: without an address libdbus tries to launch one for the display, and
    // leaks a read buffer when that fails (seen by LeakSanitizer).
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    return environment;
}

void RealWindowTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(), "Xvfb is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty(), "ImageMagick is not installed");
    // A result of -1 fails the next check before any server is started.
    const int number = freeDisplay();
    QVERIFY(number > 0);
    display = QStringLiteral(":%1").arg(number);
    // A screen of 96 dots per inch, 100 %; kept as set between clients, so that a test can
    // give it the scale of a desktop's Xft.dpi.
    xvfb.start(QStringLiteral("Xvfb"),
               {display, QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(kScreen.width()).arg(kScreen.height()), QStringLiteral("-dpi"),
                QStringLiteral("96"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(xvfb.waitForStarted());
    // waitForStarted only says the process launched. The socket file shows that the server accepts
    // clients, and up to 10 s are allowed for it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)), 10000);

    QVERIFY(QFile::copy(QStringLiteral(VTLQ_PACKAGE), packageDir.filePath(QStringLiteral("Panoptra.data"))));
    // The same package built offscreen tells where the controls sit.
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
    // Types are registered before the package is loaded and the dashboard is built. An empty
    // missingElements list means every control the tests look up was found.
    QVERIFY(VTLQtLib::VTLQResourceManager::instance().loadPackage(QStringLiteral(VTLQ_PACKAGE)));
    layoutModel = new VTLQtPanoptra;
    QVERIFY(layoutModel->missingElements().isEmpty());
    // Shown (offscreen) so that resizing it lays the controls out as the real window does.
    layoutModel->show();
    QVERIFY(QTest::qWaitForWindowExposed(layoutModel));
}

void RealWindowTest::cleanupTestCase()
{
    delete layoutModel;
    xvfb.terminate();
    xvfb.waitForFinished();
}

QString RealWindowTest::findWindow(qint64 pid)
{
    QString window;
    // At most 100 tries, 100 ms apart. Only visible windows of that process count, and when
    // several match the first line is taken.
    for (int attempt = 0; attempt < 100 && window.isEmpty(); ++attempt) {
        window = run(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(pid)},
                     xEnvironment())
                     .section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            QTest::qWait(100);
    }
    return window;
}

QRect RealWindowTest::windowGeometry(const QString& window)
{
    const QString shell = run(QStringLiteral("xdotool"),
                              {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, xEnvironment());
    QMap<QString, int> values;
    // Each line of the --shell output is KEY=VALUE. A key that never appears reads as 0, so a
    // failed call yields an empty rect at the origin, and every size comparison with it fails.
    for (const QString& line : shell.split(QLatin1Char('\n')))
        values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

void RealWindowTest::click(const QPoint& screenPos)
{
    // --sync makes xdotool wait until the pointer has arrived before it presses button 1. Without
    // it, the click could land where the pointer was before.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPos.x()),
         QString::number(screenPos.y()), QStringLiteral("click"), QStringLiteral("1")},
        xEnvironment());
}

QRect RealWindowTest::rectOf(const char* name, const QSize& windowSize)
{
    // The offscreen model takes the real window's size, and processEvents lets its layout settle.
    // The control's top-left is then mapped into window coordinates. A missing name gives a null
    // rect.
    layoutModel->setFixedSize(windowSize);
    QCoreApplication::processEvents();
    auto* widget = layoutModel->findChild<QWidget*>(QString::fromLatin1(name));
    return widget ? QRect(widget->mapTo(layoutModel, QPoint(0, 0)), widget->size()) : QRect();
}

QPoint RealWindowTest::centreOf(const char* name, const QSize& windowSize)
{
    return rectOf(name, windowSize).center();
}

void RealWindowTest::dashboardRespondsToTheMouse()
{
    QProcess program;
    program.setProcessEnvironment(xEnvironment());
    program.setWorkingDirectory(packageDir.path());
    program.start(QStringLiteral(VTLQ_PANOPTRA), QStringList());
    QVERIFY(program.waitForStarted());
    const QString window = findWindow(program.processId());
    QVERIFY2(!window.isEmpty(), "the dashboard window did not appear");

    // The size the offscreen dashboard opened at, which the real window must also open at.
    const QSize described = layoutModel->size();
    QRect geometry;
    // The assignment inside the macro leaves geometry holding the last reading, which is the one
    // that matched.
    QTRY_COMPARE_WITH_TIMEOUT((geometry = windowGeometry(window)).size(), described, 5000);

    // Maximise through the check box, then restore.
    click(geometry.topLeft() + centreOf("cbkMax", described));
    QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(window).size(), kScreen, 5000);
    // The window coordinates serve as screen coordinates here, the maximised window being expected
    // at the screen's origin.
    click(centreOf("cbkMax", kScreen));
    QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(window).size(), described, 5000);
    // Read again, because restoring may place the window somewhere other than before.
    geometry = windowGeometry(window);

    // Drag the caption by a point that belongs to no button.
    QPoint grip(described.width() / 2, 12);
    // Starting at the caption's middle, 12 px down, the point moves right 20 px at a time. It
    // stops at the first point with no button under it, or just before 40 px from the right edge.
    // For a width of 1280, the tries run from 640 up to 1220.
    for (; grip.x() < described.width() - 40; grip.rx() += 20) {
        QWidget* under = layoutModel->childAt(grip);
        if (!qobject_cast<QAbstractButton*>(under))
            break;
    }
    const QPoint start = geometry.topLeft() + grip;
    const QProcessEnvironment environment = xEnvironment();
    // Press, two moves and release run in one xdotool call. The stop at (+60, +30) yields motion
    // between press and release, and the drag ends 120 x 70 from the start.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(start.x()), QString::number(start.y()),
         QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("--sync"),
         QString::number(start.x() + 60), QString::number(start.y() + 30), QStringLiteral("mousemove"),
         QStringLiteral("--sync"), QString::number(start.x() + 120), QString::number(start.y() + 70),
         QStringLiteral("mouseup"), QStringLiteral("1")},
        environment);
    // The window must move by exactly the drag's distance.
    QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(window).topLeft(), geometry.topLeft() + QPoint(120, 70), 5000);
    geometry = windowGeometry(window);

    // Give the chart animations time, then look at the screen.
    QTest::qWait(2500);
    const QString shotPath = QDir(packageDir.path()).filePath(QStringLiteral("screenshot.png"));
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shotPath}, environment);
    const QImage shot(shotPath);
    QVERIFY(!shot.isNull());
    // QFile::copy does not overwrite, so the copy kept under a fixed name for later viewing is
    // removed first.
    QFile::remove(QDir::temp().filePath(QStringLiteral("panoptra-realwindow.png")));
    QFile::copy(shotPath, QDir::temp().filePath(QStringLiteral("panoptra-realwindow.png")));
    // Each drawn area, shifted to screen coordinates, must show at least 8 sampled colours. A
    // blank or flat area fails, and the failure names the control.
    for (const char* name : {"pieChart", "column1", "column2", "column3", "svgview"}) {
        const QRect area = rectOf(name, described).translated(geometry.topLeft());
        QVERIFY2(distinctColours(shot, area) >= 8, name);
    }

    click(geometry.topLeft() + centreOf("btnClose", described));
    // The close button must end the program normally, with exit code 0.
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void RealWindowTest::missingPackageIsReported()
{
    // A copy of the program in a folder of its own: the build's has its package beside it.
    if (QFile::exists(QStringLiteral(VTLQ_INSTALLED_PACKAGE)))
        QSKIP("the program is installed on this machine: its installed package would be found");
    // Neither the empty working directory nor the copy's own folder holds a package.
    QTemporaryDir empty;
    const QString alone = empty.filePath(QStringLiteral("panoptra"));
    QVERIFY(QFile::copy(QStringLiteral(VTLQ_PANOPTRA), alone));
    QProcess program;
    program.setProcessEnvironment(xEnvironment());
    program.setWorkingDirectory(empty.path());
    program.start(alone, QStringList());
    // On a display a message box says it first; the program ends when the box is closed.
    const QString box = findWindow(program.processId());
    QVERIFY(!box.isEmpty());
    QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), box}, xEnvironment()),
             QStringLiteral("Panoptra"));
    // Still running after 300 ms, because it waits for the box to be closed.
    QVERIFY(!program.waitForFinished(300));
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Escape")},
        xEnvironment());
    QVERIFY(program.waitForFinished(20000));
    // Exit code 2 marks the failed start. Its standard error must name the file, the folder
    // searched and a missing element.
    QCOMPARE(program.exitCode(), 2);
    const QString message = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(message.contains(QStringLiteral("Panoptra.data")), qPrintable(message));
    QVERIFY2(message.contains(empty.path()), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("svgview")), qPrintable(message));
}

// Started from a folder without the package, the program finds the one beside it.
void RealWindowTest::packageBesideTheProgramIsFound()
{
    // The working directory has no package, so only the one beside the build's executable can be
    // found.
    QTemporaryDir elsewhere;
    QProcess program;
    program.setProcessEnvironment(xEnvironment());
    program.setWorkingDirectory(elsewhere.path());
    program.start(QStringLiteral(VTLQ_PANOPTRA), QStringList());
    QVERIFY(program.waitForStarted());
    const QString window = findWindow(program.processId());
    QVERIFY2(!window.isEmpty(), qPrintable(QStringLiteral("no window; the program is %1, its errors: %2")
                                               .arg(program.state() == QProcess::Running ? "running" : "gone",
                                                    QString::fromLocal8Bit(program.readAllStandardError()))));
    // The dashboard, not the message box of a failed start.
    QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(window).size(), layoutModel->size(), 5000);
    // Killed, since closing is not what this case checks.
    program.kill();
    program.waitForFinished(20000);
}

// A desktop of 150 % (Xft.dpi 144) scales the window by 1.5, not 2: on 1920 x 1080 the window
// is 1280 x 720 logical pixels, below the described least height, and its caption's tabs and
// buttons keep apart; the close button, where the layout puts it, is reached and closes.
void RealWindowTest::captionStaysUncoveredAt150Percent()
{
    const double scale = 1.5;
    const QProcessEnvironment environment = xEnvironment();
    // Sets Xft.dpi 144, 1.5 times the server's 96, on the root window. -noreset keeps this
    // property alive between clients.
    run(QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
         QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("Xft.dpi:\t144\n")},
        environment);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(packageDir.path());
    program.start(QStringLiteral(VTLQ_PANOPTRA), QStringList());
    QVERIFY(program.waitForStarted());
    const QString window = findWindow(program.processId());
    QVERIFY2(!window.isEmpty(), "the dashboard window did not appear");
    // The whole screen: 1280 x 720 logical pixels, not the 960 x 540 of a scale of 2.
    QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(window).size(), kScreen, 5000);
    // 1920 x 1080 / 1.5 gives 1280 x 720, the logical size the layout is computed at.
    const QSize logical = kScreen / scale;

    QTest::qWait(1000);
    // The screenshot is only kept for viewing and is not examined.
    const QString shotPath = QDir::temp().filePath(QStringLiteral("panoptra-realwindow-150.png"));
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shotPath}, environment);
    const char* const caption[] = {"logo",     "brand",    "radMenu1", "radMenu2",
                                   "radMenu3", "radMenu4", "cbkMax",   "btnClose"};
    QList<QRect> rects;
    // Every caption control must lie inside the logical window and must not overlap any control
    // checked before it, so the 8 controls are compared in 28 pairs.
    for (const char* name : caption) {
        const QRect rect = rectOf(name, logical);
        QVERIFY2(QRect(QPoint(0, 0), logical).contains(rect), name);
        for (int i = 0; i < rects.size(); ++i)
            QVERIFY2(!rects.at(i).intersects(rect), qPrintable(QStringLiteral("%1 covers %2").arg(caption[i], name)));
        rects << rect;
    }
    const QPoint close = centreOf("btnClose", logical);
    // Logical pixels become device pixels by the scale, so a centre at (100, 20) is clicked at
    // (150, 30). The full-screen window sits at the origin.
    click(QPoint(qRound(close.x() * scale), qRound(close.y() * scale)));
    // The result is kept and checked only after the property is removed. A failed check returns at
    // once, and the resource setting would otherwise stay on the shared server.
    const bool closed = program.waitForFinished(10000);
    run(QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("RESOURCE_MANAGER")}, environment);
    QVERIFY2(closed, "a click on the close button did not close the window");
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(RealWindowTest)
#include "tst_realwindow.moc"
