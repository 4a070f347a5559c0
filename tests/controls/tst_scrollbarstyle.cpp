// The application style: QCommonStyle's geometry for sub-controls and sub-elements, and a
// skinned slider's handle sized by its thumb.
#include "CScrollBarStyle.h"
#include "VTLQLibrary.h"

#include <QApplication>
#include <QCommonStyle>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionProgressBar>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace VTLQtLib;

// Registered so the style enums can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(QStyle::SubControl)
Q_DECLARE_METATYPE(QStyle::SubElement)
Q_DECLARE_METATYPE(QStyle::PixelMetric)

namespace {

// Every comparison asks this instance; isTheApplicationStyle checks that it is also what
// QApplication::style() returns after initTestCase.
CScrollBarStyle& style()
{
    return CScrollBarStyle::instance();
}

// QCommonStyle's geometry with the metrics the application style answers, which are the
// platform style's (except for a skinned slider).
class CommonGeometry : public QCommonStyle {
public:
    // Forwarding the metrics makes QCommonStyle lay out sub-controls with the sizes the
    // application style reports, so any difference in the compared rectangles comes from the
    // geometry itself. For a skinned slider the reference handle is therefore as long as the
    // thumb, which sliderHandleTakesTheThumbSize asserts.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return style().pixelMetric(metric, option, widget);
    }
};

class OptionScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    // initStyleOption is protected; this copy fills the option from the bar's current range,
    // value, page step, orientation and size, so it must be taken after the bar is set up.
    QStyleOptionSlider option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return option;
    }
};

// A slider with a thumb skin of a fixed size, as the skinned slider will be.
class SkinnedSlider : public QSlider, public VTLQSliderThumbSource {
public:
    // The thumb size is fixed at construction; the tests expect the style to size this slider's
    // handle by thumbSize() and to answer its PM_SliderLength from it.
    SkinnedSlider(Qt::Orientation orientation, const QSize& thumb) : QSlider(orientation), m_thumb(thumb) {}
    QSize thumbSize() const override { return m_thumb; }
    QStyleOptionSlider option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return option;
    }

private:
    QSize m_thumb;
};

// An ordinary slider with no thumb source, used to check that such sliders keep QCommonStyle's
// handle.
class OptionSlider : public QSlider {
public:
    using QSlider::QSlider;
    QStyleOptionSlider option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return option;
    }
};

} // namespace

class TestScrollBarStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void isTheApplicationStyle();
    void scrollBarRectsAreCommonStyles_data();
    void scrollBarRectsAreCommonStyles();
    void subElementRectsAreCommonStyles_data();
    void subElementRectsAreCommonStyles();

    void sliderHandleTakesTheThumbSize_data();
    void sliderHandleTakesTheThumbSize();
    void sliderMetrics_data();
    void sliderMetrics();
    void plainSliderHandleIsUnchanged();
};

// Runs once before every test; isTheApplicationStyle relies on it having made the instance the
// application style.
void TestScrollBarStyle::initTestCase()
{
    initializeLibrary();
}

void TestScrollBarStyle::isTheApplicationStyle()
{
    // The cast gives both arguments the same pointer type so they compare by address.
    QCOMPARE(QApplication::style(), static_cast<QStyle*>(&style()));
}

void TestScrollBarStyle::scrollBarRectsAreCommonStyles_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStyle::SubControl>("part");

    const struct {
        QStyle::SubControl part;
        const char* name;
    } parts[] = {
        {QStyle::SC_ScrollBarAddLine, "add line"}, {QStyle::SC_ScrollBarSubLine, "sub line"},
        {QStyle::SC_ScrollBarAddPage, "add page"}, {QStyle::SC_ScrollBarSubPage, "sub page"},
        {QStyle::SC_ScrollBarFirst, "first"},      {QStyle::SC_ScrollBarLast, "last"},
        {QStyle::SC_ScrollBarSlider, "slider"},    {QStyle::SC_ScrollBarGroove, "groove"},
    };
    // A short bar squeezes its buttons to half its length each.
    const struct {
        // Length along the bar: 200 leaves room for every part, while 20 forces the squeeze. Every
        // bar uses range 0..100 with page step 25, so values 0 and 100 are the two ends and 37
        // lies between them.
        int length;
        int value;
        const char* name;
    } bars[] = {{200, 0, "at the start"}, {200, 37, "midway"}, {200, 100, "at the end"}, {20, 50, "squeezed"}};
    // 2 orientations times 4 bars times 8 parts gives 64 rows, named for example "vertical,
    // squeezed, groove".
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const auto& bar : bars) {
            for (const auto& part : parts) {
                QTest::addRow("%s, %s, %s", orientation == Qt::Horizontal ? "horizontal" : "vertical", bar.name,
                              part.name)
                    << orientation << bar.length << bar.value << part.part;
            }
        }
    }
}

