#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Json {
class Value;
}

namespace VTLQtTools {

// The problems found in one skin, as lines "FILE:LINE:COLUMN: JSON.PATH: error: message".
// Line and column (1-based, the column in bytes) come from the parser's offset of the value
// concerned within the text of the file being checked.
class CheckReport {
public:
    enum Severity { Warning, Error };

    // The file that following problems are about, its display name and its parsed bytes;
    // `offsetShift` is added to every parser offset (a byte-order mark cut off before parsing).
    void beginFile(const QString& displayName, const QByteArray& text, int offsetShift = 0);
    // The element that following problems are about, as `type "name"`, shown beside their
    // path; empty for none (the file's root).
    void setElement(const QString& label) { m_element = label; }
    // `type "name"` of an element, as far as it gives them.
    static QString labelOf(const Json::Value& element);
    // Whether problems that only --strict asks for are looked for (sibling overlap, captions
    // cut short).
    void setStrict(bool strict) { m_strict = strict; }
    bool strict() const { return m_strict; }
    // A problem at `value` (or at the start of the file when null).
    void add(Severity severity, const Json::Value* value, const QString& path, const QString& message);
    void addAtOffset(Severity severity, int offset, const QString& path, const QString& message);
    // "LINE:COLUMN" of a byte offset in the current file.
    QString position(int offset) const;
    // A problem of a file as a whole (a package entry, an unreadable file): "FILE: message".
    void addForFile(Severity severity, const QString& file, const QString& message);

    // Files in the order they were begun, each file's problems in document order.
    QStringList lines() const;
    int errors() const { return m_errors; }
    int warnings() const { return m_warnings; }
    // 1 when an error (when strict, any problem) was found, else 0.
    int exitCode() const;

private:
    void count(Severity severity);

    QString m_file;
    QByteArray m_text;
    QVector<int> m_lineStarts{0}; // offsets of the first byte of every line of m_text
    int m_offsetShift = 0;
    QString m_element;
    struct Line {
        int file;
        int offset;
        QString text;
    };
    QVector<Line> m_lines;
    int m_fileIndex = 0;
    int m_errors = 0;
    int m_warnings = 0;
    bool m_strict = false;
};

} // namespace VTLQtTools
