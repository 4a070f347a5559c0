#include "VTLQResourceManager.h"

#include "VTLQFolderPackage_p.h"
#include "VTLQIconDirectory_p.h"
#include "VTLQJson.h"
#include "VTLQNinePatchCache_p.h"
#include "VTLQPackageReader.h"
#include "VTLQPainting.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <string_view>

namespace VTLQtLib {

namespace {

constexpr std::int64_t kCostUnit = 1024; // the image cache counts KiB

int cacheCost(const QImage& image)
{
    return int((image.sizeInBytes() + kCostUnit - 1) / kCostUnit);
}

// Formats told by their first bytes. A reader left to detect the format asks every image
// plug-in in turn whether it reads the bytes before it tries Qt's own formats: each plug-in and
// the library behind it is loaded for a PNG that none of them reads.
struct Signature {
    std::string_view bytes;
    const char* format;
};
constexpr Signature kSignatures[] = {
    {std::string_view("\x89PNG\r\n\x1a\n", 8), "png"},
    {"\xff\xd8\xff", "jpeg"},
    {"GIF87a", "gif"},
    {"GIF89a", "gif"},
};

QByteArray formatBySignature(const QByteArray& bytes)
{
    const std::string_view head(bytes.constData(), std::size_t(bytes.size()));
    for (const Signature& signature : kSignatures) {
        if (head.substr(0, signature.bytes.size()) == signature.bytes)
            return signature.format;
    }
    return QByteArray();
}

// Deflate cannot expand data by more than about 1032:1.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::string lowerAscii(std::string name)
{
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return name;
}

// Why an entry's claimed size cannot be loaded, or an empty text when it can. Both headers
// of a forged entry may lie alike, so the compressed size is judged against the archive too.
QString sizeProblem(const VTLQPackageReader::Entry& entry, std::uint64_t archiveSize, std::int64_t loadedBytes)
{
    const std::uint64_t size = entry.uncompressedSize;
    if (size == 0)
        return QStringLiteral("empty (a directory or an empty file)");
    if (size > std::uint64_t(INT_MAX))
        return QStringLiteral("claims %1 bytes, more than a package entry may hold").arg(size);
    if (entry.compressedSize > archiveSize)
        return QStringLiteral("claims %1 compressed bytes, more than the whole archive holds (%2)")
            .arg(entry.compressedSize)
            .arg(archiveSize);
    if (entry.method == 0 && size > entry.compressedSize)
        return QStringLiteral("stored entry claims %1 bytes but holds %2").arg(size).arg(entry.compressedSize);
    if (entry.method != 0 && size > (entry.compressedSize + 1) * kMaxDeflateRatio)
        return QStringLiteral("claims %1 bytes, more than %2 compressed bytes can produce")
            .arg(size)
            .arg(entry.compressedSize);
    if (loadedBytes + std::int64_t(size) > VTLQResourceManager::kMaxPackageBytes)
        return QStringLiteral("would take the package past %1 loaded bytes").arg(VTLQResourceManager::kMaxPackageBytes);
    return QString();
}

// The parser's report on one line: "* Line 3, Column 5\n  Missing ','..." reads
// "line 3, column 5: Missing ','...", several errors separated by "; ".
QString parserMessage(const std::string& report)
{
    QStringList errors;
    for (QString line : QString::fromStdString(report).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("* Line "))) {
            const QString position = line.mid(7).replace(QLatin1String("Column"), QLatin1String("column"));
            errors << QStringLiteral("line ") + position;
        } else if (!line.isEmpty()) {
            if (errors.isEmpty())
                errors << line;
            else
                errors.last() += QStringLiteral(": ") + line;
        }
    }
    return errors.join(QLatin1String("; "));
}

// Where the compressed data of the entries read so far lies in the archive. Entries of a sound
// archive never share bytes; a ZIP bomb makes thousands of entries inflate the same data.
class DataRanges {
public:
    // The stored name of a read entry whose data overlaps [start, end), or null when none does;
    // the range is remembered when none does.
    const std::string* overlapOrAdd(std::uint64_t start, std::uint64_t end, const std::string& name)
    {
        if (start == end)
            return nullptr;
        const auto next = m_ranges.lower_bound(start);
        if (next != m_ranges.end() && next->first < end)
            return &next->second.second;
        if (next != m_ranges.begin() && std::prev(next)->second.first > start)
            return &std::prev(next)->second.second;
        m_ranges.emplace(start, std::make_pair(end, name));
        return nullptr;
    }

private:
    std::map<std::uint64_t, std::pair<std::uint64_t, std::string>> m_ranges; // start: end, name
};

