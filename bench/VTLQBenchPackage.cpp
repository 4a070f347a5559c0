/*
 * Writes synthetic ZIP skin packages with minizip and reads them back by hand for benchmarks.
 * writeBenchPackage puts a style.json first, then alternating deflated text entries and stored
 * random binary entries, sized around the PackageShape means. A fixed seed makes the same shape
 * produce the same package each time. indexArchive parses the end record and central directory of
 * an in-memory archive into ArchiveEntry records. ReferenceInflater turns those records into entry
 * bytes: stored entries point into the archive, and the others are inflated into buffers it owns,
 * allocated at construction.
 */
#include "VTLQBenchPackage.h"

#include <QFile>

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace VTLQBench {

namespace {

const char* const kWords[] = {"panel",    "style",  "margin", "colour",  "border", "image",    "caption",
                              "window",   "button", "hover",  "pressed", "normal", "disabled", "font",
                              "size",     "round",  "layout", "element", "child",  "type",     "name",
                              "width",    "height", "0",      "12",      "255",    "true",     "false",
                              "ff102030", "\"x\":", "\"y\":", "{",       "}",      "[",        "]"};

// Text that deflates about as well as window descriptions and style sheets do.
QByteArray textContents(std::mt19937& random, int size)
{
    // Picks each word of kWords with equal chance.
    std::uniform_int_distribution<int> pick(0, int(sizeof kWords / sizeof kWords[0]) - 1);
    QByteArray text;
    text.reserve(size + 16);
    while (text.size() < size) {
        text += kWords[pick(random)];
        // About one separator in nine is a newline.
        text += random() % 9 == 0 ? '\n' : ' ';
    }
    // The last word usually overshoots, so the text is cut to exactly size bytes; the 16 spare
    // bytes reserved cover the longest word plus its separator.
    text.truncate(size);
    return text;
}

// Random bytes, which no compressor could shrink: images are stored as they are.
QByteArray binaryContents(std::mt19937& random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Four bytes per draw; the last draw copies only the remainder, e.g. size 10 takes 4, 4 and
    // then 2 bytes.
    for (int i = 0; i < size; i += 4) {
        const std::uint32_t word = random();
        std::memcpy(bytes.data() + i, &word, std::size_t(std::min(4, size - i)));
    }
    return bytes;
}

bool addEntry(zipFile zip, const QByteArray& name, const QByteArray& data, bool deflate)
{
    zip_fileinfo info = {};
    // Method 0 means stored, so binary entries are written uncompressed.
    const int method = deflate ? Z_DEFLATED : 0;
    // zip_fileinfo is all zero, so the time and attributes are zero; each step runs only if the
    // previous one returned ZIP_OK.
    return zipOpenNewFileInZip(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                               Z_DEFAULT_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

// Text and binary entries alternate as they would in a skin folder packed by name.
bool addEntries(zipFile zip, const PackageShape& shape)
{
    std::mt19937 random(20240601);
    // Text sizes range from a quarter to 1.75 times the mean and binary sizes from half to 1.5
    // times, e.g. meanTextBytes 4000 gives 1000 to 7000.
    std::uniform_int_distribution<int> textSize(shape.meanTextBytes / 4, shape.meanTextBytes * 7 / 4);
    std::uniform_int_distribution<int> binarySize(shape.meanBinaryBytes / 2, shape.meanBinaryBytes * 3 / 2);
    bool ok = addEntry(zip, "style.json", R"({"style": []})", true);
    // Runs to the larger of the two counts, so once one kind runs out the rest are of the other
    // kind; ok ends the loop at the first failed write.
    for (int i = 0; ok && (i < shape.textEntries || i < shape.binaryEntries); ++i) {
        if (ok && i < shape.textEntries)
            ok = addEntry(zip, "text/entry" + QByteArray::number(i) + ".json", textContents(random, textSize(random)),
                          true);
        if (ok && i < shape.binaryEntries)
            ok = addEntry(zip, "images/image" + QByteArray::number(i) + ".bin",
                          binaryContents(random, binarySize(random)), false);
    }
    return ok;
}

std::uint32_t read16(const QByteArray& bytes, std::uint64_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    // Little-endian, as ZIP stores its fields.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

std::uint32_t read32(const QByteArray& bytes, std::uint64_t at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;

// The entry described by the central header at `at`, or false when the headers are not sound.
bool readCentralHeader(const QByteArray& archive, std::uint64_t& at, ArchiveEntry& entry)
{
    const std::uint64_t size = std::uint64_t(archive.size());
    // A central header has 46 fixed bytes before its name. Offsets 10, 20, 24, 28 and 42 hold the
    // method, the compressed size, the uncompressed size, the name length and the local header's
    // offset.
    if (at + 46 > size || read32(archive, at) != kCentralHeader)
        return false;
    entry.method = int(read16(archive, at + 10));
    entry.compressedSize = read32(archive, at + 20);
    entry.uncompressedSize = read32(archive, at + 24);
    const std::uint64_t local = read32(archive, at + 42);
    entry.name = archive.mid(int(at + 46), int(read16(archive, at + 28)));
    // Skips the name, extra field and comment, whose lengths sit at 28, 30 and 32, so at points at
    // the next central header.
    at += 46 + read16(archive, at + 28) + read16(archive, at + 30) + read16(archive, at + 32);
    // A local header is 30 bytes. Its own name and extra lengths, at 26 and 28, may differ from
    // the central ones, so the data offset is taken from the local header.
    if (local + 30 > size || read32(archive, local) != kLocalHeader)
        return false;
    entry.dataOffset = local + 30 + read16(archive, local + 26) + read16(archive, local + 28);
    // The entry's data must lie wholly inside the archive.
    return entry.dataOffset + entry.compressedSize <= size;
}

} // namespace

bool writeBenchPackage(const QString& path, const PackageShape& shape)
{
    // APPEND_STATUS_CREATE creates the file anew.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const bool ok = addEntries(zip, shape);
    // The archive is closed even when adding failed; the result is false if either step failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::vector<ArchiveEntry> indexArchive(const QByteArray& archive)
{
    // Expects the 22-byte end record at the very end, i.e. an archive without a comment; anything
    // else gives an empty index.
    const std::uint64_t end = archive.size() >= 22 ? std::uint64_t(archive.size()) - 22 : 0;
    if (archive.size() < 22 || read32(archive, end) != kEndRecord)
        return {};
    // The record's total entry count is at offset 10 and the central directory's offset at 16.
    const std::uint32_t count = read16(archive, end + 10);
    std::uint64_t at = read32(archive, end + 16);
    std::vector<ArchiveEntry> entries(count);
    for (ArchiveEntry& entry : entries) {
        // One unsound header discards the whole index.
        if (!readCentralHeader(archive, at, entry))
            return {};
    }
    return entries;
}

struct ReferenceInflater::Stream {
    z_stream zlib = {};
};

ReferenceInflater::ReferenceInflater(std::vector<ArchiveEntry> entries)
    : m_entries(std::move(entries)), m_stream(std::make_unique<Stream>())
{
    for (const ArchiveEntry& entry : m_entries)
        m_buffers.emplace_back(entry.method == 0 ? nullptr : new char[entry.uncompressedSize]);
    m_bytes.resize(m_entries.size());
    inflateInit2(&m_stream->zlib, -MAX_WBITS); // raw deflate, as ZIP stores it
}

ReferenceInflater::~ReferenceInflater()
{
    inflateEnd(&m_stream->zlib);
}

bool ReferenceInflater::inflateAll(const QByteArray& archive)
{
    // Stops at the first entry that fails.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!inflateEntry(archive, i))
            return false;
    }
    return true;
}

bool ReferenceInflater::inflateEntry(const QByteArray& archive, std::size_t index)
{
    const ArchiveEntry& entry = m_entries[index];
    const char* data = archive.constData() + entry.dataOffset;
    if (entry.method == 0) {
        // Stored bytes point into archive, so archive must outlive their use; the entry counts
        // only when its two sizes are equal.
        m_bytes[index] = data;
        return entry.compressedSize == entry.uncompressedSize;
    }
    char* out = m_buffers[index].get();
    m_bytes[index] = out;
    z_stream& zlib = m_stream->zlib;
    // One z_stream serves every entry; inflateReset clears the state left by the previous entry
    // without allocating again.
    inflateReset(&zlib);
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zlib.avail_in = entry.compressedSize;
    zlib.next_out = reinterpret_cast<Bytef*>(out);
    zlib.avail_out = entry.uncompressedSize;
    // Succeeds only when the stream ends with the output buffer exactly full. Too little data
    // leaves avail_out above 0, and too much makes Z_FINISH stop without Z_STREAM_END.
    return inflate(&zlib, Z_FINISH) == Z_STREAM_END && zlib.avail_out == 0;
}

} // namespace VTLQBench
