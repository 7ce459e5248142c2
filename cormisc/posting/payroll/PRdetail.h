#pragma once
// PRdetail: the computation of one timesheet of one employee inside the payroll posting run,
// called twice per timesheet. Pass 1 (run state 1) gathers the check figures: pay and its
// parts, hours, taxable wages per state and locality, exempt amounts, special pays, tips,
// deductions, equipment time and leave hours. Pass 2 (run state 2) gives every line its share
// of the check's employer charges, books the deduction lines and hands every line to the line
// distribution.
//
// On entry the timesheet is in the PRTIMHD buffer, the run state is 1 or 2 and the check (the
// PRTRANS buffer) and its figures are prepared. The lines are computed one after the other;
// between two lines a close or quit request asks "Do you wish to cancel the posting?", and Yes
// leaves the run state 4 and ends the loop. Failures are logged and the computation goes on.
// Answers the stop byte of the routines it calls (0: go on).

#include "cormisc/posting/payroll/PayrollAmounts.h"

#include <cstdint>
#include <functional>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

// What pass 2 hands each line to once its charges are known: the line distribution (PRdetail2)
// and the deduction rows of a deduction line (FillDeduction, SavePREmpDWTD). An empty routine is
// passed over.
struct PassTwoRoutines {
    std::function<std::uint8_t(PayrollRun&)> PRdetail2;
    std::function<std::uint8_t(PayrollRun&)> FillDeduction;
    std::function<std::uint8_t(PayrollRun&)> SavePREmpDWTD;
};

// The computation of one employee's timesheets: the payroll run, its cancel question, pass 2's
// routines and the figures of the check that the run clears for each employee.
struct TimesheetComputation {
    PayrollRun& payroll;
    RunControl& control;
    PassTwoRoutines passTwo;
    Exact CheckHoursSoFar; // the regular-hour limit's hours counted so far
    // Pass 2: the gross of the check's lines already distributed and its part exempt from
    // unemployment, from which a railroad employer's unemployment wages before a line follow.
    Exact UnempGrossSoFar;
    Exact UnempExemptSoFar;
};

std::uint8_t PRdetail(TimesheetComputation& computation);

} // namespace corlane::cormisc::payroll
