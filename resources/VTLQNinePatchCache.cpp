#include "VTLQNinePatchCache_p.h"

#include <QHashFunctions>
#include <QImage>
#include <QPainter>

#include <memory>

namespace VTLQtLib {

bool VTLQNinePatchCache::Key::operator==(const Key& other) const
{
    return image == other.image && width == other.width && height == other.height && left == other.left &&
           right == other.right && top == other.top && bottom == other.bottom && tiled == other.tiled &&
           hints == other.hints;
}

VTLQHashValue qHash(const VTLQNinePatchCache::Key& key, VTLQHashValue seed)
{
    const int fields[] = {key.width, key.height, key.left, key.right, key.top, key.bottom, key.tiled, key.hints};
    return qHashBits(fields, sizeof fields, ::qHash(key.image, seed));
}

VTLQNinePatchCache::VTLQNinePatchCache() : m_pictures(kMaxBytes), m_sightings(kMaxSightings) {}

VTLQNinePatchCache& VTLQNinePatchCache::instance()
{
    static VTLQNinePatchCache cache;
    return cache;
}

void VTLQNinePatchCache::clear()
{
    m_pictures.clear();
    m_sightings.clear();
}

// Only where one blit gives exactly the pixels the pieces would: whole-pixel translation,
// plain source-over blending, and a picture small enough to keep.
bool VTLQNinePatchCache::cacheable(const QPainter* painter, const QRect& rect)
{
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
    const QImage* picture = m_pictures.object(key);
    if (!picture && !m_sightings.contains(key)) {
        m_sightings.insert(key, new bool(true));
        return false;
    }
    if (!picture)
        picture = compose(key, painter->renderHints(), drawPieces);
    if (picture)
        painter->drawImage(rect.topLeft(), *picture);
    return picture != nullptr;
}

const QImage* VTLQNinePatchCache::compose(const Key& key, QPainter::RenderHints hints, const PieceDrawer& drawPieces)
{
    m_sightings.remove(key);
    auto picture = std::make_unique<QImage>(key.width, key.height, QImage::Format_ARGB32_Premultiplied);
    if (picture->isNull())
        return nullptr;
    picture->fill(Qt::transparent);
    {
        QPainter composer(picture.get());
        composer.setRenderHints(hints);
        drawPieces(&composer, QRect(0, 0, key.width, key.height));
    }
    const QImage* kept = picture.get();
    m_pictures.insert(key, picture.release(), key.width * key.height * 4);
    return kept;
}

} // namespace VTLQtLib
