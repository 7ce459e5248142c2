#include "cormisc/posting/payroll/SavePRDedWTD.h"

#include "cordata/tables/PRDED.h"
#include "cormisc/posting/payroll/HeldDeductionRows.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The raised totals written over the stored row. A row the run kept (`kept`) is the stored row
// with the raise alone: only the week totals a raise changes are written, rounded as a write of
// the whole row rounds them.
int writeTotals(data::Table<data::PRDED>& deductions, bool kept)
{
    if (!kept)
        return deductions.tryUpdate();
    static const DecimalColumns decimals(data::PRDED::def());
    decimals.roundAsWritten(&deductions.rec());
    static constexpr int Totals[] = {data::PRDED::F::WTDAmount, data::PRDED::F::WTDMatch, data::PRDED::F::WTDOtherPay};
    return deductions.manager().tryUpdateFields(Totals);
}

} // namespace

std::uint8_t SavePRDedWTD(PayrollRun& payroll)
{
    const Decimal deducted = payroll.WorkDecimal;
    const Decimal matched = payroll.CurrentMatchAmount;
    if (payroll.DeductionNumber == 0 || (deducted.isZero() && matched.isZero()))
        return 0;

    PostingRun& run = payroll.run;
    data::Table<data::PRDED>& deductions = run.session.access<data::PRDED>();
    data::PRDED::Record& deduction = deductions.rec();
    // A deduction line's row is held over the lines of the employee's timesheets.
    HeldDeductionTable<DeductionTotalRows>* held =
        payroll.HeldDeductions.use<DeductionTotalRows>(payroll, run.session);
    const std::uint16_t number = payroll.DeductionNumber;
    const auto isDeduction = [&](const data::PRDED::Record& row) { return row.DedNumber == number; };
    bool kept = false;
    if (held == nullptr || !held->load(run.session, isDeduction)) {
        deduction.DedNumber = payroll.DeductionNumber;
        // Outside a hold the row may be the one the run kept; a held row is read from the store,
        // so that its one write sends only what the lines raised.
        kept = held == nullptr && payroll.DeductionDefinitions.give(run.session, number);
        if (!kept && deductions.tryFetch(data::PRDED::KeyDedNumber) != 0) {
            // Writing now would store these totals over whatever row the buffer still holds; the
            // buffer is emptied so that SaveAPDed does not take that row for this deduction either.
            logError(run,
                     clip(run.session.errorText()) + " PRD:DedNumber=" + std::to_string(deduction.DedNumber) +
                         " DedNum=" + std::to_string(payroll.DeductionNumber) + " Read PRDed, SavePRDedWTD01",
                     "SavePRDedWTD01");
            deductions.clear();
            return 0;
        }
        if (held != nullptr)
            held->holdRead(run.session);
    }
    const DeductionRaise raise{deducted, matched, run.runState == PayrollRunState::DeductionLine};
    DeductionTotalRows::raise(deduction, raise);
    if (held == nullptr || !held->raised(run.session, raise)) {
        const TableWriteMark before = payroll.DeductionDefinitions.beforeWrite(run.session);
        if (writeTotals(deductions, kept) != 0)
            DeductionTotalRows::logWriteFailure(run);
        else
            payroll.DeductionDefinitions.written(run.session, before);
    }
    if (held != nullptr)
        held->settle(run.session);
    return 0;
}

} // namespace corlane::cormisc::payroll
