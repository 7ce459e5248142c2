// The state and local withholding of a paycheck, once its federal tax is known. Each state of
// the employee with wages in the check has its tax computed by its table (StateTaxes, or
// ProvincialTaxes for a Canadian company), with the employee's additional withholding and the
// tax of the special pays that came with their own state tax, capped at the net the check has
// left; each locality then taxes its wages, or its share of the federal or of its state's tax.
// The amounts are left on the employee's state and locality rows for pass 2 to spread over the
// check's lines.

#include "cormisc/posting/payroll/WithholdingSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/CompanyCountry.h"
#include "cormisc/posting/payroll/DeductionPassRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollTaxes.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"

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

// The annual base a province's brackets tax: the check's federal wages over the year, each
// province of the check taking its share of them by its wages, so that wages earned in two
// provinces are not taxed twice.
void setProvincialBase(PayrollRun& payroll, const Decimal& wages, const Decimal& taxable)
{
    data::Session& session = payroll.run.session;
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    const Decimal checkGross = exactReal(employee.CheckGross);
    Decimal base = Decimal(session.rec<data::PRTRANS>().FEDWAGES) * Decimal(employee.PayPeriods);
    if (checkGross > Decimal(0) && checkGross > wages)
        base = toCents(base * wages / checkGross);
    payroll.BracketBase = base;
    payroll.TaxableWage = taxable;
}

// The state's disability tax on the check's disability wages, against the disability wages the
// employee's year row of the state (in its buffer) already holds.
StateDisability withholdDisability(PayrollRun& payroll, const Decimal& disabilityWages)
{
    data::Session& session = payroll.run.session;
    const data::PRPRIORS::Record& year = session.rec<data::PRPRIORS>();
    const data::PREMPS::Record& row = session.rec<data::PREMPS>();
    const bool yearRowRead = year.EmployeeID == row.EmployeeID && year.STATEID == row.STATEID &&
                             year.EarningsYear == payroll.PayrollYear;
    return stateDisability(session.rec<data::PRSTATE>(), disabilityWages,
                           yearRowRead ? Decimal(year.YTDSDIWAGE) : Decimal(0));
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
    findOrMakeCheckStateYear(payroll, stateId);

    const auto shareOf = [&](TaxBase base) {
        const Decimal reduction = payroll.deductions.reduction(base);
        return allStateWages.isZero() ? Decimal(0) : toCents(reduction * wages / allStateWages);
    };
    const Decimal share = shareOf(TaxBase::State);
    const StateDisability disability = withholdDisability(payroll, wages - shareOf(TaxBase::Disability));
    const Decimal taxable = std::max(wages - special.wages - share, Decimal(0));
    work.stateTaxable[stateId] = taxable;
    payroll.StateWage = taxable;
    payroll.EmployeeGross = wages;
    payroll.FederalWithholding = work.federalSeen;

    Decimal tax;
    FindStateTaxTable(payroll);
    if (payroll.tax.StateTaxApplies == 1) {
        if (session.rec<data::SYSTEMS>().Country == CompanyCountry::Canada) {
            setProvincialBase(payroll, wages, taxable);
            ProvincialTaxes(payroll, control);
        } else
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
    addStateDisabilityTotal(payroll, disability);
    // Pass 2 spreads the tax and the disability over the lines of the state by their gross.
    row.CheckStateWithLeft = tax;
    row.CheckGrossLeft = wages - work.targetNetWages[stateId];
    row.CheckSDILeft = disability.amount;
    row.CheckSDIWagesLeft = disability.wages;
    if (const int code = session.access<data::PREMPS>().tryUpdate())
        logError(payroll.run, "PREmpS Write Error" + std::to_string(code) + ", PRposting11", "PRposting11");
    states.rec().StateWithTotal = (exactReal(states.rec().StateWithTotal) + tax).toDouble();
    states.rec().SDIWithTotal = Decimal(states.rec().SDIWithTotal) + disability.amount;
    if (const int code = states.tryUpdate())
        logError(payroll.run, "PRState Write Error" + std::to_string(code) + ", PRposting12", "PRposting12");
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    check.State = Decimal(check.State) + tax;
    check.SDIWH = Decimal(check.SDIWH) + disability.amount;
    showStateProgress(payroll, stateId, wages);
}

// The taxable amount of a locality: a share of the federal tax, a share of its state's tax by
// the locality's part of that state's taxable wages, or its wages less its share of the local
// reduction.
Decimal localTaxable(CheckWithholding& work, const data::PRLOCAL::Record& locality, const Decimal& wages,
                     const Decimal& share)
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
    return std::max(wages - share, Decimal(0));
}

// The locality's share of the local reduction, taken against its own state's taxable wages,
// whichever state was handled last.
Decimal localReductionShare(PayrollRun& payroll, CheckWithholding& work, const data::PRLOCAL::Record& locality,
                            const Decimal& wages, const Decimal& allLocalWages)
{
    const Decimal reduction = payroll.deductions.reduction(TaxBase::Local);
    const Decimal ownStateTaxable = work.stateTaxable[locality.StateID.str()];
    const Decimal whole = ownStateTaxable > Decimal(0) ? ownStateTaxable : allLocalWages;
    return whole.isZero() ? Decimal(0) : toCents(reduction * wages / whole);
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
    const Decimal share = localReductionShare(payroll, work, localities.rec(), wages, allLocalWages);
    payroll.TaxableWage = localTaxable(work, localities.rec(), wages, share);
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
    showLocalProgress(payroll, localityId, wages);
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
