// The state and local withholding of a paycheck, once its federal tax is known. Each state of
// the employee with wages in the check has its tax computed by its table (StateTaxes, or
// ProvincialTaxes for a Canadian company), with the employee's additional withholding and the
// tax of the special pays that came with their own state tax, capped at the net the check has
// left; each locality then taxes its wages, or its share of the federal or of its state's tax.
// The amounts are left on the employee's state and locality rows for pass 2 to spread over the
// check's lines.

#include "cormisc/payroll/WithholdingSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/payroll/ChargeArithmetic.h"
#include "cormisc/payroll/CompanyCountry.h"
#include "cormisc/payroll/DeductionPassRows.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/payroll/PayrollTaxes.h"
#include "cormisc/posting/RunLog.h"
#include "cormisc/posting/SourceRoutineTable.h"
#include "cormisc/sources/CancelPostingQuestion.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t StateExemptCode = 99;

template <class Row>
std::vector<std::int32_t> employeeRowIds(PayrollRun& payroll, int key)
{
    std::vector<std::int32_t> ids;
    data::Table<Row>& rows = payroll.run.session.access<Row>();
    rows.clear();
    rows.rec().EmployeeID = payroll.CurrentEmployeeID;
    if (rows.setPrefix(key, 1) != 0)
        return ids;
    while (rows.tryNext() == 0)
        ids.push_back(rows.rec().RecordID);
    return ids;
}

// What the check has left to give once the withholding so far is taken.
Decimal netLeft(PayrollRun& payroll, const CheckWithholding& work)
{
    const data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    return work.netPay - Decimal(check.SSWITHHELD) - Decimal(check.MCWITHHELD) - Decimal(check.T2WITHHELD) -
           Decimal(check.FEDERAL) - Decimal(check.State) - Decimal(check.Local);
}

// A tax capped at the net left, not below 0; a whole-dollar tax stays within it.
Decimal cappedAtNetLeft(const Decimal& tax, const Decimal& left, bool wholeDollars)
{
    if (tax <= left)
        return tax;
    Decimal capped = std::max(left, Decimal(0));
    if (wholeDollars) {
        const Decimal rounded = capped.round(Decimal(1));
        capped = rounded > capped ? rounded - Decimal(1) : rounded;
    }
    return std::max(capped, Decimal(0));
}

// The state's wages of the check, special pays of the state included.
Decimal stateWagesOfCheck(const data::PREMPS::Record& row)
{
    return exactReal(row.CheckGross);
}

Decimal additionalStateWithholding(const data::PREMPS::Record& row, const Decimal& wages, const Decimal& taxable,
                                   const Decimal& tax)
{
    const Decimal extra = row.ExtraWithholding;
    if (extra <= Decimal(0))
        return Decimal(0);
    if (row.ExtraIsPercent == 1)
        return toCents(wages * extra / 100);
    return extra <= taxable - tax ? extra : Decimal(0);
}

void withholdOneState(PayrollRun& payroll, RunControl& control, CheckWithholding& work, const Decimal& allStateWages)
{
    data::Session& session = payroll.run.session;
    data::PREMPS::Record& row = session.rec<data::PREMPS>();
    const std::string stateId = row.STATEID.str();
    const Decimal wages = stateWagesOfCheck(row);
    const StateSpecialPay special = work.stateSpecialPays[stateId];
    if (wages.isZero() && special.tax.isZero())
        return;
    data::Table<data::PRSTATE>& states = session.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = row.STATEID;
    if (const int code = states.tryFetch(data::PRSTATE::KeyStateID)) {
        logError(payroll.run,
                 "PRState Read Error" + std::to_string(code) + ", PRposting10 - Emp#" + employeeText(payroll) +
                     " can't find State ID: " + stateId,
                 "PRposting10");
        return;
    }
    const data::PRSTATE::Record& state = states.rec();
    if (state.WithholdsTax == 0)
        return;

    const Decimal reduction = payroll.deductions.reduction(TaxBase::State);
    const Decimal share = allStateWages.isZero() ? Decimal(0) : toCents(reduction * wages / allStateWages);
    const Decimal taxable = std::max(wages - special.wages - share, Decimal(0));
    work.stateTaxable[stateId] = taxable;
    payroll.StateWage = taxable;
    payroll.EmployeeGross = wages;
    payroll.FederalWithholding = work.federalSeen;

    Decimal tax;
    FindStateTaxTable(payroll);
    if (payroll.tax.StateTaxApplies == 1) {
        if (session.rec<data::SYSTEMS>().Country == CompanyCountry::Canada)
            ProvincialTaxes(payroll, control);
        else
            StateTaxes(payroll, control);
        if (payroll.run.runState == PayrollRunState::Cancelled)
            return;
        tax = std::max(toCents(Decimal(payroll.WorkDecimal)), Decimal(0));
    }
    if (row.Exemptions == StateExemptCode)
        tax = Decimal(0);
    const bool wholeDollars = state.RoundToDollar == 1;
    Decimal extra = additionalStateWithholding(row, wages, taxable, tax);
    if (wholeDollars)
        extra = extra.round(Decimal(1));
    tax += extra + special.tax;
    tax = cappedAtNetLeft(tax, netLeft(payroll, work), wholeDollars);

    work.stateTax[stateId] = tax;
    // Pass 2 spreads the tax over the lines of the state by their gross.
    row.CheckStateWithLeft = tax;
    row.CheckGrossLeft = wages - work.targetNetWages[stateId];
    if (const int code = session.access<data::PREMPS>().tryUpdate())
        logError(payroll.run, "PREmpS Write Error" + std::to_string(code) + ", PRposting11", "PRposting11");
    states.rec().StateWithTotal = (exactReal(states.rec().StateWithTotal) + tax).toDouble();
    if (const int code = states.tryUpdate())
        logError(payroll.run, "PRState Write Error" + std::to_string(code) + ", PRposting12", "PRposting12");
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    check.State = Decimal(check.State) + tax;
}

