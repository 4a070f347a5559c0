#pragma once

// Byte-level surgery on archives made by writeZip/zipBytes, and image files that lie about
// their size: the raw material of the bad-package cases.

#include <QByteArray>
#include <QtGlobal>

namespace VTLQTest {

// Offsets of one entry's local and central headers; -1 when the entry is not found.
struct ZipHeaderOffsets {
    int local = -1;
    int central = -1;
};

// Offset of the end-of-central-directory record (an archive without a comment); -1 if none.
int zipEndRecord(const QByteArray& archive);
ZipHeaderOffsets zipHeaders(const QByteArray& archive, const QByteArray& name);
// Offset of the first byte of the stored (compressed) data of `name`; -1 when not found.
int zipDataOffset(const QByteArray& archive, const QByteArray& name);
// The compressed size the central header of `name` gives; 0 when the entry is not found.
quint32 zipCompressedSize(const QByteArray& archive, const QByteArray& name);
// Makes both headers of `name` claim these sizes, as a forged archive would. False when the
// entry is not found.
bool zipClaimSizes(QByteArray& archive, const QByteArray& name, quint32 compressedSize, quint32 uncompressedSize);
// Makes the central header of `name` point at the local header of `other`, as the entries of
// a ZIP bomb share one compressed kernel. False when either entry is not found.
bool zipShareData(QByteArray& archive, const QByteArray& name, const QByteArray& other);
// Makes the end record claim `count` entries (on this disk and in all).
bool zipClaimEntryCount(QByteArray& archive, quint16 count);
// Overwrites the signature of the central header of `name` with zeros.
bool zipBreakCentralHeader(QByteArray& archive, const QByteArray& name);

// `size` bytes that deflate cannot shrink (a fixed pseudo-random sequence).
QByteArray incompressibleBytes(int size);
// A valid PNG whose header claims width x height (the header checksum is fixed up).
QByteArray pngClaiming(quint32 width, quint32 height);
// A fully transparent RGBA PNG of width x height that decodes for real (rows of zeros,
// deflated as they are written, so a large one is cheap to make).
QByteArray transparentPng(quint32 width, quint32 height);
// An ICO file whose one directory entry holds `image` (PNG bytes) and says it is 256x256.
QByteArray icoHolding(const QByteArray& image);
// The start of a JPEG whose frame header claims width x height; cut after its scan header.
// Empty when the JPEG plugin is missing.
QByteArray truncatedJpegClaiming(quint16 width, quint16 height);

} // namespace VTLQTest
