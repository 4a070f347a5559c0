#include "VTLQImageLookup.h"

#include "VTLQResourceManager.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace VTLQtTools {

namespace {

const char* const kImageSuffixes[] = {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".svg", ".ico", ".xpm"};

bool inPackage(const QString& name, QByteArray* bytes = nullptr)
{
    const char* data = nullptr;
    int length = 0;
    if (!VTLQtLib::VTLQResourceManager::instance().fileData(name, data, length))
        return false;
    if (bytes)
        *bytes = QByteArray::fromRawData(data, length);
    return true;
}

} // namespace

QString ImageLookup::looseFile(const QString& name)
{
    for (const QString& path : {name, QStringLiteral("images/") + name}) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// A file in the same folder whose name differs from `path`'s only in letter case.
QString ImageLookup::caseTwin(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return QDir::cleanPath(folder.path() + QLatin1Char('/') + entry);
    }
    return QString();
}

QString ImageLookup::problem(const QString& name)
{
    if (inPackage(name) || !looseFile(name).isEmpty())
        return QString();
    for (const QString& path : {name, QStringLiteral("images/") + name}) {
        const QString twin = caseTwin(path);
        if (!twin.isEmpty())
            return QStringLiteral("image \"%1\" resolves to nothing: the loose file is \"%2\" (letter case differs; "
                                  "loose files are found with their exact case)")
                .arg(name, twin);
    }
    return QStringLiteral("image \"%1\" resolves to nothing: not in the package, no loose file \"%1\" or \"images/%1\"")
        .arg(name);
}

QSize ImageLookup::size(const QString& name)
{
    QByteArray bytes;
    if (inPackage(name, &bytes)) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).size();
    }
    const QString path = looseFile(name);
    return path.isEmpty() ? QSize() : QImageReader(path).size();
}

bool ImageLookup::looksLikeImagePath(const QString& text)
{
    for (const char* suffix : kImageSuffixes) {
        if (text.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace VTLQtTools
