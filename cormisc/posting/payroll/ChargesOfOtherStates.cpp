// The charges of a line's workers' compensation, unemployment and liability states that are
// not its tax state, each on the employee's row of that state.

#include "cormisc/posting/payroll/StateCharges.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The three positions are only handed to isExempt, one for each charge, so an employee can be
// exempt from one charge and still bear the others.
constexpr int UnemploymentPosition = 6;
constexpr int CompensationPosition = 7;
constexpr int LiabilityPosition = 8;

// A blank charge state yields false, so no state row is looked up for it. With tax state OH, a
// charge state of IN gives true, while OH or blank gives false.
bool isOtherChargeState(const FixedText& chargeState, const FixedText& taxState)
{
    return !chargeState.empty() && chargeState != taxState;
}

// The state into the PRSTATE buffer; a failure is logged with `tag`.
void readChargeState(PayrollRun& payroll, const FixedText& state, const char* tag)
{
    // A nonzero code is logged but does not stop the caller: the charge is still worked out and
    // the rewrites still run.
    if (const int code = readStateRow(payroll, state)) {
        logError(payroll.run, "Emp#" + employeeText(payroll) + ": PRState Read Error" + std::to_string(code) + ", " + tag,
                 tag);
        // The rewrite that follows must not write over the state read before.
        payroll.run.session.access<data::PRSTATE>().adoptRow(0);
    }
}

void workersCompensationState(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    const std::string state = line.WCState.str();
    // Without the employee's row for this state there is nothing to add the charge to, so the
    // line's charge is given up before PRSTATE is read or any total is touched.
    if (!FindOrMakeEmployeeState(payroll, state, {"PRdetail02.3", "PRdetail02.4"})) {
        logError(payroll.run,
                 "Write Error" + std::to_string(payroll.run.session.errorCode()) + " PREmpS, PRdetail29 Emp#" +
                     employeeText(payroll) + " WC State: " + state,
                 "PRdetail29");
        return;
    }
    // Must come before the charge and the rewrites, since the PRSTATE rewrite below stores
    // whatever row its buffer holds.
    readChargeState(payroll, line.WCState, "PRdetail30");
    FindOrMakeStateYear(payroll, state, {"PRdetail46.1", "PRdetail46.2"});
    LineWorkersCompensation(payroll);
    rewriteEmployeeRow<data::PREMPS>(payroll, ": PREmpS Write Error", "PRdetail31");
    rewriteEmployeeRow<data::PRSTATE>(payroll, ": PRState Write Error", "PRdetail32");
}

void unemploymentState(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    const std::string state = line.UnempState.str();
    if (!FindOrMakeEmployeeState(payroll, state, {"PRdetail33.1", "PRdetail33.2"})) {
        logError(payroll.run,
                 "Write Error" + std::to_string(payroll.run.session.errorCode()) + " PREmpS, PRdetail33 Emp#" +
                     employeeText(payroll) + " Unemp State: " + state,
                 "PRdetail33");
        return;
    }
    readChargeState(payroll, line.UnempState, "PRdetail34");
    // The employee's wages come back as the result, the employer's are left in payroll.line. Only
    // when both are zero are the rewrites skipped: employer 0 with employee 250 still writes all
    // three rows.
    const Decimal employeeWages = LineStateUnemployment(payroll);
    if (payroll.line.LineUnempEmplrWages.isZero() && employeeWages.isZero())
        return;
    rewriteEmployeeRow<data::PRSTATE>(payroll, ": PRState Write Error", "PRdetail35");
    rewriteEmployeeRow<data::PREMPS>(payroll, ": PREmpS Write Error", "PRdetail36");
    // Of the three charges, only this one rewrites the employee's own row too.
    rewriteEmployeeRow<data::PREMP>(payroll, ": PREmp Write Error", "PRdetail37");
}

void liabilityState(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    // Tested before the employee's state row is found or made, so a line with nothing to charge
    // adds no row. Rates of 0 and 1.5 on a base of 800 go on; two zero rates, or a zero base, stop
    // here.
    if ((line.LBEmplrRate == 0 && line.LBEmpleRate == 0) || payroll.line.LineLiabBase.isZero())
        return;
    const std::string state = line.LBState.str();
    if (!FindOrMakeEmployeeState(payroll, state, {"PRdetail38.1", "PRdetail038.2"})) {
        logError(payroll.run,
                 "PREmpS Write Error" + std::to_string(payroll.run.session.errorCode()) + ", PRdetail38 Emp#" +
                     employeeText(payroll) + " Liab State: " + state,
                 "PRdetail38");
        return;
    }
    readChargeState(payroll, line.LBState, "PRdetail39");
    LineLiabilityInsurance(payroll, false);
    rewriteEmployeeRow<data::PRSTATE>(payroll, ": PRState Write Error", "PRdetail40");
    rewriteEmployeeRow<data::PREMPS>(payroll, ": PREmpS Write Error", "PRdetail41");
}

} // namespace

// Each charge is judged on its own state: with tax state OH, compensation IN, unemployment OH and
// liability blank, only compensation is charged here. The charges share the PRSTATE and PREMPS
// buffers, so each loads its rows and writes them before the next begins. Nothing here reloads the
// tax state's row afterwards.
void ChargesOfOtherStates(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    if (isOtherChargeState(line.WCState, line.State) && !isExempt(payroll, CompensationPosition))
        workersCompensationState(payroll);
    if (isOtherChargeState(line.UnempState, line.State) && !isExempt(payroll, UnemploymentPosition))
        unemploymentState(payroll);
    if (isOtherChargeState(line.LBState, line.State) && !isExempt(payroll, LiabilityPosition))
        liabilityState(payroll);
}

} // namespace corlane::cormisc::payroll
