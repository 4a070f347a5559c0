#include "VTLQPackageReader.h"

#include <QFile>
#include <QFileInfo>

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace VTLQtLib {

// The archive bytes and the read position that minizip's I/O functions work on, and one
// inflate stream reset for every entry.
struct VTLQPackageMemory {
    QByteArray bytes;
    std::uint64_t position = 0;
    z_stream inflater = {};
    bool inflaterReady = false;

    ~VTLQPackageMemory()
    {
        if (inflaterReady)
            inflateEnd(&inflater);
    }
};

namespace {

using MemoryStream = VTLQPackageMemory;

constexpr int kNameBufferSize = 1024;
// Archives larger than this are refused before they are read into memory.
constexpr qint64 kMaxArchiveBytes = qint64(1) << 30;

voidpf openMemory(voidpf opaque, const void*, int)
{
    return opaque;
}

uLong readMemory(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* memory = static_cast<MemoryStream*>(stream);
    const std::uint64_t length = std::uint64_t(memory->bytes.size());
    const std::uint64_t available = memory->position < length ? length - memory->position : 0;
    const std::uint64_t count = std::min<std::uint64_t>(available, size);
    std::memcpy(buffer, memory->bytes.constData() + memory->position, count);
    memory->position += count;
    return uLong(count);
}

uLong writeMemory(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T tellMemory(voidpf, voidpf stream)
{
    return static_cast<MemoryStream*>(stream)->position;
}

long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* memory = static_cast<MemoryStream*>(stream);
    const std::uint64_t length = std::uint64_t(memory->bytes.size());
    std::uint64_t base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = memory->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = length; break;
    default: return -1;
    }
    if (offset > length - std::min(base, length))
        return -1;
    memory->position = base + offset;
    return 0;
}

int closeMemory(voidpf, voidpf)
{
    return 0;
}

int errorMemory(voidpf, voidpf)
{
    return 0;
}

// Where the name's first parent-directory step ends, in `cut`; false when it has none.
bool findParentStep(const std::string& name, std::size_t& cut)
{
    // A parent step at the very start has no separator before it ("../x" and "..\\x").
    if (name.size() >= 3 && name[0] == '.' && name[1] == '.' && (name[2] == '/' || name[2] == '\\')) {
        cut = 3;
        return true;
    }
    static const char* const parentSteps[] = {"\\..\\", "\\../", "/../", "/..\\"};
    std::size_t first = std::string::npos;
    for (const char* step : parentSteps) {
        const std::size_t at = name.find(step);
        if (at != std::string::npos && at < first)
            first = at;
    }
    if (first == std::string::npos)
        return false;
    cut = first + 4;
    return true;
}

std::uint64_t copyStored(const char* data, std::uint64_t available, char* buffer, std::uint64_t size)
{
    const std::uint64_t count = std::min(available, size);
    std::memcpy(buffer, data, count);
    return count;
}

std::uint32_t read16(const QByteArray& bytes, std::uint64_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

std::uint32_t read32(const QByteArray& bytes, std::uint64_t at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint64_t kEndRecordSize = 22, kCentralHeaderSize = 46, kLocalHeaderSize = 30;
constexpr std::uint32_t kSizeFromDataDescriptor = 8; // general purpose flag bit 3

// The bytes before the archive proper as the end record tells them, or -1 when the record is
// not right at the end (before the comment) or the archive needs 64-bit extensions.
std::int64_t bytesBeforeArchive(const QByteArray& bytes, std::uint64_t commentSize)
{
    const std::uint64_t size = std::uint64_t(bytes.size());
    if (size < kEndRecordSize + commentSize)
        return -1;
    const std::uint64_t end = size - kEndRecordSize - commentSize;
    if (read32(bytes, end) != kEndRecord || read32(bytes, end + 16) == 0xffffffffu)
        return -1;
    const std::uint64_t directoryEnd = std::uint64_t(read32(bytes, end + 16)) + read32(bytes, end + 12);
    return directoryEnd <= end ? std::int64_t(end - directoryEnd) : -1;
}

// Whether a local header agrees with the central directory as minizip requires before it
// opens an entry.
bool localHeaderAgrees(const QByteArray& bytes, std::uint64_t local, const VTLQPackageReader::Entry& entry,
                       std::uint32_t nameLength)
{
    if (local + kLocalHeaderSize > std::uint64_t(bytes.size()) || read32(bytes, local) != kLocalHeader)
        return false;
    if (int(read16(bytes, local + 8)) != entry.method || read16(bytes, local + 26) != nameLength)
        return false;
    if (read16(bytes, local + 6) & kSizeFromDataDescriptor)
        return true;
    return read32(bytes, local + 14) == entry.crc && read32(bytes, local + 18) == entry.compressedSize &&
           read32(bytes, local + 22) == entry.uncompressedSize;
}

} // namespace

VTLQPackageReader::VTLQPackageReader() = default;

VTLQPackageReader::~VTLQPackageReader()
{
    close();
}

bool VTLQPackageReader::open(const QString& fileName, QString* error)
{
    close();
    QFile file(QFile::decodeName(fileName.toLatin1()));
    // Opening a pipe blocks until a writer comes, and a device reads without end.
    if (file.exists() && !QFileInfo(file).isFile()) {
        if (error)
            *error = QStringLiteral("not a regular file (a folder, pipe or device): nothing is read");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open the file: %1").arg(file.errorString());
        return false;
    }
    if (file.size() > kMaxArchiveBytes) {
        if (error)
            *error = QStringLiteral("the file is larger than %1 bytes").arg(kMaxArchiveBytes);
        return false;
    }
    return openData(file.readAll(), error);
}

bool VTLQPackageReader::openData(const QByteArray& archive, QString* error)
{
    close();
    m_stream = std::make_unique<VTLQPackageMemory>();
    m_stream->bytes = archive;

    zlib_filefunc64_def functions;
    functions.zopen64_file = openMemory;
    functions.zread_file = readMemory;
    functions.zwrite_file = writeMemory;
    functions.ztell64_file = tellMemory;
    functions.zseek64_file = seekMemory;
    functions.zclose_file = closeMemory;
    functions.zerror_file = errorMemory;
    functions.opaque = m_stream.get();

    m_zip = unzOpen2_64("package", &functions);
    if (!m_zip) {
        if (error)
            *error = QStringLiteral("not a ZIP archive");
        m_stream.reset();
        return false;
    }
    unz_global_info64 info;
    const bool known = unzGetGlobalInfo64(m_zip, &info) == UNZ_OK;
    m_claimedEntries = known ? info.number_entry : 0;
    m_bytesBefore = known ? bytesBeforeArchive(m_stream->bytes, info.size_comment) : -1;
    return true;
}

void VTLQPackageReader::close()
{
    if (m_zip)
        unzClose(m_zip);
    m_zip = nullptr;
    m_claimedEntries = 0;
    m_bytesBefore = -1;
    m_stream.reset();
}

std::uint64_t VTLQPackageReader::archiveSize() const
{
    return m_stream ? std::uint64_t(m_stream->bytes.size()) : 0;
}

bool VTLQPackageReader::firstEntry()
{
    return m_zip && unzGoToFirstFile(m_zip) == UNZ_OK;
}

bool VTLQPackageReader::nextEntry()
{
    return m_zip && unzGoToNextFile(m_zip) == UNZ_OK;
}

bool VTLQPackageReader::currentEntry(Entry& entry) const
{
    if (!m_zip)
        return false;
    char name[kNameBufferSize];
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(m_zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // minizip leaves a name of 1024 bytes or more unterminated.
    const std::size_t nameLength = std::min<std::size_t>(info.size_filename, kNameBufferSize - 1);
    entry.storedName.assign(name, nameLength);
    entry.uncompressedSize = info.uncompressed_size;
    entry.compressedSize = info.compressed_size;
    entry.method = int(info.compression_method);
    entry.crc = std::uint32_t(info.crc);
    return true;
}

QByteArray VTLQPackageReader::archiveBytes() const
{
    return m_stream ? m_stream->bytes : QByteArray();
}

// The entry's headers read straight from the archive bytes: minizip would allocate and free
// buffers to open every entry only to tell where its data starts.
bool VTLQPackageReader::locateByHeaders(const Entry& entry, std::uint64_t& start) const
{
    const QByteArray& bytes = m_stream->bytes;
    const std::uint64_t size = std::uint64_t(bytes.size());
    const std::uint64_t central = std::uint64_t(m_bytesBefore) + unzGetOffset64(m_zip);
    if (central + kCentralHeaderSize > size || read32(bytes, central) != kCentralHeader)
        return false;
    const std::uint32_t localOffset = read32(bytes, central + 42);
    if (localOffset == 0xffffffffu)
        return false;
    const std::uint64_t local = std::uint64_t(m_bytesBefore) + localOffset;
    const std::uint32_t nameLength = read16(bytes, central + 28);
    if (!localHeaderAgrees(bytes, local, entry, nameLength))
        return false;
    start = local + kLocalHeaderSize + nameLength + read16(bytes, local + 28);
    return true;
}

// Opens the entry raw only to learn where its data starts.
bool VTLQPackageReader::locateByMinizip(std::uint64_t& start)
{
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(m_zip, &method, &level, 1) != UNZ_OK)
        return false;
    start = unzGetCurrentFileZStreamPos64(m_zip);
    unzCloseCurrentFile(m_zip);
    return true;
}

bool VTLQPackageReader::locateCurrent(const Entry& entry, const char*& data, std::uint64_t& available)
{
    if (!m_zip)
        return false;
    std::uint64_t start = 0;
    if (!(m_bytesBefore >= 0 && locateByHeaders(entry, start)) && !locateByMinizip(start))
        return false;
    const std::uint64_t archive = archiveSize();
    if (start > archive)
        return false;
    data = m_stream->bytes.constData() + start;
    available = std::min(entry.compressedSize, archive - start);
    return true;
}

// The archive is in memory, so the data is copied or inflated straight from there.
std::uint64_t VTLQPackageReader::extractCurrent(const Entry& entry, char* buffer, std::uint64_t size)
{
    const char* data = nullptr;
    std::uint64_t available = 0;
    if (!locateCurrent(entry, data, available))
        return 0;
    switch (entry.method) {
    case 0: return copyStored(data, available, buffer, size);
    case Z_DEFLATED: return inflateRaw(data, available, buffer, size);
    default: return 0;
    }
}

// Inflates raw deflate data into buffer; answers the bytes produced, also when the data
// ends early or is damaged. Entries and archives are far below 4 GiB, so one call does it.
std::uint64_t VTLQPackageReader::inflateRaw(const char* data, std::uint64_t available, char* buffer, std::uint64_t size)
{
    z_stream& stream = m_stream->inflater;
    if (!m_stream->inflaterReady)
        m_stream->inflaterReady = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
    else
        inflateReset(&stream);
    if (!m_stream->inflaterReady)
        return 0;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = uInt(available);
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = uInt(size);
    inflate(&stream, Z_FINISH);
    return stream.total_out;
}

std::string VTLQPackageReader::cleanedName(const std::string& storedName)
{
    std::string name = storedName.substr(0, kNameBufferSize - 1);
    for (bool changed = true; changed;) {
        changed = false;
        if (name.size() >= 2 && name[1] == ':') {
            name.erase(0, 2);
            changed = true;
        }
        if (!name.empty() && (name[0] == '/' || name[0] == '\\')) {
            name.erase(0, 1);
            changed = true;
        }
        std::size_t cut = 0;
        if (findParentStep(name, cut)) {
            name.erase(0, cut);
            changed = true;
        }
    }
    return name;
}

} // namespace VTLQtLib
