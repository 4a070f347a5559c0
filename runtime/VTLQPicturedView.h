#pragma once

#include "VTLQPainting.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <type_traits>
#include <utility>

namespace VTLQtLib {

// A Qt graphics view that a control holds as a child (a chart control's chart view). It paints
// from a picture of its last painting while nothing in the scene it was made with changed and
// its size and pixel ratio are the same: a window repainted whole, or a control over it repainted,
// does not draw the scene again. The control template forwards the events of the control itself;
// the view is a widget of its own, whose painting this template keeps, so that no control's files
// hold a paint handler for it.
template <class QtView>
class VTLQPicturedView : public QtView {
    static_assert(std::is_base_of_v<QGraphicsView, QtView>, "a picture of a graphics view");

public:
    template <class... Args>
    explicit VTLQPicturedView(Args&&... args) : QtView(std::forward<Args>(args)...)
    {
        QObject::connect(this->scene(), &QGraphicsScene::changed, this, [this] { m_picture = VTLQPicture(); });
    }

    // How many times the scene was drawn into a picture.
    int picturesRendered() const { return m_picturesRendered; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QWidget* target = this->viewport();
        const qreal ratio = target->devicePixelRatioF();
        const QSize pixels = target->size() * ratio;
        if (m_picture.pixmap().size() != pixels || m_picture.pixmap().devicePixelRatioF() != ratio)
            renderPicture(target, pixels, ratio);
        QPainter painter(target);
        m_picture.draw(&painter, QPointF());
    }

private:
    void renderPicture(QWidget* target, const QSize& pixels, qreal ratio)
    {
        QPixmap picture(pixels);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(this->renderHints());
        this->render(&painter, QRectF(target->rect()), target->rect());
        painter.end();
        m_picture = VTLQPicture(std::move(picture));
        ++m_picturesRendered;
    }

    VTLQPicture m_picture;
    int m_picturesRendered = 0;
};

} // namespace VTLQtLib
