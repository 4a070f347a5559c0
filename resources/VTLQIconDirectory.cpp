#include "VTLQIconDirectory_p.h"

#include <QtEndian>

#include <climits>

#include <cstdlib>

namespace VTLQtLib {

namespace {

constexpr int kDirectoryHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

quint32 little32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint32 big32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

bool isIconDirectory(const QByteArray& bytes)
{
    if (bytes.size() < kDirectoryHeaderBytes)
        return false;
    const quint16 reserved = qFromLittleEndian<quint16>(bytes.constData());
    const quint16 type = qFromLittleEndian<quint16>(bytes.constData() + 2);
    return reserved == 0 && (type == 1 || type == 2);
}

// The size the image at `offset` claims: a PNG's IHDR width and height, or a bitmap info
// header's width and half its height (the other half is the mask). Invalid when the bytes
// hold neither header.
QSize claimedSizeAt(const QByteArray& bytes, qint64 offset)
{
    if (offset < 0 || offset + 24 > bytes.size())
        return QSize();
    const int at = int(offset);
    if (bytes.mid(at, 8) == QByteArray(kPngSignature, 8))
        return QSize(int(qMin<quint32>(big32(bytes, at + 16), INT_MAX)),
                     int(qMin<quint32>(big32(bytes, at + 20), INT_MAX)));
    const qint32 width = qint32(little32(bytes, at + 4));
    const qint32 height = qint32(little32(bytes, at + 8));
    return QSize(std::abs(width == INT_MIN ? INT_MAX : width), std::abs(height == INT_MIN ? INT_MAX : height) / 2);
}

} // namespace

QVector<QSize> embeddedIconSizes(const QByteArray& bytes)
{
    QVector<QSize> sizes;
    if (!isIconDirectory(bytes))
        return sizes;
    const int count = qFromLittleEndian<quint16>(bytes.constData() + 4);
    for (int i = 0; i < count; ++i) {
        const int entry = kDirectoryHeaderBytes + i * kEntryBytes;
        if (entry + kEntryBytes > bytes.size())
            break;
        const QSize claimed = claimedSizeAt(bytes, little32(bytes, entry + 12));
        if (claimed.isValid())
            sizes << claimed;
    }
    return sizes;
}

} // namespace VTLQtLib
