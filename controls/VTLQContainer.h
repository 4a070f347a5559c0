#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

namespace VTLQtLib {

// A skinned panel that can arrange its children in rows, columns or flows.
class VTLQTLIB_EXPORT VTLQContainerImpl : public VTLQControlBaseImpl {
public:
    enum ChildLayout { Row = 0, Column = 1, RowFlow = 2, ColumnFlow = 3, NoArrangement = 4 };
    static constexpr unsigned kForwardedEvents = ForwardResize;
    // Places the control and its children before the Qt handler runs.
    static constexpr bool kImplHandlesFirst = true;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Pane;

    explicit VTLQContainerImpl(QWidget* owner);

    VTLQStyleSlotTable styleSlots() override;
    VTLQKeyTable attributes() override;
    void draw(QPainter* painter, const QRect& rect) override;
    const VTLQImageStyle* backgroundStyle() const override;
    // Moves the child controls to their places for childLayout.
    void arrangeChildren();
    // Lays out the control and its children again, arranged for childLayout.
    void onResize(QResizeEvent* event) override;

    VTLQImageStyle normalStyle;
    VTLQImageStyle disabledStyle;
    int childLayout = NoArrangement;
    int space = 0;
};

class VTLQTLIB_EXPORT VTLQContainer : public VTLQControl<QWidget, VTLQContainerImpl> {
    Q_OBJECT
public:
    explicit VTLQContainer(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtcontainer"); }
};

} // namespace VTLQtLib
