#pragma once

#include <QItemDelegate>
#include <QVector>

#include <optional>

namespace VTLQtLib {

class VTLQControlBaseImpl;
class VTLQListView;

// Draws the list view's item template into every item, with the background of the item's
// state and the hover look of the template control under the pointer, and records where
// each control was drawn so that presses can be told which one they hit.
class VTLQListViewItemDelegate : public QItemDelegate {
public:
    explicit VTLQListViewItemDelegate(VTLQListView* view);

    // The template and its descendant controls in pre-order; the template comes first.
    void setTemplate(QWidget* templateWidget);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

protected:
    // Follows the pointer over the viewport, which tracks the mouse.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TemplateControl {
        VTLQControlBaseImpl* impl;
        QWidget* widget;
    };

    // Appends the controls at and below `object` in pre-order.
    void collectControls(QObject* object);
    void drawTemplate(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Lays the template out at `size`.
    void layOutTemplate(const QSize& size) const;
    // The place of a template control in an item at `origin`.
    QRect placeInItem(const TemplateControl& control, const QPoint& origin) const;
    // The template control drawn at `pos` in `row` (never the template itself), or -1.
    int controlAt(int row, const QPoint& pos) const;
    void onPress(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index);
    void onMove(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index);
    void forgetPointer();

    VTLQListView* m_view;
    QVector<TemplateControl> m_templateControls;
    QWidget* m_hoveredChild = nullptr;
    // In viewport coordinates; none while the pointer is elsewhere. Asking the window system
    // instead costs a round trip to the X server for every item painted.
    std::optional<QPoint> m_pointer;
};

} // namespace VTLQtLib
