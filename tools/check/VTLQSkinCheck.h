#pragma once

#include "VTLQCheckReport.h"

#include <QString>

#include <memory>

namespace Json {
class Value;
}

namespace VTLQtTools {

// Where a skin comes from: a package file, a folder (whose "Panoptra.data" is used, or, when
// it has none but holds a "style.json", which is packed in memory as a package), or the
// working directory's "Panoptra.data" when there is one.
struct SkinSource {
    QString packagePath; // --package
    QString folder;      // --dir
};

// Loads a skin into the library's resource manager and checks it and its window
// descriptions, adding every problem to a report. The library must have been started.
class SkinCheck {
public:
    enum LoadResult { Loaded, SheetInvalid, Unreadable };
    // NotJson: the library cannot read it (not JSON, or a byte-order mark before it).
    enum DescriptionResult { Checked, NotFound, NotJson };

    explicit SkinCheck(CheckReport& report) : m_report(report) {}

    // Enters the folder, loads the package and checks it and its style sheet. SheetInvalid: the
    // library cannot read the style sheet. Unreadable:
    // the folder or package cannot be read (said in the report); the resource manager is untouched.
    LoadResult load(const SkinSource& source);
    // Finds the description as the loader does and checks it. QApplication must exist.
    DescriptionResult checkDescription(const QString& name);

    // The package as named in messages; empty without one.
    QString packageName() const { return m_packageName; }

private:
    LoadResult loadPackage(const QString& path);
    LoadResult checkLoaded(const QString& path);
    void reportPackage();
    bool checkStyleSheet();
    enum class Parsed { Readable, UnreadableMark, NotJson };
    Parsed parse(const QByteArray& text, const QString& displayName, Json::Value& root);
    void reportDuplicateKeys(const char* begin, const char* end, int shift, const Json::Value& root);
    QString displayNameOf(const QString& entry) const;
    QString whereLooked(const QString& name) const;
    static QStringList descriptionNames();

    CheckReport& m_report;
    QString m_folder;      // as given; empty without --dir
    QString m_packageName; // empty: no package
    bool m_folderPacked = false;
    bool m_haveStyleSheet = false;
};

} // namespace VTLQtTools
