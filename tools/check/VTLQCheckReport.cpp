/*
 * Collects a checker's diagnostics over one or more files and turns them into "file:line:column:
 * path: severity: message" lines. beginFile sets the current file's name and text, which position
 * uses to turn byte offsets into line and column. It also sets a file index, and lines() sorts on
 * that index, so output is grouped by file in the order the files were begun, and by offset within
 * each file. addForFile reports a whole-file problem under a fresh index of its own. Each report
 * bumps an error or warning count, and exitCode turns those counts into 0 or 1.
 */
#include "VTLQCheckReport.h"

#include "VTLQJson.h"

#include <json/value.h>

#include <algorithm>

namespace VTLQtTools {

namespace {

QString severityText(CheckReport::Severity severity)
{
    return severity == CheckReport::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

} // namespace

// m_lineStarts holds the byte offset at which each line starts; for example, "ab\ncd" gives {0,
// 3}. Clearing m_element keeps the previous file's element label off this file's lines.
void CheckReport::beginFile(const QString& displayName, const QByteArray& text, int offsetShift)
{
    m_file = displayName;
    m_element.clear();
    ++m_fileIndex;
    m_text = text;
    m_offsetShift = offsetShift;
    m_lineStarts = {0};
    for (int at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1))
        m_lineStarts << at + 1;
}

QString CheckReport::labelOf(const Json::Value& element)
{
    QString type;
    QString name;
    VTLQtLib::jsonReadUtf8(element, "type", type);
    VTLQtLib::jsonReadUtf8(element, "name", name);
    // trimmed() drops the leading space left when there is no type: name "x" alone gives "\"x\"".
    return name.isEmpty() ? type : QStringLiteral("%1 \"%2\"").arg(type, name).trimmed();
}

void CheckReport::add(Severity severity, const Json::Value* value, const QString& path, const QString& message)
{
    const int offset = value ? int(value->getOffsetStart()) + m_offsetShift : 0;
    addAtOffset(severity, offset, path, message);
}

void CheckReport::addAtOffset(Severity severity, int offset, const QString& path, const QString& message)
{
    offset = qBound(0, offset, m_text.size());
    // An empty path prints as "(root)". When an element label is set, it follows the path in
    // parentheses.
    m_lines.push_back({m_fileIndex, offset,
                       QStringLiteral("%1:%2: %3: %4: %5")
                           .arg(m_file, position(offset),
                                path.isEmpty()        ? QStringLiteral("(root)")
                                : m_element.isEmpty() ? path
                                                      : QStringLiteral("%1 (%2)").arg(path, m_element),
                                severityText(severity), message)});
    count(severity);
}

QString CheckReport::position(int offset) const
{
    offset = qBound(0, offset, m_text.size());
    // The last line that starts at or before the offset.
    const auto lineStart = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset) - 1;
    return QStringLiteral("%1:%2").arg(int(lineStart - m_lineStarts.cbegin()) + 1).arg(offset - *lineStart + 1);
}

void CheckReport::addForFile(Severity severity, const QString& file, const QString& message)
{
    // In the order reported among the files around it.
    m_lines.push_back({++m_fileIndex, -1, QStringLiteral("%1: %2: %3").arg(file, severityText(severity), message)});
    count(severity);
}

QStringList CheckReport::lines() const
{
    QVector<Line> sorted = m_lines;
    // A stable sort keeps lines with the same file and offset in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Line& a, const Line& b) {
        return a.file != b.file ? a.file < b.file : a.offset < b.offset;
    });
    QStringList texts;
    for (const Line& line : sorted)
        texts << line.text;
    return texts;
}

int CheckReport::exitCode() const
{
    // In strict mode, warnings alone also make the exit code 1.
    return m_errors > 0 || (m_strict && m_warnings > 0) ? 1 : 0;
}

void CheckReport::count(Severity severity)
{
    ++(severity == Error ? m_errors : m_warnings);
}

} // namespace VTLQtTools
