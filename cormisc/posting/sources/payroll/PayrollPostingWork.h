#pragma once
// What the payroll posting gathers before its employee loop and keeps through the run: the
// tagged timesheets it is to post, employee by employee in the order of PRTH:KEYEMPLOYEEID, the
// employees with unpaid checks, the employee and hand-check lists that the week-to-date reset
// works through, and the timesheets posted (which the batch clean-up empties out of their
// batches) or left in their batches with the reason logged.

#include "cormisc/posting/payroll/WalkedTimesheetHeaders.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace corlane::cormisc::payroll {

// One employee's tagged timesheets: the ones that make the computed check, and the hand checks,
// each a check of its own.
struct EmployeeTimesheets {
    std::uint32_t employeeId = 0;
    std::vector<std::uint32_t> regular;
    std::vector<std::uint32_t> handChecks;
};

// An entry of the week-to-date reset's employee list.
struct ResetEmployee {
    std::uint32_t employeeId = 0;
    std::uint8_t flag = 0; // employee list: has unpaid checks; hand-check list: has a regular timesheet
};

struct PayrollPostingWork {
    std::int32_t postingSize = 0; // tagged timesheets of any type
    std::set<std::uint32_t> employeesWithUnpaidChecks;
    std::vector<ResetEmployee> employeeList;
    std::vector<ResetEmployee> handCheckEmployees;
    std::vector<EmployeeTimesheets> employees;
    // The headers of those timesheets as the count walked them, for the loop's reads.
    WalkedTimesheetHeaders walkedHeaders;
    std::set<std::uint32_t> postedTimesheets;
    // Employees of tagged timesheets that the company does not have: their timesheets stay.
    std::set<std::uint32_t> employeesNotFound;
    // The row ids of the lines of each regular timesheet as pass 1 walked them to the end, in the
    // walk's order: the batch clean-up removes those rows when the table still holds as many lines
    // of the timesheet, and walks the timesheet's lines otherwise.
    std::map<std::uint32_t, std::vector<std::int64_t>> walkedLineRows;
    bool voidsPresent = false;
    std::uint32_t lastCountedEmployee = 0; // the timesheet employee of the count
    Decimal handCheckNetTotal; // the net pay of the hand checks the run paid
};

} // namespace corlane::cormisc::payroll
