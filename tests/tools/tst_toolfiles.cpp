// What the tools that write files (vtlq-render, vtlq-skin-images) leave behind when writing
// fails: a folder that cannot be written, a full disk, a kill in the middle of a large render.
// Every old file keeps its bytes, no temporary file is left, and the tool says what failed.
#include "VTLQTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

using Contents = QMap<QString, QByteArray>;

const char kStyles[] = R"({"style": [{"name": "back", "type": 1, "drawImg": false, "clr": "ff204060"}]})";
// A gradient of buttons, so that the picture does not compress to nothing.
QByteArray window(int width, int height)
{
    QByteArray elements;
    for (int i = 0; i < 64; ++i)
        elements +=
            QStringLiteral(R"(%1{"type": "qtbutton", "x": %2, "y": %3, "w": 37, "h": 23, "style": [["back", 0, 0]]})")
                .arg(QLatin1String(i ? "," : ""))
                .arg(i * 53 % width)
                .arg(i * 31 % height)
                .toUtf8();
    return QStringLiteral(R"({"w": %1, "h": %2, "elements": [)").arg(width).arg(height).toUtf8() + elements + "]}";
}

// Every file below `folder` with its bytes.
Contents contentsOf(const QString& folder)
{
    Contents contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        contents.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return contents;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool runCommand(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// A tmpfs of `size` mounted on a folder of its own for as long as it lives; only root can
// mount one, and a container may not let root either.
class Tmpfs {
public:
    explicit Tmpfs(const QString& size)
    {
        m_mounted = ::geteuid() == 0 &&
                    runCommand(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_dir.path()});
    }
    ~Tmpfs()
    {
        if (m_mounted)
            runCommand(QStringLiteral("umount"), {m_dir.path()});
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    bool makeReadOnly() { return runCommand(QStringLiteral("mount"), {"-o", "remount,ro", m_dir.path()}); }
    // Takes every free byte, in a file that stays.
    bool fill() const
    {
        QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) {
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// True when process `pid` has a file of `folder` open, an unnamed one too.
bool holdsFileIn(qint64 pid, const QString& folder)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(descriptor)).constData(), target, sizeof target);
        if (length > 0 && QFile::decodeName(QByteArray(target, int(length))).startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

class TestToolFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void failedWrites_data();
    void failedWrites();
    void killedRender();

private:
    // The old files a tool would replace in `folder`: an old picture, or an old image set.
    bool writeOldFiles(const QString& folder, const QString& tool) const;
    QStringList arguments(const QString& tool, const QString& folder) const;

    QTemporaryDir m_dir;
    QString m_package;
    QStringList m_skinImages; // the names vtlq-skin-images writes
};

void TestToolFiles::initTestCase()
{
    m_package = m_dir.filePath(QStringLiteral("files.data"));
    QVERIFY(VTLQTest::writeZip(
        m_package, {{"style.json", kStyles}, {"Small.json", window(200, 100)}, {"Large.json", window(8000, 8000)}}));
    const QString images = m_dir.filePath(QStringLiteral("images"));
    const VTLQTest::ToolRun run = VTLQTest::runTool(QStringLiteral(VTLQ_SKIN_IMAGES_TOOL), {images});
    QCOMPARE(run.exitCode, 0);
    m_skinImages = QDir(images).entryList(QDir::Files);
    QCOMPARE(m_skinImages.size(), run.output.size());
    QVERIFY(m_skinImages.size() > 2);
}

bool TestToolFiles::writeOldFiles(const QString& folder, const QString& tool) const
{
    const QStringList names = tool == QLatin1String("render") ? QStringList{"out.png"} : m_skinImages;
    for (const QString& name : names) {
        if (!writeFile(QDir(folder).filePath(name), "old " + name.toUtf8()))
            return false;
    }
    return true;
}

QStringList TestToolFiles::arguments(const QString& tool, const QString& folder) const
{
    if (tool == QLatin1String("render"))
        return {QStringLiteral(VTLQ_RENDER_TOOL), "--package", m_package, "Small.json",
                QDir(folder).filePath("out.png")};
    return {QStringLiteral(VTLQ_SKIN_IMAGES_TOOL), folder};
}

void TestToolFiles::failedWrites_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("fullDisk"); // else a folder that cannot be written

    for (const char* tool : {"render", "skin images"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, folder not writable").arg(tool))) << QString(tool) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, disk full").arg(tool))) << QString(tool) << true;
    }
}

void TestToolFiles::failedWrites()
{
    QFETCH(QString, tool);
    QFETCH(bool, fullDisk);

    // Root writes into any folder whatever its mode: a read-only mount stops it.
    Tmpfs disk(QStringLiteral("256k"));
    const bool asRoot = ::geteuid() == 0;
    if (asRoot && !disk.mounted())
        QSKIP("running as root, but no tmpfs could be mounted: a full disk and a folder that cannot be "
              "written are not tried");
    if (!asRoot && fullDisk)
        QSKIP("a full disk needs a small tmpfs, which only root can mount: run the test as root to try it");
    QTemporaryDir plain;
    const QString folder = asRoot ? disk.path() : plain.path();
    QVERIFY(writeOldFiles(folder, tool));
    if (fullDisk)
        QVERIFY(disk.fill());
    else if (asRoot)
        QVERIFY(disk.makeReadOnly());
    else
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const Contents before = contentsOf(folder);

    QStringList command = arguments(tool, folder);
    const VTLQTest::ToolRun run = VTLQTest::runTool(command.takeFirst(), command);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("cannot write ") + folder + QLatin1Char('/')), qPrintable(run.errors));
    QCOMPARE(contentsOf(folder), before);
}

// Killed while the picture is being written, the tool leaves the old one as it was.
void TestToolFiles::killedRender()
{
    QTemporaryDir outputs;
    const QString output = outputs.filePath(QStringLiteral("out.png"));
    QVERIFY(writeFile(output, "old picture"));

    QProcess render;
    render.start(QStringLiteral(VTLQ_RENDER_TOOL), {"--package", m_package, "Large.json", output});
    QVERIFY(render.waitForStarted());
    // Writing has begun once the tool holds a file of the output folder open.
    bool writing = false;
    while (!writing && !render.waitForFinished(1))
        writing = holdsFileIn(render.processId(), outputs.path());
    if (writing)
        ::kill(pid_t(render.processId()), SIGKILL);
    render.waitForFinished(-1);
    QVERIFY2(writing, "the render ended before it began writing: the picture is too small to catch it at work");

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old picture"));
    QCOMPARE(QDir(outputs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.png"});
}

QTEST_MAIN(TestToolFiles)
#include "tst_toolfiles.moc"
