// The extended label: wrapped text in its font style, mouse selection and its highlight.
#include "VTLQTestSupport.h"

#include "VTLQLabelEx.h"
#include "VTLQLibrary.h"

#include <QtTest>

#include <QTextBlock>
#include <QTextLayout>

#include <memory>

using namespace VTLQtLib;

using TextPosition = VTLQLabelExImpl::TextPosition;

namespace {

// lx_text is the paragraph style; lx_big_red is checked against font, weight, italic, underline
// and red text.
const char* const kStyles = R"([
  {"type": 2, "name": "lx_text", "size": 14, "family": "DejaVu Sans", "clr": "000080"},
  {"type": 2, "name": "lx_big_red", "size": 20, "bold": true, "italic": true, "underline": true,
   "family": "DejaVu Serif", "clr": "ff0000"}
])";

// The selection highlight colour the checks search for.
const QColor kHighlight(155, 202, 239);
const QColor kTextColour(0, 0, 128);
// Fifteen words, long enough to wrap to three lines or more in the default 160 x 120 label.
const QByteArray kParagraph = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron";

// A label of `size` that read `element` and was painted once, so that its text is laid out.
std::unique_ptr<VTLQLabelEx> paintedLabel(const QByteArray& element, const QSize& size = QSize(160, 120))
{
    auto label = std::make_unique<VTLQLabelEx>();
    label->loadElement(VTLQTest::jsonFromText(element.constData()));
    label->resize(size);
    // The text is laid out while painting, so line geometry is only valid after this grab.
    VTLQTest::grabOwnPainting(label.get());
    return label;
}

std::unique_ptr<VTLQLabelEx> paragraphLabel()
{
    return paintedLabel(R"({"style": [["lx_text", 0, 0]], "attr": {"text": ")" + kParagraph + R"("}})");
}

const QTextLayout* firstLayout(const VTLQLabelEx& label)
{
    // Each text here forms one block, so the first block's layout holds every line.
    return label.d()->document.firstBlock().layout();
}

QTextLine lineOf(const VTLQLabelEx& label, int index)
{
    return firstLayout(label)->lineAt(index);
}

// A point in the middle of a line's height at `fraction` of its advance, in the control
// coordinates the hit test compares with the line rectangles.
QPoint pointOn(const QTextLine& line, qreal fraction)
{
    return QPoint(int(line.horizontalAdvance() * fraction), int(line.y() + line.height() / 2));
}

// Where the highlight of a line between the x positions from and to lies (shifted by 5, 5),
// without its top and bottom rows: a line is a pixel higher than the line spacing, so those
// rows are shared with the highlight of the neighbouring lines.
QRect highlightBand(const QTextLine& line, int from, int to)
{
    // For a line at y 17 and height 18 this gives rows 23 to 38: the shift of 5 plus one skipped
    // row at the top, and two rows fewer in all.
    return QRect(from + 5, int(line.y()) + 6, to - from, int(line.height()) - 2);
}

int cursorX(const QTextLine& line, int cursor)
{
    return int(line.cursorToX(cursor));
}

bool highlighted(const QImage& image, const QRect& area)
{
    return VTLQTest::containsColour(image, kHighlight, area);
}

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
// Lets QCOMPARE print a TextPosition as {block, line, cursor}; QtTest frees the returned string
// with delete[], hence qstrdup.
template <>
char* toString(const TextPosition& position)
{
    return qstrdup(
        qPrintable(QStringLiteral("{%1, %2, %3}").arg(position.block).arg(position.line).arg(position.cursor)));
}
} // namespace QTest
QT_END_NAMESPACE

class TestLabelEx : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void fontStyleAndText_data();
    void fontStyleAndText();
    void markupIsShownLiterally();
    void wrapsAtWidthPlusTwentyOnEveryPaint();

    void doubleClickHighlightsEverything();
    void dragHighlightsFromPressToPointer_data();
    void dragHighlightsFromPressToPointer();
    void dragOffTheLinesHidesTheHighlight();
    void mouseIsIgnoredWithoutTextInteraction();
};

