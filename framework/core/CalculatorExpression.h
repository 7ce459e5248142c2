#pragma once
// The sums the pop-up calculator works: numbers (thousands separators allowed), + - * /, a
// leading minus and parentheses, in exact decimals. Qt-free, so the sums are tested apart from
// the dialog.

#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::fw {

// The value of `expression`; nullopt when it is not a sum (a stray character, a missing
// operand or parenthesis), divides by zero or overflows.
std::optional<Decimal> evaluateCalculation(std::string_view expression);

// A result as the calculator puts it into an entry: no separators, no trailing zero places
// ("12.50" gives "12.5", "3.00" gives "3").
std::string calculationText(const Decimal& value);

} // namespace corlane::fw
