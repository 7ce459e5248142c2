#pragma once
// The arithmetic of a standard deduction on one check, apart from the rows it is read from: the
// amount of each kind, the check maximum, the yearly limits of the amounts or of gross pay, the
// monthly limit and the net a percent-of-net deduction must leave. Every amount is exact and
// rounded to the cent where the deduction rounds.

#include "runtime/Decimal.h"

#include <string_view>

namespace corlane::cormisc::payroll {

enum class DeductionKind { FlatAmount, PercentOfGross, PercentOfMainGross, PercentOfNet, AmountPerHour, None };

// The kind named by a deduction definition; any other text takes nothing.
DeductionKind deductionKindOf(std::string_view kindText);

inline bool isPercentOfGross(DeductionKind kind)
{
    return kind == DeductionKind::PercentOfGross || kind == DeductionKind::PercentOfMainGross;
}

// What the check offers the deduction.
struct DeductionBase {
    Decimal gross;          // the check's gross
    Decimal grossKeptOut;   // gross that takes no percentage deduction
    Decimal hours;          // regular, overtime and premium hours of the check
    Decimal hoursKeptOut;   // hours that take no per-hour deduction
    bool skipHourly = false; // the timesheet takes no per-hour deduction
};

struct DeductionAmount {
    Decimal unrounded;   // the percentage before rounding (a); the amount otherwise
    Decimal amount;      // A
    Decimal percentBase; // the gross the percentage was taken of (B)
};

// The amount of an employee's deduction of `kind` at `rate` before any limit; a percent of net
// takes nothing here. `roundFlat` rounds a flat amount to the cent.
DeductionAmount deductionAmountOf(DeductionKind kind, const Decimal& rate, const Decimal& checkMaximum,
                                  const DeductionBase& base, bool roundFlat);

// The amount capped by the most one check may take, which applies from 0.01 on.
Decimal cappedByCheckMaximum(const Decimal& amount, const Decimal& checkMaximum);

// The amount within a yearly limit of the amounts: at most the balance of a balance deduction,
// else what the limit leaves after the user's prior amount and the year's amount.
Decimal withinYearlyAmountLimit(const Decimal& amount, const Decimal& limit, const Decimal& priorAmount,
                                const Decimal& yearToDate, bool balanceDeduction);

// The amount within a monthly limit: `monthToDate` is what the period already took; a limit of 0
// is none.
Decimal withinMonthlyLimit(const Decimal& amount, const Decimal& monthlyLimit, const Decimal& monthToDate);

// A percent of net: `rate` percent of `net`, leaving at least `netFloor` of it; nothing when the
// floor is the whole net.
Decimal percentOfNetAmount(const Decimal& rate, const Decimal& net, const Decimal& netFloor);

} // namespace corlane::cormisc::payroll
