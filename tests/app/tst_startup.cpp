// The program's own start-up (runPanoptra): the library before the QApplication exists,
// then the package, then the application and the dashboard, whose event loop runs these
// tests. Designer mode is a flag that only ever turns on, so its cases run in child
// processes of this test.
#include "VTLQTestSupport.h"

#include "CScrollBarStyle.h"
#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQPlatform.h"
#include "VTLQResourceManager.h"
#include "VTLQStartup.h"
#include "VTLQtPanoptra.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace VTLQtLib;

namespace {

const char* const kBuiltInImages[] = {"IDB_UNSELECT", "IDB_SELECTED", "IDB_UNCHECK", "IDB_CHECKED"};

// What could be seen just before the application object was made.
struct BeforeApplication {
    bool called = false;
    bool initialized = false;
    bool applicationExisted = true;
    bool designerMode = true;
    bool standardTypesRegistered = false;
    bool applicationTypesRegistered = false;
    int builtInImages = 0;
    QString packageName;
    QByteArray glIntegration;
} before;

// The window runPanoptra showed, when the tests run.
VTLQtPanoptra* dashboard = nullptr;

// Child process modes; the exit code is 1 when designer mode ended up on, 0 when off.
//   --detect PATH...  applies the designer-mode test to each path (UTF-8) in turn
//   --start           the library's start-up, reading the path of this very executable
int runChild(int argc, char** argv)
{
    if (qstrcmp(argv[1], "--detect") == 0) {
        for (int i = 2; i < argc; ++i)
            detectDesignerMode(QString::fromUtf8(argv[i]));
    } else {
        initializeLibrary();
    }
    return isDesignerMode() ? 1 : 0;
}

QWidget* createNothing()
{
    return nullptr;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void libraryStartsBeforeTheApplication();
    void dashboardIsShownFromThePackage();
    void applicationStyleIsTheScrollBarStyle();
    void packageLoadedAfterwardsKeepsBuiltInImages();
    void secondInitializationChangesNothing();
    void openGlLeftOutOnlyWhenUnchosen_data();
    void openGlLeftOutOnlyWhenUnchosen();

    void designerModePaths_data();
    void designerModePaths();
    void designerModeFromTheExecutablePath_data();
    void designerModeFromTheExecutablePath();
};

void TestStartup::libraryStartsBeforeTheApplication()
{
    QVERIFY(before.called);
    QVERIFY(!before.applicationExisted);
    QVERIFY(before.initialized);
    QVERIFY(before.standardTypesRegistered);
    QVERIFY(before.applicationTypesRegistered);
    QCOMPARE(before.builtInImages, 4);
    QCOMPARE(before.packageName, QStringLiteral("Panoptra.data"));
    // This executable's path names neither design tool.
    QVERIFY(!before.designerMode);
    QVERIFY(!isDesignerMode());
}

void TestStartup::openGlLeftOutOnlyWhenUnchosen_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("unset") << QByteArray() << QByteArrayLiteral("none");
    QTest::newRow("chosen by the user") << QByteArrayLiteral("xcb_egl") << QByteArrayLiteral("xcb_egl");
    QTest::newRow("chosen empty") << QByteArrayLiteral("") << QByteArrayLiteral("");
}

void TestStartup::openGlLeftOutOnlyWhenUnchosen()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, expected);
    // The program's own start-up ran with the variable unset (see main).
    QCOMPARE(before.glIntegration, QByteArrayLiteral("none"));
    if (chosen.isNull())
        qunsetenv("QT_XCB_GL_INTEGRATION");
    else
        qputenv("QT_XCB_GL_INTEGRATION", chosen);
    leaveOutUnusedOpenGl();
    QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"), !expected.isNull());
    QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), expected);
}

void TestStartup::dashboardIsShownFromThePackage()
{
    QVERIFY(dashboard);
    QVERIFY(dashboard->isVisible());
    QVERIFY(dashboard->missingElements().isEmpty());
}

void TestStartup::applicationStyleIsTheScrollBarStyle()
{
    // Installed while no application existed; the application took it over.
    QCOMPARE(QApplication::style(), static_cast<QStyle*>(&CScrollBarStyle::instance()));
}

