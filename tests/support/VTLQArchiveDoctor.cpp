/*
 * Reads and rewrites the ZIP records of an archive held in memory by their fixed little-endian
 * field offsets, and builds image files whose headers claim sizes other than their pixels. The ZIP
 * helpers find the end record in the archive's last 22 bytes, walk the central directory from it
 * to one entry's central and local headers, and then patch size, offset, count or signature fields
 * in place. Every entry-level helper goes through zipHeaders, so each one fails with -1, 0 or
 * false when the walk does not reach the named entry. The image builders encode a real PNG or JPEG
 * and then patch its header, or write PNG chunks and an ICO directory by hand, recomputing the
 * CRC32 checksums PNG requires.
 */
#include "VTLQArchiveDoctor.h"

#include <QDataStream>

#include "VTLQTestSupport.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <zlib.h>

namespace VTLQTest {

namespace {

// Signatures of the local file header, central directory header and end of central directory
// record, as the ZIP format defines them.
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr quint32 kCentralSignature = 0x02014b50;
constexpr quint32 kEndSignature = 0x06054b50;
// Size of the end record when the archive has no comment.
constexpr int kEndRecordSize = 22;

// Reads width bytes as little-endian, taking the highest byte first and shifting; bytes 50 4b 03
// 04 give 0x04034b50.
quint32 get(const QByteArray& bytes, int at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Writes the low byte first, so put and get round-trip for the same width.
void put(QByteArray& bytes, int at, int width, quint32 value)
{
    for (int i = 0; i < width; ++i, value >>= 8)
        bytes[at + i] = char(value & 0xff);
}

// PNG stores integers big-endian, so the highest byte goes at the lowest offset.
void putBigEndian32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[at + i] = char(value & 0xff);
}

} // namespace

int zipEndRecord(const QByteArray& archive)
{
    const int at = archive.size() - kEndRecordSize;
    // Only the last 22 bytes are checked, so an archive ending in a comment is reported as having
    // no end record.
    return at >= 0 && get(archive, at, 4) == kEndSignature ? at : -1;
}

ZipHeaderOffsets zipHeaders(const QByteArray& archive, const QByteArray& name)
{
    const int end = zipEndRecord(archive);
    if (end < 0)
        return {};
    // Offset 10 holds the total entry count and offset 16 the start of the central directory.
    const int entries = int(get(archive, end + 10, 2));
    int central = int(get(archive, end + 16, 4));
    // Each central header has a 46-byte fixed part; the walk stops before one that would run past
    // the archive's end.
    for (int i = 0; i < entries && central + 46 <= archive.size(); ++i) {
        if (get(archive, central, 4) != kCentralSignature)
            return {};
        const int nameLength = int(get(archive, central + 28, 2));
        const int extraLength = int(get(archive, central + 30, 2));
        const int commentLength = int(get(archive, central + 32, 2));
        // The name follows the fixed part; its, the extra field's and the comment's lengths sit at
        // offsets 28, 30 and 32.
        if (archive.mid(central + 46, nameLength) == name) {
            // Offset 42 holds where this entry's local header starts; that header must carry its
            // own signature.
            const int local = int(get(archive, central + 42, 4));
            if (get(archive, local, 4) != kLocalSignature)
                return {};
            return {local, central};
        }
        // Steps over the fixed part and all three variable fields to the next header.
        central += 46 + nameLength + extraLength + commentLength;
    }
    return {};
}

int zipDataOffset(const QByteArray& archive, const QByteArray& name)
{
    const ZipHeaderOffsets at = zipHeaders(archive, name);
    if (at.local < 0)
        return -1;
    // The local header's fixed part is 30 bytes, followed by name and extra field whose lengths it
    // holds at 26 and 28; the local lengths are read because they may differ from the central
    // ones.
    return at.local + 30 + int(get(archive, at.local + 26, 2)) + int(get(archive, at.local + 28, 2));
}

quint32 zipCompressedSize(const QByteArray& archive, const QByteArray& name)
{
    const ZipHeaderOffsets at = zipHeaders(archive, name);
    // A missing entry and an entry whose stored size is 0 both return 0.
    return at.central < 0 ? 0 : get(archive, at.central + 20, 4);
}

bool zipClaimSizes(QByteArray& archive, const QByteArray& name, quint32 compressedSize, quint32 uncompressedSize)
{
    const ZipHeaderOffsets at = zipHeaders(archive, name);
    if (at.central < 0)
        return false;
    // The central header keeps the sizes at 20 and 24 and the local header at 18 and 22; both are
    // patched so a reader checking either sees the same claim.
    put(archive, at.central + 20, 4, compressedSize);
    put(archive, at.central + 24, 4, uncompressedSize);
    put(archive, at.local + 18, 4, compressedSize);
    put(archive, at.local + 22, 4, uncompressedSize);
    return true;
}

bool zipShareData(QByteArray& archive, const QByteArray& name, const QByteArray& other)
{
    const ZipHeaderOffsets at = zipHeaders(archive, name);
    const ZipHeaderOffsets shared = zipHeaders(archive, other);
    if (at.central < 0 || shared.local < 0)
        return false;
    // Only the central pointer changes; the entry's own local header and data stay in the file
    // with nothing pointing at them.
    put(archive, at.central + 42, 4, quint32(shared.local));
    return true;
}

bool zipClaimEntryCount(QByteArray& archive, quint16 count)
{
    const int end = zipEndRecord(archive);
    if (end < 0)
        return false;
    // Offset 8 holds the count on this disk and offset 10 the total, which zipHeaders reads.
    put(archive, end + 8, 2, count);
    put(archive, end + 10, 2, count);
    return true;
}

bool zipBreakCentralHeader(QByteArray& archive, const QByteArray& name)
{
    const ZipHeaderOffsets at = zipHeaders(archive, name);
    if (at.central < 0)
        return false;
    // zipHeaders returns no offsets as soon as its walk meets this header, so afterwards this
    // entry and every entry listed after it are not found.
    put(archive, at.central, 4, 0);
    return true;
}

QByteArray incompressibleBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A xorshift generator with a fixed seed yields the same bytes on every run; only the top byte
    // of each state is kept.
    quint32 state = 0x9e3779b9u;
    for (int i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

QByteArray pngClaiming(quint32 width, quint32 height)
{
    // Signature (8), then the IHDR chunk: length (4), type (4), width, height, ... and its CRC
    // over type and data at offset 29.
    QByteArray png = pngBytes(QSize(1, 1), Qt::red);
    putBigEndian32(png, 16, width);
    putBigEndian32(png, 20, height);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
    putBigEndian32(png, 29, quint32(crc));
    return png;
}

namespace {

void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    // The chunk's CRC covers its type and data but not its length field.
    QByteArray chunk(type, 4);
    chunk += data;
    QByteArray length(4, '\0');
    putBigEndian32(length, 0, quint32(data.size()));
    QByteArray crc(4, '\0');
    putBigEndian32(crc, 0, quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))));
    png += length + chunk + crc;
}

} // namespace

