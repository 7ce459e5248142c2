/*
 * Builds exact decimals and padded or overflowed fields, so that expected texts can state a count
 * instead of a run of characters.
 */
#pragma once
// Small helpers shared by the picture tests.

#include "runtime/Decimal.h"
#include "support/ValuePrinters.h"

#include <string>
#include <string_view>

namespace corlane::test {

inline Decimal dec(std::string_view text)
{
    return Decimal::parse(text).value();
}

// The count must not be negative: the cast would make it huge and the string constructor would
// throw.
inline std::string blanks(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

inline std::string hashes(int count)
{
    return std::string(static_cast<std::size_t>(count), '#');
}

} // namespace corlane::test
