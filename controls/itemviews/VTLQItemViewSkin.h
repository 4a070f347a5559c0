#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQStyles.h"

#include <QObject>
#include <QSize>

#include <array>

class QAbstractItemView;
class QModelIndex;
class QPainter;
class QRect;
class QStyleOptionViewItem;

namespace VTLQtLib {

// What a view does with items of negative size, as tools tell a designer.
inline constexpr char kItemsNotDrawn[] = "the items are not drawn";

// The item views that share one skin, each a row of the rule table.
enum class VTLQItemViewKind { ListView, TableView, TreeView, ComboList, List };

// Item states: the indices of the item styles. Index 3 is filled by "style" but never shown.
enum VTLQItemState { ItemNormal = 0, ItemHover = 1, ItemSelected = 2 };

// What one item view does its own way.
struct VTLQTLIB_EXPORT VTLQItemViewRule {
    enum ItemSize {
        TemplateSize, // the view's delegate decides
        ToolkitSize,  // the toolkit's size hint
        ToolkitWidth, // the toolkit's width, the item height
        OptionWidth,  // the width the view offers, the item height
    };
    bool selectedBeforeHover; // which flag wins for an item both selected and under the pointer
    bool noFrame;
    bool noEditTriggers;
    bool trackMouse; // hover without a pressed button, per-pixel scrolling
    ItemSize itemSize;
};

VTLQTLIB_EXPORT const VTLQItemViewRule& itemViewRule(VTLQItemViewKind kind);

// The skin an item view paints with: the background under its items, and item backgrounds
// and texts by item state. It sets the view up and paints the viewport's background as the
// viewport's event filter, under the items the view paints next.
class VTLQTLIB_EXPORT VTLQItemViewSkin : public QObject {
public:
    explicit VTLQItemViewSkin(VTLQItemViewKind kind);

    // Applies the kind's settings to `view` and starts painting its background.
    void setUp(QAbstractItemView* view);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The state of an item as `option` gives it, in the kind's order of tests; `rowHovered`
    // makes a normal item hover (the row under the pointer).
    int itemState(const QStyleOptionViewItem& option, bool rowHovered = false) const;
    // The state's background into `rect`, its text into `textRect`.
    void paintItem(QPainter* painter, int state, const QRect& rect, const QString& text, const QRect& textRect) const;
    // The size of an item from the toolkit's hint and the option the view passes.
    QSize itemSize(const QSize& toolkitHint, const QStyleOptionViewItem& option) const;
    // The height of an item; 0 stands for 20.
    int effectiveItemHeight() const;

    const VTLQItemViewKind kind;
    VTLQImageStyle backgroundStyle;
    std::array<VTLQImageStyle, 4> itemStyles;
    std::array<VTLQFontStyle, 4> itemFontStyles;
    int itemHeight = 20;

private:
    QObject* m_viewport = nullptr;
};

// The text of an item: the value of the lowest-numbered role the model holds for it, as a
// string; empty without a model or data.
VTLQTLIB_EXPORT QString firstRoleValue(const QModelIndex& index);

// The width a view offers each item in list mode: the option's rect, in a list view no wider
// than its viewport less the spacing on both sides. Qt 5 lays an item that wide whatever its
// hint; Qt 6 takes a wider hint as the contents' width, which scrolls sideways.
VTLQTLIB_EXPORT int offeredItemWidth(const QStyleOptionViewItem& option);

} // namespace VTLQtLib
