#pragma once

#include "VTLQQtCompat_p.h"
#include "VTLQStyles.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <functional>
#include <list>

class QRect;

namespace VTLQtLib {

// Nine-patch pictures composed once per (image, target size, margins, centre tiling, render
// hints) and blitted on later paints. A picture is composed the second time its key is
// painted, so that sizes seen once (a window being resized) cost no composing.
//
// Bounds: the composed pictures take at most kMaxBytes in all; a picture over
// kMaxPictureBytes (more than a full-HD window's background) is never kept (it is painted
// directly); at most kMaxSightings keys painted once are remembered.
//
// A picture without a translucent pixel is kept without alpha, so that painting it copies
// its pixels instead of blending them.
//
// When the pictures fill the cache, a new one takes the room of the least recently painted
// only if its key came back within fewer painted bytes than the cache holds: a key that comes
// back later would be dropped before its next turn anyway. So when more pictures are painted
// in turn than the cache holds, those it holds keep being found and the others are painted
// directly, instead of every one being composed and dropped.
class VTLQNinePatchCache {
public:
    static constexpr int kMaxBytes = 16 << 20;
    static constexpr int kMaxPictureBytes = 8 << 20;
    static constexpr int kMaxSightings = 8192;

    // Draws the nine-patch's pieces into a rectangle of a painter.
    using PieceDrawer = std::function<void(QPainter* painter, const QRect& rect)>;

    static VTLQNinePatchCache& instance();

    // Paints the nine-patch of `image` and `style` over `rect` from the cache, composing it
    // with `drawPieces` when due; false when it is to be painted directly instead.
    bool draw(QPainter* painter, const QImage& image, const VTLQImageStyle& style, const QRect& rect,
              const PieceDrawer& drawPieces);

    int bytes() const { return m_bytes; }
    int pictures() const { return int(m_order.size()); }
    int sightings() const { return m_sightings.count(); }
    int composed() const { return m_composed; } // pictures composed since the last clear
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
    struct Picture {
        Key key;
        QImage image;
    };
    using Order = std::list<Picture>; // least recently painted first

    VTLQNinePatchCache();
    static bool cacheable(const QPainter* painter, const QRect& rect);
    const QImage* found(const Key& key);
    bool makeRoom(const Key& key, int bytes);
    const QImage* compose(const Key& key, QPainter::RenderHints hints, const PieceDrawer& drawPieces);

    Order m_order;
    QHash<Key, Order::iterator> m_pictures;
    int m_bytes = 0;
    int m_composed = 0;
    qint64 m_paintedBytes = 0;       // bytes of every picture painted through the cache so far
    QCache<Key, qint64> m_sightings; // m_paintedBytes when the key was last painted directly
};

VTLQHashValue qHash(const VTLQNinePatchCache::Key& key, VTLQHashValue seed = 0);

} // namespace VTLQtLib