// The taxable amount of a locality: a share of the federal tax, a share of its state's tax by
// the locality's part of that state's taxable wages, or its wages less its share of the local
// reduction.
Decimal localTaxable(PayrollRun& payroll, CheckWithholding& work, const data::PRLOCAL::Record& locality,
                     const Decimal& wages, const Decimal& allLocalWages)
{
    const std::string base = locality.TaxBase.str();
    if (base == "F")
        return work.federalSeen;
    if (base == "S") {
        const std::string stateId = locality.StateID.str();
        const Decimal stateTax = work.stateTax[stateId];
        const Decimal stateTaxable = work.stateTaxable[stateId];
        if (stateTaxable > wages && stateTaxable > Decimal(0))
            return toCents(stateTax * wages / stateTaxable);
        return stateTax;
    }
    // The locality's share of the local reduction is taken against its own state's taxable
    // wages, whichever state was handled last.
    const Decimal reduction = payroll.deductions.reduction(TaxBase::Local);
    const Decimal ownStateTaxable = work.stateTaxable[locality.StateID.str()];
    const Decimal whole = ownStateTaxable > Decimal(0) ? ownStateTaxable : allLocalWages;
    const Decimal share = whole.isZero() ? Decimal(0) : toCents(reduction * wages / whole);
    return std::max(wages - share, Decimal(0));
}

void withholdOneLocality(PayrollRun& payroll, RunControl& control, CheckWithholding& work, const Decimal& allLocalWages)
{
    data::Session& session = payroll.run.session;
    data::PREMPL::Record& row = session.rec<data::PREMPL>();
    const Decimal wages = exactReal(row.CheckGross);
    if (wages.isZero())
        return;
    const std::string localityId = row.LOCALITYID.str();
    data::Table<data::PRLOCAL>& localities = session.access<data::PRLOCAL>();
    localities.clear();
    localities.rec().LocalID = row.LOCALITYID;
    if (const int code = localities.tryFetch(data::PRLOCAL::KeyLocalID)) {
        logError(payroll.run,
                 "PRLocal Read Error" + std::to_string(code) + ", PRposting13 Emp#:" + employeeText(payroll) +
                     " Locality:" + localityId,
                 "PRposting13");
        return;
    }
    payroll.TaxableWage = localTaxable(payroll, work, localities.rec(), wages, allLocalWages);
    LocalTaxes(payroll, control);
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return;
    const Decimal tax = cappedAtNetLeft(std::max(toCents(Decimal(payroll.WorkDecimal)), Decimal(0)),
                                        netLeft(payroll, work), false);
    row.CheckTaxLeft = tax;
    row.CheckGrossLeft = wages;
    if (const int code = session.access<data::PREMPL>().tryUpdate())
        logError(payroll.run, "PREmpL Write Error" + std::to_string(code) + ", PRposting16", "PRposting16");
    localities.rec().WithheldTotal = Decimal(localities.rec().WithheldTotal) + tax;
    if (const int code = localities.tryUpdate())
        logError(payroll.run, "PRLocal Write Error" + std::to_string(code) + ", PRposting17", "PRposting17");
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    check.Local = Decimal(check.Local) + tax;
}

bool withholdingCancelled(PayrollRun& payroll, RunControl& control, std::string_view caption)
{
    return control.stopRequested() && askCancelPosting(payroll.run, control, caption);
}

} // namespace

void withholdStates(PayrollRun& payroll, RunControl& control, CheckWithholding& work)
{
    data::Table<data::PREMPS>& rows = payroll.run.session.access<data::PREMPS>();
    const std::vector<std::int32_t> ids = employeeRowIds<data::PREMPS>(payroll, data::PREMPS::KeyEmployeeID);
    Decimal allStateWages;
    for (const std::int32_t id : ids) {
        rows.clear();
        rows.rec().RecordID = id;
        if (rows.tryFetch(data::PREMPS::KeyRecordID) == 0)
            allStateWages += stateWagesOfCheck(rows.rec());
    }
    for (const std::int32_t id : ids) {
        if (withholdingCancelled(payroll, control, "(B) Exit Posting Process"))
            return;
        rows.clear();
        rows.rec().RecordID = id;
        if (rows.tryFetch(data::PREMPS::KeyRecordID) != 0)
            continue;
        withholdOneState(payroll, control, work, allStateWages);
        if (payroll.run.runState == PayrollRunState::Cancelled)
            return;
    }
}

void withholdLocalities(PayrollRun& payroll, RunControl& control, CheckWithholding& work)
{
    data::Table<data::PREMPL>& rows = payroll.run.session.access<data::PREMPL>();
    const std::vector<std::int32_t> ids = employeeRowIds<data::PREMPL>(payroll, data::PREMPL::KeyEmployeeID);
    Decimal allLocalWages;
    for (const std::int32_t id : ids) {
        rows.clear();
        rows.rec().RecordID = id;
        if (rows.tryFetch(data::PREMPL::KeyRecordID) == 0)
            allLocalWages += exactReal(rows.rec().CheckGross);
    }
    for (const std::int32_t id : ids) {
        if (withholdingCancelled(payroll, control, "(C) Exit Posting Process"))
            return;
        rows.clear();
        rows.rec().RecordID = id;
        if (rows.tryFetch(data::PREMPL::KeyRecordID) != 0)
            continue;
        withholdOneLocality(payroll, control, work, allLocalWages);
        if (payroll.run.runState == PayrollRunState::Cancelled)
            return;
    }
}

} // namespace corlane::cormisc::payroll
