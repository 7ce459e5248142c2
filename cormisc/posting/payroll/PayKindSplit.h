#pragma once
// The arithmetic of a payroll journal line's pay kinds: an amount (pay plus employer cost, or a
// part of it) divided over regular, overtime and premium pay in proportion to the line's pay of
// each kind, and the hours-kind suffixes of the line descriptions.

#include "runtime/Decimal.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

struct PayKindParts {
    Decimal regular;
    Decimal overtime;
    Decimal premium;
};

// Divides `amount` over the kinds whose pay is non-zero, each part to the cent, the last kind
// taking the rest; the parts are the pays themselves when the amount equals their sum, and all
// zero when every pay is zero.
PayKindParts splitByPayKind(const Decimal& amount, const Decimal& regularPay, const Decimal& overtimePay,
                            const Decimal& premiumPay);

// The hours-kind suffixes of payroll line descriptions, in the order they are looked for.
inline constexpr std::string_view RegularHoursSuffix = ": RH";
inline constexpr std::string_view OvertimeSuffix = ": OT";
inline constexpr std::string_view PremiumSuffix = ": PT";

// 1-based position of the first hours-kind suffix found in `description` from `start`, looked
// for in the order regular, overtime, premium; 0 when none is there.
int hoursSuffixPosition(std::string_view description, int start = 1);

// The description cut just before its hours-kind suffix (unchanged without one) with `suffix`
// appended to the clipped rest.
std::string withHoursSuffix(std::string_view description, std::string_view suffix);

} // namespace corlane::cormisc::payroll
