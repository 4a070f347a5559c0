/*
 * Keeps composed nine-patch pictures in one process-wide cache: a list ordered by last paint, plus
 * a hash from key to list node. draw builds the key and tries found, which moves a hit to the
 * list's end. On a miss, makeRoom decides from the recorded sightings whether to compose now, and
 * compose paints the pieces into a new picture appended at the end. m_paintedBytes grows on every
 * cached paint and serves as the clock that sightings are measured against.
 */
#include "VTLQNinePatchCache_p.h"

#include "VTLQPainting.h"

#include <QHashFunctions>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace VTLQtLib {

bool VTLQNinePatchCache::Key::operator==(const Key& other) const
{
    return image == other.image && width == other.width && height == other.height && left == other.left &&
           right == other.right && top == other.top && bottom == other.bottom && tiled == other.tiled &&
           hints == other.hints;
}

VTLQHashValue qHash(const VTLQNinePatchCache::Key& key, VTLQHashValue seed)
{
    // tiled is widened to int so the array's raw bytes, hashed after the image key and seed, hold
    // no padding.
    const int fields[] = {key.width, key.height, key.left, key.right, key.top, key.bottom, key.tiled, key.hints};
    return qHashBits(fields, sizeof fields, ::qHash(key.image, seed));
}

VTLQNinePatchCache::VTLQNinePatchCache() : m_sightings(kMaxSightings) {}

VTLQNinePatchCache& VTLQNinePatchCache::instance()
{
    static VTLQNinePatchCache cache;
    return cache;
}

void VTLQNinePatchCache::clear()
{
    m_order.clear();
    m_pictures.clear();
    m_bytes = 0;
    m_composed = 0;
    m_paintedBytes = 0;
    m_sightings.clear();
}

// Only where one blit gives exactly the pixels the pieces would: whole-pixel translation,
// plain source-over blending, and a picture small enough to keep.
bool VTLQNinePatchCache::cacheable(const QPainter* painter, const QRect& rect)
{
    // The product is taken in 64 bits. A 1024x2048 rectangle needs exactly 8 MiB and is kept;
    // 1025x2048 is not.
    if (rect.width() <= 0 || rect.height() <= 0 || qint64(rect.width()) * rect.height() * 4 > kMaxPictureBytes)
        return false;
    const QTransform& transform = painter->transform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == int(transform.dx()) &&
           transform.dy() == int(transform.dy()) && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool VTLQNinePatchCache::draw(QPainter* painter, const QImage& image, const VTLQImageStyle& style, const QRect& rect,
                              const PieceDrawer& drawPieces)
{
    if (!cacheable(painter, rect))
        return false;
    Key key;
    key.image = image.cacheKey();
    key.width = rect.width();
    key.height = rect.height();
    key.left = style.marginLeft;
    key.right = style.marginRight;
    key.top = style.marginTop;
    key.bottom = style.marginBottom;
    key.tiled = style.repeatCenter;
    key.hints = int(painter->renderHints());
    const int bytes = key.width * key.height * 4;
    // Counted before the lookup, so hits also advance the clock that makeRoom compares sightings
    // with.
    m_paintedBytes += bytes;
    const QImage* picture = found(key);
    if (!picture && makeRoom(key, bytes))
        picture = compose(key, painter->renderHints(), drawPieces);
    if (picture)
        painter->drawImage(rect.topLeft(), *picture);
    return picture != nullptr;
}

const QImage* VTLQNinePatchCache::found(const Key& key)
{
    const auto at = m_pictures.constFind(key);
    if (at == m_pictures.constEnd())
        return nullptr;
    const Order::iterator picture = at.value();
    // splice moves the node without invalidating the iterators the hash holds.
    m_order.splice(m_order.end(), m_order, picture);
    return &picture->image;
}

// Whether the key is composed now, room made for it: not at its first sighting, nor when the
// cache is full and the key came back later than the cache could have kept it.
bool VTLQNinePatchCache::makeRoom(const Key& key, int bytes)
{
    qint64* lastSeen = m_sightings.object(key);
    if (!lastSeen) {
        m_sightings.insert(key, new qint64(m_paintedBytes));
        return false;
    }
    // A key last seen at 10 MiB and met again at 30 MiB came back 20 MiB later, over the 16 MiB
    // bound. When the cache is full it is painted directly and its sighting restarts.
    const bool cameBackInTime = m_paintedBytes - *lastSeen <= kMaxBytes;
    if (m_bytes + bytes > kMaxBytes && !cameBackInTime) {
        *lastSeen = m_paintedBytes;
        return false;
    }
    // Drops least recently painted pictures until the new one fits.
    while (m_bytes + bytes > kMaxBytes && !m_order.empty()) {
        const Picture& oldest = m_order.front();
        m_bytes -= int(oldest.image.sizeInBytes());
        m_pictures.remove(oldest.key);
        m_order.pop_front();
    }
    return true;
}

const QImage* VTLQNinePatchCache::compose(const Key& key, QPainter::RenderHints hints, const PieceDrawer& drawPieces)
{
    QImage picture(key.width, key.height, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return nullptr;
    // A composed key needs no sighting until it is evicted.
    m_sightings.remove(key);
    picture.fill(Qt::transparent);
    {
        // The composer must end before the picture is converted below, hence the inner scope.
        QPainter composer(&picture);
        composer.setRenderHints(hints);
        drawPieces(&composer, QRect(0, 0, key.width, key.height));
    }
    picture = withoutUnusedAlpha(std::move(picture));
    m_bytes += int(picture.sizeInBytes());
    ++m_composed;
    m_order.push_back({key, std::move(picture)});
    // The stored iterator stays valid because list insertions and removals elsewhere never move
    // this node.
    m_pictures.insert(key, std::prev(m_order.end()));
    return &m_order.back().image;
}

} // namespace VTLQtLib
