#pragma once
// The content of the payroll posting summary, printed into a report that holds its bands
// (addPayrollSummaryBands): the separate summary prints it alone, a combined report among its
// other groups. The SYSTEMS buffer holds the company's row.

#include "framework/report/Report.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRowsShare;

// Prints the summary of the paychecks of `journal` and sets PayPeriodString (and the page's
// pay-period line) from their period-end dates. Prints nothing and answers false when the
// journal holds no paycheck. The journal's rows come from `share`, read there when no report before
// has read them.
bool printPayrollSummaryContent(report::Report& page, data::Session& session, std::uint32_t journal,
                                PayrollJournalRowsShare& share);

} // namespace corlane::cormisc
