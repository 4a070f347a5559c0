#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace VTLQtTools {

// Finds images as the resource manager does: in the loaded package (letter case ignored),
// then as loose files below the working directory, then below its "images/" folder.
class ImageLookup {
public:
    // Why `name` resolves to no usable image, or an empty text when it resolves and decodes.
    static QString problem(const QString& name);
    // The image's size, or an invalid size when it does not resolve or cannot be decoded.
    static QSize size(const QString& name);
    // True for a text that names an image file by its suffix.
    static bool looksLikeImagePath(const QString& text);

private:
    static QString looseFile(const QString& name);
    static QString caseTwin(const QString& path);
    static QString decodeProblem(const QString& name);
    static QStringList nearbyNames(const QString& name);
    static QString nearestImage(const QString& name);
};

} // namespace VTLQtTools
