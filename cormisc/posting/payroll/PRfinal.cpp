/*
 * Runs the summary lines writer once for the payroll run and answers 0 even when cancelled.
 */
#include "cormisc/posting/payroll/PRfinal.h"

#include "cormisc/posting/payroll/PayrollSummaryLines.h"

namespace corlane::cormisc::payroll {

std::uint8_t PRfinal(PayrollRun& payroll, const SummaryCancelCheck& cancelled)
{
    PayrollSummaryLines(payroll, cancelled).write();
    return 0;
}

} // namespace corlane::cormisc::payroll
