#pragma once

#include "VTLQQtCompat_p.h"
#include "VTLQStyles.h"

#include <QCache>
#include <QImage>
#include <QPainter>

#include <functional>

class QRect;

namespace VTLQtLib {

// Nine-patch pictures composed once per (image, target size, margins, centre tiling, render
// hints) and blitted on later paints. A picture is composed the second time its key is
// painted, so that sizes seen once (a window being resized) cost no composing.
//
// Bounds: the composed pictures take at most kMaxBytes in all, least recently painted
// dropped first; a picture over kMaxPictureBytes is never kept (it is painted directly);
// at most kMaxSightings keys painted once are remembered.
class VTLQNinePatchCache {
public:
    static constexpr int kMaxBytes = 16 << 20;
    static constexpr int kMaxPictureBytes = 4 << 20;
    static constexpr int kMaxSightings = 1024;

    // Draws the nine-patch's pieces into a rectangle of a painter.
    using PieceDrawer = std::function<void(QPainter* painter, const QRect& rect)>;

    static VTLQNinePatchCache& instance();

    // Paints the nine-patch of `image` and `style` over `rect` from the cache, composing it
    // with `drawPieces` when due; false when it is to be painted directly instead.
    bool draw(QPainter* painter, const QImage& image, const VTLQImageStyle& style, const QRect& rect,
              const PieceDrawer& drawPieces);

    int bytes() const { return m_pictures.totalCost(); }
    int pictures() const { return m_pictures.count(); }
    int sightings() const { return m_sightings.count(); }
    void clear();

    // What a composed picture depends on.
    struct Key {
        qint64 image = 0; // QImage::cacheKey
        int width = 0, height = 0;
        int left = 0, right = 0, top = 0, bottom = 0;
        bool tiled = false;
        int hints = 0;
        bool operator==(const Key& other) const;
    };

private:
    VTLQNinePatchCache();
    static bool cacheable(const QPainter* painter, const QRect& rect);
    const QImage* compose(const Key& key, QPainter::RenderHints hints, const PieceDrawer& drawPieces);

    QCache<Key, QImage> m_pictures;
    QCache<Key, bool> m_sightings;
};

VTLQHashValue qHash(const VTLQNinePatchCache::Key& key, VTLQHashValue seed = 0);

} // namespace VTLQtLib