void TestStartup::packageLoadedAfterwardsKeepsBuiltInImages()
{
    // The package, loaded by its relative name after start-up, holds an "IDB_CHECKED" of its
    // own; the built-in picture drawn earlier wins. The package's other entries are there.
    VTLQResourceManager& manager = VTLQResourceManager::instance();
    QCOMPARE(manager.packageName(), QStringLiteral("Panoptra.data"));
    const QImage* checked = manager.image("IDB_CHECKED");
    QVERIFY(checked);
    QCOMPARE(checked->size(), QSize(16, 16));
    QCOMPARE(checked->pixelColor(0, 0).alpha(), 0);
    const QImage* logo = manager.image("logo.png");
    QVERIFY(logo);
    QCOMPARE(logo->pixelColor(0, 0), QColor(Qt::red));
}

void TestStartup::secondInitializationChangesNothing()
{
    VTLQControlRegistry& registry = VTLQControlRegistry::instance();
    const std::size_t typeCount = registry.types().size();
    const ControlCreator standardButton = registry.types().at("qtbutton").create;
    registry.registerType("qtbutton", createNothing);
    QImage* checked = VTLQResourceManager::instance().image("IDB_CHECKED");
    QVERIFY(checked);
    checked->setPixelColor(0, 0, Qt::blue);
    QStyle* style = QApplication::style();

    initializeLibrary();

    // No second registration pass, no redrawing, no other style.
    QCOMPARE(registry.types().size(), typeCount);
    QVERIFY(registry.types().at("qtbutton").create == createNothing);
    QCOMPARE(VTLQResourceManager::instance().image("IDB_CHECKED"), checked);
    QCOMPARE(checked->pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(QApplication::style(), style);
    QVERIFY(isLibraryInitialized());

    registry.registerType("qtbutton", standardButton);
    checked->setPixelColor(0, 0, Qt::transparent);
}

void TestStartup::designerModePaths_data()
{
    QTest::addColumn<QStringList>("paths"); // applied in this order
    QTest::addColumn<bool>("designerMode");

    QTest::newRow("emulator") << QStringList{"C:\\Program Files\\VantrelQtEmulator\\bin\\app.exe"} << true;
    QTest::newRow("design tool") << QStringList{"/opt/Corvantix/bin/preview"} << true;
    QTest::newRow("inside a longer name") << QStringList{"/opt/MyCorvantixTools/app"} << true;
    QTest::newRow("non-ASCII around it") << QStringList{QString::fromUtf8("/home/\xe7\x94\xa8/Corvantix/\xe5\xba\x94")}
                                         << true;
    QTest::newRow("lower case") << QStringList{"/opt/corvantix/app"} << false;
    QTest::newRow("upper case") << QStringList{"/opt/VANTRELQTEMULATOR/app"} << false;
    QTest::newRow("one letter in another case") << QStringList{"/opt/VantrelQTEmulator/app"} << false;
    QTest::newRow("split by separators") << QStringList{"/opt/Vantrel/QtEmulator/Corvan/tix"} << false;
    QTest::newRow("ordinary path") << QStringList{"/usr/local/bin/panoptra"} << false;
    QTest::newRow("empty path") << QStringList{""} << false;
    QTest::newRow("never switched off") << QStringList{"/opt/Corvantix/app", "/usr/bin/panoptra"} << true;
    QTest::newRow("switched on later") << QStringList{"/usr/bin/panoptra", "/opt/VantrelQtEmulator/x"} << true;
}

void TestStartup::designerModePaths()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, designerMode);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--detect"} + paths);
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), designerMode ? 1 : 0);
}

void TestStartup::designerModeFromTheExecutablePath_data()
{
    QTest::addColumn<QString>("relativePath"); // of the executable below a fresh folder
    QTest::addColumn<int>("pathLength");       // pads the folder part to this total; 0: no padding
    QTest::addColumn<bool>("designerMode");

    QTest::newRow("ordinary folder") << "plain/panoptra" << 0 << false;
    QTest::newRow("design tool folder") << "Corvantix/panoptra" << 0 << true;
    QTest::newRow("emulator executable") << "bin/VantrelQtEmulator" << 0 << true;
    QTest::newRow("lower-case folder") << "corvantix/panoptra" << 0 << false;
    // The path is read into 256 bytes: 255 of them and the terminating zero.
    QTest::newRow("name ends at byte 255") << "Corvantix" << 255 << true;
    QTest::newRow("name cut at byte 255") << "Corvantix" << 256 << false;
}

