// The state tax of one special pay of a check (the current EmployeeSpecialPayQ entry): the
// employee's row of the entry's state, the state, the year's state row and the detail of the
// entry are made ready; a target-net trial ('X') taxes the trial gross as the check's, another
// kind scales the period's tax to the entry's gross; the tax gets the extra withholding of a
// trial and is kept per state in SpecialPayStateQ. A posting cancelled while the state's
// brackets are read adds nothing.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::string_view TargetNet = "X";
// An Exemptions value that works as a switch rather than a count: StateTax compares with it after
// the tax is computed and then sets the tax to zero.
constexpr std::uint8_t ExemptFromStateTax = 99;

// Everything the steps below share for one entry. The payroll, session and entry are held by
// reference, so the context must not outlive the StateTax call whose locals it points to.
struct SpecialPayContext {
    PayrollRun& payroll;
    data::Session& session;
    const SpecialPayEntry& entry;
    std::string employee;  // the employee number for messages
    std::string stateCode; // the entry's state
};

// Leaves the employee's row of the entry's state in the PREMPS buffer, where later steps read its
// exemptions and extra withholding and a trial changes its figures. On failure the error is logged
// and StateTax ends without a tax for the entry.
bool readEmployeeState(SpecialPayContext& context)
{
    data::Table<data::PREMPS>& states = context.session.access<data::PREMPS>();
    states.clear();
    states.rec().EmployeeID = context.payroll.CurrentEmployeeID;
    states.rec().STATEID = context.entry.ASSIGNEDSTATE;
    const int code = states.tryFetch(data::PREMPS::KeyEmployeeState);
    if (code == 0)
        return true;
    logError(context.payroll.run, "PREmpS Read Error" + std::to_string(code) + ", StateTax01 - Emp#" +
                                      context.employee + ", State ID: " + context.stateCode,
             "StateTax01");
    return false;
}

bool readState(SpecialPayContext& context)
{
    data::Table<data::PRSTATE>& states = context.session.access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = context.entry.ASSIGNEDSTATE;
    int code = states.set(data::PRSTATE::KeyStateID);
    if (code == 0)
        code = states.tryNext();
    // Positioning by key and reading the next row can land on another state when the wanted one is
    // absent, so the code read is compared too. Such a mismatch is logged with error code 0,
    // because the read itself succeeded.
    if (code == 0 && states.rec().StateID == context.entry.ASSIGNEDSTATE)
        return true;
    logError(context.payroll.run, "PRState Read Error" + std::to_string(code) + ", StateTax03 - Emp#" +
                                      context.employee + " can't find State ID: " + context.stateCode,
             "StateTax03");
    return false;
}

// The employee's year row of the state, added when missing.
void makeStateYearRow(SpecialPayContext& context)
{
    // The row is looked up by employee, state and payroll year. A failure to number or insert it
    // is only logged: nothing is returned, and StateTax goes on to compute the tax.
    data::Table<data::PRPRIORS>& priors = context.session.access<data::PRPRIORS>();
    const auto setKey = [&] {
        priors.clear();
        priors.rec().EmployeeID = context.payroll.CurrentEmployeeID;
        priors.rec().STATEID = context.entry.ASSIGNEDSTATE;
        priors.rec().EarningsYear = context.payroll.PayrollYear;
    };
    setKey();
    if (priors.tryFetch(data::PRPRIORS::KeyEmployeeStateYear) == 0)
        return;
    setKey();
    if (priors.tryPrimeAutoInc() != 0) {
        logError(context.payroll.run, "Error AutoIncrementing PRPriorS, PRposting52.1", "PRposting52.1");
        return;
    }
    if (priors.tryInsert() != 0)
        logError(context.payroll.run, "Error Inserting PRPriorS record, PRposting52.2", "PRposting52.2");
}

void readEntryDetail(SpecialPayContext& context)
{
    data::Table<data::PRDETAIL>& details = context.session.access<data::PRDETAIL>();
    // When the buffer already holds the wanted detail row it is left as it is, which saves a read
    // and keeps values set there but not yet written.
    const auto detailId = static_cast<std::uint32_t>(context.entry.PRTDDETAILIDQ);
    // A pay of the check being computed has no detail row yet: there is none to read.
    if (detailId == 0 || details.rec().DetailID == detailId)
        return;
    details.clear();
    details.rec().DetailID = detailId;
    if (const int code = details.tryFetch(data::PRDETAIL::KeyDetailID))
        logError(context.payroll.run, "PRDetail GET Error" + std::to_string(code) + ", CalculateStateTax - Emp#" +
                                          context.employee + ", PRDET:DetailID " + std::to_string(detailId),
                 "CalculateStateTax");
}

