/*
 * Loads a skin and checks its files. load picks the source: the named package, the default package
 * in the folder, or the folder itself packed in memory. checkLoaded then reports the package's
 * entries and checks style.json. checkDescription reads one window description as the library does
 * and checks it. Both kinds of JSON file go through parse, which opens the file in the report and
 * reports a byte-order mark, syntax errors and repeated keys. checkDescription relies on
 * m_haveStyleSheet and the resource manager's files, which load sets up.
 */
#include "VTLQSkinCheck.h"

#include "VTLQDescriptionCheck.h"
#include "VTLQDescriptionLoader.h"
#include "VTLQDuplicateKeys.h"
#include "VTLQEntryChecksums.h"
#include "VTLQJson.h"
#include "VTLQNearNames.h"
#include "VTLQPackageDoctor.h"
#include "VTLQResourceManager.h"
#include "VTLQStyleSheetCheck.h"

#include <QDir>
#include <QFileInfo>

#include <json/reader.h>

namespace VTLQtTools {

namespace {

using VTLQtLib::VTLQResourceManager;

constexpr CheckReport::Severity kError = CheckReport::Error;
constexpr CheckReport::Severity kWarning = CheckReport::Warning;

// The package looked for in the current folder when none is named.
const char kDefaultPackage[] = "Panoptra.data";
// The three bytes of a UTF-8 byte-order mark.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The path of `key` in the object that `steps` lead to, and the label of the innermost
// element on the way ("elements" and "child" hold elements).
QString keyPath(const Json::Value& root, const DuplicateKey& duplicate, QString& element)
{
    // A step with a negative index names a member; any other step indexes an array. The steps
    // elements, [2], attr with key w give "elements[2].attr.w" and the label of elements[2].
    QString path;
    const Json::Value* value = &root;
    QString holder;
    for (const DuplicateKey::Step& step : duplicate.object) {
        if (step.index < 0) {
            path += (path.isEmpty() ? QString() : QStringLiteral(".")) + step.name;
            // Once a step misses, value stays null, but the path is still built from the steps.
            value = value ? VTLQtLib::jsonMember(*value, step.name.toUtf8().constData()) : nullptr;
            holder = step.name;
            continue;
        }
        path += QStringLiteral("[%1]").arg(step.index);
        value =
            value && value->isArray() && Json::ArrayIndex(step.index) < value->size() ? &(*value)[step.index] : nullptr;
        // Only objects in an "elements" or "child" array are elements; a deeper one replaces the
        // label of an outer one.
        if (value && value->isObject() && (holder == QLatin1String("elements") || holder == QLatin1String("child")))
            element = CheckReport::labelOf(*value);
    }
    // A key repeated at the root gets its bare name as its path.
    return path.isEmpty() ? duplicate.key : path + QLatin1Char('.') + duplicate.key;
}

bool isDirectoryEntry(const QString& storedName)
{
    return storedName.endsWith(QLatin1Char('/')) || storedName.endsWith(QLatin1Char('\\'));
}

} // namespace

SkinCheck::LoadResult SkinCheck::load(const SkinSource& source)
{
    m_folder = source.folder;
    // setCurrent changes the process's working folder; the default package, style.json and loose
    // descriptions are then looked up relative to it.
    if (!m_folder.isEmpty() && (!QFileInfo(m_folder).isDir() || !QDir::setCurrent(m_folder))) {
        m_report.addForFile(kError, QStringLiteral("--dir %1").arg(m_folder), QStringLiteral("no such folder"));
        return Unreadable;
    }
    // A named package comes first, then the default package, then the folder itself.
    if (!source.packagePath.isEmpty())
        return loadPackage(source.packagePath);
    if (QFileInfo::exists(QLatin1String(kDefaultPackage)))
        return loadPackage(QLatin1String(kDefaultPackage));
    // With no folder, or no style.json in it, nothing is loaded and the result is still Loaded.
    if (m_folder.isEmpty() || !QFileInfo::exists(QStringLiteral("style.json")))
        return Loaded;
    // The folder itself is the skin, packed in memory as the build packs its sources.
    m_folderPacked = true;
    // The folder stands as the package name, so that messages and whereLooked name it.
    m_packageName = m_folder;
    VTLQResourceManager::instance().loadFolder(QStringLiteral("."), m_folder);
    return checkLoaded(m_folder);
}

SkinCheck::LoadResult SkinCheck::loadPackage(const QString& path)
{
    m_packageName = path;
    // The package is loaded only once unreadableReason finds nothing wrong with it.
    const QString unreadable = unreadableReason(path);
    if (!unreadable.isEmpty()) {
        m_report.addForFile(kError, path, unreadable);
        return Unreadable;
    }
    VTLQResourceManager::instance().loadPackage(path);
    return checkLoaded(path);
}

// What loading the package at `path` (or the packed folder) left: the package report, then
// the style sheet.
SkinCheck::LoadResult SkinCheck::checkLoaded(const QString& path)
{
    const VTLQResourceManager& resources = VTLQResourceManager::instance();
    const QString failure = resources.lastReport().failure;
    // No files and a failure mean that it is not a package at all; a failure with some files
    // loaded is reported entry by entry in reportPackage.
    if (resources.files().empty() && !failure.isEmpty()) {
        m_report.addForFile(kError, path, QStringLiteral("not a resource package: ") + failure);
        return Unreadable;
    }
    reportPackage();
    return checkStyleSheet() ? Loaded : SheetInvalid;
}

// What loading left out; ordinary directory entries (as "zip -r" writes them) are no problem.
void SkinCheck::reportPackage()
{
    const VTLQResourceManager& resources = VTLQResourceManager::instance();
    const VTLQtLib::VTLQPackageReport& report = resources.lastReport();
    for (const auto& entry : report.skippedEntries) {
        // Entries ending in a slash or backslash are left unreported.
        if (!isDirectoryEntry(entry.storedName))
            m_report.addForFile(kWarning, m_packageName,
                                QStringLiteral("entry \"%1\" not loaded: %2").arg(entry.storedName, entry.reason));
    }
    for (const auto& entry : report.damagedEntries)
        m_report.addForFile(kError, m_packageName,
                            QStringLiteral("entry \"%1\" %2").arg(entry.storedName, entry.reason));
    // A packed folder is checksummed as it is packed.
    if (!m_folderPacked) {
        // Checksums are compared only for real packages.
        for (const QString& mismatch : checksumMismatches(resources))
            m_report.addForFile(kError, m_packageName, mismatch);
    }
    for (const auto& file : resources.files()) {
        // The lookup name of a resource still holding a backslash is an error, since lookups turn
        // backslashes into slashes.
        if (file.first.find('\\') != std::string::npos)
            m_report.addForFile(
                kError, m_packageName,
                QStringLiteral("entry \"%1\": stored with \"\\\"; lookups read \"\\\" as \"/\" and never "
                               "find it: store the name with \"/\"")
                    .arg(QString::fromStdString(file.first)));
    }
}

QString SkinCheck::displayNameOf(const QString& entry) const
{
    // Entries of a packed folder are shown as files in that folder, and package entries as
    // "package:entry".
    if (m_folderPacked)
        return QDir(m_folder).filePath(entry);
    return m_packageName + QLatin1Char(':') + entry;
}

// False when the package's style sheet is not valid JSON.
bool SkinCheck::checkStyleSheet()
{
    const char* bytes = nullptr;
    int length = 0;
    if (!VTLQResourceManager::instance().fileData(QStringLiteral("style.json"), bytes, length)) {
        m_report.addForFile(kWarning, m_packageName,
                            QStringLiteral("no style.json; controls keep their built-in looks"));
        // A missing sheet is a warning, not a failure: loading still ends as Loaded.
        return true;
    }
    Json::Value root;
    const Parsed parsed = parse(QByteArray(bytes, length), displayNameOf(QStringLiteral("style.json")), root);
    if (parsed == Parsed::NotJson)
        return false;
    VTLQtTools::checkStyleSheet(root, m_report);
    // Styles the library did not read are not reported missing once per reference.
    m_haveStyleSheet = parsed == Parsed::Readable;
    return m_haveStyleSheet;
}

// Parses as the library does (comments allowed), after a byte-order mark, which is reported:
// the library reads no file that starts with one, but what follows it is checked too.
SkinCheck::Parsed SkinCheck::parse(const QByteArray& text, const QString& displayName, Json::Value& root)
{
    // The report gets the whole text and the shift, so that offsets taken after the mark still
    // point into the file as written.
    const int shift = text.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    m_report.beginFile(displayName, text, shift);
    if (shift > 0)
        m_report.addAtOffset(kError, 0, QString(),
                             QStringLiteral("the file starts with a UTF-8 byte-order mark, which the library's JSON "
                                            "parser rejects; save it without one"));
    Json::Reader reader;
    // The last argument keeps comments out of root; parsing starts after the mark.
    if (reader.parse(text.constData() + shift, text.constData() + text.size(), root, false)) {
        // Repeated keys are looked for only in text that parsed.
        reportDuplicateKeys(text.constData() + shift, text.constData() + text.size(), shift, root);
        return shift > 0 ? Parsed::UnreadableMark : Parsed::Readable;
    }
    const std::vector<Json::Reader::StructuredError> errors = reader.getStructuredErrors();
    for (const auto& error : errors)
        m_report.addAtOffset(kError, int(error.offset_start) + shift, QString(),
                             QStringLiteral("not valid JSON: ") + QString::fromStdString(error.message));
    return Parsed::NotJson;
}

// The parser keeps the last of a repeated key without a word: each repetition is said once,
// where the key is first given.
void SkinCheck::reportDuplicateKeys(const char* begin, const char* end, int shift, const Json::Value& root)
{
    for (const DuplicateKey& duplicate : findDuplicateKeys(begin, end)) {
        QString element;
        const QString path = keyPath(root, duplicate, element);
        // The last occurrence is given as a position for the message, while the warning is placed
        // at the first.
        const QString last = m_report.position(duplicate.lastOffset + shift);
        // The element label applies to this warning only; it is cleared after the loop so that
        // later reports do not carry it.
        m_report.setElement(element);
        m_report.addAtOffset(kWarning, duplicate.firstOffset + shift, path,
                             duplicate.count == 2
                                 ? QStringLiteral("key \"%1\" given twice (also at line %2); the last one wins: "
                                                  "this one is ignored")
                                       .arg(duplicate.key, last)
                                 : QStringLiteral("key \"%1\" given %2 times (last at line %3); the last one wins: "
                                                  "the others are ignored")
                                       .arg(duplicate.key, QString::number(duplicate.count), last));
    }
    m_report.setElement(QString());
}

// The descriptions there are: the package's, as stored, and the loose ones of the folder.
QStringList SkinCheck::descriptionNames()
{
    // Loose .json files of the current folder and the package's .json entries under their stored
    // names, without style.json, are the names offered as a suggestion.
    QStringList names = QDir::current().entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const auto& file : VTLQResourceManager::instance().files()) {
        if (QString::fromStdString(file.first).endsWith(QLatin1String(".json")))
            names << QString::fromStdString(file.second.storedName);
    }
    names.removeAll(QStringLiteral("style.json"));
    return names;
}

