// LimitWCPayPeriod and LimitLiabPayPeriod: the weekly caps of workers' compensation and
// liability insurance, against the gross that the employee's unpaid checks already hold.

#include "cormisc/posting/payroll/StateCharges.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRDETAILALIAS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "cormisc/posting/engine/RunLog.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

constexpr int WeeksInYear = 52;

enum class CappedCharge { WorkersCompensation, Liability };

// Adds the workers' compensation and liability gross of the detail rows of one check.
void addCheckDetailGross(data::Session& session, std::uint32_t transId, UnpaidChecksGross& gross)
{
    data::Table<data::PRDETAILALIAS>& details = session.access<data::PRDETAILALIAS>();
    details.clear();
    details.rec().TransID = transId;
    if (details.setPrefix(data::PRDETAILALIAS::KeyTransID, 1) != 0)
        return;
    while (details.tryNext() == 0) {
        gross.workersComp += details.rec().WCGross;
        gross.liability += details.rec().LBGross;
    }
}

// The gross that the detail rows of the employee's unpaid checks hold. The employee's checks are
// walked (and the paid ones passed over) rather than every unpaid check of the company: the
// same checks, without reading those of every other employee for each line.
UnpaidChecksGross grossOfUnpaidChecks(data::Session& session, std::uint32_t employee)
{
    UnpaidChecksGross gross;
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().EmployeeID = employee;
    if (checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1) != 0)
        return gross;
    while (checks.tryNext() == 0) {
        if (checks.rec().Paid == 0)
            addCheckDetailGross(session, checks.rec().TransID, gross);
    }
    return gross;
}

// The fields an employee's checks are walked for besides the key's: which check, and whether it
// is paid.
constexpr int CheckWalkFields[] = {data::PRTRANS::F::TransID, data::PRTRANS::F::Paid};

// The gross of the employee's unpaid checks as it stands with the check being built (`check`,
// stored as row `checkRow`) written over its stored row, found without that write: the stored
// row of the check being built counts as the write would leave it only when its paid flag and id
// are the check's. Answers false, having found nothing, when the row is not found that way, and
// the check is then written before a walk as always. The walk leaves another row in the buffer.
bool grossBesideUnwrittenCheck(data::Session& session, const data::PRTRANS::Record& check, std::int64_t checkRow,
                               UnpaidChecksGross& gross)
{
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().EmployeeID = check.EmployeeID;
    if (checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1) != 0)
        return false;
    // Fails only without a walk set or for a field not declared, neither of which can be here;
    // the walk then goes on with whole rows, which hold the same figures.
    if (checks.narrowWalk(CheckWalkFields) != 0)
        session.clearError();
    UnpaidChecksGross found;
    bool checkFound = false;
    while (checks.tryNext() == 0) {
        const data::PRTRANS::Record& row = checks.rec();
        if (checks.rowId() == checkRow) {
            if (row.Paid != check.Paid || row.TransID != check.TransID)
                return false;
            checkFound = true;
        }
        if (row.Paid == 0)
            addCheckDetailGross(session, row.TransID, found);
    }
    if (!checkFound)
        return false;
    gross.workersComp = found.workersComp;
    gross.liability = found.liability;
    return true;
}

// What the caps kept is still the gross of the unpaid checks for the check being built: kept
// for this unpaid check, with no detail row written since but those the check's lines added.
bool keptGrossHolds(PayrollRun& payroll, const data::PRTRANS::Record& check)
{
    const UnpaidChecksGross& kept = payroll.PayCapGross;
    return check.Paid == 0 && check.TransID != 0 && kept.transId == check.TransID &&
           kept.employee == check.EmployeeID &&
           kept.detailWrites == kept.detailCounter.mark(payroll.run.session).writes;
}

Decimal keptGrossOf(const UnpaidChecksGross& kept, CappedCharge charge)
{
    return charge == CappedCharge::WorkersCompensation ? kept.workersComp : kept.liability;
}

// The gross of the employee's unpaid checks for the check being built, just written as it
// stands (`written`), walked and kept for the lines after, unless the check is paid or was not
// written (the PRTRANS buffer then holds another row).
Decimal unpaidChecksGross(PayrollRun& payroll, const data::PRTRANS::Record& check, bool written, CappedCharge charge)
{
    data::Session& session = payroll.run.session;
    UnpaidChecksGross& kept = payroll.PayCapGross;
    const bool keepable = written && check.Paid == 0 && check.TransID != 0;
    kept = grossOfUnpaidChecks(session, check.EmployeeID);
    kept.employee = check.EmployeeID;
    kept.transId = keepable ? check.TransID : 0;
    kept.detailWrites = kept.detailCounter.mark(session).writes;
    return keptGrossOf(kept, charge);
}

// The decimal columns of PRTRANS, which a write rounds in the buffer.
const DecimalColumns& checkDecimals()
{
    static const DecimalColumns decimals(data::PRTRANS::def());
    return decimals;
}

// The cap of the charge for one week: the compensation code's own cap, else the state's.
Decimal weeklyCapOf(PayrollRun& payroll, CappedCharge charge)
{
    data::Session& session = payroll.run.session;
    const data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    if (charge == CappedCharge::Liability)
        return state.LiabWeeklyCap;
    const Decimal codeCap = session.rec<data::PRSTWC>().WeeklyCap;
    payroll.check.WCCapInUse = codeCap.isZero() ? Decimal(state.WCWeeklyCap) : codeCap;
    return payroll.check.WCCapInUse;
}