// A target-net trial: the trial gross is the check's gross and the state's wage.
void prepareTrial(SpecialPayContext& context)
{
    PayrollRun& payroll = context.payroll;
    data::PREMPS::Record& employeeState = context.session.rec<data::PREMPS>();
    const Decimal trial = payroll.check.TrialGross;
    // The gross figures are set before the exempt deduction is worked out, since that formula
    // divides by CheckGross. StateTaxes also reads CheckGross and EmployeeGross for the state's
    // share of the check.
    payroll.EmployeeGross = trial;
    payroll.check.CheckGross = trial;
    payroll.check.StateGross = trial;
    // A trial is taxed as a whole period's pay, so StateTax multiplies the period tax by 1.
    payroll.check.SpecialPayScale = Decimal(1);
    employeeState.CheckGrossLeft = Decimal(employeeState.CheckGrossLeft) + trial;
    // EmployeeGross and CheckGross both hold the trial gross by now, so for a non-zero trial their
    // ratio is 1 and the whole StateExemptDed is added.
    employeeState.CheckExemptDed =
        (exactReal(employeeState.CheckExemptDed) +
         Decimal(payroll.tax.StateExemptDed) * payroll.EmployeeGross / payroll.check.CheckGross)
            .toDouble();
    payroll.PayPeriods = context.session.rec<data::PREMP>().PayPeriods;
    payroll.StateWage = trial;
    const Decimal cap = context.session.rec<data::PRSTATE>().FicaDeductionCap;
    const Decimal counted = Decimal(payroll.tax.FicaYtdA) + Decimal(payroll.tax.FicaYtdB);
    // While the year's FICA is below the state's cap, only the part that still fits is deducted.
    // With a cap of 2000, 1900 counted and 150 on this check, the wage is CheckWageBase less 100,
    // not less 150.
    if (!cap.isZero() && cap > counted) {
        const Decimal left = cap - counted;
        const Decimal fica = payroll.tax.CheckFica;
        payroll.StateWage = payroll.CheckWageBase - (left < fica ? left : fica);
    }
}

// Another special pay: the wage handed in is the year's; the period's tax is scaled to the
// entry's gross.
void prepareSpecialPay(SpecialPayContext& context)
{
    PayrollRun& payroll = context.payroll;
    payroll.PayPeriods = context.session.rec<data::PREMP>().PayPeriods;
    if (payroll.PayPeriods <= Decimal(0) || payroll.StateWage.isZero()) {
        // No pay periods or no wage: a division by zero, which taxes nothing.
        payroll.StateWage = Decimal(0);
        payroll.check.SpecialPayScale = Decimal(0);
        return;
    }
    // A yearly wage of 52000 over 52 periods becomes 1000 a period. A special pay of 500 then gets
    // a scale of 0.5, and StateTax takes half of the tax computed on 1000. The division must come
    // first because the scale is measured against the period's wage.
    payroll.StateWage = payroll.StateWage / payroll.PayPeriods;
    payroll.check.SpecialPayScale = Decimal(context.entry.SPECIALPAYGROSSQ) / payroll.StateWage;
}

Decimal toWholeDollarsWhenAsked(const Decimal& amount, const data::PRSTATE::Record& state)
{
    return state.RoundToDollar == 1 ? amount.roundedTo(0) : amount;
}

// A percentage is taken of the gross, whatever the tax: 2 percent of 1500 gives 30.00. A fixed
// amount is withheld only if it fits whole into what the tax leaves of the trial gross. With a
// gross of 100 and a tax of 80, an extra of 20 is taken, but one of 25 becomes 0 and is not cut to
// 20.
Decimal extraWithholding(SpecialPayContext& context, const Decimal& tax)
{
    PayrollRun& payroll = context.payroll;
    const data::PREMPS::Record& employeeState = context.session.rec<data::PREMPS>();
    if (employeeState.ExtraIsPercent == 1)
        return toCents(payroll.EmployeeGross * Decimal(employeeState.ExtraWithholding) / 100);
    const Decimal extra = employeeState.ExtraWithholding;
    return extra <= Decimal(payroll.check.TrialGross) - tax ? extra : Decimal(0);
}

