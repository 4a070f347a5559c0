#pragma once

#include <VTLQtLib/VTLQPainting.h>

#include <QGraphicsItem>
#include <QString>

#include <vector>

class QSvgRenderer;

namespace VTLQtLib {

// Draws one SVG document at its default size. The document is rendered once per device scale
// into a picture of the whole document, which paints, pans and resizes are drawn from. The
// pictures of the scales painted last are kept within kMaxKeptBytes (the one painted last
// always), so that maximising and restoring a view, fitted or zoomed, and zooming back to a
// level seen before render nothing new. Under a transform that rotates or shears, it renders
// directly.
class VTLQSvgItem : public QGraphicsItem {
public:
    // The renderer becomes a QObject child of `rendererParent`.
    explicit VTLQSvgItem(QObject* rendererParent);

    // Loads the document; on failure nothing changes and the result is false.
    bool loadSvg(const QString& path);
    // The document's own title (its root's <title>); empty when it has none.
    QString title() const { return m_title; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The pictures kept take at most this many bytes, unless the one painted last alone does:
    // four scales of the dashboard's map (fitted and zoomed 2 times, in a normal and a
    // maximised window) or one at the largest zoom with a few smaller ones.
    static constexpr qint64 kMaxKeptBytes = 32 << 20;

    // How many times the document was rendered into a picture.
    int picturesRendered() const { return m_picturesRendered; }
    int picturesKept() const { return int(m_pictures.size()); }
    qint64 keptBytes() const;

private:
    // Shifts closer than this, in device pixels, look alike.
    static constexpr double kShiftTolerance = 1.0 / 64;

    // The document rendered at one scale, shifted by the part of a device pixel at which the
    // view places it, so that it lands on the device's pixels as a direct rendering would.
    struct Picture {
        VTLQPicture picture;
        double scale = 0;
        QPointF shift;
    };

    // The picture at `scale` logical pixels per document unit and `shift`, rendered when none
    // is kept.
    const Picture& picture(double scale, double pixelRatio, const QPointF& shift);

    QSvgRenderer* m_renderer;
    std::vector<Picture> m_pictures; // the most recently used first
    int m_picturesRendered = 0;
    QRectF m_bounds;
    QString m_title;
};

} // namespace VTLQtLib
