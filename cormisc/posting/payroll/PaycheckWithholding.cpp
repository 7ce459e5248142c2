#include "cormisc/posting/payroll/PaycheckWithholding.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollTaxes.h"
#include "cormisc/posting/payroll/TargetNetSearch.h"
#include "cormisc/posting/payroll/WithholdingSteps.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::int16_t ExemptAllowances = 99;

struct CheckParts {
    Decimal gross;              // G: the employee's gross of the check
    Decimal additions;          // federal taxable-wage additions of employer contributions
    Decimal reductions;         // federal taxable-wage reductions of pre-tax deductions
    Decimal specialTotal;       // the special pays but target-net ones
    Decimal baseShareTotal;     // the special pays that share the reductions
    Decimal reductionsShared;   // the reductions given to special pays
    Decimal lastPartTax;        // the federal tax of the part computed last
    bool targetNet = false;
    bool regularWages = false;
};

Decimal employeePeriods(PayrollRun& payroll)
{
    const Decimal periods = payroll.run.session.rec<data::PREMP>().PayPeriods;
    return periods > Decimal(0) ? periods : Decimal(1);
}

void addFederal(PayrollRun& payroll, const Decimal& tax)
{
    data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    check.FEDERAL = Decimal(check.FEDERAL) + tax;
}

void addFederalWages(PayrollRun& payroll, const Decimal& wages)
{
    data::PRTRANS::Record& check = payroll.run.session.rec<data::PRTRANS>();
    check.FEDWAGES = Decimal(check.FEDWAGES) + wages;
}

// Section 1: the special-pay totals and whether the check is a target-net one.
CheckParts partsOfCheck(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    CheckParts parts;
    parts.gross = exactReal(session.rec<data::PREMP>().CheckGross);
    parts.additions = payroll.deductions.addition(TaxBase::Federal);
    parts.reductions = payroll.deductions.reduction(TaxBase::Federal);
    for (const SpecialPayEntry& entry : payroll.EmployeeSpecialPayQ.entries()) {
        if (entry.SPECIALPAYTYPEQ == "X") {
            parts.targetNet = true;
            continue;
        }
        parts.specialTotal += Decimal(entry.SPECIALPAYGROSSQ);
        if (entry.ADDFEDTAXQ == 0)
            parts.baseShareTotal += Decimal(entry.SPECIALPAYGROSSQ);
    }
    parts.regularWages = parts.specialTotal < parts.gross + parts.additions;
    return parts;
}

// The federal taxable amount of a special pay: its amount less its share of the reductions, or
// its whole amount when it is taxed on its own.
Decimal specialPayTaxable(CheckParts& parts, const SpecialPayEntry& entry, bool onlyPart)
{
    const Decimal amount = entry.SPECIALPAYGROSSQ;
    if (onlyPart)
        return std::max(parts.gross + parts.additions - parts.reductions, Decimal(0));
    if (entry.ADDFEDTAXQ != 0)
        return amount;
    const Decimal whole = parts.gross + parts.additions + parts.baseShareTotal;
    const Decimal share = whole.isZero() ? Decimal(0) : toCents(parts.reductions * amount / whole);
    parts.reductionsShared += share;
    return std::max(amount - share, Decimal(0));
}

void taxSpecifiedPay(PayrollRun& payroll, CheckParts& parts, CheckWithholding& work, const SpecialPayEntry& entry,
                     const Decimal& taxable)
{
    addFederalWages(payroll, taxable);
    const Decimal tax = entry.ASSIGNEDFEDERALTAX;
    addFederal(payroll, tax);
    parts.lastPartTax = tax;
    StateSpecialPay& state = work.stateSpecialPays[entry.ASSIGNEDSTATE.str()];
    state.tax += Decimal(entry.ASSIGNEDSTATETAX);
    state.wages += taxable;
}

// The state tax of a spread pay, as that many pays of its per-period amount of its own state:
// StateTax takes the pay's wage over the employee's year and scales the period's tax to the pay.
// The tax and the pay go to the state's special-pay list, so that the state's own computation
// leaves the pay out of the period's wages.
void taxSpreadPayState(PayrollRun& payroll, RunControl& control, const SpecialPayEntry& entry, const Decimal& periods,
                       const Decimal& federal)
{
    const Decimal gross = entry.SPECIALPAYGROSSQ;
    if (entry.ASSIGNEDSTATE.empty() || gross <= Decimal(0))
        return;
    payroll.StateWage = gross * employeePeriods(payroll) / periods;
    payroll.EmployeeGross = gross;
    payroll.check.CheckGross = gross;
    payroll.FederalWithholding = federal / periods;
    StateTax(payroll, control);
}

