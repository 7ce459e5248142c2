#pragma once
// The arithmetic of a timesheet line's employer charges, apart from the records it works on:
// gross by hours, charges by method, the rounding carries that spread a check's bases over its
// lines, the wage limits and the pay-period caps. Every amount is exact; rounding is to the
// cent, half away from zero, only where a rule rounds. A division by zero yields 0.

#include "runtime/Decimal.h"

namespace corlane::cormisc::payroll {

// Rounded to the cent, half away from zero.
Decimal toCents(const Decimal& value);
// value / 100: the quotient Decimal's division gives (exact, no trailing zeros), most often
// without dividing.
Decimal hundredthOf(const Decimal& value);

// A real field of a record (a rate, a check figure) as an exact value: the shortest decimal
// that reads back as the same double (1234.56, not its binary expansion).
Decimal exactReal(double value);
// The double nearest the value: what Decimal::toDouble gives, without going through its text.
double realOf(const Decimal& value);
// True when the exact value of the double, at any places, is the double again
// (realOf(exactReal(value) + 0) == value, bit for bit): whole numbers below 10^15 but -0, which
// comes back as 0, and doubles of at most 15 significant digits. Not 0.30000000000000004, whose
// exact value is rounded to 15 places.
bool readsBackAsItself(double value);

// True when `after` has the other sign than `before`: a negative value became positive, or a
// value of 0 or more became negative.
bool changedSign(const Decimal& before, const Decimal& after);

// The charging methods of workers' compensation and liability insurance.
namespace ChargeMethod {
inline constexpr int ShareByPercent = 0;
inline constexpr int AllHoursTimesPay = 1;
inline constexpr int RegularHoursTimesPay = 2;
inline constexpr int PerHour = 3;
// 4 and above: the gross is kept, no charge is computed.
} // namespace ChargeMethod

// The hours of a timesheet line.
struct LineHourKinds {
    Decimal regular;
    Decimal overtime;
    Decimal premium;
    Decimal all() const { return regular + overtime + premium; }
};

// The gross of a line by hours: methods 1 and 2 replace `gross` by the hours times the rate of
// pay, other methods keep it; the add-on is then added, and a sum of the other sign than the
// gross before it becomes 0. Nothing changes on a piecework timesheet or under method 3.
Decimal grossByHours(int method, bool pieceWork, const Decimal& gross, const LineHourKinds& hours,
                     const Decimal& rateOfPay, const Decimal& addOn);

// Employer and employee charge of a line. `computed` is false where the method computes
// nothing (method 3 on a piecework timesheet, methods 4 and above).
struct LineCharges {
    Decimal employer;
    Decimal employee;
    bool computed = false;
};
// Methods 0 to 2: the gross times each rate as a percent, to the cent. Method 3: the hours
// times each rate plus the add-on, to the cent, 0 when the add-on changed its sign.
LineCharges chargesByMethod(int method, bool pieceWork, const Decimal& gross, const LineHourKinds& hours,
                            const Decimal& employerRate, const Decimal& employeeRate, const Decimal& addOn);

// A share whose rounding remainder is carried apart: the share and the carry are rounded
// separately and added; the carry keeps what the base did not take.
Decimal baseWithSeparateCarry(const Decimal& exact, Decimal& carry);
// A share rounded with the carry added; the new carry is the exact share minus that base (the
// old carry is not added in again).
Decimal baseWithCarryAdded(const Decimal& exact, Decimal& carry);
// The employer's state unemployment of a line: the charge to the cent plus the whole cents
// that the carry has gathered; the carry keeps the rest, so it releases whole cents only.
Decimal chargeReleasingWholeCents(const Decimal& exact, Decimal& carry);

// A gross cut to what a yearly wage limit leaves: limit - to date when the limit is not 0 and
// the gross is larger.
Decimal cutToWageLimit(const Decimal& gross, const Decimal& limit, const Decimal& toDate);

// The cap of one check from a weekly cap: cap x 52 / pay periods, to the cent.
Decimal periodCapOfCheck(const Decimal& weeklyCap, const Decimal& payPeriods);
// A line's gross under a pay-period cap with `soFar` already on the unpaid checks: what is
// left under the cap (0 when nothing is) when the line would pass it, else the gross.
Decimal cutToPeriodCap(const Decimal& gross, const Decimal& cap, const Decimal& soFar);

} // namespace corlane::cormisc::payroll
