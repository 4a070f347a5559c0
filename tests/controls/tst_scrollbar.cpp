// The skinned scroll bar: the states of its thumb and arrow buttons, and its painting from
// their skins.
#include "VTLQTestSupport.h"

#include "VTLQControlRegistry.h"
#include "VTLQLibrary.h"
#include "VTLQScrollBar.h"

#include <QtTest>

#include <memory>

using namespace VTLQtLib;

namespace {

// 0, 1 and 2 index the per-state colour arrays below; index 3, passed in skin, is the disabled
// skin.
enum { Normal, Hover, Pressed };

// A value of 50 with a page of 20 in 0 to 100 puts the thumb mid-groove, leaving track on both
// sides of it.
std::unique_ptr<VTLQScrollBar> makeBar(Qt::Orientation orientation)
{
    auto bar = std::make_unique<VTLQScrollBar>(orientation, nullptr);
    bar->setRange(0, 100);
    bar->setPageStep(20);
    bar->setValue(50);
    bar->resize(orientation == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
    return bar;
}

// "thumb", "add" (down/right button), "sub" (up/left button), "track" (between the up/left
// button and the thumb) or "outside" the bar, where the bar currently has it.
QPoint pointAt(const VTLQScrollBar& bar, const QByteArray& where)
{
    // The centre of the part's rect as the bar reports it, so the point follows the thumb when the
    // value changes.
    if (where == "thumb")
        return bar.partRect(QStyle::SC_ScrollBarSlider).center();
    if (where == "add")
        return bar.partRect(QStyle::SC_ScrollBarAddLine).center();
    if (where == "sub")
        return bar.partRect(QStyle::SC_ScrollBarSubLine).center();
    if (where == "track")
        return bar.partRect(QStyle::SC_ScrollBarSubPage).center();
    // "outside", an empty name (an event with no ':') and any unknown name all give a point far
    // outside the bar.
    return QPoint(-40, -40);
}

// Events "move:<where>", "press:<where>", "release:<where>", "leave" and "disable"; moves
// between a press and a release carry the held button.
void play(VTLQScrollBar* bar, const QByteArrayList& events)
{
    static const QMap<QByteArray, QEvent::Type> mouse{
        {"move", QEvent::MouseMove}, {"press", QEvent::MouseButtonPress}, {"release", QEvent::MouseButtonRelease}};
    // held is true from a press, stays true over moves, and is cleared by a release or by a move
    // after one; such events are sent with no button.
    bool held = false;
    for (const QByteArray& event : events) {
        const QByteArrayList parts = event.split(':');
        if (event == "leave") {
            VTLQTest::sendHover(bar, QEvent::Leave);
        } else if (event == "disable") {
            bar->setEnabled(false);
        } else {
            const QEvent::Type type = mouse.value(parts.at(0));
            held = type == QEvent::MouseButtonPress || (held && type == QEvent::MouseMove);
            VTLQTest::sendMouse(bar, type, pointAt(*bar, parts.value(1)), held ? Qt::LeftButton : Qt::NoButton);
        }
    }
}

// Only the fill colour is set; every other field of the style keeps its default.
VTLQImageStyle fill(const QColor& colour)
{
    VTLQImageStyle style;
    style.fillColour = colour;
    return style;
}

// The skins of the painting tests: one colour per part and state.
const QColor kTrack(0, 128, 0);
// Indexed Normal, Hover, Pressed, then disabled; the three disabled entries share one grey.
const QColor kThumb[] = {QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 0, 0), QColor(64, 64, 64)};
const QColor kAddLine[] = {QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 128, 0), QColor(64, 64, 64)};
const QColor kSubLine[] = {QColor(0, 128, 128), QColor(255, 192, 203), QColor(128, 64, 0), QColor(64, 64, 64)};

// Solid icons, in colours that no skin uses.
struct Icon {
    QSize size;
    QColor colour;
};
// The icons' colours match no skin, so the bounds of an icon's colour are the icon alone.
const Icon kUpIcon{QSize(4, 4), QColor(10, 20, 30)};
const Icon kDownIcon{QSize(5, 5), QColor(40, 50, 60)};
const Icon kThumbIcon{QSize(6, 6), QColor(70, 80, 90)};

// Skins the track and each part in all four states, so any state a part takes shows in its own
// colour.
void skin(VTLQScrollBar* bar)
{
    bar->setTrackStyle(fill(kTrack));
    for (int state = 0; state < 4; ++state) {
        bar->setThumbStyle(state, fill(kThumb[state]));
        bar->setAddLineStyle(state, fill(kAddLine[state]));
        bar->setSubLineStyle(state, fill(kSubLine[state]));
    }
}

QColor colourAt(const QImage& image, const QPoint& point)
{
    return image.pixelColor(point);
}

// Stops at the first pixel that differs; an image with no pixels counts as all one colour.
bool everyPixelIs(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

class TestScrollBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void partStates_data();
    void partStates();

    void unskinnedBarIsWhite();
    void paintsPartsFromTheirSkins_data();
    void paintsPartsFromTheirSkins();
    void iconsAreCentredOnTheirParts();

    void registryCreatesHorizontalBarWithItsIcons();
};

