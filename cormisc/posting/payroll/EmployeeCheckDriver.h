#pragma once
// The payroll run for one employee, in the order the payroll posting run keeps: the check row
// opened, the check figures reset, HoursQ filled, pass 1 over the employee's timesheets, the
// check's taxes, contributions and deductions (the figures between the passes, handed in), pass
// 2, and the check row written; the employee row is held between its writes as the posting's
// employee loop holds it. Tests and benchmarks play employees through it; pass 2's line
// distribution is the routines it is given.

#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/LineDistributionRoutines.h"
#include "cormisc/posting/payroll/PRdetail.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <map>
#include <functional>
#include <utility>
#include <vector>

namespace corlane::cormisc::payroll {

// A hand-check timesheet of the employee and the id of the check it becomes.
struct HandCheckTimesheet {
    std::int32_t timesheetId = 0;
    std::uint32_t transId = 0;
};

// One employee's check: the employee, the check's id and the tagged timesheets in the order
// they are computed, and the employee's hand checks, each a check of its own, posted through
// HandCheck after the computed check is written. An employee with hand checks only has no
// computed check.
struct EmployeeCheck {
    std::uint32_t employeeId = 0;
    std::uint32_t transId = 0;
    std::vector<std::int32_t> timesheetIds;
    std::vector<HandCheckTimesheet> handChecks;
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

    // ---- Step by step, as the payroll posting's employee loop computes a check. The loop opens
    // the check row itself (NewPRTransRec), which stays in the PRTRANS buffer.
    // The employee's check figures cleared and the check's hours gathered (HoursQ).
    void beginCheck(const EmployeeCheck& check);
    // The header of `timesheet` as the caller read or walked it (`header`, when the header table
    // had had `writes`), given to pass 1 while the table has had no write since.
    void keepHeaderRead(std::int32_t timesheet, const KeptRow<data::PRTIMHD>& header, const TableWriteMark& writes);
    // One timesheet of the check computed in pass 1 (run state 1) or pass 2 (run state 2).
    std::uint8_t computeTimesheetInPass(std::int32_t timesheet, std::uint8_t pass);
    // A hand check posted into the row in the PRTRANS buffer: pass 1 over its timesheet alone,
    // then HandCheck, which marks the row paid. A hand check that could not be posted leaves the
    // row unpaid. The caller writes the row.
    std::uint8_t postHandCheckIntoOpenRow(std::int32_t timesheet, std::uint32_t employee);

    // The hour figures of the last check (what the leave-accrual step reads).
    const TimesheetComputation& computation() const { return computation_; }

    // What stands for the run's work on a hand check's figures between its pass 1 and its
    // posting (none in a payroll run; tests give the figures that pass 1 would gather).
    void setHandCheckPrepared(BetweenPasses prepared) { handCheckPrepared_ = std::move(prepared); }

private:
    void openTables();
    void openCheckRow(const EmployeeCheck& check);
    void resetEmployeeFigures(const EmployeeCheck& check);
    void fillHoursQ(const EmployeeCheck& check);
    std::uint8_t runPass(const EmployeeCheck& check, std::uint8_t runState);
    // What becomes of the employee row the last timesheet of a pass leaves.
    enum class EmployeeRowAfterPass { Written, CarriedToNextWrite };
    std::uint8_t runPass(const EmployeeCheck& check, std::uint8_t runState, EmployeeRowAfterPass after);
    std::uint8_t computeTimesheet(std::int32_t timesheet);
    bool readTimesheet(std::int32_t timesheet);
    std::uint8_t computeTimesheets(const EmployeeCheck& check, const BetweenPasses& betweenPasses,
                                   const AfterPasses& afterPasses);
    std::uint8_t postHandChecks(const EmployeeCheck& check);
    std::uint8_t postHandCheck(const HandCheckTimesheet& handCheck, std::uint32_t employee);
    void writeCheckRow();

    // The check's timesheet headers as pass 1 read them, given again to pass 2 while the header
    // table has had no write since (an amount-pay line writes its header's total in each pass).
    std::map<std::int32_t, KeptRow<data::PRTIMHD>> headersRead_;
    TableWriteMark headersStand_;
    TableWriteCounter headerWrites_{data::PRTIMHD::def()};

    TimesheetComputation computation_;
    BetweenPasses handCheckPrepared_;
};

} // namespace corlane::cormisc::payroll
