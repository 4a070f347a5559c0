#include "VTLQImageLookup.h"

#include "VTLQNearNames.h"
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

// The library tells a decoding failure once per source, in the words the program prints.
QString ImageLookup::decodeProblem(const QString& name)
{
    QString told;
    VTLQtLib::VTLQResourceManager& resources = VTLQtLib::VTLQResourceManager::instance();
    resources.setDecodeFailureHandler([&told, &name](const QString& source, const QString& message) {
        if (told.isEmpty()) // a package entry is told before a loose file of the same name
            told =
                QStringLiteral("image \"%1\" cannot be used: unusable skin image, %2: %3").arg(name, source, message);
    });
    resources.image(name);
    resources.setDecodeFailureHandler(nullptr);
    return told;
}

QString ImageLookup::problem(const QString& name)
{
    if (inPackage(name) || !looseFile(name).isEmpty())
        return decodeProblem(name);
    for (const QString& path : {name, QStringLiteral("images/") + name}) {
        const QString twin = caseTwin(path);
        if (!twin.isEmpty())
            return QStringLiteral("image \"%1\" resolves to nothing: the loose file is \"%2\" (letter case differs; "
                                  "loose files are found with their exact case)")
                .arg(name, twin);
    }
    return QStringLiteral(
               "image \"%1\" resolves to nothing: not in the package, no loose file \"%1\" or \"images/%1\"%2")
        .arg(name, nearestImage(name));
}

// " (did you mean ...?)" for the image whose file name is nearest: a slip is judged by the
// file name alone, not by the folders the two share.
QString ImageLookup::nearestImage(const QString& name)
{
    const QStringList candidates = nearbyNames(name);
    QStringList fileNames;
    for (const QString& candidate : candidates)
        fileNames << QFileInfo(candidate).fileName();
    const int nearest = int(fileNames.indexOf(nearestName(QFileInfo(name).fileName(), fileNames)));
    return nearest < 0 || fileNames.at(nearest).isEmpty()
               ? QString()
               : QStringLiteral(" (did you mean \"%1\"?)").arg(candidates.at(nearest));
}

// The images a slip of the keyboard may have missed: package entries and the loose files of
// the folders looked in, named as `name` would name them.
QStringList ImageLookup::nearbyNames(const QString& name)
{
    QStringList names;
    for (const auto& file : VTLQtLib::VTLQResourceManager::instance().files())
        names << QString::fromStdString(file.second.storedName);
    const QString folder = QFileInfo(name).path();
    const QString prefix = folder == QLatin1String(".") ? QString() : folder + QLatin1Char('/');
    for (const QString& base : {QString(), QStringLiteral("images/")}) {
        for (const QString& entry : QDir(base + folder).entryList(QDir::Files))
            names << prefix + entry;
    }
    return names;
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
