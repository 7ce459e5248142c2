#include "cormisc/payroll/SavePRDedWTD.h"

#include "cordata/tables/PRDED.h"
#include "cormisc/posting/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t SavePRDedWTD(PayrollRun& payroll)
{
    const Decimal deducted = payroll.WorkDecimal;
    const Decimal matched = payroll.CurrentMatchAmount;
    if (payroll.DeductionNumber == 0 || (deducted.isZero() && matched.isZero()))
        return 0;

    PostingRun& run = payroll.run;
    data::Table<data::PRDED>& deductions = run.session.access<data::PRDED>();
    data::PRDED::Record& deduction = deductions.rec();
    deduction.DedNumber = payroll.DeductionNumber;
    if (deductions.tryFetch(data::PRDED::KeyDedNumber) != 0) {
        // Writing now would store these totals over whatever row the buffer still holds; the
        // buffer is emptied so that SaveAPDed does not take that row for this deduction either.
        logError(run,
                 clip(run.session.errorText()) + " PRD:DedNumber=" + std::to_string(deduction.DedNumber) +
                     " DedNum=" + std::to_string(payroll.DeductionNumber) + " Read PRDed, SavePRDedWTD01",
                 "SavePRDedWTD01");
        deductions.clear();
        return 0;
    }
    deduction.WTDAmount = Decimal(deduction.WTDAmount) + deducted;
    deduction.WTDMatch = Decimal(deduction.WTDMatch) + matched;
    if (run.runState == PayrollRunState::DeductionLine)
        deduction.WTDOtherPay = Decimal(deduction.WTDOtherPay) + deducted;
    if (deductions.tryUpdate() != 0)
        logError(run, clip(run.session.errorText()) + " - Write PRDed, SavePRDedWTD", "SavePRDedWTD");
    return 0;
}

} // namespace corlane::cormisc::payroll
