/*
 * Paints skin records and text with a QPainter, keeping small per-thread caches so that repeated
 * paints reuse work. drawImageStyle either fills a colour rectangle with an optional gradient,
 * rounding and border, or cuts a resource image into nine pieces that are stretched or tiled over
 * the target. The image variant is chosen by the device's pixel ratio, rounded up. Text uses a
 * cached font per style and a cached elision per text, width and resolution. Vertical text is
 * drawn into an off-screen strip and rotated onto the target. VTLQPicture finds the bounds of a
 * pixmap's non-transparent pixels once, at construction, so that each draw blends only that part.
 */
#include "VTLQPainting.h"

#include "VTLQLimits.h"
#include "VTLQNinePatchCache_p.h"
#include "VTLQResourceManager.h"
#include "VTLQTextLayoutCache_p.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QTextOption>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace VTLQtLib {

namespace {

// Texts elided to a width in the painter's font at its device's resolution. A text painted
// again (a label of an item template, drawn into every visible row) is laid out once.
class ElisionCache {
public:
    QString elided(const QPainter* painter, const QString& text, int width)
    {
        // The dpi is part of the key because the same font and text can elide differently at
        // another logical resolution. It takes part in equality but not in the hash, so keys that
        // differ only by dpi share a bucket and are told apart by operator==.
        const Key key{text, painter->font(), width, painter->device()->logicalDpiY()};
        auto found = m_texts.constFind(key);
        if (found != m_texts.constEnd())
            return *found;
        // When the table is full it is dropped whole rather than entry by entry. This bounds
        // memory without tracking use; the next distinct texts fill it again.
        if (m_texts.size() >= kMaxEntries)
            m_texts.clear();
        return *m_texts.insert(key, painter->fontMetrics().elidedText(text, Qt::ElideRight, width));
    }

private:
    struct Key {
        QString text;
        QFont font;
        int width;
        int dpi;
        bool operator==(const Key& other) const
        {
            return width == other.width && dpi == other.dpi && text == other.text && font == other.font;
        }
    };
    friend uint qHash(const Key& key, uint seed)
    {
        // XOR of the compared fields, so equal keys always hash alike.
        return qHash(key.text, seed) ^ qHash(key.font, seed) ^ uint(key.width);
    }

