#pragma once
// The kind of a payroll timesheet: "T" a timesheet, "H" a hand check, "V" a check void request,
// "S" a timesheet void request. A timesheet entered before the kind was kept has it blank and is
// a hand check when it carries a hand check number.

#include "cordata/tables/PRTIMHD.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

inline bool isHandCheckTimesheet(const data::PRTIMHD::Record& timesheet)
{
    const std::string kind = clip(timesheet.CheckType.str());
    return kind == "H" || (kind.empty() && !clip(timesheet.HandCheckNo.str()).empty());
}

inline bool isVoidRequest(const data::PRTIMHD::Record& timesheet)
{
    const std::string kind = clip(timesheet.CheckType.str());
    return kind == "V" || kind == "S";
}

} // namespace corlane::cormisc::payroll
