/*
 * Draws an SVG document as a graphics item, from cached device-pixel pictures where it can. Each
 * paint reduces the painter's transform to a sighting of scale, pixel ratio and sub-pixel shift.
 * picture() looks the sighting up among the kept pictures: a first sighting is only noted by
 * seenBefore() and painted directly, and a second renders a picture. Loading a document clears
 * both lists.
 */
#include "VTLQSvgItem.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace VTLQtLib {

namespace {

// The text of the first <title> among the children of the root element.
QString documentTitle(const QByteArray& document)
{
    // The first element read is the root; skipCurrentElement passes over each child's whole
    // subtree, so only a <title> directly under the root counts.
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement())
        return QString();
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("title"))
            return reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        reader.skipCurrentElement();
    }
    return QString();
}

} // namespace

VTLQSvgItem::VTLQSvgItem(QObject* rendererParent) : m_renderer(new QSvgRenderer(rendererParent)) {}

bool VTLQSvgItem::loadSvg(const QString& path)
{
    QFile file(path);
    const QByteArray document = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!m_renderer->load(document))
        return false;
    m_title = documentTitle(document);
    // prepareGeometryChange must precede the bounds change so the scene drops the old rectangle.
    prepareGeometryChange();
    m_bounds = QRectF(QPointF(0, 0), QSizeF(m_renderer->defaultSize()));
    m_pictures.clear();
    m_sightings.clear();
    update();
    return true;
}

QRectF VTLQSvgItem::boundingRect() const
{
    return m_bounds;
}

void VTLQSvgItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QTransform world = painter->worldTransform();
    const double scale = world.m11();
    // Only translation with a uniform positive scale can use a picture; rotation, shear, unequal
    // axes or an empty document paint directly.
    if (world.type() > QTransform::TxScale || scale != world.m22() || scale <= 0 || m_bounds.isEmpty()) {
        renderDirectly(painter);
        return;
    }
    const double pixelRatio = painter->device()->devicePixelRatioF();
    const QPointF origin = world.map(m_bounds.topLeft()) * pixelRatio;
    // An origin at device (10.3, 4.75) draws at (10, 4), with its shift of (0.3, 0.75) baked into
    // the picture.
    const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
    const Picture* shown = picture(Sighting{scale, pixelRatio, origin - whole});
    if (!shown) {
        renderDirectly(painter);
        return;
    }
    // Drawn unscaled at a whole device pixel, so that the picture's pixels are the device's.
    painter->save();
    painter->setWorldTransform(QTransform());
    shown->picture.draw(painter, whole / pixelRatio);
    painter->restore();
}

void VTLQSvgItem::renderDirectly(QPainter* painter)
{
    painter->save();
    // Strokes along the document's edge end at its edge, as in a picture.
    painter->setClipRect(m_bounds, Qt::IntersectClip);
    m_renderer->render(painter, m_bounds);
    painter->restore();
}

bool VTLQSvgItem::Sighting::matches(const Sighting& other) const
{
    return scale == other.scale && pixelRatio == other.pixelRatio &&
           (shift - other.shift).manhattanLength() < kShiftTolerance;
}

const VTLQSvgItem::Picture* VTLQSvgItem::picture(const Sighting& at)
{
    const auto kept = std::find_if(m_pictures.begin(), m_pictures.end(),
                                   [&](const Picture& candidate) { return candidate.sighting.matches(at); });
    if (kept != m_pictures.end()) {
        // A hit moves to the front, so eviction drops the least recently painted scale.
        std::rotate(m_pictures.begin(), kept, kept + 1);
        return &m_pictures.front();
    }
    if (!seenBefore(at))
        return nullptr;
    m_pictures.insert(m_pictures.begin(), Picture{renderPicture(at), at});
    ++m_picturesRendered;
    // Eviction stops at one picture, so the one just rendered stays even when it alone exceeds the
    // budget.
    while (m_pictures.size() > 1 && keptBytes() > kMaxKeptBytes)
        m_pictures.pop_back();
    return &m_pictures.front();
}

bool VTLQSvgItem::seenBefore(const Sighting& at)
{
    const auto seen = std::find_if(m_sightings.begin(), m_sightings.end(),
                                   [&](const Sighting& candidate) { return candidate.matches(at); });
    if (seen != m_sightings.end()) {
        // A sighting taken into a picture leaves this list; once 16 are held, a new one pushes out
        // the oldest.
        m_sightings.erase(seen);
        return true;
    }
    if (m_sightings.size() == kMaxSightings)
        m_sightings.pop_back();
    m_sightings.insert(m_sightings.begin(), at);
    return false;
}

VTLQPicture VTLQSvgItem::renderPicture(const Sighting& at) const
{
    // One pixel more each way holds the shift.
    const QSize size = (m_bounds.size() * at.scale * at.pixelRatio).toSize() + QSize(1, 1);
    QPixmap pixels(size);
    pixels.setDevicePixelRatio(at.pixelRatio);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The pixmap's painter works in logical pixels, so the device-pixel shift is divided by the
    // ratio.
    painter.translate(at.shift / at.pixelRatio);
    painter.scale(at.scale, at.scale);
    painter.translate(-m_bounds.topLeft());
    // Strokes along the document's edge end at its edge on every side.
    painter.setClipRect(m_bounds);
    m_renderer->render(&painter, m_bounds);
    painter.end();
    return VTLQPicture(std::move(pixels));
}

qint64 VTLQSvgItem::keptBytes() const
{
    qint64 bytes = 0;
    for (const Picture& kept : m_pictures) {
        const QPixmap& pixels = kept.picture.pixmap();
        // Two 2401 by 1801 pictures at 32 bits come to about 34.6 million bytes, over the 33.5
        // million of kMaxKeptBytes, so one is dropped.
        bytes += qint64(pixels.width()) * pixels.height() * pixels.depth() / 8;
    }
    return bytes;
}

} // namespace VTLQtLib
