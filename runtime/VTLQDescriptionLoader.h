#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQKeyTable.h"

#include <QString>

class QWidget;
namespace Json {
class Value;
}

namespace VTLQtLib {

// Builds the window description `fileName` (package entry, else loose file) into `window`:
// root keys applied to a VTLQWindow, then every element. Returns the widget of the last
// top-level element, or null.
VTLQTLIB_EXPORT QWidget* loadWindowDescription(QWidget* window, const QString& fileName);
// Builds the "elements" of a parsed description into `window` and lays each one out.
VTLQTLIB_EXPORT QWidget* buildElements(const Json::Value& root, QWidget* window);
// Builds one element and its children depth-first inside `parent`.
VTLQTLIB_EXPORT QWidget* buildElement(const Json::Value& element, QWidget* parent);

// The keys of a description's root object.
VTLQTLIB_EXPORT const VTLQKeyTable& windowKeys();

// The text of a window description as loadWindowDescription finds it; false when neither
// the package nor the working directory provides a non-empty one.
VTLQTLIB_EXPORT bool readWindowDescription(const QString& fileName, QByteArray& text);

} // namespace VTLQtLib
