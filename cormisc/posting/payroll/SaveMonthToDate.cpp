/*
 * Puts the deduction's month amount, rounded to cents, into the PRPRIORD row already in the buffer
 * and rewrites that row.
 */
#include "cormisc/posting/payroll/PayrollRunRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/PRPRIORD.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t SaveMonthToDate(PayrollRun& payroll)
{
    const int month = payroll.PostingMonth;
    data::Table<data::PRPRIORD>& rows = payroll.run.session.access<data::PRPRIORD>();
    // Months count from 1 and the array from 0, so December goes to element 11; for another month
    // the row is rewritten without a new amount.
    if (month >= 1 && month <= 12)
        rows.rec().MonthAmount[month - 1] = payroll.DedMonthAmount.roundedTo(2);
    if (const int code = rows.tryUpdate())
        logError(payroll.run, "PRPriorD Write Error" + std::to_string(code) + ", SaveMonthToDate01", "SaveMonthToDate01");
    return 0;
}

} // namespace corlane::cormisc::payroll