void TestLabelEx::initTestCase()
{
    initializeLibrary();
    VTLQTest::addStyles(kStyles);
}

void TestLabelEx::fontStyleAndText_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("boldItalicUnderline");
    QTest::addColumn<QColor>("colour");

    // The default font style's invalid colour paints as black.
    QTest::newRow("fresh control") << QByteArray("{}") << QStringLiteral("label") << 12 << false << QColor(Qt::black);
    QTest::newRow("styled text") << QByteArray(R"({"style": [["lx_big_red", 0, 0]], "attr": {"text": "Hi there"}})")
                                 << QStringLiteral("Hi there") << 20 << true << QColor(Qt::red);
    // Only slot 0 reaches the document's font and colour.
    QTest::newRow("other slots are ignored") << QByteArray(R"({"style": [["lx_big_red", 0, 1]]})")
                                             << QStringLiteral("label") << 12 << false << QColor(Qt::black);
    // Captions are GBK bytes.
    QTest::newRow("GBK caption") << QByteArray("{\"attr\": {\"text\": \"\xCE\xA2\xC8\xED\"}}")
                                 << QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF") << 12 << false << QColor(Qt::black);
}

void TestLabelEx::fontStyleAndText()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, boldItalicUnderline);
    QFETCH(QColor, colour);

    const auto label = paintedLabel(element);
    const QTextDocument& document = label->d()->document;
    // The document's plain text equals the caption.
    QCOMPARE(document.toPlainText(), text);
    QCOMPARE(document.defaultFont().pixelSize(), pixelSize);
    QCOMPARE(int(document.defaultFont().weight()), int(boldItalicUnderline ? QFont::Bold : QFont::Normal));
    QCOMPARE(document.defaultFont().italic(), boldItalicUnderline);
    QCOMPARE(document.defaultFont().underline(), boldItalicUnderline);

    const QImage image = VTLQTest::grabOwnPainting(label.get());
    // The expected colour must appear somewhere, and with no selection nothing is highlighted.
    QVERIFY(VTLQTest::containsColour(image, colour, image.rect()));
    QVERIFY(!highlighted(image, image.rect()));
}

void TestLabelEx::markupIsShownLiterally()
{
    const auto label = paintedLabel(R"({"attr": {"text": "<b>bold</b> &amp; <br/>"}})");
    const QTextDocument& document = label->d()->document;
    // Tags and entities stay literal: one block, and the first character is not bold.
    QCOMPARE(document.toPlainText(), QStringLiteral("<b>bold</b> &amp; <br/>"));
    QCOMPARE(document.blockCount(), 1);
    QVERIFY(!document.firstBlock().charFormat().font().bold());
}

// The document wraps at the page width, which every paint sets to the control's width + 20.
void TestLabelEx::wrapsAtWidthPlusTwentyOnEveryPaint()
{
    const QByteArray words = "wrapping words";
    const auto label = paintedLabel(R"({"style": [["lx_text", 0, 0]], "attr": {"text": ")" + words + R"("}})");
    QTextDocument& document = label->d()->document;
    // Width of the two words on one line in the document's default font.
    const int textWidth = QFontMetrics(document.defaultFont()).horizontalAdvance(QString::fromLatin1(words));
    // documentMargin applies on both sides of the page.
    const int margins = int(2 * document.documentMargin());
    // The narrowest control whose page still holds the text on one line, and one a little narrower.
    const int fits = textWidth + margins - 20 + 2;
    // Worked: the page of fits is fits + 20 = textWidth + margins + 2, so the text fits with 2 to
    // spare; tooNarrow's page is 4 short, splitting the two words.
    const int tooNarrow = fits - 6;

    label->resize(tooNarrow, 60);
    VTLQTest::grabOwnPainting(label.get());
    // The page height follows too: the control's 60 plus 10.
    QCOMPARE(document.pageSize(), QSizeF(tooNarrow + 20, 70));
    QCOMPARE(firstLayout(*label)->lineCount(), 2);

    label->resize(fits, 60);
    VTLQTest::grabOwnPainting(label.get());
    QCOMPARE(document.pageSize(), QSizeF(fits + 20, 70));
    // Widening to fits re-lays out on the next paint with the new page width, and the text takes
    // one line.
    QCOMPARE(firstLayout(*label)->lineCount(), 1);
}

