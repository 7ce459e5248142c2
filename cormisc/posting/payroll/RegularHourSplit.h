#pragma once
// How the regular-hour limit splits one timesheet line's hours, apart from the records: by
// check (regular hours past the limit of the pay period become overtime) and by employee (the
// employee's regular, overtime and premium totals spread over the lines by each line's hours,
// the last line taking the rest).

#include "cormisc/posting/payroll/ChargeArithmetic.h"

namespace corlane::cormisc::payroll {

// No limit: 0 (or below) or 999 regular hours a week.
bool isRegularHourLimit(const Decimal& weeklyLimit);

// The limit of one check in the by-check mode: weekly limit x 52 / pay periods, not rounded.
Decimal checkHourLimit(const Decimal& weeklyLimit, const Decimal& payPeriods);

// By check: the line's regular hours within what is left under `limit` stay regular, the rest
// moves to overtime; `regularSoFar` counts the regular hours of the check's lines. The stored
// hours are cents: the regular hours are rounded and overtime takes exactly the rest.
void splitHoursByCheck(LineHourKinds& hours, const Decimal& limit, Decimal& regularSoFar);

// An employee's hour totals of the check, gathered before the computation.
struct EmployeeHourTotals {
    Decimal regular;
    Decimal overtime;
    Decimal premium;
    Decimal regularSalary;
    Decimal overtimeSalary;
    Decimal premiumSalary;
    Decimal all() const { return regular + overtime + premium; }
};

// The regular hours an employee may be paid in the by-employee mode: the employee's regular
// total, or the weekly limit for the check (to the cent) when that is smaller. `limited` is
// false where no limit applies (no limit set, piecework, a line without a kind).
Decimal employeeHourLimit(const EmployeeHourTotals& totals, bool limited, const Decimal& weeklyLimit,
                          const Decimal& payPeriods);

// What the check's lines before this one were already given, for the last line's rest.
struct HoursGivenBefore {
    Decimal regular;       // the check's regular hours so far, leave and salary lines included
    Decimal premium;       // the check's premium hours so far, salary lines included
    Decimal leaveTaken;    // leave hours of the three kinds so far
};

// By employee: the line's hours (`lineHours` all of them) as regular, overtime and premium
// hours. `allSoFar` already counts this line; when it reaches the employee's total the line is
// the last and takes the rest.
LineHourKinds splitHoursByEmployee(const Decimal& lineHours, const Decimal& limit, const EmployeeHourTotals& totals,
                                   const Decimal& allSoFar, const HoursGivenBefore& before);

} // namespace corlane::cormisc::payroll
