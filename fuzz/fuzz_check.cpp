// A style sheet and a window description together through the skin check, as the designers'
// tools run it: the input is the style sheet, a NUL byte, then the description (without a NUL,
// all of it is the description and the skin has an empty style sheet). Both are written into a
// skin folder, which the check packs and loads, then the description is checked against it.
#include "VTLQFuzzSupport.h"

#include "VTLQCheckReport.h"
#include "VTLQGuardedCheck.h"
#include "VTLQResourceManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

const QString kDescription = QStringLiteral("Check.json");

QString skinFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

void writeFile(const QString& name, const char* bytes, std::size_t size)
{
    QFile file(QDir(skinFolder()).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes, qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    VTLQFuzz::startLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const char* split = static_cast<const char*>(std::memchr(bytes, 0, size));
    const std::size_t sheetSize = split ? std::size_t(split - bytes) : 0;
    const std::size_t descriptionStart = split ? sheetSize + 1 : 0;
    writeFile(QStringLiteral("style.json"), bytes, sheetSize);
    writeFile(kDescription, bytes + descriptionStart, size - descriptionStart);
    // As the preview does before each build: the last input's skin would hide this one's.
    VTLQtLib::VTLQResourceManager::instance().unloadPackages();
    VTLQtTools::CheckReport report;
    VTLQtTools::GuardedSkinCheck check(report);
    if (check.load({QString(), skinFolder()}) == VTLQtTools::SkinCheck::Loaded)
        check.checkDescription(kDescription);
    report.lines();
    return 0;
}
