#pragma once

#include <QRectF>
#include <QString>
#include <QTextOption>

class QPainter;

namespace VTLQtLib {

// Draws `text` into `rect` as QPainter::drawText(rect, text, option) does, pixel for pixel,
// keeping the laid-out text: a caption painted again (a label of an item template, drawn
// into every visible row; any control repainted) is shaped once. Options the cache does not
// serve (no wrapping, tabs, a right-to-left direction) and very long texts are handed to
// QPainter as they are.
void drawLaidOutText(QPainter* painter, const QRectF& rect, const QString& text, const QTextOption& option);

} // namespace VTLQtLib
