// vtlq-render with --state on range and text-input controls: the slider's thumb, the
// editors' focused skin, the disabled looks.
#include "VTLQTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using PixelChecks = QVector<QPair<QPoint, QColor>>;

const QColor kNormal(0, 0, 0xff);
const QColor kHover(0, 0xff, 0);
const QColor kPressed(0xff, 0, 0);
const QColor kDisabled(0x40, 0x40, 0x40);

// Colours are ARGB hex, so "ff0000ff" is opaque blue and matches kNormal. In the window the slider
// maps its groove to slot 0 and its thumb's normal, hover, pressed and disabled skins to slots 4
// to 7; the two editors use slots 0 to 3 for the same four states.
const char kStyles[] = R"({"style": [
    {"name": "irNormal", "type": 1, "drawImg": false, "clr": "ff0000ff"},
    {"name": "irHover", "type": 1, "drawImg": false, "clr": "ff00ff00"},
    {"name": "irPressed", "type": 1, "drawImg": false, "clr": "ffff0000"},
    {"name": "irDisabled", "type": 1, "drawImg": false, "clr": "ff404040"},
    {"name": "irGroove", "type": 1, "drawImg": false, "clr": "ff808080"}]})";

// A slider whose 20 x 20 thumb sits at (0, 0) and two editors, each skinned by state.
const char kWindow[] = R"({"w": 200, "h": 100, "elements": [
    {"type": "qtslider", "name": "slider", "x": 0, "y": 0, "w": 200, "h": 20,
     "style": [["irGroove", 0, 0], ["irNormal", 0, 4], ["irHover", 0, 5], ["irPressed", 0, 6], ["irDisabled", 0, 7]]},
    {"type": "qtdedit", "name": "line", "x": 0, "y": 30, "w": 200, "h": 30,
     "style": [["irNormal", 0, 0], ["irHover", 0, 1], ["irPressed", 0, 2], ["irDisabled", 0, 3]]},
    {"type": "qttext", "name": "text", "x": 0, "y": 60, "w": 200, "h": 40,
     "style": [["irNormal", 0, 0], ["irHover", 0, 1], ["irPressed", 0, 2], ["irDisabled", 0, 3]]}]})";

// Each point lies inside one control only: the thumb's centre, the middle of the line editor (y 30
// to 60) and a point near the top left of the text editor (y 60 to 100).
const QPoint kThumb(10, 10);
const QPoint kLine(100, 45);
const QPoint kText(5, 65);

} // namespace

class TestInputRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void states_data();
    void states();

private:
    // Holds the package and every rendered image; it is deleted with the test object.
    QTemporaryDir m_dir;
    QString m_package;
};

void TestInputRender::initTestCase()
{
    m_package = m_dir.filePath(QStringLiteral("inputs.data"));
    // Written once; every row renders this same package and differs only in its --state arguments.
    QVERIFY(VTLQTest::writeZip(m_package, {{"style.json", kStyles}, {"Win.json", kWindow}}));
}

void TestInputRender::states_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<PixelChecks>("pixels");

    QTest::newRow("no state") << QStringList() << PixelChecks{{kThumb, kNormal}, {kLine, kNormal}, {kText, kNormal}};
    // Only the listed points are checked; this row also checks that the line editor stays normal,
    // so a state reaches only the control it names.
    QTest::newRow("slider hover") << QStringList{"slider=hover"} << PixelChecks{{kThumb, kHover}, {kLine, kNormal}};
    QTest::newRow("slider pressed") << QStringList{"slider=pressed"} << PixelChecks{{kThumb, kPressed}};
    QTest::newRow("slider disabled") << QStringList{"slider=disabled"} << PixelChecks{{kThumb, kDisabled}};
    // For the editors, pressed is the focused skin.
    QTest::newRow("editors hover") << QStringList{"line=hover", "text=hover"}
                                   << PixelChecks{{kLine, kHover}, {kText, kHover}, {kThumb, kNormal}};
    QTest::newRow("editors pressed") << QStringList{"line=pressed", "text=pressed"}
                                     << PixelChecks{{kLine, kPressed}, {kText, kPressed}};
    QTest::newRow("editors disabled") << QStringList{"line=disabled", "text=disabled"}
                                      << PixelChecks{{kLine, kDisabled}, {kText, kDisabled}};
}

void TestInputRender::states()
{
    QFETCH(QStringList, states);
    QFETCH(PixelChecks, pixels);

    const QString output = m_dir.filePath(QStringLiteral("out.png"));
    // Removed first so that a run which writes no image cannot pass on the previous row's picture.
    QFile::remove(output);
    QStringList arguments{"--package", m_package};
    for (const QString& state : states)
        arguments << "--state" << state;
    arguments << "Win.json" << output;
    // Runs in the temporary directory, so the relative output and package paths resolve there.
    const VTLQTest::ToolRun run = VTLQTest::runTool(QStringLiteral(VTLQ_RENDER_TOOL), arguments, m_dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    const QImage image(output);
    // The size comes from the description's "w" and "h", 200 x 100.
    QCOMPARE(image.size(), QSize(200, 100));
    for (const auto& check : pixels)
        QCOMPARE(image.pixelColor(check.first), check.second);
}

QTEST_MAIN(TestInputRender)
#include "tst_inputrender.moc"
