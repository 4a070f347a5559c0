#pragma once

#include "VTLQStyles.h"

#include <QString>

namespace VTLQtTools {

// One readable line per style record, in the terms of "style.json" (key names, margin in
// the file's [top, right, bottom, left] order, colours as hex text).
QString describeImageStyle(const QString& name, const VTLQtLib::VTLQImageStyle& style);
QString describeFontStyle(const QString& name, const VTLQtLib::VTLQFontStyle& style);
// A style name as these lines show it: quoted, or "(no name)" for the empty name.
QString styleNameText(const QString& name);

} // namespace VTLQtTools
