/*
 * Builds a stored, uncompressed ZIP archive in memory from a folder's files. filesBelow lists the
 * files in sorted relative-path order; packFolder measures, filters and reads each, writes a local
 * header followed by its bytes, and records a StoredEntry. After all files, the central directory
 * repeats each entry with its local header's offset, and the end record gives the entry count,
 * directory size and directory offset. writeCommonFields keeps the fields both header kinds share
 * identical.
 */
#include "VTLQFolderPackage_p.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <array>

namespace VTLQtLib {

namespace {

// The CRC-32 that ZIP uses (reflected, with initial and final value all ones); the 256-row table
// is built once, on the first call.
quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> rows{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            rows[i] = value;
        }
        return rows;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// What the central directory needs of each file written: its UTF-8 name, CRC, byte count (used for
// both compressed and uncompressed size, as nothing is compressed) and the offset of its local
// header.
struct StoredEntry {
    QByteArray name;
    quint32 crc;
    quint32 size;
    quint32 offset;
};

// The fields local and central headers share, from "version needed" to the name length.
void writeCommonFields(QDataStream& stream, const StoredEntry& entry)
{
    stream << quint16(10) << quint16(0) << quint16(0) << quint16(0) << quint16(0x21) // 1980-01-01
           << entry.crc << entry.size << entry.size << quint16(entry.name.size());
}

// Hidden files are included; sorting makes the entry order independent of the order the directory
// iteration yields.
QStringList filesBelow(const QString& folder)
{
    QStringList names;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir root(folder);
    while (files.hasNext())
        names << root.relativeFilePath(files.next());
    names.sort();
    return names;
}

} // namespace

QByteArray packFolder(const QString& folder, std::int64_t maxFileBytes, std::int64_t maxTotalBytes,
                      QVector<VTLQFolderFileSkipped>* skipped)
{
    QByteArray archive;
    QDataStream stream(&archive, QIODevice::WriteOnly);
    // ZIP stores every multi-byte field little-endian.
    stream.setByteOrder(QDataStream::LittleEndian);
    QVector<StoredEntry> entries;
    const auto skip = [skipped](const QString& name, const QString& reason) {
        if (skipped)
            skipped->push_back({name, reason});
    };
    std::int64_t total = 0;
    for (const QString& name : filesBelow(folder)) {
        QFile file(QDir(folder).filePath(name));
        const std::int64_t size = file.size();
        if (size > maxFileBytes) {
            skip(name,
                 QStringLiteral("%1 bytes, more than a file of a skin may hold (%2)").arg(size).arg(maxFileBytes));
            continue;
        }
        // total counts only files already taken, so a file that would pass the budget is skipped
        // while a smaller later one may still fit: with a budget of 100 and 60 taken, a 50-byte
        // file is skipped but a later 30-byte one is packed.
        if (total + size > maxTotalBytes) {
            skip(name, QStringLiteral("would take the skin past %1 bytes").arg(maxTotalBytes));
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            skip(name, QStringLiteral("cannot be read: %1").arg(file.errorString()));
            continue;
        }
        // Read no more than was measured: a file that grows meanwhile is cut.
        const QByteArray data = file.read(size);
        total += data.size();
        // The offset is taken before the local header is written, so it points at that header's
        // signature.
        const StoredEntry entry{name.toUtf8(), crc32(data), quint32(data.size()), quint32(archive.size())};
        stream << quint32(0x04034b50);
        writeCommonFields(stream, entry);
        // Extra-field length zero, so the name follows directly and the data right after it.
        stream << quint16(0);
        stream.writeRawData(entry.name.constData(), entry.name.size());
        stream.writeRawData(data.constData(), data.size());
        entries << entry;
    }
    const quint32 directoryOffset = quint32(archive.size());
    for (const StoredEntry& entry : entries) {
        // Central directory header signature, then the "version made by" field.
        stream << quint32(0x02014b50) << quint16(20);
        writeCommonFields(stream, entry);
        // Extra length, comment length, disk number and internal attributes are zero, the external
        // attributes are zero, then the local header's offset.
        stream << quint16(0) << quint16(0) << quint16(0) << quint16(0) << quint32(0) << entry.offset;
        stream.writeRawData(entry.name.constData(), entry.name.size());
    }
    const quint32 directorySize = quint32(archive.size()) - directoryOffset;
    // End record: both disk numbers zero, the entry count for this disk and in total, the
    // directory's size and offset, and a zero comment length.
    stream << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(entries.size()) << quint16(entries.size())
           << directorySize << directoryOffset << quint16(0);
    return archive;
}

} // namespace VTLQtLib
