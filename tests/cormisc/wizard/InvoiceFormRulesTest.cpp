// The invoice forms' figures: the tax spread with its carried cents, dates from terms, and a
// rate kept in step with its amount.

#include "cormisc/wizard/InvoiceFormRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace invoice_form_rules_test {

// Checks the calculations behind the invoice forms, none of which needs a company or a table. Each
// group of cases feeds typed or stored values to one function and compares the result: tax shares,
// due dates, rates and amounts, completed job ids and cost codes, and the text shown for a line's
// distribution. Money is written as text and turned into Decimal by rulesMoney, which dereferences
// the parse result, so a case may only use text that parses.
Decimal rulesMoney(const char* text)
{
    return *Decimal::parse(text);
}

// Shares are compared as text with two decimals, which shows a cent that landed on the wrong line
// directly in the failure output.
std::vector<std::string> shareTexts(const std::vector<Decimal>& shares)
{
    std::vector<std::string> texts;
    for (const Decimal& share : shares)
        texts.push_back(share.toString(2));
    return texts;
}

struct SpreadCase {
    const char* name;
    std::vector<const char*> amounts;
    const char* tax;
    std::vector<std::string> shares;
};

class SpreadInvoiceTaxTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadInvoiceTaxTest, SharesAddUpToTheTax)
{
    const SpreadCase& c = GetParam();
    std::vector<Decimal> amounts;
    for (const char* amount : c.amounts)
        amounts.push_back(rulesMoney(amount));
    EXPECT_EQ(shareTexts(spreadInvoiceTax(amounts, rulesMoney(c.tax))), c.shares);
}

INSTANTIATE_TEST_SUITE_P(
    Taxes, SpreadInvoiceTaxTest,
    ::testing::Values(SpreadCase{"ThreeEqualLines", {"1.00", "1.00", "1.00"}, "10.00", {"3.33", "3.34", "3.33"}},
                      SpreadCase{"NegativeTax", {"1.00", "1.00", "1.00"}, "-10.00", {"-3.33", "-3.34", "-3.33"}},
                      SpreadCase{"InProportion", {"300.00", "100.00"}, "8.00", {"6.00", "2.00"}},
                      SpreadCase{"NothingTaxable", {"0.00", "0.00"}, "5.00", {"0.00", "0.00"}}),
    [](const ::testing::TestParamInfo<SpreadCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct TermsCase {
    const char* name;
    Date from;
    const char* type;
    int days;
    Date expected;
};

class TermsDateTest : public ::testing::TestWithParam<TermsCase> {};

TEST_P(TermsDateTest, CountsDaysOrTakesADayOfTheNextMonth)
{
    const TermsCase& c = GetParam();
    EXPECT_EQ(termsDate(c.from, c.type, c.days), c.expected);
}

// "N" adds days: December 15 plus 30 is January 14. "D" takes that day of the next month, across
// the year end if need be. A day the next month lacks runs on into the month after: day 31 of
// February 2025, which has 28 days, becomes March 3.
INSTANTIATE_TEST_SUITE_P(
    Terms, TermsDateTest,
    ::testing::Values(TermsCase{"DayOfNextMonthOverTheYear", makeDate(12, 15, 2024), "D", 10, makeDate(1, 10, 2025)},
                      TermsCase{"NetDays", makeDate(12, 15, 2024), "N", 30, makeDate(1, 14, 2025)},
                      TermsCase{"DayPastTheMonthsEnd", makeDate(1, 20, 2025), "D", 31, makeDate(3, 3, 2025)}),
    [](const ::testing::TestParamInfo<TermsCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(InvoiceRates, KeepRateAndAmountInStep)
{
    // Rates are percentages, not fractions: 8.25 on 600.00 is 49.50, and 60.00 of 600.00 is a rate
    // of 10.
    EXPECT_EQ(amountAtRate(rulesMoney("8.25"), rulesMoney("600.00")), rulesMoney("49.50"));
    EXPECT_EQ(rateOf(rulesMoney("60.00"), rulesMoney("600.00")), Decimal(10));
    EXPECT_EQ(rateOf(rulesMoney("60.00"), Decimal()), Decimal()); // no base, no rate
}

struct JobIdCase {
    const char* typed;
    int length;
    const char* completed;
};

class CompletedJobIdTest : public ::testing::TestWithParam<JobIdCase> {};

TEST_P(CompletedJobIdTest, FillsAShortIdWithZerosAtItsEnd)
{
    EXPECT_EQ(completedJobId(GetParam().typed, GetParam().length), GetParam().completed);
}

// Blanks at the end are dropped before the zeros go on, so "12  " also becomes "120000". An id
// already longer than the length is not cut, and an empty one stays empty instead of turning into
// all zeros.
INSTANTIATE_TEST_SUITE_P(Ids, CompletedJobIdTest,
                         ::testing::Values(JobIdCase{"12", 6, "120000"}, JobIdCase{"12  ", 6, "120000"},
                                           JobIdCase{"123456", 6, "123456"}, JobIdCase{"1234567", 6, "1234567"},
                                           JobIdCase{"", 6, ""}, JobIdCase{"A1", 4, "A100"}));

struct CostCodeCase {
    const char* typed;
    int length;
    const char* completed;
};

class CompletedCostCodeTest : public ::testing::TestWithParam<CostCodeCase> {};

TEST_P(CompletedCostCodeTest, ACodeOfTheFullLengthTakesTheMaterialType)
{
    EXPECT_EQ(completedCostCode(GetParam().typed, GetParam().length), GetParam().completed);
}

// The length counts the code without its type letter. Only a code of exactly that length gets the
// "M": "01100S" already has a type and keeps it, and "0110" is still too short to complete.
INSTANTIATE_TEST_SUITE_P(Codes, CompletedCostCodeTest,
                         ::testing::Values(CostCodeCase{"01100", 5, "01100M"}, CostCodeCase{"01100 ", 5, "01100M"},
                                           CostCodeCase{"01100S", 5, "01100S"}, CostCodeCase{"0110", 5, "0110"},
                                           CostCodeCase{"", 5, ""}, CostCodeCase{"1000", 4, "1000M"}));

struct DistributionCase {
    const char* type;
    const char* shown;
};

class InvoiceLineDistributionTest : public ::testing::TestWithParam<DistributionCase> {};

TEST_P(InvoiceLineDistributionTest, NamesWhatTheLineIsChargedTo)
{
    // All cases pass the same account, job, cost code and equipment values, so the type alone
    // decides which are shown. The blanks at their ends must not appear, and "Inventory" shows the
    // account just as "G/L Account" does.
    EXPECT_EQ(invoiceLineDistribution(GetParam().type, "5100  ", "12000 ", "01100M", "EQ7 ", "FUEL"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Types, InvoiceLineDistributionTest,
                         ::testing::Values(DistributionCase{"G/L Account", "5100"}, DistributionCase{"Job", "12000 01100M"},
                                           DistributionCase{"Equipment", "EQ7 FUEL"}, DistributionCase{"Inventory", "5100"}));

} // namespace invoice_form_rules_test
} // namespace corlane::cormisc::testing
