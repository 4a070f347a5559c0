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
// does not draw the scene again. A scene is taken as a picture only at a paint that finds it as
// the paint before left it: the first paint, and each frame of an animation, are drawn as Qt draws
// them, with no picture to fill and blit; at a pixel ratio that is not whole, every paint is. The
// control template forwards the events of the control itself; the view is a widget of its own,
// whose painting this template keeps, so that no control's files hold a paint handler for it.
template <class QtView>
class VTLQPicturedView : public QtView {
    static_assert(std::is_base_of_v<QGraphicsView, QtView>, "a picture of a graphics view");

public:
    template <class... Args>
    explicit VTLQPicturedView(Args&&... args) : QtView(std::forward<Args>(args)...)
    {
        QObject::connect(this->scene(), &QGraphicsScene::changed, this, [this] {
            m_picture = VTLQPicture();
            m_lastPaint = Frame();
        });
    }

    // How many times the scene was drawn into a picture.
    int picturesRendered() const { return m_picturesRendered; }
    // Whether the view has been painted, from a picture or not.
    bool hasPainted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget* target = this->viewport();
        const qreal ratio = target->devicePixelRatioF();
        const Frame frame{target->size() * ratio, ratio};
        const bool stillSinceLastPaint = m_lastPaint == frame;
        m_lastPaint = frame;
        m_painted = true;
        const QPixmap& kept = m_picture.pixmap();
        if (kept.size() != frame.pixels || kept.devicePixelRatioF() != ratio) {
            // At a ratio that is not whole a picture would blur and shift what Qt paints sharp.
            if (!stillSinceLastPaint || !isWholePixelRatio(ratio)) {
                QtView::paintEvent(event);
                return;
            }
            renderPicture(target, frame);
        }
        QPainter painter(target);
        m_picture.draw(&painter, QPointF());
    }

private:
    // The device pixels of a paint; a default Frame matches none.
    struct Frame {
        QSize pixels;
        qreal ratio = 0;
        bool operator==(const Frame& other) const { return pixels == other.pixels && ratio == other.ratio; }
    };

    void renderPicture(QWidget* target, const Frame& frame)
    {
        QPixmap picture(frame.pixels);
        picture.setDevicePixelRatio(frame.ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(this->renderHints());
        this->render(&painter, QRectF(target->rect()), target->rect());
        painter.end();
        m_picture = VTLQPicture(std::move(picture));
        ++m_picturesRendered;
    }

    VTLQPicture m_picture;
    Frame m_lastPaint; // default after a change of the scene
    int m_picturesRendered = 0;
    bool m_painted = false;
};

} // namespace VTLQtLib
