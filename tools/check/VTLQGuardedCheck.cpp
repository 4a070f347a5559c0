/*
 * Runs the skin check's load and description steps so that anything they throw ends up as an error
 * in the report instead of escaping to the tool; the given failure result is then returned as the
 * step's outcome.
 */
#include "VTLQGuardedCheck.h"

#include "VTLQToolErrors.h"

namespace VTLQtTools {

// The check begins each file it parses in the report; `file` stands until it does.
template <typename Result, typename Step>
Result GuardedSkinCheck::guarded(const QString& file, Result failed, Step step)
{
    m_report.beginFile(file, QByteArray());
    try {
        return step();
    } catch (...) {
        // Offset 0 with an empty path places the error at the file's start and its root.
        m_report.addAtOffset(CheckReport::Error, 0, QString(),
                             exceptionProblem(std::current_exception()) + QStringLiteral("; not read"));
        return failed;
    }
}

SkinCheck::LoadResult GuardedSkinCheck::load(const SkinSource& source)
{
    // The report names the package, else the folder, else a fixed default name.
    const QString skin = !source.packagePath.isEmpty() ? source.packagePath
                         : !source.folder.isEmpty()    ? source.folder
                                                       : QStringLiteral("Panoptra.data");
    return guarded(skin, SkinCheck::SheetInvalid, [&] { return m_check.load(source); });
}

SkinCheck::DescriptionResult GuardedSkinCheck::checkDescription(const QString& name)
{
    return guarded(name, SkinCheck::NotJson, [&] { return m_check.checkDescription(name); });
}

} // namespace VTLQtTools
