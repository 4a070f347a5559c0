/*
 * Keeps each view kind's behaviour in one rule table and paints item views from a skin. setUp
 * configures the view and installs the skin as the viewport's event filter. The filter paints the
 * background before the view paints its items, and delegates call itemState, paintItem and
 * itemSize for each item. The rule decides the frame, editing, mouse tracking, whether hover or
 * selection wins, and how item sizes are derived.
 */
#include "VTLQItemViewSkin.h"

#include "VTLQPainting.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace VTLQtLib {

namespace {

using Rule = VTLQItemViewRule;

// By VTLQItemViewKind.
const VTLQItemViewRule kItemViewRules[] = {
    /* list view  */ {true, true, true, true, Rule::TemplateSize},
    /* table view */ {true, true, true, true, Rule::ToolkitSize},
    /* tree view  */ {true, false, true, true, Rule::ToolkitWidth},
    /* combo list */ {false, true, false, false, Rule::OptionWidth},
    /* list       */ {false, true, false, true, Rule::OptionWidth},
};

} // namespace

const VTLQItemViewRule& itemViewRule(VTLQItemViewKind kind)
{
    // The table is indexed by the enum's value, so its rows must stay in the enum's order:
    // ListView, TableView, TreeView, ComboList, List.
    return kItemViewRules[int(kind)];
}

VTLQItemViewSkin::VTLQItemViewSkin(VTLQItemViewKind kind) : kind(kind) {}

void VTLQItemViewSkin::setUp(QAbstractItemView* view)
{
    const VTLQItemViewRule& rule = itemViewRule(kind);
    view->setTabKeyNavigation(false); // Tab leaves the view; arrows move between the items
    if (rule.noFrame)
        view->setFrameStyle(QFrame::NoFrame);
    if (rule.noEditTriggers)
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (rule.trackMouse) {
        view->setMouseTracking(true);
        view->viewport()->setMouseTracking(true);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    // The skin is the background: the viewport fills nothing of its own. No style sheet,
    // which would cascade onto the view's skinned scroll bars.
    view->viewport()->setAutoFillBackground(false);
    view->viewport()->setBackgroundRole(QPalette::NoRole);
    // The viewport is remembered so that the filter reacts only to this viewport's paint events.
    m_viewport = view->viewport();
    m_viewport->installEventFilter(this);
}

bool VTLQItemViewSkin::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the viewport's own paint handler. Returning false lets the view paint
    // its items over this background.
    if (watched == m_viewport && event->type() == QEvent::Paint) {
        auto* viewport = static_cast<QWidget*>(watched);
        QPainter painter(viewport);
        // The whole viewport is filled, not just the exposed region of the event.
        drawImageStyle(&painter, backgroundStyle, QRect(0, 0, viewport->width(), viewport->height()));
    }
    return false;
}

int VTLQItemViewSkin::itemState(const QStyleOptionViewItem& option, bool rowHovered) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = (option.state & QStyle::State_MouseOver) || rowHovered;
    // For an item both selected and under the pointer: the list view, table and tree show
    // ItemSelected; the combo list and the list show ItemHover.
    if (itemViewRule(kind).selectedBeforeHover)
        return selected ? ItemSelected : hovered ? ItemHover : ItemNormal;
    return hovered ? ItemHover : selected ? ItemSelected : ItemNormal;
}

void VTLQItemViewSkin::paintItem(QPainter* painter, int state, const QRect& rect, const QString& text,
                                 const QRect& textRect) const
{
    // `state` indexes the four-entry arrays directly, so it must be 0 to 3.
    drawImageStyle(painter, itemStyles[state], rect);
    drawText(painter, text, itemFontStyles[state], textRect);
}

QSize VTLQItemViewSkin::itemSize(const QSize& toolkitHint, const QStyleOptionViewItem& option) const
{
    // TemplateSize and ToolkitSize both return the toolkit's hint unchanged.
    switch (itemViewRule(kind).itemSize) {
    case Rule::ToolkitWidth: return QSize(toolkitHint.width(), effectiveItemHeight());
    case Rule::OptionWidth: return QSize(offeredItemWidth(option), effectiveItemHeight());
    default: return toolkitHint;
    }
}

int VTLQItemViewSkin::effectiveItemHeight() const
{
    // Only 0 is replaced; a negative height passes through unchanged.
    return itemHeight == 0 ? 20 : itemHeight;
}

QString firstRoleValue(const QModelIndex& index)
{
    const QAbstractItemModel* model = index.model();
    if (!model)
        return QString();
    // QMap iterates by ascending key, so first() is the lowest role held; DisplayRole (0) comes
    // before DecorationRole (1).
    const QMap<int, QVariant> data = model->itemData(index);
    return data.isEmpty() ? QString() : data.first().toString();
}

int offeredItemWidth(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QListView*>(option.widget);
    const int offered = option.rect.width();
    // Example: offered 300, viewport 250 and spacing 1 give min(300, 248) = 248. Outside a
    // QListView the offered width is used as it is.
    return view ? qMin(offered, view->viewport()->width() - 2 * view->spacing()) : offered;
}

} // namespace VTLQtLib
