#pragma once

#include <VTLQtLib/VTLQPainting.h>

#include <QGraphicsItem>
#include <QString>

#include <vector>

class QSvgRenderer;

namespace VTLQtLib {

// Draws one SVG document at its default size. The document is rendered once per device scale
// into a picture of the whole document, which paints, pans and resizes are drawn from. As the
// nine-patch cache and the pictured views do, it takes the picture at the second paint of a
// scale: the first paint, a window's first frame or a step of a zoom passed through, draws the
// document straight onto the device, with no picture to fill and blit. The pictures of the
// scales painted last are kept within kMaxKeptBytes (the one painted last always), so that
// maximising and restoring a view, fitted or zoomed, and zooming back to a level seen before
// render nothing new. Under a transform that rotates or shears, it renders directly.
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

    // Where the document lands on the device: its scale, and the part of a device pixel by
    // which the view shifts it.
    struct Sighting {
        double scale = 0;
        double pixelRatio = 0;
        QPointF shift;
        bool matches(const Sighting& other) const;
    };
    // The document rendered at a sighting, so that it lands on the device's pixels as a direct
    // rendering would.
    struct Picture {
        VTLQPicture picture;
        Sighting sighting;
    };
    // Sightings painted once without a picture, remembered so that the next paint at one takes it.
    static constexpr size_t kMaxSightings = 16;

    // The picture kept for a sighting, or rendered when the same was painted before; null at a
    // first sighting, which is painted directly.
    const Picture* picture(const Sighting& at);
    // Whether `at` was painted once before without a picture; it is remembered if not.
    bool seenBefore(const Sighting& at);
    VTLQPicture renderPicture(const Sighting& at) const;
    void renderDirectly(QPainter* painter);

    QSvgRenderer* m_renderer;
    std::vector<Picture> m_pictures;   // the most recently used first
    std::vector<Sighting> m_sightings; // the most recently seen first
    int m_picturesRendered = 0;
    QRectF m_bounds;
    QString m_title;
};

} // namespace VTLQtLib
