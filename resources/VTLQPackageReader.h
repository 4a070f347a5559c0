#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace VTLQtLib {

struct VTLQPackageMemory;

// Reads a ZIP archive that is held whole in memory (minizip's unzip interface over
// memory-backed I/O functions). Entries are visited in archive order.
class VTLQTLIB_EXPORT VTLQPackageReader {
public:
    struct Entry {
        std::string storedName; // as stored, cut to 1023 bytes
        std::uint64_t uncompressedSize = 0;
        std::uint64_t compressedSize = 0;
        int method = 0; // 0 stored, 8 deflated
        std::uint32_t crc = 0;
    };

    VTLQPackageReader();
    ~VTLQPackageReader();
    VTLQPackageReader(const VTLQPackageReader&) = delete;
    VTLQPackageReader& operator=(const VTLQPackageReader&) = delete;

    // Opens the archive file `fileName` (as Latin-1 bytes, relative to the working directory).
    bool open(const QString& fileName, QString* error = nullptr);
    // Opens an archive already in memory.
    bool openData(const QByteArray& archive, QString* error = nullptr);
    void close();

    // The number of entries the archive's end record claims.
    std::uint64_t claimedEntryCount() const { return m_claimedEntries; }
    // The size of the open archive in bytes: no entry's compressed data can be larger.
    std::uint64_t archiveSize() const;
    // Moves to the first / next entry; false when there is none or the archive is damaged.
    bool firstEntry();
    bool nextEntry();
    bool currentEntry(Entry& entry) const;
    // Where the current entry's data (stored or deflated) lies in the archive bytes, and how
    // many of its compressed bytes the archive holds; false when its local header cannot be
    // read. `entry` is what currentEntry answered.
    bool locateCurrent(const Entry& entry, const char*& data, std::uint64_t& available);
    // Extracts the current entry into `buffer` of `size` bytes and answers the number of
    // bytes written: fewer than `size` when the entry is damaged or cut short.
    std::uint64_t extractCurrent(const Entry& entry, char* buffer, std::uint64_t size);
    // The archive bytes, shared: a copy keeps the data located above alive after closing.
    QByteArray archiveBytes() const;

    // An entry name cleaned as packages store it: drive prefixes, leading separators and
    // everything up to a parent-directory step are dropped.
    static std::string cleanedName(const std::string& storedName);

private:
    bool locateByHeaders(const Entry& entry, std::uint64_t& start) const;
    bool locateByMinizip(std::uint64_t& start);
    std::uint64_t inflateRaw(const char* data, std::uint64_t available, char* buffer, std::uint64_t size);

    std::unique_ptr<VTLQPackageMemory> m_stream;
    void* m_zip = nullptr;
    std::uint64_t m_claimedEntries = 0;
    // Bytes before the archive proper (a prefixed stub), or -1 when the end record is not
    // where a plain archive has it and headers are read through minizip only.
    std::int64_t m_bytesBefore = -1;
};

} // namespace VTLQtLib
