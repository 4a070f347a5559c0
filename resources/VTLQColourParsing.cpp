/*
 * Parses hexadecimal text with strtoul into a QRgb: colourFromHex drops the alpha byte,
 * colourWithAlphaFromHex keeps it.
 */
#include "VTLQColourParsing_p.h"

#include <cstdint>
#include <cstdlib>

namespace VTLQtLib {

QColor colourFromHex(const std::string& hex)
{
    return QColor(QRgb(static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16))));
}

QColor colourWithAlphaFromHex(const std::string& hex)
{
    return QColor::fromRgba(QRgb(static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16))));
}

} // namespace VTLQtLib
