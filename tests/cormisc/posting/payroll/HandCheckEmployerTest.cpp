// The employer's social security, Medicare and Tier II of a hand check, from the check's gross
// and the year's wages or from the written employee amounts; and the employer's match of an
// entered deduction.

#include "cormisc/posting/payroll/HandCheck.h"
#include "cormisc/posting/payroll/HandCheckEmployerAmounts.h"

#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Checks the employer's payroll taxes and the employer's match of a deduction against amounts
// worked out by hand. Each tax case starts from the common 2024 inputs, lets its own function
// change them, and compares the three results of handCheckEmployerAmounts. The match cases call
// handCheckDeductionMatch directly with a fixed rate and gross. Amounts stand in the tables as
// text and become Decimal values here.
Decimal amount(const char* text)
{
    return *Decimal::parse(text);
}

// The tax year 2024's rates: social security 6.2, Medicare 1.45 with 0.9 more above 200,000.00,
// Tier II 13.1 up to 168,600.00 of the employer.
payroll::HandCheckEmployerInputs yearOf2024(const char* gross)
{
    // The social security wage limit, the year's earlier wages and the railroad and withheld
    // switches keep their defaults, so a case has to set the ones it depends on.
    payroll::HandCheckEmployerInputs in;
    in.checkGross = amount(gross);
    in.ssRate = amount("6.2");
    in.employeeSSRate = amount("6.2");
    in.medicareRate = amount("1.45");
    in.addlMedicareRate = amount("0.9");
    in.addlMedicareThreshold = amount("200000");
    in.t2Rate = amount("13.1");
    in.t2WageLimit2 = amount("168600");
    return in;
}

// The function in the case edits the inputs in place, so a row states only what differs from the
// common year.
struct EmployerCase {
    const char* name;
    const char* gross;
    std::function<void(payroll::HandCheckEmployerInputs&)> change;
    const char* socialSecurity;
    const char* medicare;
    const char* tier2;
};

class HandCheckEmployerTest : public ::testing::TestWithParam<EmployerCase> {};

TEST_P(HandCheckEmployerTest, EmployerAmounts)
{
    const EmployerCase& c = GetParam();
    payroll::HandCheckEmployerInputs in = yearOf2024(c.gross);
    // The change has to come after the common inputs are filled, because some cases replace a rate
    // set there, such as the employee's 4.2.
    c.change(in);
    const payroll::HandCheckEmployerAmounts out = payroll::handCheckEmployerAmounts(in);
    EXPECT_EQ(out.pensionContribution, amount(c.socialSecurity));
    EXPECT_EQ(out.insurancePremium, amount(c.medicare));
    EXPECT_EQ(out.employerT2, amount(c.tier2));
}

// Builds the change for a check whose employer amounts follow the written employee amounts instead
// of the gross. The returned function copies the two pointers, which stay valid because the cases
// pass string literals.
const auto withheld = [](const char* socialSecurity, const char* medicare) {
    return [=](payroll::HandCheckEmployerInputs& in) {
        in.matchWithheld = true;
        in.socSecWithheld = amount(socialSecurity);
        in.medicareWithheld = amount(medicare);
    };
};