// A pay spread over its periods is taxed as that many pays of its per-period amount; one of a
// single period (or none) is taxed as one pay of the employee's pay periods.
void taxSpreadPay(PayrollRun& payroll, RunControl& control, CheckParts& parts, const SpecialPayEntry& entry,
                  const Decimal& taxable)
{
    addFederalWages(payroll, taxable);
    const Decimal periods = entry.PROJECTEDANNUALQ;
    const Decimal tax = periods > Decimal(1)
                            ? federalTaxOfPart(payroll, control, taxable / periods, employeePeriods(payroll), periods)
                            : federalTaxOfPart(payroll, control, taxable, employeePeriods(payroll), Decimal(1));
    addFederal(payroll, tax);
    parts.lastPartTax = tax;
    if (periods > Decimal(1) && payroll.run.runState != PayrollRunState::Cancelled)
        taxSpreadPayState(payroll, control, entry, periods, tax);
}

// The employee's state row of the payment (its own state, else the employee's first) takes the
// grossed-up payment as state wages.
void addStateWagesOfPayment(PayrollRun& payroll, CheckWithholding& work, const SpecialPayEntry& entry,
                            const Decimal& payment)
{
    data::Table<data::PREMPS>& states = payroll.run.session.access<data::PREMPS>();
    states.clear();
    states.rec().EmployeeID = payroll.CurrentEmployeeID;
    int code = 0;
    if (!entry.ASSIGNEDSTATE.empty()) {
        states.rec().STATEID = entry.ASSIGNEDSTATE;
        code = states.tryFetch(data::PREMPS::KeyEmployeeState);
    } else {
        code = states.setPrefix(data::PREMPS::KeyEmployeeID, 1);
        if (code == 0)
            code = states.tryNext();
    }
    if (code != 0)
        return;
    data::PREMPS::Record& row = states.rec();
    row.CheckGross = (exactReal(row.CheckGross) + payment).toDouble();
    work.targetNetWages[row.STATEID.str()] += payment;
    if (const int writeCode = states.tryUpdate())
        logError(payroll.run,
                 "PREmpS Write Error" + std::to_string(writeCode) + ", StateTax02 - Emp#" +
                     std::to_string(payroll.CurrentEmployeeID) + ", State ID: " + row.STATEID.str(),
                 "StateTax02");
}

// The state wages of a target-net payment's state row before the rounds of its gross-up.
struct StateGrossKept {
    std::int32_t rowId = 0; // 0: the payment names no state row of the employee
    double gross = 0;
};

StateGrossKept keepStateGross(PayrollRun& payroll, const SpecialPayEntry& entry)
{
    StateGrossKept kept;
    if (entry.ASSIGNEDSTATE.empty())
        return kept;
    data::Table<data::PREMPS>& states = payroll.run.session.access<data::PREMPS>();
    states.clear();
    states.rec().EmployeeID = payroll.CurrentEmployeeID;
    states.rec().STATEID = entry.ASSIGNEDSTATE;
    if (states.tryFetch(data::PREMPS::KeyEmployeeState) == 0) {
        kept.rowId = states.rec().RecordID;
        kept.gross = states.rec().CheckGross;
    }
    return kept;
}

void restoreStateGross(PayrollRun& payroll, const StateGrossKept& kept)
{
    if (kept.rowId == 0)
        return;
    data::Table<data::PREMPS>& states = payroll.run.session.access<data::PREMPS>();
    states.clear();
    states.rec().RecordID = kept.rowId;
    if (states.tryFetch(data::PREMPS::KeyRecordID) != 0 || states.rec().CheckGross == kept.gross)
        return;
    states.rec().CheckGross = kept.gross;
    if (const int code = states.tryUpdate())
        logError(payroll.run,
                 "PREmpS Write Error" + std::to_string(code) + ", StateTax02 - Emp#" +
                     std::to_string(payroll.CurrentEmployeeID) + ", State ID: " + states.rec().STATEID.str(),
                 "StateTax02");
}

