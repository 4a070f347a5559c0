#pragma once

#include <QString>

namespace Json {
class Value;
}

namespace VTLQtTools {

class CheckReport;

// Checks a parsed window description against the registered controls' tables, the loaded
// style sheet and the images it names, and adds what is wrong to `report` (whose current
// file is the description), in document order. Style names are checked only when
// `haveStyleSheet` (without a sheet every name is unknown).
void checkDescription(const Json::Value& root, bool haveStyleSheet, CheckReport& report);

} // namespace VTLQtTools
