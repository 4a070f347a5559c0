#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace VTLQBench {

// Where one entry's data lies in an archive, read from its central directory.
struct ArchiveEntry {
    QByteArray name;
    std::uint64_t dataOffset = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    int method = 0; // 0 stored, 8 deflated
};

struct PackageShape {
    int textEntries = 1200;    // deflated, text-like
    int binaryEntries = 800;   // stored, random bytes
    int meanTextBytes = 16384; // sizes vary around these
    int meanBinaryBytes = 40000;
};

// Writes a package of text and binary entries (and an empty style sheet) to `path` with
// minizip's zip API; false on failure. The contents are the same on every run.
bool writeBenchPackage(const QString& path, const PackageShape& shape);

// The entries of a ZIP archive (no ZIP64, no comment), or an empty list when the archive
// cannot be read this simply.
std::vector<ArchiveEntry> indexArchive(const QByteArray& archive);

// Inflates deflated archive entries straight into buffers allocated once up front and
// leaves stored entries where they lie in the archive: the least work a package loader can do.
class ReferenceInflater {
public:
    explicit ReferenceInflater(std::vector<ArchiveEntry> entries);
    ~ReferenceInflater();
    ReferenceInflater(const ReferenceInflater&) = delete;
    ReferenceInflater& operator=(const ReferenceInflater&) = delete;

    // False when an entry does not inflate to exactly its size. Stored entries are read in
    // place, so `archive` must outlive the use of their bytes.
    bool inflateAll(const QByteArray& archive);
    const std::vector<ArchiveEntry>& entries() const { return m_entries; }
    const char* bytes(std::size_t index) const { return m_bytes[index]; }

private:
    bool inflateEntry(const QByteArray& archive, std::size_t index);

    std::vector<ArchiveEntry> m_entries;
    std::vector<std::unique_ptr<char[]>> m_buffers; // deflated entries only
    std::vector<const char*> m_bytes;
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};

} // namespace VTLQBench
