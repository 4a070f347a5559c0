// The preview session on a skin folder, offscreen: a changed description, style sheet or image
// (also one replaced by renaming, as editors save) builds a new window in the old one's place;
// a broken file keeps the last good window and says why.
#include "VTLQTestSupport.h"

#include "VTLQApplicationTypes.h"
#include "VTLQLibrary.h"
#include "VTLQPreviewSession.h"
#include "VTLQWindow.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

using VTLQtTools::VTLQPreviewSession;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// The sheet's one style, "face", paints opaque blue; the button uses it, so blue on the button
// shows the sheet was read.
const char kSheet[] = R"({"style": [{"name": "face", "type": 1, "drawImg": false, "clr": "ff0000ff"}]})";

// A button and a picture of "images/dot.png" in a window of `width` x 100.
QByteArray window(int buttonX, int width = 200)
{
    // %1 is buttonX and %2 the width. The button spans x to x + 40 and y 10 to 30, so (30, 20)
    // lies on it at buttonX 10 and (80, 20) at 60; the picture covers (150, 60) to (170, 80), so
    // (160, 70) samples the dot image.
    return QStringLiteral(R"({"w": %2, "h": 100, "elements": [
        {"type": "qtbutton", "name": "ok", "tooltip": "ok", "x": %1, "y": 10, "w": 40, "h": 20, "style": [["face", 0, 0]]},
        {"type": "qtpicture", "name": "pic", "x": 150, "y": 60, "w": 20, "h": 20, "attr": {"path": "images/dot.png"}}]})")
        .arg(buttonX)
        .arg(width)
        .toUtf8();
}

QColor pixelOf(QWidget* window, QPoint point)
{
    // grab paints the window afresh, so the colour reflects the window's current state even when
    // nothing has repainted it on screen.
    return VTLQTest::grab(window).pixelColor(point);
}

} // namespace

class TestPreviewSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changedDescriptionKeepsPlace();
    void changedSizeShowsUnlessResized();
    void changedStyleSheet();
    void imageReplacedByRenaming();
    void brokenFilesKeepLastGoodWindow_data();
    void brokenFilesKeepLastGoodWindow();
    void missingPackage();
    void closeKeysAndButtonClose_data();
    void closeKeysAndButtonClose();

private:
    void write(const QString& name, const QByteArray& bytes);
    void writeDot(const QString& name, const QColor& colour);
    // Waits for the next build; its `replaced` flag.
    bool nextBuild();

    // Each test gets a fresh folder and session; cleanup resets the session before the folder so
    // the session never outlives the files it reads.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<VTLQPreviewSession> m_session;
};

void TestPreviewSession::initTestCase()
{
    VTLQtLib::initializeLibrary();
    registerApplicationTypes();
}

void TestPreviewSession::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("images")));
    write(QStringLiteral("style.json"), kSheet);
    write(QStringLiteral("Main.json"), window(10));
    writeDot(QStringLiteral("images/dot.png"), kRed);
    // The first field is a package path and the second a folder; here the package is empty and the
    // folder is used, while missingPackage passes the reverse.
    m_session.reset(new VTLQPreviewSession({QString(), m_dir->path()}, QStringLiteral("Main.json")));
    QVERIFY(m_session->start());
    QVERIFY(m_session->window());
    // A successful start reports exactly one line.
    QCOMPARE(m_session->lastReport(), QStringList{"vtlq-preview: Main.json built"});
    QCOMPARE(pixelOf(m_session->window(), QPoint(30, 20)), kBlue);
}

void TestPreviewSession::cleanup()
{
    m_session.reset();
    m_dir.reset();
}

