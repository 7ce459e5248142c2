#pragma once
// How a check-level amount is spread over the lines of the check: each line takes the amount
// times its base (gross or wages) over the base still undistributed, rounded to the cent, and
// the caller subtracts both from what is left. The line that completes the base therefore takes
// exactly the rest and the lines add up to the check amount.

#include "runtime/Decimal.h"

namespace corlane::cormisc::payroll {

// ROUND(lineBase × amountLeft / baseLeft, 0.01); 0 when baseLeft is zero.
Decimal lineShare(const Decimal& lineBase, const Decimal& amountLeft, const Decimal& baseLeft);

// The same without rounding (kept to the places of the division); 0 when baseLeft is zero. It is
// the quotient (lineBase × amountLeft) / baseLeft, also with the factors the other way round.
Decimal exactLineShare(const Decimal& lineBase, const Decimal& amountLeft, const Decimal& baseLeft);

// A C/D amount as a journal line carries it: the side ("C" below zero, else "D") and the
// absolute value.
struct LineSide {
    const char* creditDebit;
    Decimal amount;
};
LineSide lineSide(const Decimal& signedAmount);

} // namespace corlane::cormisc::payroll