    static constexpr int kMaxEntries = 1024;
    QHash<Key, QString> m_texts;
};

QString elidedText(const QPainter* painter, const QString& text, int width)
{
    // thread_local gives each painting thread its own table, so no locking is needed; a text
    // painted on two threads is elided on each.
    thread_local ElisionCache cache;
    return cache.elided(painter, text, width);
}

QFont makeFont(const VTLQFontStyle& style)
{
    QFont font;
    // A size of zero or less keeps QFont's default size.
    if (style.size > 0)
        font.setPixelSize(style.size);
    font.setFamily(style.family);
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// One QFont per look, so that painting a style again finds the font engine that Qt resolved
// for it the first time instead of loading it again.
class FontCache {
public:
    QFont font(const VTLQFontStyle& style)
    {
        const Key key{style.family, style.size, style.bold, style.italic, style.underline};
        auto found = m_fonts.constFind(key);
        if (found != m_fonts.constEnd())
            return *found;
        // Same whole-table clearing as the elision cache, at 256 looks.
        if (m_fonts.size() >= kMaxEntries)
            m_fonts.clear();
        return *m_fonts.insert(key, makeFont(style));
    }

private:
    struct Key {
        QString family;
        int size;
        bool bold, italic, underline;
        bool operator==(const Key& other) const
        {
            return size == other.size && bold == other.bold && italic == other.italic && underline == other.underline &&
                   family == other.family;
        }
    };
    friend uint qHash(const Key& key, uint seed)
    {
        // The three flags go into the top three bits, one bit each, so that styles differing only
        // in bold, italic or underline tend to hash apart.
        return qHash(key.family, seed) ^ uint(key.size) ^ (uint(key.bold) << 29) ^ (uint(key.italic) << 30) ^
               (uint(key.underline) << 31);
    }

    static constexpr int kMaxEntries = 256;
    QHash<Key, QFont> m_fonts;
};

int boundedBorder(int size)
{
    // A negative border becomes 0, which drawFill takes as no outline at all.
    return std::clamp(size, 0, kMaxStyleExtent);
}

QBrush fillBrush(const VTLQImageStyle& style, const QRect& rect)
{
    if (!style.gradient)
        return QBrush(style.fillColour);
    // The gradient runs horizontally from the rectangle's left edge to its right edge in painter
    // coordinates, so it moves with the rectangle. Its y values play no part.
    QLinearGradient gradient(rect.x(), 0, rect.x() + rect.width(), 0);
    gradient.setColorAt(0.0, style.fillColour);
    gradient.setColorAt(1.0, style.gradientEndColour);
    return QBrush(gradient);
}

bool allEdges(const VTLQImageStyle& style)
{
    return style.leftBorder && style.topBorder && style.rightBorder && style.bottomBorder;
}

// Single edge lines along (x, y, w - b, h - b) in the order bottom, top, right, left.
void drawEdgeLines(QPainter* painter, const VTLQImageStyle& style, const QRect& rect, int b)
{
    const int left = rect.x();
    const int top = rect.y();
    // The right and bottom lines sit b pixels inside the far edges. For rect (0, 0, 100, 40) and b
    // = 2, the bottom line runs at y 38 from x 0 to 98.
    const int right = rect.x() + rect.width() - b;
    const int bottom = rect.y() + rect.height() - b;
    if (style.bottomBorder)
        painter->drawLine(left, bottom, right, bottom);
    if (style.topBorder)
        painter->drawLine(left, top, right, top);
    if (style.rightBorder)
        painter->drawLine(right, top, right, bottom);
    if (style.leftBorder)
        painter->drawLine(left, top, left, bottom);
}

void drawFill(QPainter* painter, const VTLQImageStyle& style, const QRect& rect)
{
    const int b = boundedBorder(style.borderSize);
    painter->setPen(QPen(QBrush(style.borderColour), b, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QBrush brush = fillBrush(style, rect);
    if (style.round != 0) {
        // Antialiasing stays on for the outline too; drawImageStyle's save and restore undo it
        // afterwards.
        painter->setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        path.addRoundedRect(rect, style.round, style.round);
        painter->fillPath(path, brush);
    } else {
        painter->fillRect(rect, brush);
    }
    if (!style.border || b == 0)
        return;
    // Outlines only: the fill is already down, and filling again would double a translucent colour.
    painter->setBrush(Qt::NoBrush);
    // With some edges switched off, each present edge is a separate line. With all four on, one
    // rectangle or rounded rectangle is drawn.
    if (!allEdges(style)) {
        drawEdgeLines(painter, style, rect, b);
    } else if (style.round != 0) {
        // The rounded outline is inset by b on every side: for rect (0, 0, 100, 40) and b = 2 it
        // spans (2, 2, 96, 36).
        const QRect inner(rect.x() + b, rect.y() + b, rect.width() - 2 * b, rect.height() - 2 * b);
        painter->drawRoundedRect(inner, style.round, 25, Qt::RelativeSize);
    } else {
        // The square outline is shortened by b on the right and bottom, matching the edge lines.
        painter->drawRect(QRect(rect.x(), rect.y(), rect.width() - b, rect.height() - b));
    }
}

// Image variants are chosen by the device's pixel ratio rounded up: a 1.5 screen gets @2x images.
int deviceScale(QPainter* painter)
{
    // A missing device gives 1; a ratio of 1.25 gives 2, and 2.5 gives 3.
    return painter->device() ? qCeil(painter->device()->devicePixelRatioF()) : 1;
}

// Source rectangles are given in the image's logical pixels; a 2x image holds twice as many.
QRect devicePixels(const QImage& image, const QRect& source)
{
    const int ratio = qRound(image.devicePixelRatio());
    // For a 2x image, source (3, 4, 5, 6) becomes (6, 8, 10, 12). A ratio that rounds to 1 passes
    // the rectangle through unchanged.
    return ratio == 1 ? source : QRect(source.topLeft() * ratio, source.size() * ratio);
}

void drawPiece(QPainter* painter, const QImage& image, const QRect& target, const QRect& source)
{
    // Narrow images or large margins can leave a piece with zero or negative size; such pieces are
    // skipped instead of being handed to drawImage.
    if (target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0)
        painter->drawImage(target, image, devicePixels(image, source));
}

// The source rectangle of a tiled centre as a pixmap, kept in QPixmapCache between paints.
QPixmap centreTile(const QImage& image, const QRect& source)
{
    // The key joins the image's cache key with the device-pixel source rectangle, so each cut of
    // each image has its own entry. If QPixmapCache evicts it, the next paint copies and converts
    // it again.
    const QString key = QStringLiteral("vtlq-tile:%1:%2,%3,%4,%5")
                            .arg(image.cacheKey())
                            .arg(source.x())
                            .arg(source.y())
                            .arg(source.width())
                            .arg(source.height());
    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        tile = QPixmap::fromImage(image.copy(source));
        QPixmapCache::insert(key, tile);
    }
    return tile;
}

void drawCentre(QPainter* painter, const VTLQImageStyle& style, const QImage& image, const QRect& target,
                const QRect& source)
{
    if (target.width() <= 0 || target.height() <= 0 || source.width() <= 0 || source.height() <= 0)
        return;
    if (!style.repeatCenter) {
        // Without repeat, the centre is stretched like the edge pieces.
        painter->drawImage(target, image, devicePixels(image, source));
        return;
    }
    // One tiled-pixmap call instead of a loop of tiles: a 1x1 tile over a large control
    // would otherwise cost seconds per paint. Tiles start at the target's top-left corner.
    painter->drawTiledPixmap(target, centreTile(image, devicePixels(image, source)));
}

void drawNinePatchPieces(QPainter* painter, const VTLQImageStyle& style, const QImage& image, const QRect& rect)
{
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // Margins are in logical pixels: a 2x image holds twice as many device pixels.
    const QSize logical = logicalSize(image);
    // iw and ih are logical, so the margins and source rectangles below stay in logical units, and
    // devicePixels converts them for each piece.
    const int iw = logical.width(), ih = logical.height();
    // Margins cut no more than the image holds, and a negative margin cuts nothing.
    const int L = std::clamp(style.marginLeft, 0, iw), R = std::clamp(style.marginRight, 0, iw);
    const int T = std::clamp(style.marginTop, 0, ih), B = std::clamp(style.marginBottom, 0, ih);

    // Example: take a 30x30 image with all margins 10 over rect (0, 0, 100, 50). The top piece
    // goes to (10, 0, 80, 10), cut from (10, 0, 10, 10). Each corner is 10x10, and the centre (10,
    // 10, 80, 30) comes from (10, 10, 10, 10). Edges are drawn first, then corners, then the
    // centre.
    if (T)
        drawPiece(painter, image, QRect(x + L, y, w - L - R, T), QRect(L, 0, iw - L - R, T));
    if (B)
        drawPiece(painter, image, QRect(x + L, y + h - B, w - L - R, B), QRect(L, ih - B, iw - L - R, B));
    if (L)
        drawPiece(painter, image, QRect(x, y + T, L, h - T - B), QRect(0, T, L, ih - T - B));
    if (R)
        drawPiece(painter, image, QRect(x + w - R, y + T, R, h - T - B), QRect(iw - R, T, R, ih - T - B));
    if (T && L)
        drawPiece(painter, image, QRect(x, y, L, T), QRect(0, 0, L, T));
    if (T && R)
        drawPiece(painter, image, QRect(x + w - R, y, R, T), QRect(iw - R, 0, R, T));
    if (B && L)
        drawPiece(painter, image, QRect(x, y + h - B, L, B), QRect(0, ih - B, L, B));
    if (B && R)
        drawPiece(painter, image, QRect(x + w - R, y + h - B, R, B), QRect(iw - R, ih - B, R, B));
    drawCentre(painter, style, image, QRect(x + L, y + T, w - L - R, h - T - B), QRect(L, T, iw - L - R, ih - T - B));
}

void drawNinePatch(QPainter* painter, const VTLQImageStyle& style, const QRect& rect)
{
    // Only a zero side returns here. A negative side falls through, and each piece's own size
    // check drops it.
    if (rect.width() == 0 || rect.height() == 0)
        return;
    const int scale = deviceScale(painter);
    // This may return an @2x or @3x variant carrying its device pixel ratio, or the plain image
    // when no variant exists.
    const QImage* image = VTLQResourceManager::instance().image(style.imageName, scale);
    if (!image || image->isNull())
        return;
    const auto drawPieces = [&](QPainter* target, const QRect& area) {
        drawNinePatchPieces(target, style, *image, area);
    };
    // The cache composes at one device pixel per logical pixel.
    if (scale != 1 || !VTLQNinePatchCache::instance().draw(painter, *image, style, rect, drawPieces))
        drawPieces(painter, rect);
}

void drawVerticalText(QPainter* painter, const QString& text, const VTLQFontStyle& style, const QRect& rect)
{
    const int w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0)
        return;
    // The strip is h wide and w tall: the text is laid out horizontally along what becomes the
    // target's height.
    QImage strip(h, w, QImage::Format_ARGB32);
    // The strip starts fully transparent, so only the glyphs show after rotation.
    strip.fill(0);
    {
        // Scoped so that the strip's painter ends before the strip is drawn.
        QPainter stripPainter(&strip);
        stripPainter.setRenderHint(QPainter::TextAntialiasing, true);
        stripPainter.setPen(style.colour);
        stripPainter.setFont(fontOf(style));
        stripPainter.drawText(QRect(0, 0, h, w), alignmentOf(style), text);
    }
    painter->save();
    painter->rotate(90);
    // In the rotated system the strip at (y, -(x + w)) covers the target rectangle, reading top to bottom.
    painter->drawImage(QPoint(rect.y(), -(rect.x() + w)), strip);
    painter->restore();
}

} // namespace

int boundedOffset(int offset)
{
    return boundedExtent(offset);
}

int alignedPosition(int code, int start, int extent, int size)
{
    switch (code) {
    case 0: return start;
    // Example: code 1 with start 10, extent 100 and size 30 gives 10 + 35 = 45, and code 2 gives
    // 80. A size larger than the extent puts the span before start.
    case 1: return start + (extent - size) / 2;
    case 2: return start + extent - size;
    default: return 0;
    }
}

void drawImageStyle(QPainter* painter, const VTLQImageStyle& style, const QRect& rect)
{
    if (!painter || !style.draw)
        return;
    if (!style.colourOnly) {
        drawNinePatch(painter, style, rect); // leaves the painter's state as it was
        return;
    }
    // drawFill changes the pen, brush and antialiasing; save and restore hand the caller its
    // painter back unchanged.
    painter->save();
    drawFill(painter, style, rect);
    painter->restore();
}

bool coversOpaquely(const VTLQImageStyle& style, const QSize& size, int scale)
{
    if (!style.draw || size.isEmpty())
        return false;
    if (style.colourOnly) {
        // Borders are drawn over the fill: over opaque pixels they leave them opaque.
        const bool opaqueFill =
            style.fillColour.alpha() == 255 && (!style.gradient || style.gradientEndColour.alpha() == 255);
        // A rounded fill leaves its corners unpainted, so it never counts as covering.
        return opaqueFill && style.round == 0;
    }
    const QImage* image = VTLQResourceManager::instance().image(style.imageName, scale);
    // remember caches an image whose pixels are all opaque without an alpha channel, so only
    // images that may hold transparent pixels fail here.
    if (!image || image->isNull() || image->hasAlphaChannel())
        return false;
    // Every piece has pixels to draw, and no two pieces cross.
    const QSize logical = logicalSize(*image);
    // Example: left and right margins of 10 on a 30-wide image give 20. Since 20 < 30 and, for a
    // 100-wide target, 20 <= 100, the centre keeps width in both the source and the target.
    const int across = std::max(style.marginLeft, 0) + std::max(style.marginRight, 0);
    const int down = std::max(style.marginTop, 0) + std::max(style.marginBottom, 0);
    return across < logical.width() && down < logical.height() && across <= size.width() && down <= size.height();
}

void drawImageStyle(QPainter* painter, const VTLQImageStyle& style, int x, int y, int width, int height)
{
    drawImageStyle(painter, style, QRect(x, y, width, height));
}

const QImage* deviceImage(QPainter* painter, const QString& name)
{
    return VTLQResourceManager::instance().image(name, deviceScale(painter));
}

namespace {

bool transparentFrom(const QRgb* pixel, int count)
{
    // An empty range counts as transparent.
    return std::all_of(pixel, pixel + count, [](QRgb value) { return qAlpha(value) == 0; });
}

// The bounds of the pixels of a premultiplied image that are not wholly transparent.
QRect paintedBounds(const QImage& image)
{
    const int width = image.width();
    const auto line = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    int top = 0, bottom = image.height() - 1;
    // Top and bottom are trimmed first, so the column scan visits only the rows between them.
    while (top <= bottom && transparentFrom(line(top), width))
        ++top;
    while (bottom > top && transparentFrom(line(bottom), width))
        --bottom;
    // A wholly transparent image gives an empty rectangle, which draw then skips.
    if (top > bottom)
        return QRect();
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = line(y);
        const QRgb* first =
            std::find_if(row, row + std::min(left, width), [](QRgb value) { return qAlpha(value) != 0; });
        left = std::min(left, int(first - row));
        for (int x = width - 1; x > right; --x) {
            if (qAlpha(row[x]) != 0) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

VTLQPicture::VTLQPicture(QPixmap pixmap) : m_pixmap(std::move(pixmap))
{
    const QImage pixels = m_pixmap.toImage();
    // Without alpha, every pixel counts as painted. With alpha, the conversion gives the 32-bit
    // rows that paintedBounds reads as QRgb.
    m_painted = pixels.hasAlphaChannel() ? paintedBounds(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                                         : pixels.rect();
}

void VTLQPicture::draw(QPainter* painter, const QPointF& topLeft) const
{
    if (m_painted.isEmpty())
        return;
    const qreal ratio = m_pixmap.devicePixelRatioF();
    // The source is in device pixels and the offset in logical ones: at ratio 2, a painted area
    // starting at (40, 20) is drawn at topLeft + (20, 10).
    painter->drawPixmap(topLeft + QPointF(m_painted.topLeft()) / ratio, m_pixmap, QRectF(m_painted));
}

QImage withoutUnusedAlpha(QImage image)
{
    const QImage::Format format = image.format();
    // Only these two formats have the 32-bit QRgb rows that the scan below reads.
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The scan stops at the first row holding any pixel below full alpha.
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return image;
    }
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}

QSize logicalSize(const QImage& image)
{
    const int ratio = qRound(image.devicePixelRatio());
    // A ratio of 1.5 rounds to 2; a 64x48 image at ratio 2 covers 32x24.
    return ratio > 1 ? image.size() / ratio : image.size();
}

void drawArrowMark(QPainter* painter, const QPointF& centre, qreal half, Qt::ArrowType direction, const QColor& colour)
{
    // Quarter turns from the right-pointing mark, by arrow type (none, up, down, left, right).
    static constexpr int kQuarterTurns[] = {0, 3, 1, 2, 0};
    const QPolygonF right({QPointF(-half / 2, -half), QPointF(-half / 2, half), QPointF(half, 0)});
    // The table is indexed by the ArrowType value itself, so NoArrow and RightArrow both stay
    // unrotated. For DownArrow, one quarter turn in y-down coordinates moves the tip from (half,
    // 0) to (0, half), below the centre.
    const QTransform turn = QTransform().translate(centre.x(), centre.y()).rotate(90.0 * kQuarterTurns[direction]);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(turn.map(right));
    painter->restore();
}

void drawIcon(QPainter* painter, const QString& imageName, const VTLQIconPlacement& placement, const QRect& rect)
{
    if (!painter || imageName.isEmpty())
        return;
    const QImage* image = deviceImage(painter, imageName);
    // An image with no pixels draws nothing.
    if (!image || image->width() == 0 || image->height() == 0)
        return;
    const QSize size = logicalSize(*image);
    // Alignment uses the logical size, so a 2x icon is placed by the area it covers. A 16x16
    // logical icon in rect (0, 0, 40, 40) with hor 1 lands at x 12.
    const int x = alignedPosition(placement.hor, rect.x(), rect.width(), size.width());
    const int y = alignedPosition(placement.ver, rect.y(), rect.height(), size.height());
    painter->drawImage(QPoint(x + boundedOffset(placement.x), y + boundedOffset(placement.y)), *image);
}

QFont fontOf(const VTLQFontStyle& style)
{
    // One font table per thread, like the elision cache.
    thread_local FontCache fonts;
    return fonts.font(style);
}

int alignmentOf(const VTLQFontStyle& style)
{
    static const int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    int flags = 0;
    // A code outside 0 to 2 adds no flag on that axis.
    if (style.hor >= 0 && style.hor <= 2)
        flags |= horizontal[style.hor];
    if (style.ver >= 0 && style.ver <= 2)
        flags |= vertical[style.ver];
    return flags;
}

void drawHorizontalText(QPainter* painter, const QString& text, const VTLQFontStyle& style, const QRect& rect)
{
    if (!painter)
        return;
    const int dx = boundedOffset(style.x), dy = boundedOffset(style.y);
    // The offset moves the top-left corner and shrinks the rectangle by the same amount, so its
    // right and bottom edges stay put.
    const QRect textRect(rect.x() + dx, rect.y() + dy, rect.width() - dx, rect.height() - dy);
    painter->save();
    painter->setBrush(QBrush(style.colour));
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setPen(style.colour);
    painter->setFont(fontOf(style));
    const QTextOption option(Qt::Alignment(alignmentOf(style)));
    if (style.elideMode == 3) {
        drawLaidOutText(painter, QRectF(textRect), text, option);
    } else {
        // Any other elide mode elides on the right to two pixels less than the original
        // rectangle's width, whatever the offset.
        drawLaidOutText(painter, QRectF(textRect), elidedText(painter, text, rect.width() - 2), option);
    }
    painter->restore();
}

void drawText(QPainter* painter, const QString& text, const VTLQFontStyle& style, const QRect& rect)
{
    if (!painter)
        return;
    if (style.isHor)
        drawHorizontalText(painter, text, style, rect);
    else
        drawVerticalText(painter, text, style, rect);
}

QSize textSize(const VTLQFontStyle& style, const QString& text)
{
    const QFontMetrics metrics(fontOf(style));
    // The width is the text's advance and the height is the font's line height, whatever glyphs
    // the text holds.
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

} // namespace VTLQtLib