INSTANTIATE_TEST_SUITE_P(
    Cases, HandCheckEmployerTest,
    ::testing::Values(
        EmployerCase{"NoWageLimit", "1000.00", [](payroll::HandCheckEmployerInputs&) {}, "62.00", "14.50", "0"},
        EmployerCase{"CrossesSocialSecurityLimit", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         // Only 106,800 - 100,000 = 6,800.00 of the check is still under the
                         // limit, and 6.2 percent of that is 421.60. Medicare has no such limit
                         // and takes the full 10,000.00.
                         in.ssWageLimit = amount("106800");
                         in.yearGross = amount("100000");
                     },
                     "421.60", "145.00", "0"},
        EmployerCase{"SocialSecurityLimitReached", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         in.ssWageLimit = amount("106800");
                         in.yearGross = amount("110000");
                     },
                     "0", "145.00", "0"},
        EmployerCase{"ExemptDeductionsLowerTheBase", "1000.00",
                     [](payroll::HandCheckEmployerInputs& in) { in.checkSSExempt = amount("200"); }, "49.60", "14.50",
                     "0"},
        EmployerCase{"MatchesWithheldAtTheEmployeeRate", "1000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         // The wages are worked back from the employee's amount: 42.00 at 4.2
                         // percent stands for 1,000.00, which at the employer's 6.2 percent gives
                         // 62.00.
                         withheld("42.00", "14.50")(in);
                         in.employeeSSRate = amount("4.2");
                     },
                     "62.00", "14.50", "0"},
        EmployerCase{"MatchesWithheldOverTheThreshold", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         // With the year already over 200,000, the 235.00 was withheld at 1.45 +
                         // 0.9 = 2.35 percent. The employer does not match the extra 0.9, so
                         // 235.00 x 1.45 / 2.35 = 145.00 is left.
                         withheld("0", "235.00")(in);
                         in.yearGross = amount("250000");
                     },
                     "0", "145.00", "0"},
        // Across the threshold the employee owes 72.50 + 117.50 = 190.00.
        EmployerCase{"CrossingWithheldMoreThanOwed", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         // The 10.00 withheld beyond the 190.00 owed counts at the combined rate:
                         // 10.00 x 1.45 / 2.35 = 6.17, added to the employer's computed 145.00.
                         withheld("0", "200.00")(in);
                         in.yearGross = amount("195000");
                     },
                     "0", "151.17", "0"},
        EmployerCase{"CrossingWithheldUnderTheEmployerAmount", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         // An amount below the employer's computed 145.00 is matched as it was
                         // written, without any proportion.
                         withheld("0", "140.00")(in);
                         in.yearGross = amount("195000");
                     },
                     "0", "140.00", "0"},
        EmployerCase{"CrossingShortfallReducesWithinTheComputedAmount", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         // The 20.00 short of 190.00 lowers the employer's part by 20.00 x 1.45 /
                         // 2.35 = 12.34, and 145.00 - 12.34 = 132.66.
                         withheld("0", "170.00")(in);
                         in.yearGross = amount("195000");
                     },
                     "0", "132.66", "0"},
        // The employee's Tier II limit (124,500.00) is passed; the employer's is not.
        EmployerCase{"TierTwoByTheEmployerLimit", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         in.railroad = true;
                         in.yearGross = amount("150000");
                     },
                     "620.00", "145.00", "1310.00"},
        EmployerCase{"TierTwoCrossesTheEmployerLimit", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         // Wages left under the employer's limit are 168,600 - 165,000 = 3,600.00,
                         // and 13.1 percent of them is 471.60. Social security stays at the full
                         // 620.00 because no wage limit is set for it.
                         in.railroad = true;
                         in.yearGross = amount("165000");
                     },
                     "620.00", "145.00", "471.60"},
        EmployerCase{"TierTwoEmployerLimitReached", "10000.00",
                     [](payroll::HandCheckEmployerInputs& in) {
                         in.railroad = true;
                         in.yearGross = amount("170000");
                     },
                     "620.00", "145.00", "0"}),
    [](const ::testing::TestParamInfo<EmployerCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The limit is read as an amount of money when limitIsAmount is set, otherwise as a percent of the
// check's gross.
struct MatchCase {
    const char* name;
    const char* deducted;
    const char* limit;
    bool limitIsAmount;
    const char* expected;
};

class HandCheckDeductionMatchTest : public ::testing::TestWithParam<MatchCase> {};

// A 50 percent match on a check of 1,000.00.
TEST_P(HandCheckDeductionMatchTest, MatchWithinItsLimit)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(payroll::handCheckDeductionMatch(amount(c.deducted), amount("50.0"), amount(c.limit), c.limitIsAmount,
                                               amount("1000.00")),
              amount(c.expected));
}

// Half of 200.00 is 100.00, which 5 percent of the gross cuts to 50.00 and an amount of 75 cuts to
// 75.00, while a limit of 0 cuts nothing. Half of 33.33 is 16.665, which must round up to 16.67.
INSTANTIATE_TEST_SUITE_P(Cases, HandCheckDeductionMatchTest,
                         ::testing::Values(MatchCase{"CappedByPercentOfGross", "200.00", "5", false, "50.00"},
                                           MatchCase{"NoLimit", "200.00", "0", false, "100.00"},
                                           MatchCase{"CappedByAmount", "200.00", "75", true, "75.00"},
                                           MatchCase{"UnderTheAmount", "200.00", "150", true, "100.00"},
                                           MatchCase{"RoundedToTheCent", "33.33", "0", false, "16.67"}),
                         [](const ::testing::TestParamInfo<MatchCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
