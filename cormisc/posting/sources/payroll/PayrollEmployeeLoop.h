#pragma once
// The employee loop of the payroll posting as a step object: every step computes one timesheet,
// so that the posting course asks its close question between two timesheets. Per employee:
//
//   pass 1      the check row opened (NewPRTransRec) with the first timesheet, the check's
//               figures cleared, then each timesheet gathered (PRdetail, run state 1); after
//               the last one the check's taxes, contributions and deductions
//               (PaycheckBetweenPasses)
//   pass 2      each timesheet spread over its lines (PRdetail, run state 2); after the last one
//               the percent-of-net deductions and the net (PaycheckAfterPasses), the time-off
//               accruals, the employee and check rows written and the check closed
//               (EmpFinalTrans)
//   hand checks each one a check of its own, in a row opened for it, posted by HandCheck
//
// An employee the company does not have is not computed at all: no check row is opened, the
// read error is logged and his timesheets stay in their batches.
//
// Between two steps the run state is back at 0, so that only a stop (4) or a routine's result
// ends the loop. A routine that answers a non-zero result stops the run (run state 4, logged,
// with the halt text naming it): the course then rolls the whole run back.

#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/sources/payroll/PayrollPostingWork.h"
#include "runtime/Dates.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

class PayrollEmployeeLoop {
public:
    PayrollEmployeeLoop(PayrollRun& payroll, RunControl& control, PayrollPostingWork& work, std::string payMonth,
                        PassTwoRoutines passTwo);

    // Computes the next timesheet; false when every employee is done or the run stopped.
    bool step();

private:
    enum class Phase { PassOne, PassTwo, HandChecks };

    const EmployeeTimesheets& employee() const { return work_.employees[employeeAt_]; }
    void beginEmployee();
    bool employeeExists();
    void stepPassOne();
    void stepPassTwo();
    void stepHandCheck();
    bool computeTimesheet(std::uint32_t timesheet, std::uint8_t pass);
    void noteWalkedLines(const EmployeeTimesheets& current);
    void finishRegularCheck();
    void nextEmployee();
    void notePeriodEnd(Date periodEnd);
    bool openCheckRow(std::uint32_t timesheet);
    bool readTimesheet(std::uint32_t timesheet);
    void keepWalkedHeaders(const EmployeeTimesheets& current);
    void rewriteCheckRow(const char* tag);
    bool ended(std::uint8_t result, const char* routine);

    PayrollRun& payroll_;
    RunControl& control_;
    PayrollPostingWork& work_;
    std::string payMonth_;
    EmployeeCheckDriver driver_;
    // The header of the check's first timesheet as openCheckRow read it, for pass 1.
    KeptRow<data::PRTIMHD> firstHeader_;
    TableWriteMark firstHeaderWrites_;
    TableWriteCounter headerWrites_{data::PRTIMHD::def()};
    std::size_t employeeAt_ = 0;
    std::size_t timesheetAt_ = 0;
    Phase phase_ = Phase::PassOne;
    bool begun_ = false;
};

} // namespace corlane::cormisc::payroll
