/*
 * Examines one package file for the package tool: when a reason it cannot be opened is found, that
 * reason is printed and a usage error returned; otherwise the package is loaded into a private
 * resource manager. Stdout gets one line per entry (key, length, SHA-256), then the image and font
 * styles when asked for, and is flushed before stderr gets the skipped and damaged entries, the
 * keys no lookup reaches, the ignored style definitions and any load failure. The exit code tells
 * only whether loadPackage succeeded.
 */
#include "VTLQPackageDoctor.h"

#include "VTLQResourceManager.h"
#include "VTLQStyleDescription.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <string>

namespace VTLQtTools {

namespace {

using VTLQtLib::VTLQPackageReport;
using VTLQtLib::VTLQResourceManager;
using PackageFiles = std::map<std::string, VTLQResourceManager::PackageFile>;

// Writes the bytes as they are, with no conversion, then a line feed.
void writeLine(std::FILE* stream, const QByteArray& line)
{
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stream);
    std::fputc('\n', stream);
}

void writeLine(std::FILE* stream, const QString& line)
{
    writeLine(stream, line.toUtf8());
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The key's bytes as stored; control bytes (a tab or a line break would break the columns)
// are written as \xNN.
QByteArray printableKey(const std::string& key)
{
    QByteArray printable;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        // Example: a tab, byte 9, is written as \x09 and DEL as \x7f; bytes 0x80 and above are
        // copied as they are, so UTF-8 keys stay readable.
        if (byte < 0x20 || byte == 0x7f)
            printable += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            printable += c;
    }
    return printable;
}

QByteArray sha256Hex(const VTLQResourceManager::PackageFile& file)
{
    // fromRawData does not copy, so file.bytes must stay valid while the hash runs; the manager
    // holding them outlives every call here.
    const QByteArray bytes = QByteArray::fromRawData(file.bytes, file.length);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// key TAB length TAB sha-256, in key order (the map's byte order).
void printEntries(const PackageFiles& files, std::FILE* out)
{
    // std::map orders keys by byte, so the listing comes out in the same order for the same keys
    // on every run.
    for (const auto& entry : files) {
        writeLine(out, printableKey(entry.first) + '\t' + QByteArray::number(entry.second.length) + '\t' +
                           sha256Hex(entry.second));
    }
}

void printStyles(const VTLQResourceManager& manager, std::FILE* out)
{
    const auto& images = manager.styleSheet().imageStyles();
    for (auto style = images.constBegin(); style != images.constEnd(); ++style)
        writeLine(out, describeImageStyle(style.key(), style.value()));
    const auto& fonts = manager.styleSheet().fontStyles();
    for (auto style = fonts.constBegin(); style != fonts.constEnd(); ++style)
        writeLine(out, describeFontStyle(style.key(), style.value()));
}

void printSkippedEntries(const QString& package, const VTLQPackageReport& report, std::FILE* err)
{
    // Skipped entries are marked "not loaded"; damaged entries give their reason alone.
    for (const VTLQPackageReport::Entry& entry : report.skippedEntries) {
        writeLine(err, package + QStringLiteral(": entry ") + quoted(entry.storedName) +
                           QStringLiteral(": not loaded: ") + entry.reason);
    }
    for (const VTLQPackageReport::Entry& entry : report.damagedEntries)
        writeLine(err, package + QStringLiteral(": entry ") + quoted(entry.storedName) + QStringLiteral(": ") +
                           entry.reason);
}

// Lookups turn every backslash into a slash, so a key holding one is loaded but never found.
void printUnreachableEntries(const QString& package, const PackageFiles& files, std::FILE* err)
{
    for (const auto& entry : files) {
        // Only keys holding a backslash are reported, each as a warning rather than a load error.
        if (entry.first.find('\\') == std::string::npos)
            continue;
        writeLine(err, package + QStringLiteral(": entry ") + quoted(QString::fromStdString(entry.first)) +
                           QStringLiteral(": warning: loaded but never found, because lookups read \"\\\" as \"/\"; "
                                          "store the name with \"/\""));
    }
}

void printIgnoredStyles(const QString& package, const VTLQPackageReport& report, std::FILE* err)
{
    for (const VTLQPackageReport::Definition& definition : report.ignoredStyles) {
        writeLine(err, package + QStringLiteral(": style.json: ") + definition.path + QLatin1Char(' ') +
                           styleNameText(definition.name) + QStringLiteral(": ignored: ") + definition.reason);
    }
}

} // namespace

QString unreadableReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("is a directory, not a package file");
    // The library opens the name as Latin-1 bytes.
    if (QFile::decodeName(path.toLatin1()) != path)
        return QStringLiteral("the library opens package names as Latin-1 bytes and cannot open this one; "
                              "rename the file with ASCII characters");
    // Reached only for an existing file that is not a directory and whose name survives the
    // Latin-1 round trip; a permission failure is found here before the library tries.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read: ") + file.errorString();
    // An empty string means no reason was found; the library may still fail to load the file,
    // which examinePackage reports separately.
    return QString();
}

int examinePackage(const DoctorOptions& options, std::FILE* out, std::FILE* err)
{
    const QString& package = options.packagePath;
    const QString unreadable = unreadableReason(package);
    if (!unreadable.isEmpty()) {
        writeLine(err, package + QStringLiteral(": ") + unreadable);
        return kUsageError;
    }
    // A local manager rather than the shared instance, so examining a package does not touch the
    // program's loaded resources.
    VTLQResourceManager manager;
    // Even when loading fails, the report and whatever files were read are still printed.
    const bool loaded = manager.loadPackage(package);
    const VTLQPackageReport& report = manager.lastReport();

    printEntries(manager.files(), out);
    if (options.listStyles)
        printStyles(manager, out);
    // Flushed so the listing on stdout comes out before the diagnostics on stderr when both go to
    // one terminal.
    std::fflush(out);

    printSkippedEntries(package, report, err);
    printUnreachableEntries(package, manager.files(), err);
    if (options.listStyles)
        printIgnoredStyles(package, report, err);
    if (!loaded)
        writeLine(err, package + QStringLiteral(": loadPackage returned false: ") + report.failure);
    return loaded ? kPackageLoaded : kPackageNotLoaded;
}

} // namespace VTLQtTools
