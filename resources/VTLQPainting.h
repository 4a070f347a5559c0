#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQStyles.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <Qt>

class QPainter;
class QFont;
class QImage;
class QString;

namespace VTLQtLib {

// Stateless painting of skin records; everything needed is in the record and the rectangle.
VTLQTLIB_EXPORT void drawImageStyle(QPainter* painter, const VTLQImageStyle& style, const QRect& rect);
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
