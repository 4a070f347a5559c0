#include "VTLQTestSupport.h"

#include "VTLQJson.h"
#include "VTLQResourceManager.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <minizip/zip.h>

namespace VTLQTest {

bool writeZip(const QString& path, const QVector<ZipEntry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info = {};
        const int method = entry.deflate ? Z_DEFLATED : 0;
        ok = ok && zipOpenNewFileInZip64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray zipBytes(const QVector<ZipEntry>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.zip"));
    if (!writeZip(path, entries))
        return QByteArray();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QImage grab(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(0);
    widget->render(&image);
    return image;
}

void addStyles(const char* styleArrayJson)
{
    Json::Value styles;
    if (VTLQtLib::parseJson(styleArrayJson, styleArrayJson + qstrlen(styleArrayJson), styles))
        VTLQtLib::VTLQResourceManager::instance().loadStyles(styles);
}

QByteArray pngBytes(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace VTLQTest
