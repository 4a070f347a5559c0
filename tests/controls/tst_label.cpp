// The label: font style applied to font, palette and alignment; eliding from the full text.
#include "VTLQTestSupport.h"

#include "VTLQLabel.h"
#include "VTLQLibrary.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// Alignment styles set only hor and ver; their names give the two values, including the
// out-of-range 3, 5 and -1.
const char* const kStyles = R"([
  {"type": 2, "name": "lbl_big", "size": 20, "bold": true, "italic": true, "underline": true,
   "family": "DejaVu Sans", "clr": "ff0000"},
  {"type": 2, "name": "lbl_small", "size": 9, "family": "DejaVu Serif", "clr": "8000ff00"},
  {"type": 2, "name": "lbl_top_right", "size": 16, "bold": true, "family": "DejaVu Sans", "clr": "0000ff",
   "hor": 2, "ver": 0},
  {"type": 2, "name": "lbl_align_0_0", "hor": 0, "ver": 0},
  {"type": 2, "name": "lbl_align_1_1", "hor": 1, "ver": 1},
  {"type": 2, "name": "lbl_align_2_0", "hor": 2, "ver": 0},
  {"type": 2, "name": "lbl_align_2_2", "hor": 2, "ver": 2},
  {"type": 2, "name": "lbl_align_0_2", "hor": 0, "ver": 2},
  {"type": 2, "name": "lbl_align_3_1", "hor": 3, "ver": 1},
  {"type": 2, "name": "lbl_align_1_5", "hor": 1, "ver": 5},
  {"type": 2, "name": "lbl_align_-1_-1", "hor": -1, "ver": -1}
])";

// Long enough that both narrow widths below must elide it.
const QString kLongText = QStringLiteral("The quick brown fox jumps over the lazy dog");

// A label that loaded `element`, without a parent, never shown or resized.
std::unique_ptr<VTLQLabel> loadedLabel(const QByteArray& element)
{
    auto label = std::make_unique<VTLQLabel>();
    label->loadElement(VTLQTest::jsonFromText(element.constData()));
    return label;
}

} // namespace

class TestLabel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void fontStyle_data();
    void fontStyle();
    void text_data();
    void text();
    void alignment_data();
    void alignment();
    void topRightTextPaintsInTheCorner();
    void elidesToWidthAndShowsMoreWhenWidened_data();
    void elidesToWidthAndShowsMoreWhenWidened();
};

void TestLabel::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

void TestLabel::fontStyle_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight"); // Qt names the weights; the numbers differ in Qt 6
    QTest::addColumn<bool>("italicAndUnderline");
    QTest::addColumn<QColor>("colour");

    // Family, size 12 and weight of the default font style, which every row without a found slot-0
    // style expects.
    const QString airal = QStringLiteral("Airal");
    // The default font style's colour is an invalid QColor.
    QTest::newRow("no style: default font style")
        << QByteArray("{}") << 12 << airal << int(QFont::Normal) << false << QColor();
    // The third entry of a style item is its slot; the label reads slot 0 only.
    QTest::newRow("slot 1 is ignored") << QByteArray(R"({"style": [["lbl_big", 0, 1]]})") << 12 << airal
                                       << int(QFont::Normal) << false << QColor();
    QTest::newRow("unknown name") << QByteArray(R"({"style": [["lbl_nowhere", 0, 0]]})") << 12 << airal
                                  << int(QFont::Normal) << false << QColor();
    QTest::newRow("slot 0 replaces the whole style")
        << QByteArray(R"({"style": [["lbl_big", 0, 0]]})") << 20 << QStringLiteral("DejaVu Sans") << int(QFont::Bold)
        << true << QColor(255, 0, 0);
    // lbl_small's alpha byte 80 is dropped: the palette colour is opaque green.
    QTest::newRow("later slot 0 wins; font colours ignore alpha")
        << QByteArray(R"({"style": [["lbl_big", 0, 0], ["lbl_small", 7, 0]]})") << 9 << QStringLiteral("DejaVu Serif")
        << int(QFont::Normal) << false << QColor(0, 255, 0);
    // A later unknown name does not reset the style a previous entry found.
    QTest::newRow("unknown name after a found one keeps it")
        << QByteArray(R"({"style": [["lbl_big", 0, 0], ["lbl_nowhere", 0, 0]]})") << 20 << QStringLiteral("DejaVu Sans")
        << int(QFont::Bold) << true << QColor(255, 0, 0);
}

void TestLabel::fontStyle()
{
    QFETCH(QByteArray, element);
    QFETCH(int, pixelSize);
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(bool, italicAndUnderline);
    QFETCH(QColor, colour);

    const auto label = loadedLabel(element);
    // The font after loading carries the slot-0 style's size, family, weight, italic and
    // underline.
    const QFont font = label->font();
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.family(), family);
    QCOMPARE(int(font.weight()), weight);
    QCOMPARE(font.italic(), italicAndUnderline);
    QCOMPARE(font.underline(), italicAndUnderline);
    const QPalette palette = label->palette();
    // The font colour goes into WindowText as a solid brush in all three colour groups, so a
    // disabled label shows the same colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.brush(group, QPalette::WindowText).color(), colour);
        QCOMPARE(palette.brush(group, QPalette::WindowText).style(), Qt::SolidPattern);
    }
    // Every other role keeps the application default.
    QCOMPARE(palette.color(QPalette::Window), QPalette().color(QPalette::Window));
    QCOMPARE(palette.color(QPalette::Text), QPalette().color(QPalette::Text));
}

