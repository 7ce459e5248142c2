#include "cormisc/payroll/SavePRDedWTD.h"

#include "cordata/tables/PRDED.h"
#include "cormisc/posting/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

Decimal addedInCents(const Decimal& total, const Decimal& amount)
{
    return (total + amount).roundedTo(2);
}

} // namespace

std::uint8_t SavePRDedWTD(PayrollRun& payroll)
{
    const Decimal deducted = payroll.WorkDecimal;
    if (payroll.DeductionNumber == 0 || (deducted.isZero() && payroll.CurrentMatchAmount.isZero()))
        return 0;

    PostingRun& run = payroll.run;
    data::Table<data::PRDED>& deductions = run.session.access<data::PRDED>();
    data::PRDED::Record& deduction = deductions.rec();
    deduction.DedNumber = payroll.DeductionNumber;
    if (deductions.tryFetch(data::PRDED::KeyDedNumber) != 0) {
        logError(run,
                 clip(run.session.errorText()) + " PRD:DedNumber=" + std::to_string(deduction.DedNumber) +
                     " DedNum=" + std::to_string(payroll.DeductionNumber) + " Read PRDed, SavePRDedWTD01",
                 "SavePRDedWTD01");
        return 0;
    }
    deduction.WTDDeducted = addedInCents(deduction.WTDDeducted, deducted);
    deduction.WTDMatch = addedInCents(deduction.WTDMatch, payroll.CurrentMatchAmount);
    if (run.runState == PayrollRunState::DeductionLine)
        deduction.WTDLineDeducted = addedInCents(deduction.WTDLineDeducted, deducted);
    if (deductions.tryUpdate() != 0)
        logError(run, clip(run.session.errorText()) + " - Write PRDed, SavePRDedWTD, SaveAPDed01",
                 "SaveAPDed01");
    return 0;
}

} // namespace corlane::cormisc::payroll