QString SkinCheck::whereLooked(const QString& name) const
{
    const QString folder = QDir::currentPath();
    // The wording depends on whether a package or packed folder was loaded.
    return m_packageName.isEmpty() ? QStringLiteral("no package; no non-empty file \"%1\" in %2").arg(name, folder)
                                   : QStringLiteral("not in the package %1, and no non-empty file of that name in %2")
                                         .arg(m_packageName, folder);
}

SkinCheck::DescriptionResult SkinCheck::checkDescription(const QString& name)
{
    QByteArray text;
    if (!VTLQtLib::readWindowDescription(name, text)) {
        m_report.addForFile(kError, name,
                            QStringLiteral("window description not found: ") + whereLooked(name) +
                                didYouMean(name, descriptionNames()));
        return NotFound;
    }
    const char* bytes = nullptr;
    int length = 0;
    // When the package holds the name, the display name is the package entry; otherwise it is the
    // loose file in the folder.
    const bool packaged = VTLQResourceManager::instance().fileData(name, bytes, length);
    const QString displayName = packaged ? displayNameOf(name) : QDir(m_folder).filePath(name);
    Json::Value root;
    const Parsed parsed = parse(text, displayName, root);
    if (parsed == Parsed::NotJson)
        return NotJson;
    VTLQtTools::checkDescription(root, m_haveStyleSheet, m_report);
    // A description behind a byte-order mark is checked but still answered as NotJson.
    return parsed == Parsed::Readable ? Checked : NotJson;
}

} // namespace VTLQtTools
