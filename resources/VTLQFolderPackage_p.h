#pragma once

#include <QByteArray>
#include <QString>

namespace VTLQtLib {

// A plain folder packed into a ZIP archive in memory, as the build packs the skin's sources:
// every file below the folder, named by its path relative to it with "/", in sorted order.
// Entries are stored uncompressed; the loaded bytes are the same.
QByteArray packFolder(const QString& folder);

} // namespace VTLQtLib
