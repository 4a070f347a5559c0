#pragma once

#include <QItemDelegate>

namespace VTLQtLib {

class VTLQItemViewSkin;

// Paints every item from the view's skin: the background of its state and its first role
// value; sizes items by the skin.
class VTLQItemDelegate : public QItemDelegate {
public:
    explicit VTLQItemDelegate(const VTLQItemViewSkin* skin);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    const VTLQItemViewSkin* skin() const { return m_skin; }

private:
    const VTLQItemViewSkin* m_skin;
};

} // namespace VTLQtLib
