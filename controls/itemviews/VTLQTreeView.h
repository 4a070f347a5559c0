#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQItemViewImpl.h"

#include <QTreeView>

namespace VTLQtLib {

// A tree painted from the item-view skin, with a hidden blank header and a fixed row height.
class VTLQTLIB_EXPORT VTLQTreeViewImpl : public VTLQControlImpl<QTreeView, VTLQItemViewImpl> {
public:
    explicit VTLQTreeViewImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    void onChildrenLoaded() override;

    // Slot 8: the colour of the branch marks; without it the toolkit draws its own.
    VTLQFontStyle branchStyle;
};

class VTLQTLIB_EXPORT VTLQTreeView : public VTLQControl<QTreeView, VTLQTreeViewImpl> {
    Q_OBJECT
public:
    explicit VTLQTreeView(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qttree"); }

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};

} // namespace VTLQtLib
