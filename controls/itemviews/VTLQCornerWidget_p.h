#pragma once

#include "VTLQControl.h"
#include "VTLQControlBaseImpl.h"

#include <QWidget>

namespace VTLQtLib {

// The square between a view's two scroll bars, painted with the view's background style.
class VTLQCornerWidgetImpl : public VTLQControlBaseImpl {
public:
    static constexpr bool kShowsDisabledLook = false;

    using VTLQControlBaseImpl::VTLQControlBaseImpl;
    void draw(QPainter* painter, const QRect& rect) override;

    const VTLQImageStyle* style = nullptr; // the view's, which outlives the corner
};

class VTLQCornerWidget : public VTLQControl<QWidget, VTLQCornerWidgetImpl> {
    Q_OBJECT
public:
    VTLQCornerWidget(const VTLQImageStyle* style, QWidget* parent);
    QString typeName() override { return QStringLiteral("cornerwidget"); }
};

} // namespace VTLQtLib
