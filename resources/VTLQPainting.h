#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQStyles.h"

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <Qt>

#include <cmath>

class QPainter;
class QFont;
class QImage;
class QString;

namespace VTLQtLib {

// Stateless painting of skin records; everything needed is in the record and the rectangle.
VTLQTLIB_EXPORT void drawImageStyle(QPainter* painter, const VTLQImageStyle& style, const QRect& rect);
// True when drawImageStyle leaves every pixel of a rectangle of `size` opaque, on a device of
// the whole pixel ratio `scale`: what lies beneath it need not be painted.
VTLQTLIB_EXPORT bool coversOpaquely(const VTLQImageStyle& style, const QSize& size, int scale);
VTLQTLIB_EXPORT void drawImageStyle(QPainter* painter, const VTLQImageStyle& style, int x, int y, int width,
                                    int height);
// A filled, antialiased triangle pointing `direction` (an arrow type other than NoArrow), its
// tip `half` from `centre` and its base `half` / 2 behind it, for marks the toolkit would draw.
VTLQTLIB_EXPORT void drawArrowMark(QPainter* painter, const QPointF& centre, qreal half, Qt::ArrowType direction,
                                   const QColor& colour);
VTLQTLIB_EXPORT void drawIcon(QPainter* painter, const QString& imageName, const VTLQIconPlacement& placement,
                              const QRect& rect);
// The image `name` for the painter's device: its @3x or @2x variant where the device's pixel
// ratio asks for one and the resources hold one, else the image itself; null when nothing
// provides it. Painted with QPainter it covers its logical size.
VTLQTLIB_EXPORT const QImage* deviceImage(QPainter* painter, const QString& name);
// The size an image covers in logical pixels: a 2x variant covers half its pixel size.
VTLQTLIB_EXPORT QSize logicalSize(const QImage& image);
// Whether a device pixel ratio is whole: only then do a widget's edges and a picture's pixels
// fall on whole device pixels.
inline bool isWholePixelRatio(qreal ratio)
{
    return ratio == std::floor(ratio);
}
// A picture that knows which of its pixels are painted, so that drawing it blends only those: a
// chart or a map leaves much of its view transparent.
class VTLQTLIB_EXPORT VTLQPicture {
public:
    VTLQPicture() = default;
    explicit VTLQPicture(QPixmap pixmap);

    const QPixmap& pixmap() const { return m_pixmap; }
    // The bounds of the pixels that are not wholly transparent, in the pixmap's device pixels.
    QRect paintedArea() const { return m_painted; }
    // Draws the picture with its top left corner at `topLeft`.
    void draw(QPainter* painter, const QPointF& topLeft) const;

private:
    QPixmap m_pixmap;
    QRect m_painted;
};

// An ARGB32 or premultiplied image whose every pixel is opaque as RGB32, with the same pixels:
// painting it is a copy, not a blend. Any other image as it is.
VTLQTLIB_EXPORT QImage withoutUnusedAlpha(QImage image);
// Horizontal or vertical text as the style's isHor says.
VTLQTLIB_EXPORT void drawText(QPainter* painter, const QString& text, const VTLQFontStyle& style, const QRect& rect);
// Horizontal text whatever the style's isHor says.
VTLQTLIB_EXPORT void drawHorizontalText(QPainter* painter, const QString& text, const VTLQFontStyle& style,
                                        const QRect& rect);
// (text width, font height) in the style's font.
VTLQTLIB_EXPORT QSize textSize(const VTLQFontStyle& style, const QString& text);
VTLQTLIB_EXPORT QFont fontOf(const VTLQFontStyle& style);
// Where a span of `size` starts in (start, extent) for an alignment code: 0 start, 1 centre
// (integer division), 2 end; any other code puts it at 0.
VTLQTLIB_EXPORT int alignedPosition(int code, int start, int extent, int size);
VTLQTLIB_EXPORT int alignmentOf(const VTLQFontStyle& style);
// A text or icon offset within +-kMaxStyleExtent: added to a control's coordinates it cannot overflow.
VTLQTLIB_EXPORT int boundedOffset(int offset);

} // namespace VTLQtLib
