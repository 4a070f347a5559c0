#pragma once

#include "VTLQBackgroundSkin.h"

#include <VTLQtLib/VTLQControl.h>
#include <VTLQtLib/VTLQScrollBarPair.h>

#include <QGraphicsView>

namespace VTLQtLib {

class VTLQSvgItem;
class VTLQSvgView;

// The map's skin goes under the scene, on the viewport.
class VTLQSvgViewImpl : public VTLQControlImpl<VTLQSvgView, VTLQBackgroundSkinImpl> {
public:
    static constexpr VTLQPaintMode kPaintMode = VTLQPaintMode::SkinThenToolkit;
    static constexpr QAccessible::Role kAccessibleRole = QAccessible::Graphic;

    using VTLQControlImpl::VTLQControlImpl;

    bool readElement(const Json::Value& element) override;
    // The map document's title.
    QString caption() const override;

    VTLQScrollBarPair scrollBars;
};

// One SVG document in a graphics view: the wheel zooms around the pointer, dragging pans,
// and the scroll bars are skinned.
class VTLQSvgView : public VTLQControl<QGraphicsView, VTLQSvgViewImpl> {
    Q_OBJECT
public:
    static constexpr double kZoomStep = 1.15;
    static constexpr double kMinimumScale = 0.01;
    static constexpr double kMaximumScale = 3.0;

    explicit VTLQSvgView(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtsvgview"); }

    bool loadSvg(const QString& path);
    // Replaces the view transform with a pure scale and reports it in thousandths.
    void setScale(double scale);
    double currentScale() const { return m_scale; }
    VTLQSvgItem* item() const { return m_item; }

signals:
    void scaleChanged(int thousandths);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // Scrolls so that `scenePoint` lies at `viewportPoint` again, as far as the bars reach.
    void keepUnder(const QPointF& scenePoint, const QPoint& viewportPoint);

    double m_scale = 1.0;
    VTLQSvgItem* m_item;
    QGraphicsScene* m_scene;
};

} // namespace VTLQtLib
