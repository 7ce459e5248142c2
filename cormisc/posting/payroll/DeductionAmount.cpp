/*
 * Computes what a deduction takes from a check, without reading rows or keeping state. The kind
 * found from the definition's text selects the formula in deductionAmountOf; the limit functions
 * then each take an amount and narrow it. The caller therefore chooses which limits apply and in
 * what order.
 */
#include "cormisc/posting/payroll/DeductionAmount.h"

#include "cormisc/posting/payroll/ChargeArithmetic.h"

#include <algorithm>

namespace corlane::cormisc::payroll {

DeductionKind deductionKindOf(std::string_view kindText)
{
    // The comparisons below are exact, so the trailing blanks of a padded text must go first;
    // letter case and leading blanks still count.
    while (!kindText.empty() && kindText.back() == ' ')
        kindText.remove_suffix(1);
    if (kindText == "Flat Amount")
        return DeductionKind::FlatAmount;
    if (kindText == "Percent of Gross")
        return DeductionKind::PercentOfGross;
    if (kindText == "Percent of Main Gross")
        return DeductionKind::PercentOfMainGross;
    if (kindText == "Percent of Net")
        return DeductionKind::PercentOfNet;
    if (kindText == "Amount per Hour")
        return DeductionKind::AmountPerHour;
    return DeductionKind::None;
}

Decimal cappedByCheckMaximum(const Decimal& amount, const Decimal& checkMaximum)
{
    if (checkMaximum >= Decimal::fromScaled(1, 2) && amount > checkMaximum)
        return checkMaximum;
    return amount;
}

DeductionAmount deductionAmountOf(DeductionKind kind, const Decimal& rate, const Decimal& checkMaximum,
                                  const DeductionBase& base, bool roundFlat)
{
    DeductionAmount result;
    switch (kind) {
    case DeductionKind::FlatAmount:
        // A flat amount is not held to checkMaximum here, unlike the percentage and hourly
        // amounts.
        result.amount = roundFlat ? toCents(rate) : rate;
        result.unrounded = result.amount;
        break;
    case DeductionKind::PercentOfGross:
    case DeductionKind::PercentOfMainGross: {
        const Decimal gross = base.gross - base.grossKeptOut;
        result.unrounded = gross * rate / 100;
        result.amount = toCents(result.unrounded);
        result.percentBase = gross;
        const Decimal capped = cappedByCheckMaximum(result.amount, checkMaximum);
        if (capped != result.amount) {
            result.amount = capped;
            result.unrounded = capped;
            // The base is worked back from the capped amount so that rate and base still agree: 10
            // percent of 1000 capped at 50 gives a base of 50 / 0.10 = 500. The test for a zero
            // rate avoids a division by zero.
            result.percentBase = rate.isZero() ? gross : capped / (rate / 100);
        }
        break;
    }
    case DeductionKind::AmountPerHour:
        if (!base.skipHourly) {
            result.amount = cappedByCheckMaximum(toCents((base.hours - base.hoursKeptOut) * rate), checkMaximum);
            result.unrounded = result.amount;
        }
        break;
    // DeductionBase carries no net, so a percent of net leaves with zero amounts;
    // percentOfNetAmount works it out.
    case DeductionKind::PercentOfNet:
    case DeductionKind::None:
        break;
    }
    return result;
}

Decimal withinYearlyAmountLimit(const Decimal& amount, const Decimal& limit, const Decimal& priorAmount,
                                const Decimal& yearToDate, bool balanceDeduction)
{
    if (limit <= Decimal(0))
        return amount;
    if (balanceDeduction)
        return std::min(amount, limit);
    const Decimal taken = priorAmount + yearToDate;
    // With a limit of 500 and 480 taken, an amount of 50 becomes 20. With 520 already taken the
    // difference is -20, and the floor of 0 keeps it from becoming a refund.
    if (taken + amount >= limit)
        return std::max(limit - taken, Decimal(0));
    return amount;
}

Decimal withinMonthlyLimit(const Decimal& amount, const Decimal& monthlyLimit, const Decimal& monthToDate)
{
    if (monthlyLimit <= Decimal(0))
        return amount;
    return std::min(amount, std::max(monthlyLimit - monthToDate, Decimal(0)));
}

Decimal percentOfNetAmount(const Decimal& rate, const Decimal& net, const Decimal& netFloor)
{
    if (netFloor >= net)
        return Decimal(0);
    const Decimal amount = toCents(rate * net / 100);
    // The floor wins over the rate: 25 percent of a net of 100 would leave 75, so with a floor of
    // 80 the amount becomes 20.
    if (net - amount < netFloor)
        return net - netFloor;
    return amount;
}

} // namespace corlane::cormisc::payroll
