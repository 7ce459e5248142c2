#pragma once
// The values the posting reports hand from one report of a chain to the next, one copy for the
// whole program like the reports' other module values: the journal a report describes and the
// pay-period line the payroll reports print under their title. Each report sets what it uses
// before it prints; the reports run one at a time on the posting's thread.

#include "runtime/FixedText.h"

#include <cstdint>

namespace corlane::cormisc {

struct PostingReportModule {
    std::uint32_t CurrentJournal = 0;
    // "For Pay Period Ending: 03/05/26", or "For Pay Periods Ending: " and the dates.
    String<200> PayPeriodString;
};

PostingReportModule& postingReportModule();

} // namespace corlane::cormisc