void TestLabelEx::doubleClickHighlightsEverything()
{
    const auto label = paragraphLabel();
    const int lines = firstLayout(*label)->lineCount();
    QVERIFY2(lines >= 3, "the paragraph should wrap to three lines or more");

    VTLQTest::sendMouse(label.get(), QEvent::MouseButtonDblClick, pointOn(lineOf(*label, 1), 0.5));
    QCOMPARE(label->d()->selectionStart, (TextPosition{0, 0, 0}));
    // The expected end is the last line at cursor kParagraph.size(), the text's length.
    QCOMPARE(label->d()->selectionEnd, (TextPosition{1, lines - 1, int(kParagraph.size())}));

    const QImage image = VTLQTest::grabOwnPainting(label.get());
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = lineOf(*label, i);
        // Each line must be highlighted over its full advance.
        QVERIFY2(highlighted(image, highlightBand(line, 0, int(line.horizontalAdvance()))),
                 qPrintable(QString::number(i)));
    }
    const QTextLine last = lineOf(*label, lines - 1);
    // Below the last line, starting 6 rows under its bottom edge, nothing is highlighted.
    QVERIFY(!highlighted(image, QRect(0, int(last.y() + last.height()) + 6, image.width(), image.height())));
}

void TestLabelEx::dragHighlightsFromPressToPointer_data()
{
    QTest::addColumn<int>("pressLine");
    QTest::addColumn<qreal>("pressAt");
    QTest::addColumn<int>("dragLine");
    QTest::addColumn<qreal>("dragAt");

    // Line indices and fractions of each line's advance for the press and the drag.
    QTest::newRow("first line to third line") << 0 << 0.5 << 2 << 0.4;
    QTest::newRow("first line to second line") << 0 << 0.3 << 1 << 0.6;
    QTest::newRow("within one line") << 1 << 0.2 << 1 << 0.7;
}

