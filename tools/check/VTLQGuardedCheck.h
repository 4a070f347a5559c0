#pragma once

#include "VTLQSkinCheck.h"

namespace VTLQtTools {

// The skin check as every tool runs it: what a library throws while a file is read (jsoncpp
// on JSON nested too deep, a failed allocation) becomes a problem of that file in the report,
// "FILE:1:1: (root): error: ...", and the file counts as not valid JSON.
class GuardedSkinCheck {
public:
    explicit GuardedSkinCheck(CheckReport& report) : m_report(report), m_check(report) {}

    // As SkinCheck::load; SheetInvalid when reading the skin threw.
    SkinCheck::LoadResult load(const SkinSource& source);
    // As SkinCheck::checkDescription; NotJson when reading the description threw.
    SkinCheck::DescriptionResult checkDescription(const QString& name);

private:
    template <typename Result, typename Step>
    Result guarded(const QString& file, Result failed, Step step);

    CheckReport& m_report;
    SkinCheck m_check;
};

} // namespace VTLQtTools