void TestStartup::designerModeFromTheExecutablePath()
{
    QFETCH(QString, relativePath);
    QFETCH(int, pathLength);
    QFETCH(bool, designerMode);

    // A link beside this executable keeps to its file system; the platform reports the path
    // it was started by.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/designer-XXXXXX"));
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    if (pathLength > 0) {
        int remaining = pathLength - int(QFile::encodeName(folder).size()) - 2 - relativePath.size();
        QVERIFY(remaining > 0);
        QString padding;
        for (; remaining > 201; remaining -= 201)
            padding += QString(200, QLatin1Char('p')) + QLatin1Char('/');
        folder += QLatin1Char('/') + padding + QString(remaining, QLatin1Char('p'));
    }
    const QString executable = folder + QLatin1Char('/') + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(executable).path()));
    if (pathLength > 0)
        QCOMPARE(int(QFile::encodeName(executable).size()), pathLength);
    const QByteArray source = QFile::encodeName(QCoreApplication::applicationFilePath());
    if (::link(source.constData(), QFile::encodeName(executable).constData()) != 0) {
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), executable));
        QVERIFY(QFile::setPermissions(executable, QFile::ReadOwner | QFile::ExeOwner));
    }

    QProcess child;
    child.start(executable, QStringList{"--start"});
    QVERIFY2(child.waitForFinished(-1), qPrintable(child.errorString()));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), designerMode ? 1 : 0);
}

int main(int argc, char** argv)
{
    if (argc >= 2 && (qstrcmp(argv[1], "--detect") == 0 || qstrcmp(argv[1], "--start") == 0))
        return runChild(argc, argv);

    // The program's start-up, in a working directory holding a package with the dashboard's
    // description; the event loop runs the tests and ends with their result.
    QTemporaryDir workingDir;
    QDir::setCurrent(workingDir.path());
    QFile description(QStringLiteral(VTLQ_FIXTURES_DIR "/app/MainFrame.json"));
    if (!description.open(QIODevice::ReadOnly))
        return 1;
    VTLQTest::writeZip(QStringLiteral("Panoptra.data"), {{"style.json", "{\"style\": []}"},
                                                         {"MainFrame.json", description.readAll()},
                                                         {"IDB_CHECKED", VTLQTest::pngBytes(QSize(16, 16), Qt::red)},
                                                         {"logo.png", VTLQTest::pngBytes(QSize(2, 2), Qt::red)}});

    qunsetenv("QT_XCB_GL_INTEGRATION");
    VTLQStartupHooks hooks;
    hooks.beforeApplication = [] {
        before.called = true;
        before.initialized = isLibraryInitialized();
        before.applicationExisted = QCoreApplication::instance() != nullptr;
        before.designerMode = isDesignerMode();
        before.standardTypesRegistered = VTLQControlRegistry::instance().isRegistered("qtbutton");
        before.applicationTypesRegistered = VTLQControlRegistry::instance().isRegistered("qtsvgview");
        for (const char* name : kBuiltInImages) {
            const QImage* image = VTLQResourceManager::instance().image(QString::fromLatin1(name));
            before.builtInImages += image && image->size() == QSize(16, 16) ? 1 : 0;
        }
        before.packageName = VTLQResourceManager::instance().packageName();
        before.glIntegration = qgetenv("QT_XCB_GL_INTEGRATION");
    };
    TestStartup test;
    int testResult = -1;
    hooks.beforeShow = [&](VTLQtPanoptra& window) {
        QTimer::singleShot(0, [&] {
            dashboard = &window;
            testResult = QTest::qExec(&test, argc, argv);
            QCoreApplication::exit(testResult);
        });
    };
    const int result = runPanoptra(argc, argv, hooks);
    if (result != testResult) {
        std::fprintf(stderr, "runPanoptra answered %d, the event loop ended with %d\n", result, testResult);
        return 1;
    }
    return result;
}

#include "tst_startup.moc"
