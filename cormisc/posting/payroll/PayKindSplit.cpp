// Pay-kind parts of an amount and the hours-kind suffixes of descriptions.

#include "cormisc/posting/payroll/PayKindSplit.h"

#include "cormisc/posting/engine/Money.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc::payroll {

PayKindParts splitByPayKind(const Decimal& amount, const Decimal& regularPay, const Decimal& overtimePay,
                            const Decimal& premiumPay)
{
    // Rounded before the zero test, so a pay of 0.004 counts as none and takes no part.
    std::array<Decimal, 3> pays{regularPay.round(Cent), overtimePay.round(Cent), premiumPay.round(Cent)};
    std::array<Decimal, 3> parts = pays;
    int nonZero = 0;
    for (const Decimal& pay : pays)
        nonZero += pay.isZero() ? 0 : 1;
    const Decimal sum = pays[0] + pays[1] + pays[2];

    if (nonZero == 3 && amount != sum) {
        // Amount 200.00 over pays 100.00, 50.00 and 25.00: regular 114.29, overtime 50 * 85.71 /
        // 75 = 57.14, premium the remaining 28.57, so the parts add up to the amount.
        parts[0] = (pays[0] * amount / sum).round(Cent);
        parts[1] = (pays[1] * (amount - parts[0]) / (pays[1] + pays[2])).round(Cent);
        parts[2] = amount - parts[0] - parts[1];
    } else if (nonZero == 2) {
        // With exactly one kind zero, overtime stands in for whichever of regular or premium is
        // missing, so the two indexes differ.
        const int first = pays[0].isZero() ? 1 : 0;
        const int second = pays[2].isZero() ? 1 : 2;
        if (amount != sum) {
            parts[first] = (pays[first] * amount / sum).round(Cent);
            parts[second] = amount - parts[first];
        }
    } else if (nonZero == 1) {
        for (std::size_t kind = 0; kind < parts.size(); ++kind)
            parts[kind] = pays[kind].isZero() ? Decimal() : amount;
    }
    return {parts[0], parts[1], parts[2]};
}

int hoursSuffixPosition(std::string_view description, int start)
{
    // A suffix earlier in this list wins over one earlier in the text: "A: OT: RH" answers 6, not
    // 2.
    for (std::string_view suffix : {RegularHoursSuffix, OvertimeSuffix, PremiumSuffix})
        if (const int at = instring(suffix, description, 1, start))
            return at;
    return 0;
}

std::string withHoursSuffix(std::string_view description, std::string_view suffix)
{
    std::string text(description);
    // The position is 1-based, so a suffix at 6 keeps the first 5 characters.
    if (const int at = hoursSuffixPosition(text))
        text = text.substr(0, static_cast<std::size_t>(at - 1));
    return clip(text) + std::string(suffix);
}

} // namespace corlane::cormisc::payroll
