#pragma once
// The content of the payroll accruals summary, printed into a report that holds its bands
// (addPayrollAccrualsBands): the separate summary prints it alone, a combined report among its
// other groups. The SYSTEMS buffer holds the company's row.

#include "framework/report/Report.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRowsShare;

// Prints the accruals of the paychecks of `journal` under the pay-period line PayPeriodString
// holds. Prints nothing and answers false when the journal holds no paycheck. The journal's rows
// come from `share`, read there when no report before has read them.
bool printPayrollAccrualsContent(report::Report& page, data::Session& session, std::uint32_t journal,
                                 PayrollJournalRowsShare& share);

} // namespace corlane::cormisc
