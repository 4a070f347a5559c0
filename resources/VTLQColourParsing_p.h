#pragma once

#include <QColor>

#include <string>

namespace VTLQtLib {

// Hexadecimal RGB text to an opaque colour (invalid text reads as 0).
QColor colourFromHex(const std::string& hex);
// Hexadecimal AARRGGBB text to a colour with alpha.
QColor colourWithAlphaFromHex(const std::string& hex);

} // namespace VTLQtLib
