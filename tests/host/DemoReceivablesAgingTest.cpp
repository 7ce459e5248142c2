// The dated receivables of the demonstration company: the park district's invoices fall into
// every column of the receivables overview counted from the day the company is made, its void and
// credit are where the overview expects them, and every journal the demonstration carries
// balances.

#include "cordata/TestCompany.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/receivables/CustomerOverviewRows.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "DemoRows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace corlane::host {
namespace {

class DemoReceivablesAging : public ::testing::TestWithParam<Date> {
protected:
    void SetUp() override
    {
        company.context.setToday(GetParam());
        ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText();
    }

    data::testing::TestCompany company;
};

TEST_P(DemoReceivablesAging, TheParkDistrictOwesInEveryColumnOfTheOverview)
{
    cormisc::CustomerOverviewFigures figures;
    ASSERT_EQ(cormisc::computeCustomerOverviewFigures(company.session(), 3, GetParam(), {30, 60, 90, 120, 150}, figures),
              0);
    // Not yet due: invoice 1101 less the credit 1108; then 1102, 1103 less receipt 2, 1104 less
    // receipt 3, and 1105. The voided 1106 and its void 1107 leave nothing.
    EXPECT_EQ(figures.currentOpen, *Decimal::parse("1575.00"));
    EXPECT_EQ(figures.aging[0], *Decimal::parse("2400.00"));
    EXPECT_EQ(figures.aging[1], *Decimal::parse("2150.00"));
    EXPECT_EQ(figures.aging[2], *Decimal::parse("2000.00"));
    EXPECT_EQ(figures.aging[3], *Decimal::parse("960.00"));
    EXPECT_EQ(figures.amountOpen, *Decimal::parse("9085.00"));
}

TEST_P(DemoReceivablesAging, TheVoidAndTheCreditAreMarkedAsTheOverviewReadsThem)
{
    std::map<std::uint32_t, data::ARINV::Record> invoices;
    for (const auto& invoice : testing::demoRowsOf<data::ARINV>(company.session()))
        invoices[invoice.InvoiceID] = invoice;
    ASSERT_EQ(invoices.count(16), 1u);
    ASSERT_EQ(invoices.count(17), 1u);
    EXPECT_EQ(invoices[16].Voided, 1);
    EXPECT_EQ(invoices[16].VoidLinkID, 17);
    EXPECT_EQ(invoices[17].VoidsInvoiceID, 16);
    EXPECT_EQ(invoices[17].VoidLinkID, 16);
    EXPECT_TRUE(cormisc::receivableOpenAmount(invoices[16]).isZero());
    EXPECT_TRUE(cormisc::receivableOpenAmount(invoices[17]).isZero());
    EXPECT_EQ(cormisc::receivableOpenAmount(invoices[18]), *Decimal::parse("-275.00"));
    EXPECT_EQ(invoices[15].DueDate, GetParam() - 130);
    EXPECT_EQ(invoices[15].InvoiceDate, GetParam() - 160);
}

TEST_P(DemoReceivablesAging, EveryJournalOfTheDemonstrationBalances)
{
    std::map<std::pair<std::string, std::string>, Decimal> journals;
    for (const auto& line : testing::demoRowsOf<data::GLTRANS>(company.session()))
        journals[{line.JournalID.str(), Decimal(line.JournalNo).toString()}] += line.CreditDebit == "C" ? -Decimal(line.Amount)
                                                                                     : Decimal(line.Amount);
    for (const auto& [journal, difference] : journals)
        EXPECT_TRUE(difference.isZero()) << journal.first << " " << journal.second << ": " << difference.toString();
}

// The first of the year, the middle of a month and the last day of a leap February.
INSTANTIATE_TEST_SUITE_P(Days, DemoReceivablesAging,
                         ::testing::Values(makeDate(1, 1, 2027), makeDate(6, 15, 2027), makeDate(2, 29, 2028)));

} // namespace
} // namespace corlane::host
