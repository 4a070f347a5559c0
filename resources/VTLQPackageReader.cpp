#include "VTLQPackageReader.h"

#include <QFile>

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace VTLQtLib {

// The archive bytes and the read position that minizip's I/O functions work on.
struct VTLQPackageMemory {
    QByteArray bytes;
    std::uint64_t position = 0;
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

// Inflates raw deflate data into buffer; answers the bytes produced, also when the data
// ends early or is damaged. Entries and archives are far below 4 GiB, so one call does it.
std::uint64_t inflateRaw(const char* data, std::uint64_t available, char* buffer, std::uint64_t size)
{
    z_stream stream = {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return 0;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = uInt(available);
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = uInt(size);
    inflate(&stream, Z_FINISH);
    const std::uint64_t produced = stream.total_out;
    inflateEnd(&stream);
    return produced;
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
    m_claimedEntries = unzGetGlobalInfo64(m_zip, &info) == UNZ_OK ? info.number_entry : 0;
    return true;
}

void VTLQPackageReader::close()
{
    if (m_zip)
        unzClose(m_zip);
    m_zip = nullptr;
    m_claimedEntries = 0;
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
    return true;
}

std::uint64_t VTLQPackageReader::extractCurrent(char* buffer, std::uint64_t size)
{
    Entry entry;
    if (!currentEntry(entry))
        return 0;
    // Open the entry raw only to learn where its data starts: the archive is in memory, so
    // the data is copied or inflated straight from there.
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(m_zip, &method, &level, 1) != UNZ_OK)
        return 0;
    const std::uint64_t start = unzGetCurrentFileZStreamPos64(m_zip);
    unzCloseCurrentFile(m_zip);
    const std::uint64_t archive = archiveSize();
    if (start > archive)
        return 0;
    const char* data = m_stream->bytes.constData() + start;
    const std::uint64_t available = std::min(entry.compressedSize, archive - start);
    switch (method) {
    case 0:
        return copyStored(data, available, buffer, size);
    case Z_DEFLATED:
        return inflateRaw(data, available, buffer, size);
    default:
        return 0;
    }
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
