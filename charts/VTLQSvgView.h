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
    static constexpr unsigned kForwardedEvents = ForwardDoubleClick;

    using VTLQControlImpl::VTLQControlImpl;

    // A double click fits the document to the view again.
    void onMouseDoubleClick(QMouseEvent* event) override;

    bool readElement(const Json::Value& element) override;
    // The map document's title.
    QString caption() const override;

    VTLQScrollBarPair scrollBars;
};

// One SVG document in a graphics view. It opens fitted: the whole document as large as the
// view shows it, centred, and it stays fitted through resizes until the user zooms. The wheel
// zooms around the pointer, no further out than the fitted size; a double click or Home fits
// again. Dragging pans, and the scroll bars are skinned.
class VTLQSvgView : public VTLQControl<QGraphicsView, VTLQSvgViewImpl> {
    Q_OBJECT
public:
    static constexpr double kZoomStep = 1.15;
    // The least scale when there is nothing to fit, or no room to fit it in.
    static constexpr double kMinimumScale = 0.01;
    static constexpr double kMaximumScale = 3.0;

    explicit VTLQSvgView(QWidget* parent = nullptr);
    QString typeName() override { return QStringLiteral("qtsvgview"); }

    bool loadSvg(const QString& path);
    // Replaces the view transform with a pure scale and reports it in thousandths; the view
    // no longer follows its size.
    void setScale(double scale);
    double currentScale() const { return m_scale; }
    // The scale at which the whole document fills the view in one direction.
    double fittedScale() const;
    bool isFitted() const { return m_fitted; }
    // Shows the whole document at the fitted scale, centred by the view's alignment, and keeps
    // it so through resizes.
    void fitToView();
    VTLQSvgItem* item() const { return m_item; }

signals:
    void scaleChanged(int thousandths);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyScale(double scale);
    // Scrolls so that `scenePoint` lies at `viewportPoint` again, as far as the bars reach.
    void keepUnder(const QPointF& scenePoint, const QPoint& viewportPoint);

    double m_scale = 1.0;
    bool m_fitted = true;
    VTLQSvgItem* m_item;
    QGraphicsScene* m_scene;
};

} // namespace VTLQtLib
