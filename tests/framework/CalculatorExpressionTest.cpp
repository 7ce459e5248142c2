// The sums the pop-up calculator works, and how it writes their results into an entry.

#include "framework/core/CalculatorExpression.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::fw {
namespace {

TEST(CalculatorExpression, SumsAndTheirResults)
{
    // A nullopt marks a sum that must give no value at all, such as an empty one, a division by
    // zero or an unclosed bracket.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"42", "42"},
        {"40+2.5", "42.5"},
        {" 1,234.50 - 0.50 ", "1234"},
        {"2+3*4", "14"},
        {"(2+3)*4", "20"},
        {"-3*-2", "6"},
        {"10/4", "2.5"},
        {"0.1+0.2", "0.3"},
        {"-(5)", "-5"},
        {"7-7", "0"},
        {"", std::nullopt},
        {"5/0", std::nullopt},
        {"2+", std::nullopt},
        {"(2+3", std::nullopt},
        {"2)", std::nullopt},
        {"12abc", std::nullopt},
        {"1..2", std::nullopt},
    };
    for (const auto& [sum, expected] : cases) {
        const std::optional<Decimal> value = evaluateCalculation(sum);
        // Stops at the first mismatch, so that below, a value always has an expected text to be
        // compared with.
        ASSERT_EQ(value.has_value(), expected.has_value()) << "\"" << sum << "\"";
        if (value) {
            EXPECT_EQ(calculationText(*value), *expected) << "\"" << sum << "\"";
        }
    }
}

} // namespace
} // namespace corlane::fw
