// The check's deduction rows (PRTDED): one per deduction, state and locality of the check.

#include "cormisc/posting/payroll/DeductionRows.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldDeductionRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

namespace corlane::cormisc::payroll {

namespace {

// The check's row of the deduction's state and locality, read into the buffer; false when the
// check has none.
bool findCheckDeductionRow(PayrollRun& pay)
{
    data::Table<data::PRTDED>& rows = pay.run.session.access<data::PRTDED>();
    data::PRTDED::Record& row = rows.rec();
    rows.clear();
    row.TransID = pay.run.session.rec<data::PRTRANS>().TransID;
    row.DedNumber = pay.DeductionNumber;
    if (rows.setPrefix(data::PRTDED::KeyTransDed, 2) != 0)
        return false;
    while (rows.tryNext() == 0)
        if (row.State == pay.DeductionState && row.Locality == pay.DeductionLocality)
            return true;
    return false;
}

// Adds the deduction in hand to the check's row in the buffer and writes it, or raises the held
// row when the buffer's row is held.
void addToCheckDeductionRow(PayrollRun& pay, HeldDeductionTable<CheckDeductionRows>* held)
{
    data::Table<data::PRTDED>& rows = pay.run.session.access<data::PRTDED>();
    const DeductionRaise raise{Decimal(pay.WorkDecimal), pay.CurrentMatchAmount, false};
    CheckDeductionRows::raise(rows.rec(), raise);
    if (held != nullptr && held->raised(pay.run.session, raise))
        return;
    if (rows.tryUpdate() != 0)
        CheckDeductionRows::logWriteFailure(pay.run);
}

// A new row of the check for the deduction in hand; false when it could not be added.
bool makeCheckDeductionRow(PayrollRun& pay)
{
    data::Table<data::PRTDED>& rows = pay.run.session.access<data::PRTDED>();
    data::PRTDED::Record& row = rows.rec();
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        logError(pay.run, "Error AutoIncrementing PRTDed, FillDeduction01", "FillDeduction01");
        return false;
    }
    row.TransID = pay.run.session.rec<data::PRTRANS>().TransID;
    row.DedNumber = pay.DeductionNumber;
    row.State = pay.DeductionState;
    row.Locality = pay.DeductionLocality;
    row.Amount = Decimal(pay.WorkDecimal);
    row.Match = pay.CurrentMatchAmount;
    if (rows.tryInsert() != 0) {
        logError(pay.run, "Error Inserting PRTDed record, FillDeduction02", "FillDeduction02");
        return false;
    }
    return true;
}

// The check's row of the deduction's state and locality into the buffer and raised: the held
// row when the lines hold it, else the row the walk finds, else a new row (held from then on).
void raiseCheckDeductionRow(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    HeldDeductionTable<CheckDeductionRows>* held = pay.HeldDeductions.use<CheckDeductionRows>(pay, session);
    const std::int32_t check = static_cast<std::int32_t>(session.rec<data::PRTRANS>().TransID);
    const auto isRow = [&](const data::PRTDED::Record& row) {
        return row.TransID == check && row.DedNumber == pay.DeductionNumber && row.State == pay.DeductionState &&
               row.Locality == pay.DeductionLocality;
    };
    if (held != nullptr && held->load(session, isRow)) {
        addToCheckDeductionRow(pay, held);
    } else if (findCheckDeductionRow(pay)) {
        if (held != nullptr)
            held->holdRead(session);
        addToCheckDeductionRow(pay, held);
    } else if (makeCheckDeductionRow(pay) && held != nullptr) {
        held->holdAdded(session);
    }
    if (held != nullptr)
        held->settle(session);
}

} // namespace

std::uint8_t FillDeduction(PayrollRun& pay)
{
    if (pay.DeductionNumber == 0)
        return 0;
    if (Decimal(pay.WorkDecimal).isZero() && pay.CurrentMatchAmount.isZero())
        return 0;
    raiseCheckDeductionRow(pay);
    if (pay.DetailCall == 1)
        addTo(pay.TaxableFringeTotal, Decimal(pay.WorkDecimal));
    if (pay.deductions.Saving == 1)
        addTo(pay.deductions.StandardDeductionTotal, Decimal(pay.WorkDecimal));
    // The match is the lines' to share whether or not its row could be written.
    addTo(pay.CheckMatchLeft, pay.CurrentMatchAmount);
    return 0;
}

} // namespace corlane::cormisc::payroll
