// The share rule of a check amount over its lines.

#include "cormisc/payroll/PayrollShares.h"

#include "cormisc/posting/Money.h"

namespace corlane::cormisc::payroll {

Decimal exactLineShare(const Decimal& lineBase, const Decimal& amountLeft, const Decimal& baseLeft)
{
    if (baseLeft.isZero())
        return Decimal();
    return lineBase * amountLeft / baseLeft;
}

Decimal lineShare(const Decimal& lineBase, const Decimal& amountLeft, const Decimal& baseLeft)
{
    // A line of 30 with 90 left takes 33.33 of 100; a line whose base equals the base left takes
    // the whole rest, so no cents are lost.
    return exactLineShare(lineBase, amountLeft, baseLeft).round(Cent);
}

LineSide lineSide(const Decimal& signedAmount)
{
    // Zero counts as a debit; the amount returned is never negative.
    return {signedAmount.isNegative() ? "C" : "D", signedAmount.abs()};
}

} // namespace corlane::cormisc::payroll