// The gross of a target-net payment: the net of each guess is the guess less its federal tax
// and the social security and Medicare of the guess as the check's gross. The payment takes no
// standard deductions, so none is subtracted.
void grossUpTargetNet(PayrollRun& payroll, RunControl& control, CheckParts& parts, CheckWithholding& work,
                      const SpecialPayEntry& entry)
{
    data::Session& session = payroll.run.session;
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    const double gross = employee.CheckGross;
    const StateGrossKept stateGross = keepStateGross(payroll, entry);
    Decimal roundTax;
    // Each round's guess is the payment's gross: its federal tax, its contributions and the
    // tax of its state, each as the check's whole gross.
    const auto netOf = [&](const Decimal& guess) {
        roundTax = federalTaxOfPart(payroll, control, guess, employeePeriods(payroll), Decimal(1));
        employee.CheckGross = guess.toDouble();
        SocialContributions(payroll);
        if (!entry.ASSIGNEDSTATE.empty()) {
            payroll.EmployeeSpecialPayQ.buffer = entry;
            payroll.EmployeeSpecialPayQ.buffer.SPECIALPAYGROSSQ = guess;
            payroll.check.TrialGross = guess;
            payroll.FederalWithholding = roundTax;
            StateTax(payroll, control);
        }
        employee.CheckGross = gross;
        return guess - roundTax - Decimal(check.SSWITHHELD) - Decimal(check.MCWITHHELD);
    };
    const TargetNetResult found = searchTargetNet(entry.SPECIALPAYGROSSQ, netOf);
    if (found.rounds > TargetNetReportedRounds || !found.reached)
        logError(payroll.run, "Error in Target NET Routine. Please contact support, PRposting56", "PRposting56");
    netOf(found.gross);
    // The rounds set the state's wages to their trial gross; the payment is added to the wages
    // the state had below.
    restoreStateGross(payroll, stateGross);
    // What pass 2 needs to give the payment's line the gross found.
    payroll.check.TargetNet = toCents(Decimal(entry.SPECIALPAYGROSSQ));
    payroll.check.GrossFound = found.gross;
    payroll.check.NetReached = toCents(found.net);

    employee.CheckGross = (exactReal(gross) + found.gross).toDouble();
    addStateWagesOfPayment(payroll, work, entry, found.gross);
    SocialContributions(payroll);
    work.netPay += found.gross;
    parts.specialTotal += found.gross;
    check.GROSSPAY = Decimal(check.GROSSPAY) + found.gross;
    addFederalWages(payroll, found.gross);
    addFederal(payroll, roundTax);
    parts.lastPartTax = roundTax;
}

// Section 2: each special pay from the last to the first, then the regular wages.
void taxTheParts(PayrollRun& payroll, RunControl& control, CheckParts& parts, CheckWithholding& work)
{
    const std::vector<SpecialPayEntry>& entries = payroll.EmployeeSpecialPayQ.entries();
    const bool onlyPart = entries.size() == 1 && !parts.regularWages;
    // The regular wages are the check's gross less its special pays as the check came: a
    // target-net payment grossed up below was never part of that gross.
    const Decimal regularBase = parts.gross + parts.additions - parts.specialTotal;
    for (std::size_t position = entries.size(); position >= 1; --position) {
        payroll.EmployeeSpecialPayQ.get(position);
        const SpecialPayEntry entry = payroll.EmployeeSpecialPayQ.buffer;
        if (entry.SPECIALPAYTYPEQ == "X") {
            grossUpTargetNet(payroll, control, parts, work, entry);
        } else if (entry.SPECIALPAYTYPEQ == "S") {
            taxSpecifiedPay(payroll, parts, work, entry, specialPayTaxable(parts, entry, onlyPart));
        } else {
            taxSpreadPay(payroll, control, parts, entry, specialPayTaxable(parts, entry, onlyPart));
        }
        if (payroll.run.runState == PayrollRunState::Cancelled)
            return;
    }
    if (!parts.regularWages)
        return;
    Decimal taxable = regularBase - (parts.reductions - parts.reductionsShared);
    addFederalWages(payroll, taxable);
    taxable -= exactReal(payroll.run.session.rec<data::PREMP>().CheckFedExemptDed);
    taxable = std::max(taxable, Decimal(0));
    parts.lastPartTax = federalTaxOfPart(payroll, control, taxable, employeePeriods(payroll), Decimal(1));
    addFederal(payroll, parts.lastPartTax);
}

