/*
 * Builds the two skinned scroll bars of a scrollable control and reads its scroll bar sub-objects
 * into them. install creates both bars on the host and returns them. readSubObjects then hands
 * each child whose "type" contains "scrollbar" to readSubObject. That step reads "hor" and "size",
 * applies the bar's own icon keys, turns the size into arrow sheets or a stored arrowSize, sets
 * one thickness sheet on both bars, and reads the bar's style slots last. Because both bars take
 * the same sheet, each later sub-object replaces the thickness sheet of the earlier ones. With
 * ArrowWidth, the arrow width used is arrowSize as it stands at that point.
 */
#include "VTLQScrollBarPair.h"

#include "VTLQAttributes.h"
#include "VTLQControlBase.h"
#include "VTLQJson.h"
#include "VTLQScrollBar.h"
#include "VTLQStyleSlots.h"

#include <QAbstractScrollArea>

namespace VTLQtLib {

namespace {

// The repeated "width" declarations are part of the sheet text descriptions were tuned
// against; the second one wins and both give the same value.
const char* const kBarsAndArrowsSheet =
    "QScrollBar::vertical{ width:%1; } QScrollBar::horizontal{ height:%2; } "
    "QScrollBar::add-line:vertical{ width:%3px;width:%3px; subcontrol-origin: margin;} "
    "QScrollBar::sub-line:vertical{ width:%3px;width:%3px;subcontrol-origin: margin; }";
// Only the bar thickness; the arrow buttons keep whatever size the style gives them.
const char* const kBarsOnlySheet = "QScrollBar::vertical{ width:%1; } QScrollBar::horizontal{ height:%2; }";
// The same text as kBarsOnlySheet with one trailing space.
const char* const kBarsOnlyTrailingBlankSheet =
    "QScrollBar::vertical{ width:%1; } QScrollBar::horizontal{ height:%2; } ";

// The arrow sheets, each replacing the one before on the selected bar.
const char* const kHorizontalArrowSheets[] = {"QScrollBar::add-line{ width:%1px;width:%1px; }",
                                              "QScrollBar::sub-line{ width:%1px;width:%1px; }"};
// The vertical sheets set both height and width of the arrow button to the size.
const char* const kVerticalArrowSheets[] = {"QScrollBar::add-line:vertical{ height:%1px;width:%1px; }",
                                            "QScrollBar::sub-line:vertical{ height:%1px;width:%1px; }"};

// Matches anywhere in the type, so "qtscrollbar" counts; a child with no readable "type" is not a
// sub-object.
bool isSubObject(const Json::Value& child)
{
    std::string type;
    return jsonReadString(child, "type", type) && type.find("scrollbar") != std::string::npos;
}

} // namespace

// Both bars are children of the host, and the host's setters replace its default bars with them.
VTLQScrollBarPair VTLQScrollBarPair::install(QAbstractScrollArea* host)
{
    VTLQScrollBarPair pair;
    pair.horizontalBar = new VTLQScrollBar(Qt::Horizontal, host);
    pair.verticalBar = new VTLQScrollBar(Qt::Vertical, host);
    host->setVerticalScrollBar(pair.verticalBar);
    host->setHorizontalScrollBar(pair.horizontalBar);
    return pair;
}

void VTLQScrollBarPair::setTransparentBackground(QAbstractScrollArea* host)
{
    // A background reaching a bar makes Qt lay the bar out by its style-sheet rules, in
    // which the thickness sheet gives both arrow buttons the whole groove.
    const QString selector =
        QString::fromLatin1(host->metaObject()->className()).replace(QLatin1String("::"), QLatin1String("--"));
    // Qt style sheets match a namespaced class with "--" in place of "::", so
    // "VTLQtLib::VTLQScrollView" becomes the selector "VTLQtLib--VTLQScrollView".
    host->setStyleSheet(QStringLiteral("%1 { background-color: rgba(0, 0, 0, 0); }").arg(selector));
}

void VTLQScrollBarPair::readSubObjects(const Json::Value& element, const VTLQScrollBarHostRule& rule)
{
    // Children are read in document order, which decides which sub-object's sheet stays.
    for (const Json::Value& child : jsonArray(VTLQControlBase::elementMember(element, VTLQControlBase::ChildMember))) {
        if (isSubObject(child))
            readSubObject(child, rule);
    }
}

// Example: BarsAndArrows with ArrowWidth, thickness 12 and arrowSize 23 gives "width:12",
// "height:12" and arrow buttons 23px wide. Under any other size use the arrows take the thickness,
// 12px.
QString VTLQScrollBarPair::thicknessSheet(const VTLQScrollBarHostRule& rule, int thickness) const
{
    switch (rule.sheet) {
    case VTLQScrollBarHostRule::BarsAndArrows: {
        const int arrows = rule.sizeUse == VTLQScrollBarHostRule::ArrowWidth ? arrowSize : thickness;
        return QString::fromLatin1(kBarsAndArrowsSheet).arg(thickness).arg(thickness).arg(arrows);
    }
    case VTLQScrollBarHostRule::BarsOnly: return QString::fromLatin1(kBarsOnlySheet).arg(thickness).arg(thickness);
    case VTLQScrollBarHostRule::BarsOnlyTrailingBlank:
        return QString::fromLatin1(kBarsOnlyTrailingBlankSheet).arg(thickness).arg(thickness);
    }
    // Reached only for a value outside the enumeration; an empty sheet then clears the bars'
    // sheets.
    return QString();
}

// Only the selected bar gets these sheets; readSubObject may replace them with the thickness sheet
// right after.
void VTLQScrollBarPair::applyArrowSheets(bool horizontal, int size)
{
    VTLQScrollBar* bar = horizontal ? horizontalBar : verticalBar;
    for (const char* sheet : horizontal ? kHorizontalArrowSheets : kVerticalArrowSheets)
        bar->setStyleSheet(QString::fromLatin1(sheet).arg(size));
}

// The size is optional, so a missing "size" is told apart from a size of 0.
VTLQKeyTable VTLQScrollBarPair::subObjectKeys(SubObjectAttributes& read)
{
    return {VTLQKey::boolean("hor", read.horizontal).described("false", "the horizontal bar, else the vertical one"),
            VTLQKey::extentWith("size", [&read](int size) {
                read.size = size;
            }).described("", "length of the arrow buttons, where the host reads it")};
}

// The same child's attributes are read twice: first for the host's keys, then for the icon keys of
// the bar that "hor" chose.
void VTLQScrollBarPair::readSubObject(const Json::Value& child, const VTLQScrollBarHostRule& rule)
{
    SubObjectAttributes read;
    applyAttributes(child, subObjectKeys(read));
    const bool horizontal = read.horizontal;
    VTLQScrollBar* bar = horizontal ? horizontalBar : verticalBar;
    applyAttributes(child, bar->d()->attributes());

    // A sub-object without "size" leaves the arrow sheets and arrowSize as they were.
    if (read.size) {
        if (rule.sizeUse == VTLQScrollBarHostRule::ArrowSheets)
            applyArrowSheets(horizontal, *read.size);
        else if (rule.sizeUse != VTLQScrollBarHostRule::IgnoreSize)
            arrowSize = *read.size;
    }

    int thickness = 0;
    // The horizontal bar's thickness is its height "h", the vertical one's its width "w"; a
    // missing key gives 0.
    jsonReadInt(child, horizontal ? "h" : "w", thickness);
    // The sheet goes on both bars, so a vertical sub-object also sets the horizontal bar's height.
    if (!(rule.verticalSetsThicknessOnly && horizontal)) {
        const QString sheet = thicknessSheet(rule, thickness);
        horizontalBar->setStyleSheet(sheet);
        verticalBar->setStyleSheet(sheet);
    }
    // Style slots come last, after the sheets, and go to the bar "hor" chose.
    applyStyleSlots(child, bar->d()->subObjectSlots());
}

} // namespace VTLQtLib
