#pragma once
// The payroll run for one employee, in the order the payroll posting run keeps: the check row
// opened, the check figures reset, HoursQ filled, pass 1 over the employee's timesheets, the
// check's taxes, contributions and deductions (the figures between the passes, handed in), pass
// 2, and the check row written. Tests and benchmarks play employees through it; pass 2's line
// distribution is the routines it is given.

#include "cormisc/payroll/LineDistributionRoutines.h"
#include "cormisc/payroll/PRdetail.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace corlane::cormisc::payroll {

// One employee's check: the employee, the check's id and the tagged timesheets in the order
// they are computed.
struct EmployeeCheck {
    std::uint32_t employeeId = 0;
    std::uint32_t transId = 0;
    std::vector<std::int32_t> timesheetIds;
};

// What the run computes between the passes (taxes, contributions, deductions) and hands pass 2
// as check figures.
using BetweenPasses = std::function<void(PayrollRun&)>;
// What the run computes once pass 2 has spread the check over its lines, before the check row
// is written (the percent-of-net deductions and the check's net).
using AfterPasses = std::function<void(PayrollRun&)>;

class EmployeeCheckDriver {
public:
    EmployeeCheckDriver(PayrollRun& payroll, RunControl& control, PassTwoRoutines passTwo = lineDistributionRoutines());

    // Computes the check. Answers the stop byte of the computation; a cancelled posting leaves
    // the run state 4 and the check unwritten.
    std::uint8_t computeCheck(const EmployeeCheck& check, const BetweenPasses& betweenPasses = {},
                              const AfterPasses& afterPasses = {});

    // The hour figures of the last check (what the leave-accrual step reads).
    const TimesheetComputation& computation() const { return computation_; }

private:
    void openTables();
    void openCheckRow(const EmployeeCheck& check);
    void resetEmployeeFigures(const EmployeeCheck& check);
    void fillHoursQ(const EmployeeCheck& check);
    std::uint8_t runPass(const EmployeeCheck& check, std::uint8_t runState);
    void writeCheckRow();

    TimesheetComputation computation_;
};

} // namespace corlane::cormisc::payroll