QString twinReason(const std::string& key)
{
    return QStringLiteral("lost to an earlier entry with the same key \"%1\" (names are compared without letter "
                          "case; the first entry wins)")
        .arg(QString::fromStdString(key));
}

void drawDefaultImage(QImage& image, bool round, bool marked)
{
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xffcccccc), 1));
    if (round) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(QRect(1, 1, 14, 14));
        if (marked) {
            painter.setBrush(QColor(0xffcccccc));
            painter.drawEllipse(QPointF(8, 8), 4, 4);
        }
    } else {
        painter.drawRect(QRect(1, 1, 14, 14));
        if (marked) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            const QPoint tick[] = {QPoint(4, 9), QPoint(8, 13), QPoint(14, 3)};
            painter.drawPolyline(tick, 3);
        }
    }
}

} // namespace

VTLQResourceManager::VTLQResourceManager() : m_images(int(kMaxCachedImageBytes / kCostUnit)) {}

VTLQResourceManager::~VTLQResourceManager() = default;

VTLQResourceManager& VTLQResourceManager::instance()
{
    static VTLQResourceManager manager;
    return manager;
}

bool VTLQResourceManager::loadPackage(const QString& fileName)
{
    m_packageName = fileName;
    VTLQPackageReader reader;
    QString error;
    const bool opened = reader.open(fileName, &error);
    return readPackage(reader, opened, error);
}

bool VTLQResourceManager::loadPackageData(const QByteArray& archive, const QString& name)
{
    m_packageName = name;
    VTLQPackageReader reader;
    QString error;
    const bool opened = reader.openData(archive, &error);
    return readPackage(reader, opened, error);
}

bool VTLQResourceManager::loadFolder(const QString& folder, const QString& name)
{
    QVector<VTLQFolderFileSkipped> skipped;
    const QByteArray archive = packFolder(folder, kMaxFileBytes, kMaxPackageBytes, &skipped);
    const bool loaded = loadPackageData(archive, name.isEmpty() ? folder : name);
    for (const VTLQFolderFileSkipped& file : skipped)
        m_report.skippedEntries.push_back({file.name, file.reason});
    return loaded;
}

void VTLQResourceManager::unloadPackages()
{
    m_files.clear();
    m_packages.clear();
    m_packageName.clear();
    m_images.clear();
    m_withoutVariant.clear();
    // Its pictures were composed from the images just forgotten.
    VTLQNinePatchCache::instance().clear();
    m_toldFailures.clear();
    m_styleSheet.clear();
    m_loadedBytes = 0;
    m_report = VTLQPackageReport();
    createDefaultImages();
}

bool VTLQResourceManager::readPackage(VTLQPackageReader& reader, bool opened, const QString& error)
{
    m_report = VTLQPackageReport();
    if (!opened) {
        m_report.failure = error;
        return false;
    }
    readEntries(reader);
    reader.close();
    readStyleSheet();
    return m_report.failure.isEmpty();
}

void VTLQResourceManager::readEntries(VTLQPackageReader& reader)
{
    bool readInPlace = false;
    DataRanges ranges;
    const QByteArray archive = reader.archiveBytes();
    VTLQPackageReader::Entry entry;
    // An end record may claim more entries than exist: stop at the first that cannot be read.
    bool more = reader.firstEntry();
    for (std::uint64_t index = 0; more && index < reader.claimedEntryCount(); ++index, more = reader.nextEntry()) {
        if (!reader.currentEntry(entry))
            break;
        const QString problem = sizeProblem(entry, reader.archiveSize(), m_loadedBytes);
        if (!problem.isEmpty()) {
            m_report.skippedEntries.push_back({QString::fromStdString(entry.storedName), problem});
            continue;
        }
        std::string key = lowerAscii(VTLQPackageReader::cleanedName(entry.storedName));
        if (m_files.count(key)) {
            m_report.skippedEntries.push_back({QString::fromStdString(entry.storedName), twinReason(key)});
            continue;
        }
        const char* data = nullptr;
        std::uint64_t available = 0;
        if (reader.locateCurrent(entry, data, available)) {
            const auto start = std::uint64_t(data - archive.constData());
            if (const std::string* overlapped = ranges.overlapOrAdd(start, start + available, entry.storedName)) {
                m_report.skippedEntries.push_back({QString::fromStdString(entry.storedName),
                                                   QStringLiteral("its data overlaps that of entry \"%1\" (a ZIP "
                                                                  "bomb's trick): not read")
                                                       .arg(QString::fromStdString(*overlapped))});
                continue;
            }
        }
        PackageFile file;
        file.storedName = entry.storedName;
        file.storedCrc = entry.crc;
        if (!readEntry(reader, entry, file))
            continue;
        readInPlace = readInPlace || !file.owned;
        m_loadedBytes += file.length;
        m_files.emplace(std::move(key), std::move(file));
    }
    if (readInPlace)
        m_packages.push_back(reader.archiveBytes());
}

