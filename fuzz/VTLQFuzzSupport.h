#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace VTLQFuzz {

// Starts what every target needs once per process: the library as the program starts it,
// the application's control types, the dashboard package (so that styles find real skin
// images) and an application object on Qt's offscreen platform.
void startLibrary();

// Writes `bytes` over the one scratch file of this process and answers its path.
QString scratchFile(const std::uint8_t* bytes, std::size_t size);

} // namespace VTLQFuzz