// The generated PNGs are loaded under the names that iconsAreCentredOnTheirParts passes to
// setArrowIcon and setThumbIcon.
void TestScrollBar::initTestCase()
{
    initializeLibrary();
    VTLQTest::loadPackageOf({{"sb_icon_up.png", VTLQTest::pngBytes(kUpIcon.size, kUpIcon.colour)},
                             {"sb_icon_down.png", VTLQTest::pngBytes(kDownIcon.size, kDownIcon.colour)},
                             {"sb_icon_thumb.png", VTLQTest::pngBytes(kThumbIcon.size, kThumbIcon.colour)}});
}

void TestScrollBar::partStates_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QByteArrayList>("events");
    QTest::addColumn<int>("thumb");
    QTest::addColumn<int>("addLine");
    QTest::addColumn<int>("subLine");

    // The rows show that a pressed button drops back to normal once the pointer leaves it, while a
    // pressed thumb stays pressed outside the bar and after a leave; a press in the track changes
    // no part.
    const struct {
        const char* name;
        QByteArrayList events;
        int thumb, addLine, subLine;
    } sequences[] = {
        {"hover down button", {"move:add"}, Normal, Hover, Normal},
        {"hover, then move to the track", {"move:add", "move:track"}, Normal, Normal, Normal},
        {"hover from one button to the other", {"move:add", "move:sub"}, Normal, Normal, Hover},
        {"press down button", {"move:add", "press:add"}, Normal, Pressed, Normal},
        {"press without hover first", {"press:sub"}, Normal, Normal, Pressed},
        {"release over the pressed button", {"move:add", "press:add", "release:add"}, Normal, Hover, Normal},
        {"release outside the bar", {"move:add", "press:add", "release:outside"}, Normal, Normal, Normal},
        {"pressed button, pointer moves off", {"press:sub", "move:outside"}, Normal, Normal, Normal},
        {"pressed button, pointer onto the other", {"press:sub", "move:add"}, Normal, Hover, Normal},
        {"pressed button, leave", {"press:add", "leave"}, Normal, Normal, Normal},
        {"hover thumb", {"move:thumb"}, Hover, Normal, Normal},
        {"hover thumb, leave", {"move:thumb", "leave"}, Normal, Normal, Normal},
        {"press thumb", {"move:thumb", "press:thumb"}, Pressed, Normal, Normal},
        {"thumb dragged outside stays pressed", {"move:thumb", "press:thumb", "move:outside"}, Pressed, Normal, Normal},
        {"dragged thumb, leave", {"move:thumb", "press:thumb", "move:outside", "leave"}, Pressed, Normal, Normal},
        {"dragged thumb released outside", {"press:thumb", "move:outside", "release:outside"}, Normal, Normal, Normal},
        {"thumb released over itself", {"press:thumb", "release:thumb"}, Hover, Normal, Normal},
        {"press in the track", {"move:track", "press:track"}, Normal, Normal, Normal},
        {"release over a part that was not pressed", {"press:track", "release:sub"}, Normal, Normal, Hover},
        {"leave with everything hovered or pressed", {"move:sub", "press:thumb", "leave"}, Pressed, Normal, Normal},
    };
    // Each of the 20 sequences runs in both orientations, giving 40 rows.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QByteArray prefix = orientation == Qt::Horizontal ? "horizontal, " : "vertical, ";
        for (const auto& sequence : sequences) {
            QTest::newRow(prefix + sequence.name)
                << orientation << sequence.events << sequence.thumb << sequence.addLine << sequence.subLine;
        }
    }
}

void TestScrollBar::partStates()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QByteArrayList, events);
    QFETCH(int, thumb);
    QFETCH(int, addLine);
    QFETCH(int, subLine);

    // A fresh bar per row, so no state carries over from an earlier row.
    const auto bar = makeBar(orientation);
    play(bar.get(), events);
    QCOMPARE(bar->d()->parts.state(VTLQScrollBarImpl::Thumb), thumb);
    QCOMPARE(bar->d()->parts.state(VTLQScrollBarImpl::AddLine), addLine);
    QCOMPARE(bar->d()->parts.state(VTLQScrollBarImpl::SubLine), subLine);
}

void TestScrollBar::unskinnedBarIsWhite()
{
    const auto bar = makeBar(Qt::Vertical);
    // With no skin set, every pixel of the bar is white.
    QVERIFY(everyPixelIs(VTLQTest::grabOwnPainting(bar.get()), Qt::white));
}

