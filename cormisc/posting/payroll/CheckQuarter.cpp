/*
 * Derives the calendar quarter, 1 to 4, of a check date; when the date yields none, it logs a
 * warning naming the check in the PRTRANS buffer and answers 0.
 */
#include "cormisc/posting/payroll/PeriodTotals.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

int checkQuarter(PayrollRun& payroll, Date checkDate, std::string_view routine)
{
    const int month = checkDate > 0 ? monthOf(checkDate) : 0;
    // Integer division does the grouping: month 3 gives 5 / 3 = 1, month 4 gives 6 / 3 = 2, and
    // the month 0 of a missing date gives 0, which the range test turns away.
    const int quarter = (month + 2) / 3;
    if (quarter >= 1 && quarter <= 4)
        return quarter;
    const data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    logWarning(payroll.run, "Check Date Error: Check of Emp#" + std::to_string(check.EmployeeID) + " (Trans#" +
                                std::to_string(check.TransID) +
                                ") has no date in quarters 1 to 4; only the year totals were updated, " +
                                std::string(routine));
    return 0;
}

} // namespace corlane::cormisc::payroll
