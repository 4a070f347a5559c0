/*
 * Recomputes the zlib CRC-32 of each loaded entry's bytes, starting from a seed of 0, and turns
 * each one that differs from the stored value into a message naming the entry and both values;
 * damaged entries are skipped.
 */
#include "VTLQEntryChecksums.h"

#include "VTLQResourceManager.h"

#include <zlib.h>

namespace VTLQtTools {

namespace {

QString hex(std::uint32_t value)
{
    // Eight lowercase hex digits, zero-padded: 0x1a2b gives 00001a2b.
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

} // namespace

QStringList checksumMismatches(const VTLQtLib::VTLQResourceManager& resources)
{
    QStringList mismatches;
    for (const auto& loaded : resources.files()) {
        const auto& file = loaded.second;
        if (file.damaged)
            continue;
        const auto checksum = std::uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(file.bytes), uInt(file.length)));
        if (checksum == file.storedCrc)
            continue;
        mismatches << QStringLiteral("entry \"%1\": CRC mismatch: the archive stores %2, its bytes give %3; the "
                                     "entry is damaged and loads as it is: pack the skin again")
                          .arg(QString::fromStdString(file.storedName), hex(file.storedCrc), hex(checksum));
    }
    return mismatches;
}

} // namespace VTLQtTools