void TestScrollBar::paintsPartsFromTheirSkins_data()
{
    // The expected colour of each part after the events, taken from the per-state arrays.
    QTest::addColumn<QByteArrayList>("events");
    QTest::addColumn<QColor>("thumb");
    QTest::addColumn<QColor>("addLine");
    QTest::addColumn<QColor>("subLine");

    QTest::newRow("idle") << QByteArrayList() << kThumb[Normal] << kAddLine[Normal] << kSubLine[Normal];
    QTest::newRow("down button hovered") << QByteArrayList{"move:add"} << kThumb[Normal] << kAddLine[Hover]
                                         << kSubLine[Normal];
    QTest::newRow("down button pressed") << QByteArrayList{"move:add", "press:add"} << kThumb[Normal]
                                         << kAddLine[Pressed] << kSubLine[Normal];
    QTest::newRow("down button released over it") << QByteArrayList{"move:add", "press:add", "release:add"}
                                                  << kThumb[Normal] << kAddLine[Hover] << kSubLine[Normal];
    QTest::newRow("up button hovered") << QByteArrayList{"move:sub"} << kThumb[Normal] << kAddLine[Normal]
                                       << kSubLine[Hover];
    QTest::newRow("thumb hovered") << QByteArrayList{"move:thumb"} << kThumb[Hover] << kAddLine[Normal]
                                   << kSubLine[Normal];
    QTest::newRow("thumb dragged outside") << QByteArrayList{"move:thumb", "press:thumb", "move:outside"}
                                           << kThumb[Pressed] << kAddLine[Normal] << kSubLine[Normal];
    QTest::newRow("left after hovering") << QByteArrayList{"move:sub", "leave"} << kThumb[Normal] << kAddLine[Normal]
                                         << kSubLine[Normal];
    // The disabled skins are never shown.
    QTest::newRow("disabled") << QByteArrayList{"disable"} << kThumb[Normal] << kAddLine[Normal] << kSubLine[Normal];
}

void TestScrollBar::paintsPartsFromTheirSkins()
{
    QFETCH(QByteArrayList, events);
    QFETCH(QColor, thumb);
    QFETCH(QColor, addLine);
    QFETCH(QColor, subLine);

    // Both orientations are checked within each row, each on a freshly skinned bar.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const auto bar = makeBar(orientation);
        skin(bar.get());
        play(bar.get(), events);
        const QImage image = VTLQTest::grabOwnPainting(bar.get());
        QCOMPARE(colourAt(image, pointAt(*bar, "thumb")), thumb);
        QCOMPARE(colourAt(image, pointAt(*bar, "add")), addLine);
        QCOMPARE(colourAt(image, pointAt(*bar, "sub")), subLine);
        // The track shows wherever the thumb leaves the groove free.
        for (QStyle::SubControl page : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage}) {
            const QRect free = bar->partRect(page);
            // A page only 2 pixels thick or less is skipped, so that its centre cannot fall on the
            // edge of a neighbouring part.
            if (free.width() > 2 && free.height() > 2)
                QCOMPARE(colourAt(image, free.center()), kTrack);
        }
    }
}

void TestScrollBar::iconsAreCentredOnTheirParts()
{
    const auto bar = makeBar(Qt::Horizontal);
    skin(bar.get());
    // true sets the up/left icon, shown on the SubLine part; false the down/right icon, on
    // AddLine.
    bar->setArrowIcon(true, QStringLiteral("sb_icon_up.png"));
    bar->setArrowIcon(false, QStringLiteral("sb_icon_down.png"));
    bar->setThumbIcon(QStringLiteral("sb_icon_thumb.png"));
    const QImage image = VTLQTest::grabOwnPainting(bar.get());

    const struct {
        QStyle::SubControl part;
        Icon icon;
    } parts[] = {
        {QStyle::SC_ScrollBarSubLine, kUpIcon},
        {QStyle::SC_ScrollBarAddLine, kDownIcon},
        {QStyle::SC_ScrollBarSlider, kThumbIcon},
    };
    for (const auto& part : parts) {
        const QRect rect = bar->partRect(part.part);
        const QSize size = part.icon.size;
        // Centred with truncating division: a 5 x 5 icon on a part 20 high starts (20 - 5) / 2 = 7
        // pixels down.
        const QPoint topLeft(rect.x() + (rect.width() - size.width()) / 2,
                             rect.y() + (rect.height() - size.height()) / 2);
        QCOMPARE(VTLQTest::colourBounds(image, part.icon.colour), QRect(topLeft, size));
    }
}

void TestScrollBar::registryCreatesHorizontalBarWithItsIcons()
{
    // The element names no orientation and no down icon, so the bar is horizontal and downIcon
    // stays empty.
    const std::unique_ptr<QWidget> widget(VTLQControlRegistry::instance().createControl(
        "qtscrollbar", VTLQTest::jsonFromText(R"({"attr": {"upicon": "up.png", "thumbicon": "thumb.png"}})"), nullptr));
    auto* bar = qobject_cast<VTLQScrollBar*>(widget.get());
    QVERIFY(bar);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    // Mouse tracking is on, so moves without a held button reach the bar and can set hover states.
    QVERIFY(bar->hasMouseTracking());
    QCOMPARE(bar->typeName(), QStringLiteral("qtscrollbar"));
    QCOMPARE(bar->d()->upIcon, QStringLiteral("up.png"));
    QCOMPARE(bar->d()->downIcon, QString());
    QCOMPARE(bar->d()->thumbIcon, QStringLiteral("thumb.png"));
}

// QTEST_MAIN creates the application object before the tests run, so here initializeLibrary is
// called after it, in initTestCase.
QTEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
