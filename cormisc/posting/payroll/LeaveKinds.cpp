/*
 * Sorts timesheet lines into leave kinds and maps a kind number to the employee fields and hour
 * counters that go with it. The number found by leaveKindOfLine is the one both accessors take.
 * They treat every number other than 1 and 2 as pension, so a caller has to sort out NoLeaveKind
 * first, or a line without leave would land in the pension figures.
 */
#include "cormisc/posting/payroll/LeaveKinds.h"

#include <array>

namespace corlane::cormisc::payroll {

namespace {

// Without the blank test, a line with no cost code would match a company that has no vacation code
// set, and count as vacation.
bool namesLeave(const FixedText& setting, const FixedText& value)
{
    return !setting.empty() && setting == value;
}

} // namespace

int leaveKindOfLine(const data::SYSTEMS::Record& company, const data::PRTIMDET::Record& line)
{
    if (line.DetailType.clip() == "Job") {
        const std::array<const FixedText*, 3> codes{&company.VacationCostCode, &company.SickCostCode,
                                                    &company.PensionCostCode};
        for (int kind = 1; kind <= 3; ++kind) {
            if (namesLeave(*codes[kind - 1], line.CostCode))
                return kind;
        }
        // A job line ends here: its GLAccount is not compared, even if it equals a leave account.
        return NoLeaveKind;
    }
    if (line.DetailType.clip() == "G/L Account") {
        const std::array<std::array<const FixedText*, 2>, 3> accounts{{
            {&company.VacationAccount, &company.VacationAccount2},
            {&company.SickAccount, &company.SickAccount2},
            {&company.PensionAccount, &company.PensionAccount2},
        }};
        for (int kind = 1; kind <= 3; ++kind) {
            const auto& pair = accounts[kind - 1];
            if (namesLeave(*pair[0], line.GLAccount) || namesLeave(*pair[1], line.GLAccount))
                return kind;
        }
    }
    return NoLeaveKind;
}

bool isJobOrAccountLine(const data::PRTIMDET::Record& line)
{
    return line.DetailType.clip() == "Job" || line.DetailType.clip() == "G/L Account";
}

// byHours and taken refer into the given record, so they write through to it and must not outlive
// it; date is a copy.
EmployeeLeaveFields employeeLeaveFields(data::PREMP::Record& employee, int kind)
{
    switch (kind) {
    case 1: return {employee.Accrual1ByHours, employee.Accrual1Date, employee.Accrual1Taken};
    case 2: return {employee.Accrual2ByHours, employee.Accrual2Date, employee.Accrual2Taken};
    default: return {employee.Accrual3ByHours, employee.Accrual3Date, employee.Accrual3Taken};
    }
}

LeaveHourCounters& leaveHourCounters(AccrualHoursWork& counters, int kind)
{
    switch (kind) {
    case 1: return counters.vacation;
    case 2: return counters.sick;
    default: return counters.pension;
    }
}

} // namespace corlane::cormisc::payroll