void TestScrollBarStyle::scrollBarRectsAreCommonStyles()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, length);
    QFETCH(int, value);
    QFETCH(QStyle::SubControl, part);

    OptionScrollBar bar(orientation);
    bar.setRange(0, 100);
    bar.setPageStep(25);
    bar.setValue(value);
    // The thickness across is fixed at 17, so only length, value and part vary between rows.
    bar.resize(orientation == Qt::Horizontal ? QSize(length, 17) : QSize(17, length));
    // Taken after the resize so option.rect has the row's size.
    const QStyleOptionSlider option = bar.option();

    // Reference from QCommonStyle with the application style's metrics; an equal result means
    // scroll bars keep QCommonStyle's layout in every position, including the squeezed bar.
    const QRect expected = CommonGeometry().subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    QCOMPARE(style().subControlRect(QStyle::CC_ScrollBar, &option, part, &bar), expected);
}

void TestScrollBarStyle::subElementRectsAreCommonStyles_data()
{
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QStyle::SubElement>("element");

    // Each element is paired with the widget whose option it needs; the check box indicator is
    // computed from the push button's option.
    QTest::newRow("check box indicator") << QByteArray("button") << QStyle::SE_CheckBoxIndicator;
    QTest::newRow("push button contents") << QByteArray("button") << QStyle::SE_PushButtonContents;
    QTest::newRow("push button focus") << QByteArray("button") << QStyle::SE_PushButtonFocusRect;
    QTest::newRow("progress bar contents") << QByteArray("progress bar") << QStyle::SE_ProgressBarContents;
    QTest::newRow("progress bar label") << QByteArray("progress bar") << QStyle::SE_ProgressBarLabel;
}

void TestScrollBarStyle::subElementRectsAreCommonStyles()
{
    QFETCH(QByteArray, widget);
    QFETCH(QStyle::SubElement, element);

    // Both options are built for every row and the data column picks one of them.
    QPushButton button(QStringLiteral("Close"));
    button.resize(120, 30);
    QStyleOptionButton buttonOption;
    buttonOption.initFrom(&button);
    // initFrom does not take a button's text, so it is copied by hand.
    buttonOption.text = button.text();

    QProgressBar bar;
    bar.resize(160, 24);
    bar.setValue(40);
    QStyleOptionProgressBar barOption;
    barOption.initFrom(&bar);
    // The progress fields are filled by hand to match setValue(40) on a 0..100 bar, and the label
    // text is the bar's own, so the label rectangle is computed for the same text.
    barOption.minimum = 0;
    barOption.maximum = 100;
    barOption.progress = 40;
    barOption.textVisible = true;
    barOption.text = bar.text();

    // Any value other than "button" selects the progress bar.
    const bool isButton = widget == "button";
    // The casts give both branches of each conditional a common pointer type.
    const QStyleOption* option = isButton ? static_cast<QStyleOption*>(&buttonOption) : &barOption;
    const QWidget* target = isButton ? static_cast<QWidget*>(&button) : &bar;
    // The application style must give these sub-elements exactly QCommonStyle's rectangles with
    // the same metrics.
    QCOMPARE(style().subElementRect(element, option, target), CommonGeometry().subElementRect(element, option, target));
}

void TestScrollBarStyle::sliderHandleTakesTheThumbSize_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("sliderSize");
    QTest::addColumn<QSize>("thumb");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("across"); // top of a horizontal slider's handle, left of a vertical one's

    // across is (slider thickness − thumb thickness) / 2 in integer division: (40 − 30) / 2 = 5
    // here, (41 − 30) / 2 = 5 in the next row after truncating 5.5, (20 − 25) / 2 = −2 when the
    // thumb is higher than the slider, and (40 − 20) / 2 = 10 or (41 − 20) / 2 = 10 in the
    // vertical rows.
    QTest::newRow("horizontal, centred") << Qt::Horizontal << QSize(200, 40) << QSize(12, 30) << 0 << 5;
    QTest::newRow("horizontal, odd space truncates") << Qt::Horizontal << QSize(200, 41) << QSize(12, 30) << 100 << 5;
    QTest::newRow("horizontal, thumb higher than the slider")
        << Qt::Horizontal << QSize(200, 20) << QSize(10, 25) << 60 << -2;
    QTest::newRow("vertical, centred") << Qt::Vertical << QSize(40, 200) << QSize(20, 9) << 50 << 10;
    QTest::newRow("vertical, odd space truncates") << Qt::Vertical << QSize(41, 200) << QSize(20, 9) << 100 << 10;
}

