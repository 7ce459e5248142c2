// The deduction in hand recorded on the check (FillDeduction), split over the check's states
// and localities (the jurisdiction wage queue StateLocalQ) by their wages: each piece but the
// last is its share of the whole by wages, rounded to the cent, and the last takes the rest, so
// that the pieces add up to the deduction and its match exactly.

#include "cormisc/posting/payroll/DeductionPasses.h"

#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/DeductionRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

std::uint8_t SplitDeductionByJurisdiction(PayrollRun& payroll)
{
    const Decimal amount = Decimal(payroll.WorkDecimal);
    const Decimal match = payroll.CurrentMatchAmount;
    const std::size_t entries = payroll.StateLocalQ.records();
    // A check without wages by jurisdiction still records its deduction, under no state.
    if (entries == 0) {
        payroll.DeductionState = "";
        payroll.DeductionLocality = "";
        return FillDeduction(payroll);
    }

    Decimal totalWages;
    for (std::size_t position = 1; position <= entries; ++position) {
        payroll.StateLocalQ.get(position);
        totalWages += Decimal(payroll.StateLocalQ.buffer.AMT);
    }
    Decimal amountLeft = amount;
    Decimal matchLeft = match;
    for (std::size_t position = 1; position <= entries; ++position) {
        payroll.StateLocalQ.get(position);
        const StateLocalEntry& entry = payroll.StateLocalQ.buffer;
        const Decimal wages = Decimal(entry.AMT);
        Decimal piece = amountLeft;
        Decimal matchPiece = matchLeft;
        if (position < entries) {
            piece = totalWages.isZero() ? Decimal(0) : toCents(amount * wages / totalWages);
            matchPiece = totalWages.isZero() ? Decimal(0) : toCents(match * wages / totalWages);
        }
        amountLeft -= piece;
        matchLeft -= matchPiece;
        payroll.DeductionState = entry.STID;
        payroll.DeductionLocality = entry.LOCID;
        payroll.WorkDecimal = piece;
        payroll.CurrentMatchAmount = matchPiece;
        if (const std::uint8_t stop = FillDeduction(payroll)) {
            payroll.WorkDecimal = amount;
            payroll.CurrentMatchAmount = match;
            return stop;
        }
    }
    payroll.WorkDecimal = amount;
    payroll.CurrentMatchAmount = match;
    return 0;
}

} // namespace corlane::cormisc::payroll