// A sound stored entry is read where it lies; any other gets a buffer of its own, and a
// damaged one keeps what could be extracted, the rest zero.
bool VTLQResourceManager::readEntry(VTLQPackageReader& reader, const VTLQPackageReader::Entry& entry, PackageFile& file)
{
    file.length = int(entry.uncompressedSize);
    const std::uint64_t length = entry.uncompressedSize;
    std::uint64_t available = 0;
    if (entry.method == 0 && reader.locateCurrent(entry, file.bytes, available) && available >= length)
        return true;
    file.owned.reset(new (std::nothrow) char[std::size_t(length)]);
    file.bytes = file.owned.get();
    if (!file.owned) {
        m_report.skippedEntries.push_back(
            {QString::fromStdString(entry.storedName), QStringLiteral("cannot allocate %1 bytes").arg(length)});
        return false;
    }
    const std::uint64_t extracted = reader.extractCurrent(entry, file.owned.get(), length);
    std::memset(file.owned.get() + extracted, 0, std::size_t(length - extracted));
    file.damaged = extracted < length;
    if (file.damaged)
        m_report.damagedEntries.push_back(
            {QString::fromStdString(entry.storedName),
             QStringLiteral("damaged: only %1 of %2 bytes could be extracted; the rest reads as zero")
                 .arg(extracted)
                 .arg(length)});
    return true;
}

void VTLQResourceManager::readStyleSheet()
{
    const char* bytes = nullptr;
    int length = 0;
    if (!fileData(QStringLiteral("style.json"), bytes, length)) {
        m_report.failure = QStringLiteral("the package holds no style.json");
        return;
    }
    if (length < 1) {
        m_report.failure = QStringLiteral("style.json is empty");
        return;
    }
    Json::Value root;
    std::string error;
    if (!parseJson(bytes, bytes + length, root, &error)) {
        m_report.failure = QStringLiteral("style.json is not valid JSON: %1").arg(parserMessage(error));
        return;
    }
    const Json::Value* styles = jsonMember(root, "style");
    if (!styles) {
        m_report.failure = QStringLiteral("style.json has no \"style\" member at its root");
        return;
    }
    loadStyles(*styles);
}

void VTLQResourceManager::loadStyles(const Json::Value& styles)
{
    m_styleSheet.load(styles, m_report.ignoredStyles);
}

bool VTLQResourceManager::fileData(const QString& name, const char*& bytes, int& length) const
{
    QString key = name.toLower();
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const auto found = m_files.find(key.toLatin1().toStdString());
    if (found == m_files.end())
        return false;
    bytes = found->second.bytes;
    length = found->second.length;
    return true;
}

bool VTLQResourceManager::decode(const QByteArray& bytes, QImage& out, QString* error) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = formatBySignature(bytes);
    QImageReader reader(&buffer, format);
    // Asked to detect, a reader asks every plug-in even when it was given the format.
    reader.setAutoDetectImageFormat(format.isEmpty());
    // An icon file's reader gives its directory's sizes; the images inside claim their own.
    QVector<QSize> claimedSizes = embeddedIconSizes(bytes);
    claimedSizes << reader.size();
    for (const QSize& claimed : claimedSizes) {
        // Pixels, not bytes: two sides up to INT_MAX multiply within qint64, four times that not.
        if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > kMaxImageBytes / 4) {
            *error =
                QStringLiteral("%1x%2 pixels, more than an image may take").arg(claimed.width()).arg(claimed.height());
            return false;
        }
    }
    if (!reader.read(&out)) {
        *error = reader.errorString();
        return false;
    }
    // A reader may decode more than it claimed: what was decoded is held to the limit too.
    if (out.sizeInBytes() > kMaxImageBytes) {
        *error =
            QStringLiteral("decoded to %1x%2 pixels, more than an image may take").arg(out.width()).arg(out.height());
        out = QImage();
        return false;
    }
    return true;
}

bool VTLQResourceManager::decodeReporting(const QByteArray& bytes, const QString& source, QImage& decoded)
{
    QString error;
    if (decode(bytes, decoded, &error))
        return true;
    tellDecodeFailure(source, error);
    return false;
}