void TestLabel::text_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("text");

    // A fresh label, and one whose "attr" has no "text", show "label".
    QTest::newRow("fresh label") << QByteArray("{}") << QStringLiteral("label");
    QTest::newRow("attr without text") << QByteArray(R"({"attr": {"other": 1}})") << QStringLiteral("label");
    QTest::newRow("attr text") << QByteArray(R"({"attr": {"text": "Revenue"}})") << QStringLiteral("Revenue");
    // Captions are GBK bytes.
    QTest::newRow("GBK caption") << QByteArray("{\"attr\": {\"text\": \"\xCE\xA2\xC8\xED\"}}")
                                 << QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF");
}

void TestLabel::text()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, text);

    const auto label = loadedLabel(element);
    // fullText holds the loaded text that eliding starts from; these short texts are expected to
    // show unshortened.
    QCOMPARE(label->text(), text);
    QCOMPARE(label->d()->fullText, text);
}

void TestLabel::alignment_data()
{
    QTest::addColumn<QByteArray>("styleName");
    QTest::addColumn<Qt::Alignment>("alignment");

    // hor 0, 1, 2 give left, centre, right and ver 0, 1, 2 give top, centre, bottom; any other
    // value leaves that axis without a flag.
    QTest::newRow("0 0: top left") << QByteArray("lbl_align_0_0") << (Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("1 1: centred") << QByteArray("lbl_align_1_1") << (Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("2 0: top right") << QByteArray("lbl_align_2_0") << (Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("2 2: bottom right") << QByteArray("lbl_align_2_2") << (Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("0 2: bottom left") << QByteArray("lbl_align_0_2") << (Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("3 1: no horizontal flag") << QByteArray("lbl_align_3_1") << Qt::Alignment(Qt::AlignVCenter);
    QTest::newRow("1 5: no vertical flag") << QByteArray("lbl_align_1_5") << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("-1 -1: no flag at all") << QByteArray("lbl_align_-1_-1") << Qt::Alignment();
}

void TestLabel::alignment()
{
    QFETCH(QByteArray, styleName);
    QFETCH(Qt::Alignment, alignment);

    // The style goes in slot 0, the only one the label reads.
    const auto label = loadedLabel(R"({"style": [[")" + styleName + R"(", 0, 0]]})");
    QCOMPARE(label->alignment(), alignment);
}

// The label is painted by the toolkit with the font, palette and alignment it was given.
void TestLabel::topRightTextPaintsInTheCorner()
{
    const auto label = loadedLabel(R"({"style": [["lbl_top_right", 0, 0]], "attr": {"text": "Ab"}})");
    label->resize(200, 60);

    // VTLQTest::grab takes the toolkit's own painting; the bounds are those of pure blue, the
    // colour of lbl_top_right.
    const QRect text = VTLQTest::colourBounds(VTLQTest::grab(label.get()), QColor(0, 0, 255));
    QVERIFY(!text.isEmpty());
    // Right-aligned in 200 pixels: the text starts past x 150 and reaches at least x 190.
    QVERIFY2(text.left() > 150 && text.right() >= 190,
             qPrintable(QStringLiteral("text at x %1 to %2").arg(text.left()).arg(text.right())));
    // Top-aligned in 60 pixels: the text starts above y 8 and ends above y 30.
    QVERIFY2(text.top() < 8 && text.bottom() < 30,
             qPrintable(QStringLiteral("text at y %1 to %2").arg(text.top()).arg(text.bottom())));
}

void TestLabel::elidesToWidthAndShowsMoreWhenWidened_data()
{
    QTest::addColumn<QByteArray>("styleEntry");
    QTest::addColumn<int>("narrowWidth");

    // Each width is far less than the text needs in that font, so eliding must happen.
    QTest::newRow("default font at 40 px") << QByteArray() << 40;
    QTest::newRow("large bold font at 90 px") << QByteArray(R"(, "style": [["lbl_big", 0, 0]])") << 90;
}

void TestLabel::elidesToWidthAndShowsMoreWhenWidened()
{
    QFETCH(QByteArray, styleEntry);
    QFETCH(int, narrowWidth);

    // The optional style entry is appended after "attr", then the closing brace.
    const auto label = loadedLabel(R"({"attr": {"text": ")" + kLongText.toUtf8() + R"("})" + styleEntry + '}');
    // Metrics of the font the label has after loading, so widths match what it elides with.
    const QFontMetrics metrics(label->font());
    const QChar ellipsis(0x2026);

    label->resize(narrowWidth, 20);
    const QString narrow = label->text();
    // The elided text ends in the ellipsis and keeps at least one character of the original.
    QVERIFY2(narrow.endsWith(ellipsis) && narrow.size() > 1, qPrintable(narrow));
    // Without the ellipsis it is a prefix of the full text.
    QVERIFY(kLongText.startsWith(narrow.chopped(1)));
    QVERIFY(metrics.horizontalAdvance(narrow) <= narrowWidth);

    // Widening elides the full text again, not the shortened one.
    label->resize(metrics.horizontalAdvance(kLongText) + 4, 20);
    QCOMPARE(label->text(), kLongText);

    // Twice the narrow width is still short of the whole text, so the result is elided again but
    // longer.
    label->resize(narrowWidth * 2, 20);
    const QString wider = label->text();
    QVERIFY(wider.endsWith(ellipsis));
    QVERIFY(wider.size() > narrow.size());
    // Eliding never overwrote the stored text.
    QCOMPARE(label->d()->fullText, kLongText);
}

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
