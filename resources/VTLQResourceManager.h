#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQPackageReader.h"
#include "VTLQStyleSheet.h"

#include <QCache>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

#include <QPair>
#include <QSet>
#include <QSharedPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace VTLQtLib {

// What a package load left out, for tools that explain a package to people.
// The library itself never reports anything.
struct VTLQTLIB_EXPORT VTLQPackageReport {
    struct Entry {
        QString storedName;
        QString reason;
    };
    using Definition = VTLQIgnoredStyle;
    QString failure; // why loadPackage returned false; empty when it returned true
    QVector<Entry> skippedEntries;
    QVector<Entry> damagedEntries; // loaded, but not all of their bytes could be extracted
    QVector<Definition> ignoredStyles;
};

// The process-wide holder of the resource package's entries, the image cache and the
// style sheet.
class VTLQTLIB_EXPORT VTLQResourceManager {
public:
    // A loaded entry's bytes: a stored entry's lie in the package's own bytes, which the
    // manager keeps; an inflated (or damaged) entry's are in a buffer of its own.
    struct PackageFile {
        const char* bytes = nullptr;
        int length = 0;
        std::unique_ptr<char[]> owned;
        std::string storedName;
        std::uint32_t storedCrc = 0; // the checksum its central header gives
        bool damaged = false;        // not all of its bytes could be extracted
    };

    // Bytes the loaded entries of one package may take in all; entries beyond it are skipped.
    static constexpr std::int64_t kMaxPackageBytes = std::int64_t(1) << 30;
    // Images whose decoded size would exceed this are treated as undecodable.
    static constexpr std::int64_t kMaxImageBytes = std::int64_t(128) << 20;
    // Loose files and files of a skin folder of more bytes than this are not read: no image
    // file holds more bytes than its decoded pixels may take.
    static constexpr std::int64_t kMaxFileBytes = kMaxImageBytes;
    // Decoded images the cache keeps in all; the least recently used are dropped beyond it.
    // Twice the largest image, so that the two images asked for last are always kept.
    static constexpr std::int64_t kMaxCachedImageBytes = 2 * kMaxImageBytes;

    VTLQResourceManager();
    ~VTLQResourceManager();
    VTLQResourceManager(const VTLQResourceManager&) = delete;
    VTLQResourceManager& operator=(const VTLQResourceManager&) = delete;

    static VTLQResourceManager& instance();

    // Reads the package's entries and then its style sheet "style.json".
    bool loadPackage(const QString& fileName);
    // The same for archive bytes already in memory; `name` stands for the package in reports.
    bool loadPackageData(const QByteArray& archive, const QString& name);
    // The same for a folder holding what a package holds (a skin's sources): every file
    // below it is an entry, named by its path relative to the folder; `name` stands for the
    // folder in reports when given. Files it cannot take are among the report's skipped entries.
    bool loadFolder(const QString& folder, const QString& name = QString());
    // Forgets every package loaded so far with its entries, decoded images and styles, as
    // before the first load (a later load keeps what earlier ones loaded); the built-in images
    // are drawn again. For tools that load a changed skin again.
    void unloadPackages();
    bool fileData(const QString& name, const char*& bytes, int& length) const;
    QString baseDirectory() const { return m_baseDirectory; }
    QString packageName() const { return m_packageName; }
    // Called once per image entry or file that exists but cannot be decoded (an entry that
    // cannot be decoded counts as missing), and once per image that nothing provides.
    using DecodeFailureHandler = std::function<void(const QString& source, const QString& message)>;

    // The decoded image, cached by the name as requested; null when nothing provides it.
    // The manager keeps ownership; the pointer stays valid while two more images are asked for
    // (the cache holds at least the two largest images there can be).
    QImage* image(const QString& name);
    // The image for a device of `scale` device pixels per logical pixel: the variant
    // "name@Nx.ext" for the largest N from min(scale, 3) down to 2 that exists, its device pixel
    // ratio set to N, else the image itself. Cached by name and scale.
    QImage* image(const QString& name, int scale);
    // The variant name "images/btn@2x.png" of "images/btn.png" for scale 2.
    static QString variantName(const QString& name, int scale);
    // Bounds the bytes of decoded images kept (kMaxCachedImageBytes unless set); the least
    // recently used are dropped, and decoded again when next asked for.
    void setImageCacheLimit(std::int64_t bytes);
    // Nothing is told by default: the library stays silent.
    void setDecodeFailureHandler(DecodeFailureHandler handler) { m_decodeFailure = std::move(handler); }
    // Draws the four built-in images into the cache.
    void createDefaultImages();

    // Adds the definitions of a "style" value to the style sheet; those it passes over go to
    // the last report.
    void loadStyles(const Json::Value& styles);
    const VTLQStyleSheet& styleSheet() const { return m_styleSheet; }

    const std::map<std::string, PackageFile>& files() const { return m_files; }
    const VTLQPackageReport& lastReport() const { return m_report; }

private:
    bool readPackage(VTLQPackageReader& reader, bool opened, const QString& error);
    void readEntries(VTLQPackageReader& reader);
    bool readEntry(VTLQPackageReader& reader, const VTLQPackageReader::Entry& entry, PackageFile& file);
    void readStyleSheet();
    using ImageKey = QPair<QString, int>;

    bool decode(const QByteArray& bytes, QImage& out, QString* error) const;
    bool decodeReporting(const QByteArray& bytes, const QString& source, QImage& decoded);
    void tellDecodeFailure(const QString& source, const QString& error);
    // Finds `name` in the package, then as a loose file; false when neither provides it.
    bool load(const QString& name, QImage& decoded);
    QImage* remember(const ImageKey& key, QImage decoded);
    QImage* cached(const ImageKey& key);

    std::map<std::string, PackageFile> m_files;
    std::vector<QByteArray> m_packages; // bytes of the packages whose stored entries are read in place
    QString m_baseDirectory;
    QString m_packageName;
    // Keyed by the name as requested and the scale asked for; costs in KiB.
    QCache<ImageKey, QImage> m_images;
    QMap<ImageKey, QSharedPointer<QImage>> m_builtInImages; // never dropped
    QSet<ImageKey> m_withoutVariant;                        // scales > 1 for which the plain image is used
    QImage m_undecodable; // what `image` answers for a loose file that exists but cannot be decoded
    DecodeFailureHandler m_decodeFailure;
    QSet<QString> m_toldFailures; // sources already given to m_decodeFailure
    VTLQStyleSheet m_styleSheet;
    std::int64_t m_loadedBytes = 0;
    VTLQPackageReport m_report;
};

} // namespace VTLQtLib
