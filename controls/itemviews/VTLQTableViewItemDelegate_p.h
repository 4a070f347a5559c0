#pragma once

#include "VTLQItemDelegate_p.h"

namespace VTLQtLib {

class VTLQTableViewImpl;

// Paints a table cell: background and text by state (the row under the pointer shows
// hover), an icon named by Qt::UserRole + 100 before the text, and the check mark of
// column 0, which a press on it toggles. Pointer moves hand the row hover on.
class VTLQTableViewItemDelegate : public VTLQItemDelegate {
public:
    static constexpr int kIconRole = Qt::UserRole + 100;

    explicit VTLQTableViewItemDelegate(VTLQTableViewImpl* impl);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    bool showsCheck(const QModelIndex& index) const;

    VTLQTableViewImpl* m_impl;
};

} // namespace VTLQtLib
