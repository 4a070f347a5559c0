#include "VTLQEntryChecksums.h"

#include "VTLQPackageReader.h"

#include <QByteArray>

#include <zlib.h>

namespace VTLQtTools {

namespace {

using VTLQtLib::VTLQPackageReader;

// Entries larger than this are not extracted for their checksum (the loaded-bytes limit).
constexpr std::uint64_t kLargestChecked = std::uint64_t(1) << 30;

// The CRC-32 of the current entry's bytes; false when they cannot be extracted whole.
bool entryChecksum(VTLQPackageReader& reader, const VTLQPackageReader::Entry& entry, std::uint32_t& checksum)
{
    if (entry.uncompressedSize > kLargestChecked)
        return false;
    QByteArray bytes(int(entry.uncompressedSize), Qt::Uninitialized);
    if (reader.extractCurrent(entry, bytes.data(), entry.uncompressedSize) < entry.uncompressedSize)
        return false;
    checksum = std::uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
    return true;
}

QString hex(std::uint32_t value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

} // namespace

QStringList checksumMismatches(const QString& path)
{
    QStringList mismatches;
    VTLQPackageReader reader;
    if (!reader.open(path))
        return mismatches;
    for (bool more = reader.firstEntry(); more; more = reader.nextEntry()) {
        VTLQPackageReader::Entry entry;
        std::uint32_t checksum = 0;
        if (!reader.currentEntry(entry) || !entryChecksum(reader, entry, checksum) || checksum == entry.crc)
            continue;
        mismatches << QStringLiteral("entry \"%1\": CRC mismatch: the archive stores %2, its bytes give %3; the "
                                     "entry is damaged and loads as it is: pack the skin again")
                          .arg(QString::fromStdString(entry.storedName), hex(entry.crc), hex(checksum));
    }
    return mismatches;
}

} // namespace VTLQtTools
