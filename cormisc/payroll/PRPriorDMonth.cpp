/*
 * Takes the posting month's amount from the PRPRIORD row in the buffer: month 3 reads
 * MonthAmount[2], and a month outside 1 to 12 gives zero.
 */
#include "cormisc/payroll/PayrollRunRoutines.h"

#include "cordata/Session.h"
#include "cordata/tables/PRPRIORD.h"
#include "cormisc/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

std::uint8_t PRPriorDMonth(PayrollRun& payroll)
{
    const int month = payroll.PostingMonth;
    const data::PRPRIORD::Record& row = payroll.run.session.rec<data::PRPRIORD>();
    payroll.DedMonthAmount = month >= 1 && month <= 12 ? Decimal(row.MonthAmount[month - 1]) : Decimal(0);
    return 0;
}

} // namespace corlane::cormisc::payroll