void TestPreviewSession::write(const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(m_dir->path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write fails the test instead of leaving a partly written file for the session to
    // read.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void TestPreviewSession::writeDot(const QString& name, const QColor& colour)
{
    // Filled with one colour, so any sampled pixel of the picture shows that colour.
    QImage dot(4, 4, QImage::Format_ARGB32);
    dot.fill(colour);
    QVERIFY(dot.save(QDir(m_dir->path()).filePath(name), "PNG"));
}

bool TestPreviewSession::nextBuild()
{
    // Only emissions after the spy exists count. The result is false both when nothing arrives
    // within 5 seconds and when the build reports false, and brokenFilesKeepLastGoodWindow accepts
    // either case.
    QSignalSpy builds(m_session.get(), &VTLQPreviewSession::rebuilt);
    if (!builds.wait(5000))
        return false;
    // The first emission's first argument, its replaced flag.
    return builds.first().first().toBool();
}

void TestPreviewSession::changedDescriptionKeepsPlace()
{
    // A QPointer turns null when the old window is deleted, so the test can wait for that without
    // touching a dangling pointer.
    QPointer<VTLQtLib::VTLQWindow> first = m_session->window();
    first->move(37, 23);
    first->setFixedSize(250, 120); // as the window resizes itself when dragged
    write(QStringLiteral("Main.json"), window(60));
    QVERIFY(nextBuild());

    VTLQtLib::VTLQWindow* second = m_session->window();
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    // QTRY_VERIFY keeps processing events while it polls, which lets a deferred deletion of the
    // old window happen.
    QTRY_VERIFY(!first); // the old window is gone
    QCOMPARE(second->pos(), QPoint(37, 23));
    // The new window keeps the old place and the user's size, not the description's 200 x 100.
    QCOMPARE(second->size(), QSize(250, 120));
    QCOMPARE(second->findChild<QWidget*>(QStringLiteral("ok"))->geometry(), QRect(60, 10, 40, 20));
    QCOMPARE(pixelOf(second, QPoint(80, 20)), kBlue);
    // The button moved to x 60, so (30, 20) is no longer on it.
    QVERIFY(pixelOf(second, QPoint(30, 20)) != kBlue);
}

void TestPreviewSession::changedSizeShowsUnlessResized()
{
    write(QStringLiteral("Main.json"), window(10, 260));
    QVERIFY(nextBuild());
    // With no resize by the user, the description's new width 260 is shown.
    QCOMPARE(m_session->window()->size(), QSize(260, 100));
    m_session->window()->setFixedSize(300, 150);
    write(QStringLiteral("Main.json"), window(10, 220));
    QVERIFY(nextBuild());
    // After a resize, a later description width is ignored: 220 still leaves 300 x 150.
    QCOMPARE(m_session->window()->size(), QSize(300, 150));
}

void TestPreviewSession::changedStyleSheet()
{
    write(QStringLiteral("style.json"),
          R"({"style": [{"name": "face", "type": 1, "drawImg": false, "clr": "ff00ff00"}]})");
    QVERIFY(nextBuild());
    QCOMPARE(pixelOf(m_session->window(), QPoint(30, 20)), kGreen);
}

void TestPreviewSession::imageReplacedByRenaming()
{
    QCOMPARE(pixelOf(m_session->window(), QPoint(160, 70)), kRed);
    const QString image = QDir(m_dir->path()).filePath(QStringLiteral("images/dot.png"));
    const QString saved = QDir(m_dir->path()).filePath(QStringLiteral("images/dot.png.new"));
    writeDot(QStringLiteral("images/dot.png.new"), kGreen);
    // Writing a new file in images already counts as a change and builds once; the rename then
    // builds again.
    QVERIFY(nextBuild());
    // Replaces dot.png in one step, as editors save; encodeName gives the local 8-bit path that
    // std::rename needs.
    QCOMPARE(std::rename(QFile::encodeName(saved).constData(), QFile::encodeName(image).constData()), 0);
    QVERIFY(nextBuild());
    QCOMPARE(pixelOf(m_session->window(), QPoint(160, 70)), kGreen);
    // The rename ended the watch of the file it replaced; the new file is watched: written
    // in place, which changes nothing in its folder, it is seen all the same.
    writeDot(QStringLiteral("images/dot.png"), kBlue);
    QVERIFY(nextBuild());
    QCOMPARE(pixelOf(m_session->window(), QPoint(160, 70)), kBlue);
}

void TestPreviewSession::brokenFilesKeepLastGoodWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem"); // "{dir}" stands for the folder; null bytes remove the file

    // The position is line:column: in {"w": 200,,} the second comma is character 11.
    QTest::newRow("description")
        << "Main.json" << QByteArray("{\"w\": 200,,}")
        << "{dir}/Main.json:1:11: (root): error: not valid JSON: Missing '}' or object member name";
    // The text is 11 characters long, so the error is reported at column 12, just past its end.
    QTest::newRow("style sheet")
        << "style.json" << QByteArray("{\"style\": [")
        << "{dir}/style.json:1:12: (root): error: not valid JSON: Syntax error: value, object or array expected.";
    // As an editor leaves it for a moment while it saves.
    QTest::newRow("style sheet emptied") << "style.json" << QByteArray("")
                                         << "{dir}/style.json: error: empty, as while an editor saves it; not read";
    // A null QByteArray removes the file, while the row above writes an empty one; isNull below
    // tells the two apart.
    QTest::newRow("style sheet renamed away")
        << "style.json" << QByteArray() << "{dir}/style.json: error: missing, as while an editor saves it; not read";
    // The JSON reader throws on these.
    const QByteArray deep = QByteArray(1001, '[') + QByteArray(1001, ']');
    const QString tooDeep = QStringLiteral(
        ":1:1: (root): error: nesting too deep: the JSON reader gives up past 1000 levels of arrays and objects "
        "(Exceeded stackLimit in readValue().); not read");
    QTest::newRow("description nested too deep") << "Main.json"
                                                 << "{\"w\": 200, \"elements\": " + deep + "}"
                                                 << "{dir}/Main.json" + tooDeep;
    QTest::newRow("style sheet nested too deep") << "style.json"
                                                 << "{\"style\": " + deep + "}"
                                                 << "{dir}/style.json" + tooDeep;
}

void TestPreviewSession::brokenFilesKeepLastGoodWindow()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);

    VTLQtLib::VTLQWindow* good = m_session->window();
    if (bytes.isNull())
        QVERIFY(QFile::remove(m_dir->filePath(file)));
    else
        write(file, bytes);
    // Passes whether no build happens or the build reports false.
    QVERIFY(!nextBuild());
    QCOMPARE(m_session->window(), good);
    QVERIFY(good->isVisible());
    // The folder path differs on each run, so it is substituted here.
    problem.replace(QStringLiteral("{dir}"), m_dir->path());
    QCOMPARE(m_session->lastReport(),
             (QStringList{problem, "vtlq-preview: Main.json not built; the last good window stays"}));
    // The kept window still paints the original blue face.
    QCOMPARE(pixelOf(good, QPoint(30, 20)), kBlue);
}

