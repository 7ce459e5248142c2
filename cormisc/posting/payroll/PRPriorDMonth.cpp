/*
 * Puts the posting month's amount from the PRPRIORD row in the buffer into DedMonthAmount; for a
 * month outside 1 to 12 the earlier amount stays.
 */
#include "cormisc/posting/payroll/PayrollRunRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/PRPRIORD.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

std::uint8_t PRPriorDMonth(PayrollRun& payroll)
{
    const int month = payroll.PostingMonth;
    const data::PRPRIORD::Record& row = payroll.run.session.rec<data::PRPRIORD>();
    if (month >= 1 && month <= 12)
        payroll.DedMonthAmount = row.MonthAmount[month - 1];
    return 0;
}

} // namespace corlane::cormisc::payroll