Decimal roundedLikeFederal(PayrollRun& payroll, const Decimal& amount)
{
    if (payroll.run.session.rec<data::SYSTEMS>().RoundFederalToDollar == 1)
        return amount.round(Decimal(1));
    return toCents(amount);
}

// Section 4: the additional federal withholding, the exempt employee, the cap at the net.
void finishFederal(PayrollRun& payroll, CheckParts& parts, CheckWithholding& work)
{
    data::Session& session = payroll.run.session;
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    const Decimal contributions =
        Decimal(check.SSWITHHELD) + Decimal(check.MCWITHHELD) + Decimal(check.T2WITHHELD);
    const Decimal startingContributions = work.startingContributions + Decimal(check.T2WITHHELD);
    Decimal federal = parts.lastPartTax;
    const Decimal extra = employee.AddFederal;
    if (extra > Decimal(0)) {
        Decimal addition;
        if (employee.AddFederalIsPercent == 1) {
            const Decimal wages = Decimal(check.FEDWAGES) - exactReal(employee.CheckFedExemptDed);
            addition = roundedLikeFederal(payroll, std::max(wages, Decimal(0)) * extra / 100);
        } else if (extra <= parts.gross - parts.reductions - startingContributions - federal) {
            addition = roundedLikeFederal(payroll, extra);
        }
        federal += addition;
        addFederal(payroll, addition);
    }
    if (employee.Allowances == ExemptAllowances)
        federal = Decimal(0);
    // The check never withholds more federal tax than the net it has after its contributions.
    const Decimal left = std::max(work.netPay - contributions, Decimal(0));
    if (work.netPay - contributions - federal < Decimal(0))
        federal = std::min(roundedLikeFederal(payroll, left), left);
    if (Decimal(check.FEDERAL) > left)
        check.FEDERAL = std::min(roundedLikeFederal(payroll, left), left);
    work.federalSeen = federal;
    payroll.FederalWithholding = federal;
    // The row pass 1's lines left may wait for this write (HeldEmployeeRow::carryToNextWrite), and
    // this write for the post-tax deductions' write of the row, which follows with nothing reading
    // the stored row in between (or, when none comes, the write of what waits after the passes'
    // work between them).
    const int code = payroll.HeldEmployee.writeCarried(
        payroll, [&] { return session.access<data::PREMP>().tryUpdate(); }, "PRposting09");
    if (code != 0)
        logError(payroll.run, "PREmp Write Error" + std::to_string(code) + ", PRposting09", "PRposting09");
}

} // namespace

std::uint8_t PaycheckWithholding(PayrollRun& payroll, RunControl& control)
{
    data::Session& session = payroll.run.session;
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    CheckWithholding work;
    work.netPay = Decimal(check.GROSSPAY) + Decimal(check.NETPAY);
    CheckParts parts = partsOfCheck(payroll);
    SocialContributions(payroll);
    work.startingContributions = Decimal(check.SSWITHHELD) + Decimal(check.MCWITHHELD);
    if (parts.targetNet)
        check.GROSSPAY = parts.gross;

    taxTheParts(payroll, control, parts, work);
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;
    // The pays StateTax taxed on their own: their tax is their state's, their wages are not the
    // period's.
    for (const SpecialPayStateEntry& taxed : payroll.SpecialPayStateQ.entries()) {
        StateSpecialPay& state = work.stateSpecialPays[taxed.State.str()];
        state.tax += Decimal(taxed.Tax);
        state.wages += Decimal(taxed.Gross);
    }
    finishFederal(payroll, parts, work);
    showFederalProgress(payroll, work.federalSeen);

    payroll.PayPeriods = employeePeriods(payroll);
    withholdStates(payroll, control, work);
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;
    withholdLocalities(payroll, control, work);
    if (payroll.run.runState == PayrollRunState::Cancelled)
        return 0;

    check.NETPAY = work.netPay - Decimal(check.SSWITHHELD) - Decimal(check.MCWITHHELD) - Decimal(check.T2WITHHELD) -
                   Decimal(check.FEDERAL) - Decimal(check.State) - Decimal(check.Local);
    payroll.deductions.NetPay = Decimal(check.NETPAY);
    return 0;
}

} // namespace corlane::cormisc::payroll
