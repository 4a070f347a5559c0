#pragma once

#include <QString>

namespace VTLQtLib {

// Bytes of a JSON caption decoded with the "GBK" text codec.
QString decodeText(const char* bytes);

} // namespace VTLQtLib
