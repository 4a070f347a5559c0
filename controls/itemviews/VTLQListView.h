#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQItemViewImpl.h"

#include <QHash>
#include <QListView>
#include <QVector>

#include <functional>

class QStyleOptionViewItem;

namespace VTLQtLib {

class VTLQListViewItemDelegate;

// The list view's skin and its item template: the first container child, drawn into every
// item. Item backgrounds follow the item state; there are no item fonts.
class VTLQTLIB_EXPORT VTLQListViewImpl : public VTLQControlImpl<QListView, VTLQItemViewImpl> {
public:
    static constexpr unsigned kForwardedEvents = ForwardResize;

    using SizeHook =
        std::function<QSize(QAbstractScrollArea* view, const QStyleOptionViewItem& option, const QModelIndex& index)>;
    using FillHook = std::function<void(QAbstractScrollArea* view, QWidget* templateWidget, const QModelIndex& index)>;

    explicit VTLQListViewImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    // Takes the first container child as the hidden item template.
    void onChildrenLoaded() override;
    // Forgets where the template controls were drawn: the items move with the viewport's size.
    void onResize(QResizeEvent* event) override;

    int itemWidth = 20;
    QWidget* templateWidget = nullptr;
    SizeHook sizeHook;
    FillHook fillHook;
    // By row: where each template control below the template itself was drawn at the row's
    // last painting, in viewport coordinates, in the delegate's template order.
    QHash<int, QVector<QRect>> childRects;
    VTLQListViewItemDelegate* delegate = nullptr;
};

// A list view whose items are drawn from an item template. A press on a drawn template
// control reports the control and the item through pressCtrl.
class VTLQTLIB_EXPORT VTLQListView : public VTLQControl<QListView, VTLQListViewImpl> {
    Q_OBJECT
public:
    explicit VTLQListView(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtlistview"); }

    // The size of every item, when the template is set; an empty hook restores the sizes of
    // "itemWidth" and "itemHeight".
    void setSizeHook(VTLQListViewImpl::SizeHook hook);
    // Called with the template before it is drawn into each item, to fill it from the row.
    void setFillHook(VTLQListViewImpl::FillHook hook);
    QWidget* templateWidget() const;

signals:
    void pressCtrl(QWidget* pWidget, QModelIndex index);
};

} // namespace VTLQtLib
