#pragma once

namespace Json {
class Value;
}

namespace VTLQtTools {

class CheckReport;

// Checks the parsed "style.json" of the loaded package: definitions the resource manager
// ignored, unknown keys, values of the wrong type, malformed colours and margins, images
// that resolve to nothing and nine-patch margins larger than their image.
void checkStyleSheet(const Json::Value& root, CheckReport& report);

} // namespace VTLQtTools