// The line's gross cut to what the period's cap leaves beside the unpaid checks' gross, which
// WorkAmount takes.
void capLineGross(PayrollRun& payroll, CappedCharge charge, Decimal& lineGross, const Decimal& unpaidGross)
{
    payroll.WorkAmount = unpaidGross;
    data::PREMP::Record& employeeRow = payroll.run.session.rec<data::PREMP>();
    if (Decimal(employeeRow.PayPeriods) < Decimal(1))
        employeeRow.PayPeriods = Decimal(WeeksInYear);
    const Decimal periodCap = periodCapOfCheck(weeklyCapOf(payroll, charge), employeeRow.PayPeriods);
    lineGross = cutToPeriodCap(lineGross, periodCap, payroll.WorkAmount);
}

// The line capped against the unpaid checks' gross found beside the check being built without
// writing it (grossBesideUnwrittenCheck), the gross kept for the lines after as a walk after the
// write keeps it; false when it could not be found that way. The check's figures wait for its
// next write, which nothing reads the stored row before but these walks, and the buffer is left
// as a write leaves it.
bool unwrittenCheckCapped(PayrollRun& payroll, CappedCharge charge, Decimal& lineGross)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    data::PRTRANS::Record& check = checks.rec();
    const std::int64_t checkRow = checks.rowId();
    if (check.Paid != 0 || check.TransID == 0 || checkRow == 0)
        return false;
    UnpaidChecksGross& kept = payroll.PayCapGross;
    const TableWriteMark checkWrites = kept.checkCounter.mark(session);
    if (kept.unwrittenCheck == check.TransID && !(kept.checkWrites == checkWrites)) {
        // Written by something else while the check's figures waited: the walk writes it first.
        kept.unwrittenCheck = 0;
        return false;
    }
    // The check being built goes back into the buffer after the walk, its row the current one
    // (not known as stored: its next write writes it whole, or reads it first).
    checkDecimals().roundAsWritten(&check);
    const data::PRTRANS::Record checkBeingBuilt = check;
    const bool found = grossBesideUnwrittenCheck(session, checkBeingBuilt, checkRow, kept);
    checks.rec() = checkBeingBuilt;
    checks.adoptRow(checkRow);
    if (!found)
        return false;
    if (kept.unwrittenCheck != check.TransID) {
        kept.unwrittenCheck = check.TransID;
        kept.checkWrites = checkWrites;
    }
    kept.employee = check.EmployeeID;
    kept.transId = check.TransID;
    kept.detailWrites = kept.detailCounter.mark(session).writes;
    capLineGross(payroll, charge, lineGross, keptGrossOf(kept, charge));
    return true;
}

void limitToPayPeriod(PayrollRun& payroll, CappedCharge charge, Decimal& lineGross)
{
    data::Session& session = payroll.run.session;
    const bool workersComp = charge == CappedCharge::WorkersCompensation;
    const char* writeTag = workersComp ? "LimitWCPayPeriod01" : "LimitLiabPayPeriod01";
    const char* readTag = workersComp ? "LimitWCPayPeriod02" : "LimitLiabPayPeriod02";
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    if (keptGrossHolds(payroll, checks.rec())) {
        // No walk: the check's figures wait for its next write (its own when its lines are
        // done, or a walk's below). The buffer is left as a write leaves it.
        checkDecimals().roundAsWritten(&checks.rec());
        capLineGross(payroll, charge, lineGross, keptGrossOf(payroll.PayCapGross, charge));
        return;
    }
    if (unwrittenCheckCapped(payroll, charge, lineGross))
        return;
    // The check is written so that the walk of the unpaid checks finds it as it stands.
    const bool written = checks.tryUpdate() == 0;
    if (!written)
        logError(payroll.run, lastErrorText(payroll) + " PRTrans Write Error, " + writeTag, writeTag);
    // The check being built: read back at the end, and kept whole should that fail.
    const data::PRTRANS::Record checkBeingBuilt = checks.rec();
    const std::int64_t checkRow = checks.rowId();
    const std::uint32_t transId = checkBeingBuilt.TransID;

    capLineGross(payroll, charge, lineGross, unpaidChecksGross(payroll, checkBeingBuilt, written, charge));

    checks.clear();
    checks.rec().TransID = transId;
    if (checks.tryFetch(data::PRTRANS::KeyTransID) != 0) {
        logError(payroll.run, lastErrorText(payroll) + " PRTrans Read Error, " + readTag, readTag);
        checks.rec() = checkBeingBuilt;
        checks.adoptRow(checkRow); // not the unpaid check the walk read last
    }
}

} // namespace

void LimitWCPayPeriod(PayrollRun& payroll)
{
    limitToPayPeriod(payroll, CappedCharge::WorkersCompensation, payroll.line.LineWCGross);
}

void LimitLiabPayPeriod(PayrollRun& payroll)
{
    limitToPayPeriod(payroll, CappedCharge::Liability, payroll.line.LineLiabGross);
}

void noteCheckDetailAdded(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    UnpaidChecksGross& kept = payroll.PayCapGross;
    const data::PRDETAIL::Record& detail = session.rec<data::PRDETAIL>();
    // Good only when the one write since is this row's insert.
    if (kept.transId == 0 || kept.transId != detail.TransID ||
        kept.detailCounter.mark(session).writes != kept.detailWrites + 1) {
        kept.transId = 0;
        return;
    }
    kept.workersComp += detail.WCGross;
    kept.liability += detail.LBGross;
    ++kept.detailWrites;
}

} // namespace corlane::cormisc::payroll
