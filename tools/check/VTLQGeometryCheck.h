#pragma once

namespace Json {
class Value;
}

namespace VTLQtTools {

class CheckReport;

// Checks what shows of a parsed window description at the window's described size: fixed
// geometry that a "layout" replaces, parts of controls that their geometry makes vanish,
// images painted many times smaller than they are, LCD texts the display cannot show and,
// when the report is strict, siblings that overlap and captions cut short. Each control is
// built from its element and placed by the library's own layout code.
void checkWindowGeometry(const Json::Value& root, CheckReport& report);

} // namespace VTLQtTools