void TestPreviewSession::missingPackage()
{
    const QString package = QDir(m_dir->path()).filePath(QStringLiteral("nothere.data"));
    VTLQPreviewSession session({package, QString()}, QStringLiteral("Main.json"));
    QVERIFY(!session.start());
    QCOMPARE(session.window(), nullptr);
    // Two lines, the package error and the summary, without the "last good window stays" clause
    // since there is no window.
    QCOMPARE(session.lastReport().size(), 2);
    QVERIFY2(session.lastReport().first().startsWith(package + QStringLiteral(": error: ")),
             qPrintable(session.lastReport().first()));
    QCOMPARE(session.lastReport().last(), QStringLiteral("vtlq-preview: Main.json not built"));
}

void TestPreviewSession::closeKeysAndButtonClose_data()
{
    QTest::addColumn<int>("key"); // 0: click the skin's close button
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    QTest::newRow("the skin's close button") << 0 << 0;
}

void TestPreviewSession::closeKeysAndButtonClose()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The only control is a button named btnClose; the row with key 0 clicks it.
    write(QStringLiteral("Main.json"),
          R"({"w": 200, "h": 100, "elements": [{"type": "qtbutton", "name": "btnClose", "tooltip": "Close",
              "x": 10, "y": 10, "w": 40, "h": 20}]})");
    QVERIFY(nextBuild());
    VTLQtLib::VTLQWindow* shown = m_session->window();
    shown->activateWindow();
    // Key clicks go to the active window, so the test waits for activation before sending them.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    if (key == 0)
        QTest::mouseClick(shown->findChild<QWidget*>(QStringLiteral("btnClose")), Qt::LeftButton);
    else
        QTest::keyClick(shown, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Polls while events run, since the window may close after the click or key has been handled.
    QTRY_VERIFY(!shown->isVisible());
}

QTEST_MAIN(TestPreviewSession)
#include "tst_previewsession.moc"
