// LimitWCPayPeriod and LimitLiabPayPeriod: the weekly caps of workers' compensation and
// liability insurance, against the gross that the employee's unpaid checks already hold.

#include "cormisc/payroll/StateCharges.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAILALIAS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/payroll/ChargeArithmetic.h"
#include "cormisc/payroll/EmployeeRows.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/posting/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr int WeeksInYear = 52;

enum class CappedCharge { WorkersCompensation, Liability };

// The workers' compensation or liability gross of the detail rows of one check.
Decimal grossOfCheckDetails(data::Session& session, std::uint32_t transId, CappedCharge charge)
{
    data::Table<data::PRDETAILALIAS>& details = session.access<data::PRDETAILALIAS>();
    details.clear();
    details.rec().TransID = transId;
    Decimal gross;
    if (details.setPrefix(data::PRDETAILALIAS::KeyTransID, 1) != 0)
        return gross;
    while (details.tryNext() == 0)
        gross += charge == CappedCharge::WorkersCompensation ? details.rec().WCGross : details.rec().LBGross;
    return gross;
}

// The gross that the detail rows of the employee's unpaid checks hold. The employee's checks are
// walked (and the paid ones passed over) rather than every unpaid check of the company: the
// same checks, without reading those of every other employee for each line.
Decimal grossOfUnpaidChecks(data::Session& session, std::uint32_t employee, CappedCharge charge)
{
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().EmployeeID = employee;
    Decimal gross;
    if (checks.setPrefix(data::PRTRANS::KeyEmployeeID, 1) != 0)
        return gross;
    while (checks.tryNext() == 0) {
        if (checks.rec().Paid == 0)
            gross += grossOfCheckDetails(session, checks.rec().TransID, charge);
    }
    return gross;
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

void limitToPayPeriod(PayrollRun& payroll, CappedCharge charge, Decimal& lineGross)
{
    data::Session& session = payroll.run.session;
    const bool workersComp = charge == CappedCharge::WorkersCompensation;
    const char* writeTag = workersComp ? "LimitWCPayPeriod01" : "LimitLiabPayPeriod01";
    const char* readTag = workersComp ? "LimitWCPayPeriod02" : "LimitLiabPayPeriod02";
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    if (checks.tryUpdate() != 0)
        logError(payroll.run, lastErrorText(payroll) + " PRTrans Write Error, " + writeTag, writeTag);
    // The check being built: read back at the end, and kept whole should that fail.
    const data::PRTRANS::Record checkBeingBuilt = checks.rec();
    const std::int64_t checkRow = checks.rowId();
    const std::uint32_t transId = checkBeingBuilt.TransID;
    const std::uint32_t employee = checkBeingBuilt.EmployeeID;

    payroll.WorkAmount = grossOfUnpaidChecks(session, employee, charge);
    data::PREMP::Record& employeeRow = session.rec<data::PREMP>();
    if (Decimal(employeeRow.PayPeriods) < Decimal(1))
        employeeRow.PayPeriods = Decimal(WeeksInYear);
    const Decimal periodCap = periodCapOfCheck(weeklyCapOf(payroll, charge), employeeRow.PayPeriods);
    lineGross = cutToPeriodCap(lineGross, periodCap, payroll.WorkAmount);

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

} // namespace corlane::cormisc::payroll
