#pragma once

#include "VTLQStyles.h"

#include <QRect>
#include <QSize>

class QPainter;
class QFont;

namespace VTLQtLib {

// Stateless painting of skin records; everything needed is in the record and the rectangle.
void drawImageStyle(QPainter* painter, const VTLQImageStyle& style, const QRect& rect);
void drawImageStyle(QPainter* painter, const VTLQImageStyle& style, int x, int y, int width, int height);
void drawIcon(QPainter* painter, const QString& imageName, const VTLQIconPlacement& placement, const QRect& rect);
// Horizontal or vertical text as the style's isHor says.
void drawText(QPainter* painter, const QString& text, const VTLQFontStyle& style, const QRect& rect);
// Horizontal text whatever the style's isHor says.
void drawHorizontalText(QPainter* painter, const QString& text, const VTLQFontStyle& style, const QRect& rect);
// (text width, font height) in the style's font.
QSize textSize(const VTLQFontStyle& style, const QString& text);
QFont fontOf(const VTLQFontStyle& style);
// Where a span of `size` starts in (start, extent) for an alignment code: 0 start, 1 centre
// (integer division), 2 end; any other code puts it at 0.
int alignedPosition(int code, int start, int extent, int size);
int alignmentOf(const VTLQFontStyle& style);
// A text or icon offset within +-kMaxStyleExtent: added to a control's coordinates it cannot overflow.
int boundedOffset(int offset);

} // namespace VTLQtLib