void TestScrollBarStyle::sliderHandleTakesTheThumbSize()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, sliderSize);
    QFETCH(QSize, thumb);
    QFETCH(int, value);
    QFETCH(int, across);

    SkinnedSlider slider(orientation, thumb);
    slider.setRange(0, 100);
    // The values move the handle along the groove; the expected position across it does not depend
    // on them.
    slider.setValue(value);
    slider.resize(sliderSize);
    // Taken after the resize so option.rect is the row's slider size.
    const QStyleOptionSlider option = slider.option();

    // Along the groove the handle stays where QCommonStyle puts a handle of the thumb's length.
    const QRect common = CommonGeometry().subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    // The expected handle keeps QCommonStyle's position along the groove, replaces the position
    // across it by the centred offset and takes the whole thumb as its size, which may reach
    // outside the slider as in the −2 row.
    const QRect expected = orientation == Qt::Horizontal ? QRect(QPoint(common.x(), across), thumb)
                                                         : QRect(QPoint(across, common.y()), thumb);
    QCOMPARE(style().subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider), expected);
    // Confirms the reference handle is as long as the thumb along the groove, which holds because
    // CommonGeometry reports the thumb-based PM_SliderLength; otherwise the first comparison would
    // check a position computed for a different handle length.
    QCOMPARE(orientation == Qt::Horizontal ? common.width() : common.height(),
             orientation == Qt::Horizontal ? thumb.width() : thumb.height());
}

void TestScrollBarStyle::sliderMetrics_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QStyle::PixelMetric>("metric");
    QTest::addColumn<bool>("skinned");
    QTest::addColumn<int>("expected"); // -1: the platform style's value

    // A skinned slider's PM_SliderLength is the thumb's size along its orientation: 12 is the
    // width and 30 the height of the 12 x 30 thumb built in sliderMetrics.
    QTest::newRow("horizontal slider length: thumb width") << Qt::Horizontal << QStyle::PM_SliderLength << true << 12;
    QTest::newRow("vertical slider length: thumb height") << Qt::Vertical << QStyle::PM_SliderLength << true << 30;
    QTest::newRow("other metrics of a skinned slider") << Qt::Horizontal << QStyle::PM_SliderThickness << true << -1;
    QTest::newRow("plain slider") << Qt::Horizontal << QStyle::PM_SliderLength << false << -1;
}

void TestScrollBarStyle::sliderMetrics()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QStyle::PixelMetric, metric);
    QFETCH(bool, skinned);
    QFETCH(int, expected);

    // Both sliders are built for every row and the skinned flag picks one.
    SkinnedSlider skinnedSlider(orientation, QSize(12, 30));
    QSlider plainSlider(orientation);
    QSlider* slider = skinned ? static_cast<QSlider*>(&skinnedSlider) : &plainSlider;
    // The platform value comes from the base style for the same widget, and no option is passed,
    // so the style must decide from the widget alone.
    const int platform = style().baseStyle()->pixelMetric(metric, nullptr, slider);
    // Rows with -1 expect the application style to pass the metric through unchanged.
    QCOMPARE(style().pixelMetric(metric, nullptr, slider), expected == -1 ? platform : expected);
}

void TestScrollBarStyle::plainSliderHandleIsUnchanged()
{
    // Same odd height as a skinned row but without a thumb source: the handle must be exactly
    // QCommonStyle's, neither centred nor resized.
    OptionSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(30);
    slider.resize(200, 41);
    const QStyleOptionSlider option = slider.option();
    QCOMPARE(style().subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider),
             CommonGeometry().subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider));
}

// QTEST_MAIN creates the QApplication the style tests need; the moc include supplies the Q_OBJECT
// code for a class defined in this .cpp.
QTEST_MAIN(TestScrollBarStyle)
#include "tst_scrollbarstyle.moc"
