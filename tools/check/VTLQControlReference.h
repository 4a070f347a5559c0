#pragma once

#include "VTLQStyleSlots.h"

#include <QString>

namespace VTLQtTools {

// What a designer can write, in Markdown, read from the library's own tables: the window,
// element, "layout" and style-sheet keys, then per registered control type its "style" slots
// (what each paints and the state it serves) and its "attr" keys (kind, default, meaning).
// The library must have been started and its types registered; QApplication must exist.
QString controlsReference();
// The section of one registered type; an empty text for a type that is not registered.
QString controlReference(const QString& type);

// The slots of `table` in one line, for messages: "0 track (image style), 2-5 knob (...)".
QString slotsSummary(const VTLQtLib::VTLQStyleSlotTable& table);

} // namespace VTLQtTools
