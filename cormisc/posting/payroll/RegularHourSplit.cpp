/*
 * Hours are split into regular, overtime and premium in one of two ways: line by line against a
 * running total, or by sharing an employee's totals over the lines. The running split needs the
 * same regularSoFar passed from line to line.
 */
#include "cormisc/posting/payroll/RegularHourSplit.h"

namespace corlane::cormisc::payroll {

bool isRegularHourLimit(const Decimal& weeklyLimit)
{
    return weeklyLimit > Decimal(0) && weeklyLimit != Decimal(999);
}

Decimal checkHourLimit(const Decimal& weeklyLimit, const Decimal& payPeriods)
{
    return weeklyLimit * 52 / payPeriods;
}

void splitHoursByCheck(LineHourKinds& hours, const Decimal& limit, Decimal& regularSoFar)
{
    if (limit > regularSoFar) {
        const Decimal room = limit - regularSoFar;
        if (hours.regular >= room) {
            // With a limit of 80 and 76 hours already counted, a line of 10 keeps 4 regular and
            // moves 6 to overtime.
            const Decimal regular = toCents(room);
            hours.overtime += hours.regular - regular;
            hours.regular = regular;
            regularSoFar = limit;
        } else {
            regularSoFar += hours.regular;
        }
        return;
    }
    hours.overtime += hours.regular;
    hours.regular = Decimal(0);
}

Decimal employeeHourLimit(const EmployeeHourTotals& totals, bool limited, const Decimal& weeklyLimit,
                          const Decimal& payPeriods)
{
    if (!limited)
        return totals.regular;
    const Decimal limitOfCheck =
        payPeriods > Decimal(0) ? toCents(weeklyLimit * 52 / payPeriods) : weeklyLimit;
    return limitOfCheck < totals.regular ? limitOfCheck : totals.regular;
}

LineHourKinds splitHoursByEmployee(const Decimal& lineHours, const Decimal& limit, const EmployeeHourTotals& totals,
                                   const Decimal& allSoFar, const HoursGivenBefore& before)
{
    LineHourKinds split;
    const Decimal total = totals.all();
    if (total != allSoFar) {
        split.regular = toCents(lineHours * limit / total);
        split.premium = toCents(lineHours * totals.premium / total);
    } else {
        // The line that completes the total takes what is left instead of a share, so cent
        // rounding on earlier lines does not add up.
        split.regular = limit - (before.regular - before.leaveTaken - totals.regularSalary);
        split.premium = totals.premium - before.premium + totals.premiumSalary;
    }
    // Overtime is the remainder, so the three kinds add up to lineHours.
    split.overtime = lineHours - split.regular - split.premium;
    return split;
}

} // namespace corlane::cormisc::payroll