// Keeps one entry per state. Tries for a target net replace the figures, so that repeated tries do
// not pile up, while other special pays add to them: 500 taxed 20 and then 300 taxed 12 give a
// gross of 800 and a tax of 32.
void keepStateTax(PayrollRun& payroll, const SpecialPayEntry& entry, const Decimal& tax, bool replaces)
{
    Queue<SpecialPayStateEntry>& states = payroll.SpecialPayStateQ;
    states.buffer = SpecialPayStateEntry{};
    states.buffer.State = entry.ASSIGNEDSTATE;
    if (states.get(&SpecialPayStateEntry::State) != 0) {
        states.buffer = SpecialPayStateEntry{};
        states.buffer.State = entry.ASSIGNEDSTATE;
        states.buffer.Tax = tax;
        states.buffer.Gross = entry.SPECIALPAYGROSSQ;
        states.add();
        return;
    }
    states.buffer.Tax = replaces ? tax : Decimal(states.buffer.Tax) + tax;
    states.buffer.Gross = replaces ? Decimal(entry.SPECIALPAYGROSSQ)
                                   : Decimal(states.buffer.Gross) + Decimal(entry.SPECIALPAYGROSSQ);
    states.put();
}

} // namespace

std::uint8_t StateTax(PayrollRun& payroll, RunControl& control)
{
    data::Session& session = payroll.run.session;
    // The entry is copied, so the steps below keep working on the same special pay even if the
    // queue's buffer moves to another entry.
    const SpecialPayEntry entry = payroll.EmployeeSpecialPayQ.buffer;
    SpecialPayContext context{payroll, session, entry, std::to_string(payroll.CurrentEmployeeID),
                              entry.ASSIGNEDSTATE.str()};
    const bool trial = entry.SPECIALPAYTYPEQ == TargetNet;

    if (!readEmployeeState(context))
        return 0;
    if (trial) {
        // CheckGross is written to the employee's state row here, before prepareTrial changes
        // CheckGrossLeft and CheckExemptDed in the buffer, so this update does not include those
        // two changes. A failed write is logged and the trial continues.
        session.rec<data::PREMPS>().CheckGross = Decimal(payroll.check.TrialGross).toDouble();
        if (const int code = session.access<data::PREMPS>().tryUpdate())
            logError(payroll.run, "PREmpS Write Error" + std::to_string(code) + ", StateTax02 - Emp#" +
                                      context.employee + ", State ID: " + context.stateCode,
                     "StateTax02");
    }
    if (!readState(context))
        return 0;
    makeStateYearRow(context);
    readEntryDetail(context);
    if (trial)
        prepareTrial(context);
    else
        prepareSpecialPay(context);

    // FindStateTaxTable must come before StateTaxes, which takes the tax table from the buffer.
    // When no state tax applies, the function ends without touching SpecialPayStateQ.
    FindStateTaxTable(payroll);
    if (payroll.tax.StateTaxApplies != 1)
        return 0;
    StateTaxes(payroll, control);
    if (payroll.run.runState == PayrollRunState::Cancelled) {
        Message closed;
        closed.text = "CLOSED DOWN";
        session.context().messages().ask(closed);
        return 0;
    }

    const data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    // WorkDecimal holds the period's tax from StateTaxes. Scaling comes before rounding, so cents
    // or whole dollars are rounded on the entry's own tax and not on the period's.
    Decimal tax = toCents(Decimal(payroll.WorkDecimal) * payroll.check.SpecialPayScale);
    if (tax < Decimal(0))
        tax = Decimal(0);
    tax = toWholeDollarsWhenAsked(tax, state);
    // The extra is measured against the tax already rounded, and the sum is rounded again because
    // the extra may bring cents back in.
    if (trial && payroll.check.ExtraState != 0)
        tax = toWholeDollarsWhenAsked(tax + extraWithholding(context, tax), state);
    // This test follows the extra withholding, so an exempt employee has that removed as well. The
    // entry's gross is still kept for the state, with a tax of 0.
    if (session.rec<data::PREMPS>().Exemptions == ExemptFromStateTax)
        tax = Decimal(0);
    // The final tax replaces the period's tax in WorkDecimal, so a caller finds there the same
    // figure that is kept for the state.
    payroll.WorkDecimal = tax;
    keepStateTax(payroll, entry, tax, trial);
    return 0;
}

} // namespace corlane::cormisc::payroll
