#pragma once

namespace VTLQtTools {

// Qt's own messages reach stderr as "TOOL: Qt: message", except the offscreen platform's
// notes about what it cannot do and the standard-paths notes, which say nothing about a skin.
// `toolName` must outlive the program (a string literal).
void installToolMessageFilter(const char* toolName);

} // namespace VTLQtTools
