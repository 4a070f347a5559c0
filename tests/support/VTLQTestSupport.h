#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

class QWidget;

namespace VTLQTest {

struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool deflate = true;
};

// Writes a ZIP archive of `entries` (in this order) to `path`; false on failure.
bool writeZip(const QString& path, const QVector<ZipEntry>& entries);
// The bytes of such an archive.
QByteArray zipBytes(const QVector<ZipEntry>& entries);

// The widget as it paints itself, in an ARGB32 image of its size.
QImage grab(QWidget* widget);

// Loads style definitions (the JSON text of a "style" array) into the process-wide
// resource manager. The first definition of a name wins, so tests use distinct names.
void addStyles(const char* styleArrayJson);

// A solid image of `size` filled with `colour`, as PNG bytes.
QByteArray pngBytes(const QSize& size, const QColor& colour);

} // namespace VTLQTest