QByteArray transparentPng(quint32 width, quint32 height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    putBigEndian32(header, 0, width);
    putBigEndian32(header, 4, height);
    header[8] = 8; // bits per channel
    // Bytes 10 to 12 stay zero: deflate compression, no filtering method beyond the standard one,
    // no interlacing.
    header[9] = 6; // RGBA
    appendChunk(png, "IHDR", header);

    // Each row: filter byte 0, then 4 zero bytes per pixel.
    const QByteArray row(int(1 + 4 * width), '\0');
    QByteArray compressed;
    QByteArray out(1 << 16, Qt::Uninitialized);
    z_stream stream = {};
    deflateInit(&stream, Z_BEST_SPEED);
    // The loop runs height + 1 times; the last pass feeds no input and asks Z_FINISH to write the
    // stream's end.
    for (quint32 y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        stream.avail_in = last ? 0 : uInt(row.size());
        // A full 64 KiB output buffer means deflate may have more to emit, so it is drained until
        // space remains.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            // Only the bytes deflate wrote this pass are appended.
            compressed.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

QByteArray truncatedJpegClaiming(quint16 width, quint16 height)
{
    // Returns empty when no JPEG writer is available, as no frame header could be made.
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        return QByteArray();
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // Frame header: FF C0, length (2), precision (1), height (2), width (2), all big-endian.
    const int frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    const int scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
    if (frame < 0 || scan < 0)
        return QByteArray();
    // After the marker come length at +2, precision at +4, height at +5 and width at +7.
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xff);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xff);
    // The scan header's big-endian length counts its own two bytes, so the cut keeps the marker,
    // the whole header and 16 bytes of entropy-coded data.
    const int scanHeaderLength = int(get(jpeg, scan + 2, 1)) << 8 | int(quint8(jpeg[scan + 3]));
    return jpeg.left(scan + 2 + scanHeaderLength + 16);
}

QByteArray icoHolding(const QByteArray& image)
{
    QByteArray ico;
    QDataStream stream(&ico, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    // A 6-byte directory header and one 16-byte entry put the image at offset 22, the value
    // written below; width and height bytes of 0 mean 256 in ICO.
    stream << quint16(0) << quint16(1) << quint16(1);                            // reserved, icon, one entry
    stream << quint8(0) << quint8(0) << quint8(0) << quint8(0);                  // 256 x 256, no palette
    stream << quint16(1) << quint16(32) << quint32(image.size()) << quint32(22); // planes, bits, size, offset
    stream.writeRawData(image.constData(), image.size());
    return ico;
}

} // namespace VTLQTest
