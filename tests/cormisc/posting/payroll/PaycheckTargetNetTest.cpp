// The search for the gross of a target-net payment: the target reached to the cent, the one-cent
// step after a proportional round passes the target, and the bound on a net that can never equal
// the target.

#include "cormisc/posting/payroll/TargetNetSearch.h"

#include "cormisc/posting/payroll/ChargeArithmetic.h"

#include "cormisc/posting/engine/PostingTestCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::payroll::paycheck_arithmetic {
namespace {

using cormisc::testing::dec;

TEST(PaycheckTargetNetTest, ReachesTheTargetToTheCent)
{
    struct Case {
        const char* target;
        const char* taxRate; // percent of the guess, each tax to the cent
    };
    const Case cases[] = {{"800.00", "20"}, {"1234.56", "23.45"}, {"0.01", "7.65"}, {"99999.99", "37"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const Decimal rate = dec(c.taxRate);
        int calls = 0;
        const TargetNetResult result = searchTargetNet(dec(c.target), [&](const Decimal& guess) {
            ++calls;
            return guess - toCents(guess * rate / 100);
        });
        EXPECT_TRUE(result.reached);
        EXPECT_EQ(toCents(result.net), dec(c.target));
        EXPECT_EQ(toCents(result.gross - toCents(result.gross * rate / 100)), dec(c.target));
        EXPECT_LE(result.rounds, TargetNetReportedRounds);
        EXPECT_LT(calls, TargetNetRoundBound);
    }
}

TEST(PaycheckTargetNetTest, StepsDownByACentWhenTheNetPassesTheTarget)
{
    // A tax of 30% taken in whole dollars: the proportional guess falls short of 700.40 first,
    // then overshoots; the cent steps down find the gross whose net is the target.
    const Decimal target = dec("700.40");
    std::vector<Decimal> guesses;
    const TargetNetResult result = searchTargetNet(target, [&](const Decimal& guess) {
        guesses.push_back(guess);
        return guess - (guess * dec("0.3")).round(Decimal(1));
    });
    ASSERT_TRUE(result.reached);
    EXPECT_EQ(toCents(result.net), target);
    EXPECT_EQ(result.gross - (result.gross * dec("0.3")).round(Decimal(1)), target);
    bool steppedByACent = false;
    for (std::size_t i = 1; i < guesses.size(); ++i)
        steppedByACent = steppedByACent || guesses[i - 1] - guesses[i] == dec("0.01");
    EXPECT_TRUE(steppedByACent);
}

TEST(PaycheckTargetNetTest, ANetThatJumpsOverTheTargetEndsAtTheBoundWithTheNearestNet)
{
    // The net moves in whole dollars: 100.50 can never be met.
    int calls = 0;
    const TargetNetResult result = searchTargetNet(dec("100.50"), [&](const Decimal& guess) {
        ++calls;
        return (guess * dec("0.9")).round(Decimal(1));
    });
    EXPECT_FALSE(result.reached);
    EXPECT_LE(calls, TargetNetRoundBound + 1);
    EXPECT_EQ((toCents(result.net) - dec("100.50")).abs(), dec("0.50"));
    EXPECT_EQ(result.net, dec("100")); // of two equally near nets, the lower gross
}

TEST(PaycheckTargetNetTest, ANetOfNothingStopsTheSearch)
{
    const TargetNetResult result = searchTargetNet(dec("50.00"), [](const Decimal&) { return Decimal(0); });
    EXPECT_FALSE(result.reached);
    EXPECT_EQ(result.gross, dec("50.00"));
}

} // namespace
} // namespace corlane::cormisc::payroll::paycheck_arithmetic
