#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

namespace VTLQtLib {

// A plain folder packed into a ZIP archive in memory, as the build packs the skin's sources:
// every file below the folder, named by its path relative to it with "/", in sorted order.
// Entries are stored uncompressed; the loaded bytes are the same. A file of more than
// `maxFileBytes`, or one that would take the archive past `maxTotalBytes`, is left out and
// named in `skipped` with the reason, as is one that cannot be read.
struct VTLQFolderFileSkipped {
    QString name;
    QString reason;
};
QByteArray packFolder(const QString& folder, std::int64_t maxFileBytes, std::int64_t maxTotalBytes,
                      QVector<VTLQFolderFileSkipped>* skipped = nullptr);

} // namespace VTLQtLib