void VTLQResourceManager::tellDecodeFailure(const QString& source, const QString& error)
{
    // Undecodable images are not cached (a file may be mended), so the failure is told once here.
    if (m_decodeFailure && !m_toldFailures.contains(source)) {
        m_toldFailures.insert(source);
        m_decodeFailure(source, error);
    }
}

bool VTLQResourceManager::load(const QString& name, QImage& decoded)
{
    const char* bytes = nullptr;
    int length = 0;
    if (fileData(name, bytes, length) &&
        decodeReporting(QByteArray::fromRawData(bytes, length),
                        QStringLiteral("package \"%1\", entry \"%2\"").arg(m_packageName, name), decoded))
        return true;
    // Only regular files: a device or a pipe named by a description would be read without end.
    QFile file(m_baseDirectory + name);
    if (!QFileInfo(file).isFile())
        file.setFileName(m_baseDirectory + QStringLiteral("images/") + name);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QString source = QStringLiteral("file \"%1\"").arg(file.fileName());
    if (file.size() > kMaxFileBytes)
        tellDecodeFailure(source, QStringLiteral("%1 bytes, more than an image file may hold").arg(file.size()));
    else
        decodeReporting(file.readAll(), source, decoded);
    return true;
}

QImage* VTLQResourceManager::remember(const ImageKey& key, QImage decoded)
{
    // Cached in the formats the raster painter draws without converting on every paint; an
    // image whose every pixel is opaque without alpha, so that painting it is a copy, not a blend.
    const QImage::Format fast = decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (!decoded.isNull() && decoded.format() != fast)
        decoded = decoded.convertToFormat(fast);
    decoded = withoutUnusedAlpha(std::move(decoded));
    auto* image = new QImage(std::move(decoded));
    // Never more than the whole cache: an image the cache would not take could not be answered.
    using Cost = decltype(m_images.maxCost()); // int in Qt 5, qsizetype in Qt 6
    m_images.insert(key, image, std::min<Cost>(cacheCost(*image), m_images.maxCost()));
    return image;
}

void VTLQResourceManager::setImageCacheLimit(std::int64_t bytes)
{
    m_images.setMaxCost(int(std::clamp<std::int64_t>(bytes / kCostUnit, 0, INT_MAX)));
}

QImage* VTLQResourceManager::cached(const ImageKey& key)
{
    const auto builtIn = m_builtInImages.constFind(key);
    return builtIn != m_builtInImages.constEnd() ? builtIn.value().data() : m_images.object(key);
}

QImage* VTLQResourceManager::image(const QString& name)
{
    return image(name, 1);
}

QImage* VTLQResourceManager::image(const QString& name, int scale)
{
    const ImageKey key(name, scale);
    if (QImage* found = cached(key))
        return found;
    if (m_withoutVariant.contains(key))
        return image(name, 1);

    QImage decoded;
    for (int variant = qMin(scale, 3); variant >= 2; --variant) {
        if (load(variantName(name, variant), decoded) && !decoded.isNull()) {
            decoded.setDevicePixelRatio(variant);
            return remember(key, std::move(decoded));
        }
    }
    if (scale > 1) {
        QImage* plain = image(name, 1);
        if (plain && plain != &m_undecodable)
            m_withoutVariant.insert(key);
        return plain;
    }
    if (!load(name, decoded)) {
        // An entry that did not decode has been named already.
        const char* bytes = nullptr;
        int length = 0;
        if (!name.isEmpty() && !fileData(name, bytes, length))
            tellDecodeFailure(QStringLiteral("image \"%1\"").arg(name),
                              QStringLiteral("found neither in package \"%1\" nor as a file").arg(m_packageName));
        return nullptr;
    }
    if (decoded.isNull())
        return &m_undecodable;
    return remember(key, std::move(decoded));
}

QString VTLQResourceManager::variantName(const QString& name, int scale)
{
    const int folderEnd = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= folderEnd)
        dot = name.size();
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

void VTLQResourceManager::createDefaultImages()
{
    struct DefaultImage {
        const char* name;
        bool round;
        bool marked;
    };
    static const DefaultImage defaults[] = {
        {"IDB_UNSELECT", true, false},
        {"IDB_SELECTED", true, true},
        {"IDB_UNCHECK", false, false},
        {"IDB_CHECKED", false, true},
    };
    for (const DefaultImage& entry : defaults) {
        QSharedPointer<QImage> image(new QImage(16, 16, QImage::Format_ARGB32));
        drawDefaultImage(*image, entry.round, entry.marked);
        m_builtInImages.insert(ImageKey(QString::fromLatin1(entry.name), 1), image);
    }
}

} // namespace VTLQtLib
