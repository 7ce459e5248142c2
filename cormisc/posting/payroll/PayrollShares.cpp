// The share rule of a check amount over its lines.

#include "cormisc/posting/payroll/PayrollShares.h"

#include "cormisc/posting/payroll/ChargeArithmetic.h"

namespace corlane::cormisc::payroll {

Decimal exactLineShare(const Decimal& lineBase, const Decimal& amountLeft, const Decimal& baseLeft)
{
    // A quotient keeps no trailing zeros, so a share of 0 is Decimal() whatever the places of its
    // operands: with a factor of 0 there is nothing to multiply or divide. Most check amounts
    // spread over the lines (exempt pay, add-ons) are 0.
    if (baseLeft.isZero() || lineBase.isZero() || amountLeft.isZero())
        return Decimal();
    return lineBase * amountLeft / baseLeft;
}

Decimal lineShare(const Decimal& lineBase, const Decimal& amountLeft, const Decimal& baseLeft)
{
    return toCents(exactLineShare(lineBase, amountLeft, baseLeft));
}

LineSide lineSide(const Decimal& signedAmount)
{
    return {signedAmount.isNegative() ? "C" : "D", signedAmount.abs()};
}

} // namespace corlane::cormisc::payroll
