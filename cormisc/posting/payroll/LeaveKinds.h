#pragma once
// The three leave kinds of the company (1 vacation, 2 sick, 3 pension): which timesheet lines
// take leave, and the employee's fields of each kind.

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/AccrualHoursWork.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

inline constexpr int NoLeaveKind = 0;

// The leave kind that a line takes: a "Job" line by its cost code, a "G/L Account" line by one
// of the kind's two accounts, the kinds tried in the order vacation, sick, pension. A setting
// left blank names no line. NoLeaveKind for every other line.
int leaveKindOfLine(const data::SYSTEMS::Record& company, const data::PRTIMDET::Record& line);

// Whether a line is charged to a job or an account (the lines that work or take leave).
bool isJobOrAccountLine(const data::PRTIMDET::Record& line);

// The employee's fields of leave kind 1 to 3.
struct EmployeeLeaveFields {
    std::uint8_t& byHours; // accrues by hours worked
    Date date;             // splits the counters: before it, and on or after it
    Decimal& taken;        // leave hours taken in the check
};
EmployeeLeaveFields employeeLeaveFields(data::PREMP::Record& employee, int kind);

// The check's hour counters of leave kind 1 to 3.
LeaveHourCounters& leaveHourCounters(AccrualHoursWork& counters, int kind);

} // namespace corlane::cormisc::payroll