void TestLabelEx::dragHighlightsFromPressToPointer()
{
    QFETCH(int, pressLine);
    QFETCH(qreal, pressAt);
    QFETCH(int, dragLine);
    QFETCH(qreal, dragAt);

    const auto label = paragraphLabel();
    QVERIFY(firstLayout(*label)->lineCount() >= 3);
    const QTextLine first = lineOf(*label, pressLine);
    const QTextLine last = lineOf(*label, dragLine);
    const QPoint press = pointOn(first, pressAt);
    const QPoint drag = pointOn(last, dragAt);

    // Press then move without releasing: the selection follows the pointer during the drag.
    VTLQTest::sendMouse(label.get(), QEvent::MouseButtonPress, press);
    VTLQTest::sendMouse(label.get(), QEvent::MouseMove, drag);
    const TextPosition start = label->d()->selectionStart;
    const TextPosition end = label->d()->selectionEnd;
    // Both ends are cursor positions in block 0, found by the line's own xToCursor from the
    // pointer's x.
    QCOMPARE(start, (TextPosition{0, pressLine, first.xToCursor(press.x())}));
    QCOMPARE(end, (TextPosition{0, dragLine, last.xToCursor(drag.x())}));

    const QImage image = VTLQTest::grabOwnPainting(label.get());
    // Converting the cursors back gives the x where the highlight starts and ends, on character
    // boundaries rather than at the raw pointer x.
    const int startX = cursorX(first, start.cursor);
    const int endX = cursorX(last, end.cursor);
    const int width = image.width();
    // Nothing before the press point.
    QVERIFY(!highlighted(image, QRect(0, 0, width, int(first.y()) + 5)));
    // A from of -5 makes the band start at x 0 after the shift of 5.
    QVERIFY(!highlighted(image, highlightBand(first, -5, startX)));
    if (pressLine == dragLine) {
        QVERIFY(highlighted(image, highlightBand(first, startX, endX)));
    } else {
        // The press line is highlighted from the press to its end.
        QVERIFY(highlighted(image, highlightBand(first, startX, int(first.horizontalAdvance()))));
        for (int i = pressLine + 1; i < dragLine; ++i) {
            const QTextLine between = lineOf(*label, i);
            // Lines in between are highlighted at both ends, over their first and last 6 pixels.
            QVERIFY(highlighted(image, highlightBand(between, 0, 6)));
            QVERIFY(highlighted(
                image, highlightBand(between, int(between.horizontalAdvance()) - 6, int(between.horizontalAdvance()))));
        }
        // The drag line is highlighted from its start to the pointer.
        QVERIFY(highlighted(image, highlightBand(last, 0, endX)));
    }
    // Nothing after the pointer on its line, nor below it.
    QVERIFY(!highlighted(image, highlightBand(last, endX, width)));
    QVERIFY(!highlighted(image, QRect(0, int(last.y() + last.height()) + 5, width, image.height())));
}

void TestLabelEx::dragOffTheLinesHidesTheHighlight()
{
    const auto label = paragraphLabel();
    const int lines = firstLayout(*label)->lineCount();
    const QTextLine last = lineOf(*label, lines - 1);
    const QPoint belowText(10, int(last.y() + last.height()) + 10);
    // The point must lie inside the label so the move reaches the hit test yet misses every line.
    QVERIFY(belowText.y() < label->height());

    VTLQTest::sendMouse(label.get(), QEvent::MouseButtonPress, pointOn(lineOf(*label, 0), 0.2));
    VTLQTest::sendMouse(label.get(), QEvent::MouseMove, pointOn(lineOf(*label, 1), 0.5));
    QVERIFY(highlighted(VTLQTest::grabOwnPainting(label.get()), label->rect()));

    VTLQTest::sendMouse(label.get(), QEvent::MouseMove, belowText);
    // Leaving the lines resets the end; moving back onto a line brings the highlight back without
    // a new press.
    QCOMPARE(label->d()->selectionEnd, TextPosition());
    QVERIFY(!highlighted(VTLQTest::grabOwnPainting(label.get()), label->rect()));

    VTLQTest::sendMouse(label.get(), QEvent::MouseMove, pointOn(lineOf(*label, 1), 0.5));
    QVERIFY(highlighted(VTLQTest::grabOwnPainting(label.get()), label->rect()));
}

void TestLabelEx::mouseIsIgnoredWithoutTextInteraction()
{
    const auto label = paragraphLabel();
    // With text interaction off, press, drag and double click must all leave the selection empty.
    label->setTextInteractionFlags(Qt::NoTextInteraction);

    VTLQTest::sendMouse(label.get(), QEvent::MouseButtonPress, pointOn(lineOf(*label, 0), 0.2));
    VTLQTest::sendMouse(label.get(), QEvent::MouseMove, pointOn(lineOf(*label, 1), 0.5));
    VTLQTest::sendMouse(label.get(), QEvent::MouseButtonDblClick, pointOn(lineOf(*label, 1), 0.5));
    QCOMPARE(label->d()->selectionStart, TextPosition());
    QCOMPARE(label->d()->selectionEnd, TextPosition());
    QVERIFY(!highlighted(VTLQTest::grabOwnPainting(label.get()), label->rect()));
}

QTEST_MAIN(TestLabelEx)
#include "tst_labelex.moc"
