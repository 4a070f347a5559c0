#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQKeyTable.h"

#include <QString>

#include <optional>

class QAbstractScrollArea;
namespace Json {
class Value;
}

namespace VTLQtLib {

class VTLQScrollBar;

// How a scrollable control turns the thickness and "size" of its scroll bar sub-objects
// into style sheets on its bars.
struct VTLQTLIB_EXPORT VTLQScrollBarHostRule {
    enum ThicknessSheet {
        BarsAndArrows, // bar thickness and arrow-button width
        BarsOnly,
        BarsOnlyTrailingBlank,
    };
    enum SizeUse {
        IgnoreSize,
        ArrowSheets, // the arrow sheets go on the selected bar before its thickness sheet
        ArrowWidth,  // the last size given is the arrow-button width of the thickness sheet
        StoreSize,   // kept, not used
    };
    ThicknessSheet sheet;
    SizeUse sizeUse;
    bool verticalSetsThicknessOnly; // a horizontal sub-object sets no thickness
};

// How each scrollable control reads its scroll bar sub-objects.
constexpr VTLQScrollBarHostRule kSvgViewScrollBars{VTLQScrollBarHostRule::BarsAndArrows,
                                                   VTLQScrollBarHostRule::IgnoreSize, false};
constexpr VTLQScrollBarHostRule kListScrollBars = kSvgViewScrollBars;
constexpr VTLQScrollBarHostRule kTextEditScrollBars = kSvgViewScrollBars;
constexpr VTLQScrollBarHostRule kScrollViewScrollBars{VTLQScrollBarHostRule::BarsAndArrows,
                                                      VTLQScrollBarHostRule::ArrowSheets, false};
constexpr VTLQScrollBarHostRule kTableViewScrollBars{VTLQScrollBarHostRule::BarsAndArrows,
                                                     VTLQScrollBarHostRule::ArrowWidth, false};
constexpr VTLQScrollBarHostRule kTreeViewScrollBars{VTLQScrollBarHostRule::BarsOnlyTrailingBlank,
                                                    VTLQScrollBarHostRule::StoreSize, false};
constexpr VTLQScrollBarHostRule kListViewScrollBars{VTLQScrollBarHostRule::BarsOnly, VTLQScrollBarHostRule::ArrowSheets,
                                                    true};

// The two skinned bars a scrollable control owns, and what its sub-objects left behind.
struct VTLQTLIB_EXPORT VTLQScrollBarPair {
    VTLQScrollBar* horizontalBar = nullptr;
    VTLQScrollBar* verticalBar = nullptr;
    int arrowSize = 23; // the last "size" given, for hosts that keep it

    // Creates both bars as children of `host` and installs them on it.
    static VTLQScrollBarPair install(QAbstractScrollArea* host);
    // A transparent background for `host` and its viewport through a style sheet that
    // names the host's class, so that it does not cascade onto the skinned bars.
    static void setTransparentBackground(QAbstractScrollArea* host);

    // Reads the element's scroll bar sub-objects (children whose "type" contains
    // "scrollbar") into the bars as `rule` says.
    void readSubObjects(const Json::Value& element, const VTLQScrollBarHostRule& rule);
    // The thickness style sheet of `rule` for `thickness`.
    QString thicknessSheet(const VTLQScrollBarHostRule& rule, int thickness) const;

    // What a sub-object's "attr" says of the bar it describes; its icons are the bar's own keys.
    struct SubObjectAttributes {
        bool horizontal = false;
        std::optional<int> size;
    };
    static VTLQKeyTable subObjectKeys(SubObjectAttributes& read);

private:
    void readSubObject(const Json::Value& child, const VTLQScrollBarHostRule& rule);
    void applyArrowSheets(bool horizontal, int size);
};

} // namespace VTLQtLib
