// The state unemployment of a line, employee and employer parts, for the state in the PRSTATE
// buffer (the line's unemployment state).

#include "cormisc/posting/payroll/StateCharges.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

namespace {

// A zero limit means no limit. Otherwise the amount to date must be below it: with a limit of
// 7,000, 6,999.99 still passes and 7,000 does not.
bool underLimit(const Decimal& toDate, const Decimal& limit)
{
    return limit.isZero() || toDate < limit;
}

// The check's entry of the unemployment state, added with both carries 0 when missing; the
// queue's buffer holds it afterwards.
void findUnemploymentCarries(PayrollRun& payroll, const FixedText& state)
{
    // The lookup takes its key from the queue's buffer, so the state is set there first.
    payroll.UnempStateQ.buffer.STUNEMPID = state;
    if (payroll.UnempStateQ.get(&UnempStateEntry::STUNEMPID) == 0)
        return;
    // The reset keeps carries of another state, still in the buffer, from being stored under this
    // one. It also clears the key, which is why the state is set again.
    payroll.UnempStateQ.buffer = UnempStateEntry{};
    payroll.UnempStateQ.buffer.STUNEMPID = state;
    payroll.UnempStateQ.add();
}

// Returns the wages the employee part was charged on, not the charge, which is booked here. Once
// the limit is reached it returns zero and books nothing.
Decimal employeeUnemployment(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    if (!underLimit(payroll.WorkAmount, state.UnempEmpleLimit))
        return Decimal(0);
    const Decimal wages = cutToWageLimit(payroll.line.LineUnempBase, state.UnempEmpleLimit, payroll.WorkAmount);
    // The rate is a percentage: wages of 800 at 0.06 give 48, and a hundredth of that is a charge
    // of 0.48.
    payroll.WorkDecimal = toCents(hundredthOf(wages * exactReal(session.rec<data::PRTIMDET>().UnempEmpleRate)));
    const Decimal employeePart = payroll.WorkDecimal;
    data::PREMPS::Record& employeeState = session.rec<data::PREMPS>();
    addToCents(session.rec<data::PRDETAIL>().StateUnempWith, employeePart);
    addToReal(employeeState.SUTAEmpleAmount, employeePart);
    addToReal(employeeState.SUTAEmpleAmount2, employeePart);
    addToCents(session.rec<data::PRTRANS>().SUTAWithheld, employeePart);
    addToReal(session.rec<data::PRSTATE>().SUTAEmpleTotal, employeePart);
    // Cleared after booking, so that a later charge that books WorkDecimal does not take this
    // amount again.
    payroll.WorkDecimal = Decimal(0);
    return wages;
}

void employerUnemployment(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::PRSTATE::Record& state = session.rec<data::PRSTATE>();
    // With the employer limit reached, the line's employer wages and LineSUTA keep the values they
    // had on entry, and the carry is not touched.
    if (!underLimit(payroll.WorkAmount, state.UnempEmplrLimit))
        return;
    PayrollLineFigures& figures = payroll.line;
    figures.LineUnempEmplrWages = cutToWageLimit(figures.LineUnempBase, state.UnempEmplrLimit, payroll.WorkAmount);
    // Raises the run's wages for the lines that follow. This line's limits are not affected, as
    // they are measured against WorkAmount, which was taken beforehand.
    addToCents(session.rec<data::PREMP>().UnempWagesRun, figures.LineUnempEmplrWages);

    findUnemploymentCarries(payroll, state.StateID);
    // Left unrounded, because the fraction of a cent matters to the carry: wages of 333.30 at 2.7
    // come to 8.9991.
    const Decimal exact = hundredthOf(figures.LineUnempEmplrWages * exactReal(session.rec<data::PRTIMDET>().UnempEmplrRate));
    // The carry belongs to the state and lives in its queue entry, so the lookup above must have
    // put that entry in the buffer. The call updates the local copy, which then goes back.
    Decimal carry = payroll.UnempStateQ.buffer.SUTAX;
    figures.LineSUTA = chargeReleasingWholeCents(exact, carry);
    payroll.UnempStateQ.buffer.SUTAX = carry;
    // Stores the new carry in the entry; left only in the buffer, it would be lost at the next
    // lookup.
    payroll.UnempStateQ.put();

    addToReal(session.rec<data::PREMPS>().SUTAEmplrAmount, figures.LineSUTA);
    addToCents(session.rec<data::PRTRANS>().SUTAEmployer, figures.LineSUTA);
    addToReal(state.SUTAEmplrTotal, figures.LineSUTA);
}

} // namespace

Decimal LineStateUnemployment(PayrollRun& payroll)
{
    const data::PREMP::Record& employee = payroll.run.session.rec<data::PREMP>();
    // Wages of the year plus those of this run so far, as 6,500 and 300 give 6,800. Taken once,
    // before the employer part adds this line to the run, so both parts test their limits against
    // the same amount.
    payroll.WorkAmount = Decimal(employee.UnempWagesYTD) + employee.UnempWagesRun;
    const Decimal employeeWages = employeeUnemployment(payroll);
    employerUnemployment(payroll);
    return employeeWages;
}

} // namespace corlane::cormisc::payroll
