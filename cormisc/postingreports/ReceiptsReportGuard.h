#pragma once
// The print-once guard of the receipt and cash-sale posting reports: REPORTFILTER holds "once"
// from the moment the report's progress window opens; the report prints only while it begins
// with "once" and leaves "done" behind as it prints.

#include "cordata/Globals.h"

#include <string>

namespace corlane::cormisc {

inline constexpr const char* ReportOnceFilter = "once";
inline constexpr const char* ReportDoneFilter = "done";

inline void armPrintOnce(data::Globals& globals)
{
    globals.REPORTFILTER = ReportOnceFilter;
}

// True, and REPORTFILTER "done", when the report may print now.
inline bool takePrintOnce(data::Globals& globals)
{
    if (globals.REPORTFILTER.str().rfind(ReportOnceFilter, 0) != 0)
        return false;
    globals.REPORTFILTER = ReportDoneFilter;
    return true;
}

} // namespace corlane::cormisc
