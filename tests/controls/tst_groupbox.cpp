// The group box: its frame with the gap for the title, the title, and the attributes that
// are read only together with a title.
#include "VTLQTestSupport.h"

#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQPainting.h"
#include "VTLQResourceManager.h"

#include <QtTest>

using namespace VTLQtLib;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QSize kSize(100, 60);

} // namespace

class TestGroupBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void frameAndTitle_data();
    void frameAndTitle();
};

void TestGroupBox::initTestCase()
{
    initializeLibrary();
    // Registers gbTitle, a 14-size bold font style; rows that place it in slot 2 expect red title
    // text.
    VTLQTest::addStyles(R"([{"name": "gbTitle", "type": 2, "clr": "ffff0000", "size": 14, "bold": true}])");
}

// A 100 x 60 group box. `gapTitle` is the title whose width opens the top line (empty: the
// 4-pixel gap); `titleColour` must show in the title's rectangle when `titleShown`, and
// nowhere when not.
void TestGroupBox::frameAndTitle_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<bool>("titleFont");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<bool>("bottomLine");
    QTest::addColumn<QString>("gapTitle");
    QTest::addColumn<QColor>("titleColour");
    QTest::addColumn<bool>("titleShown");

    // The trailing comma lets an "attr" member follow in the same row text.
    const QByteArray titleStyle = R"("style": [["gbTitle", 0, 2]], )";
    QTest::newRow("black frame, 4-pixel gap") << QByteArray() << false << kBlack << true << "" << kRed << false;
    QTest::newRow("title in its font, frame colour") << titleStyle + R"("attr": {"text": "Ab", "color": "ff00ff00"})"
                                                     << true << kGreen << true << "Ab" << kRed << true;
    QTest::newRow("colour without text is not read")
        << QByteArray(R"("attr": {"color": "ff00ff00"})") << false << kBlack << true << "" << kRed << false;
    QTest::newRow("alpha of a colour text is ignored") << titleStyle + R"("attr": {"text": "Ab", "color": "0000ff00"})"
                                                       << true << kGreen << true << "Ab" << kRed << true;
    // 255 is 0x000000ff, which lands in the blue channel, so the frame is blue.
    QTest::newRow("integer colour, alpha ignored")
        << titleStyle + R"("attr": {"text": "Ab", "color": 255})" << true << kBlue << true << "Ab" << kRed << true;
    // 2164195328 is 0x80ff0000, above INT_MAX: it must be read unsigned to give a red frame, with
    // its alpha byte dropped; the title, without gbTitle, then shows black.
    QTest::newRow("unsigned integer colour") << QByteArray(R"("attr": {"text": "Ab", "color": 2164195328})") << false
                                             << kRed << true << "Ab" << kBlack << true;
    // Rows on "size" check only the bottom row: 0 and false leave the frame off y = 59, while 5
    // keeps it.
    QTest::newRow("size 0: no bottom inset")
        << titleStyle + R"("attr": {"text": "Ab", "size": 0})" << true << kBlack << false << "Ab" << kRed << true;
    QTest::newRow("size 5: inset 1") << titleStyle + R"("attr": {"text": "Ab", "size": 5})" << true << kBlack << true
                                     << "Ab" << kRed << true;
    QTest::newRow("size false: no inset")
        << titleStyle + R"("attr": {"text": "Ab", "size": false})" << true << kBlack << false << "Ab" << kRed << true;
    // showText false empties the gap and hides the title, yet "color" is still read here, unlike
    // in the row without text.
    QTest::newRow("showText false closes the gap")
        << titleStyle + R"("attr": {"text": "Ab", "showText": false, "color": "ff00ff00"})" << true << kGreen << true
        << "" << kRed << false;
    QTest::newRow("only slot 2 sets the title font")
        << QByteArray(R"("style": [["gbTitle", 0, 0], ["gbTitle", 0, 3]], "attr": {"text": "Ab", "color": "ff00ff00"})")
        << false << kGreen << true << "Ab" << kBlack << true;
}

void TestGroupBox::frameAndTitle()
{
    QFETCH(QByteArray, members);
    QFETCH(bool, titleFont);
    QFETCH(QColor, frame);
    QFETCH(bool, bottomLine);
    QFETCH(QString, gapTitle);
    QFETCH(QColor, titleColour);
    QFETCH(bool, titleShown);

    QWidget parent;
    // With no members the element is just {"w": 100, "h": 60}; otherwise the members follow after
    // a comma.
    const QByteArray element = R"({"w": 100, "h": 60)" + (members.isEmpty() ? QByteArray() : ", " + members) + "}";
    QWidget* box = VTLQControlRegistry::instance().createControl("qtgroupbox",
                                                                 VTLQTest::jsonFromText(element.constData()), &parent);
    box->resize(kSize);
    const QImage image = VTLQTest::grabOwnPainting(box);

    VTLQFontStyle font;
    // The title is measured with the same font style the control got from slot 2, or with the
    // default one.
    if (titleFont)
        VTLQResourceManager::instance().styleSheet().findFontStyle(QStringLiteral("gbTitle"), font);
    const QSize text = textSize(font, gapTitle);
    // The top line runs at half the title's height.
    const int mid = text.height() / 2;
    const int w = kSize.width(), h = kSize.height();

    // Left edge at x 0, right edge at w - 2, and the last column transparent: the right line sits
    // one pixel in.
    QCOMPARE(image.pixelColor(0, 40), frame);
    QCOMPARE(image.pixelColor(w - 2, 40), frame);
    QCOMPARE(image.pixelColor(w - 1, 40).alpha(), 0);
    // The top line shows at x 3 and again at text.width() + 9, with no frame pixel from x 6 to
    // text.width() + 8 between them.
    QCOMPARE(image.pixelColor(3, mid), frame);
    QCOMPARE(image.pixelColor(text.width() + 9, mid), frame);
    QCOMPARE(image.pixelColor(w - 3, mid), frame);
    QVERIFY2(!VTLQTest::containsColour(image, frame, QRect(6, mid, text.width() + 3, 1)), "the gap holds no frame");
    // The bottom row is either the frame or fully transparent.
    QCOMPARE(image.pixelColor(50, h - 1), bottomLine ? frame : QColor(0, 0, 0, 0));

    const QRect titleArea(7, 0, text.width() + 5, text.height());
    // A shown title is looked for only in its own rectangle; a hidden one must be absent from the
    // whole image.
    QCOMPARE(VTLQTest::containsColour(image, titleColour, titleShown ? titleArea : image.rect(), 60), titleShown);
}

QTEST_MAIN(TestGroupBox)
#include "tst_groupbox.moc"
