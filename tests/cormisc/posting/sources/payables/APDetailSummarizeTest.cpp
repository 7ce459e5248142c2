// Merging like ledger lines of one invoice (SYS:SummarizeAPGL).

#include "APDetailCompany.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// One row drives one test: the lines of both invoices go into the same company, and `ledger` lists
// the expected journal lines in order as account, side, amount and subsidiary letter.
struct APSummarizeCase {
    const char* name;
    std::uint8_t summarize;
    std::vector<APDetailLine> firstInvoice;
    std::vector<APDetailLine> secondInvoice;
    std::vector<std::string> ledger;
};

class APDetailSummarize : public ::testing::TestWithParam<APSummarizeCase> {};

TEST_P(APDetailSummarize, LikeLinesOfOneInvoiceBecomeOne)
{
    const APSummarizeCase& c = GetParam();
    APDetailCompany company;
    // The switch has to stand before the first post. The case "off" sets it to 0 and keeps 100 and
    // 40 as two lines.
    company.setup().SummarizeAPGL = c.summarize;
    company.addInvoice({.id = 1, .approved = "0"});
    company.addInvoice({.id = 2, .approved = "0"});
    // The line is taken by value because its invoice number is overwritten, while the case and the
    // shared constants behind it are const.
    for (APDetailLine line : c.firstInvoice) {
        line.invoice = 1;
        company.addLine(line);
    }
    for (APDetailLine line : c.secondInvoice) {
        line.invoice = 2;
        company.addLine(line);
    }

    // Both invoices are posted into one ledger, so a merge reaching past its own invoice would
    // show up as "6200 D 140 N" in the case "next_invoice".
    company.post(1);
    company.post(2);

    EXPECT_EQ(company.ledger(), c.ledger);
    // The sum is rebuilt from the stored lines, debits minus credits, to show that merging changes
    // the number of lines but not the run's balance. In "debit_and_credit" it is 140 - 15 = 125.
    Decimal balance;
    for (const data::GLTRANS::Record& line : company.journalLines())
        balance += line.CreditDebit == "D" ? line.Amount : -line.Amount;
    EXPECT_EQ(company.run->OutOfBalance, balance);
    // A merged line must not use up an id: the three lines of "other_account_between" leave two
    // ledger lines, numbered 1 and 2.
    std::int32_t id = 0;
    for (const data::GLTRANS::Record& line : company.journalLines())
        EXPECT_EQ(line.RecordID, ++id) << "the ids follow each other";
}

const APDetailLine SummaryPaper{.account = "6200", .total = "100.00"};
const APDetailLine SummaryToner{.account = "6200", .total = "40.00"};
const APDetailLine SummaryShop{.account = "6500", .total = "30.00"};
// A negative total is posted as a credit of 15, which stays apart from the debits of the same
// account instead of reducing them to 125.
const APDetailLine SummaryRefund{.account = "6200", .total = "-15.00"};
const APDetailLine SummaryPipe{.type = "Job", .total = "70.00", .quantity = "2", .job = "100", .costCode = "01-100M"};
const APDetailLine SummaryFittings{.type = "Job", .total = "20.00", .quantity = "1", .job = "100", .costCode = "01-100M"};
// This differs from the fittings only in its cost code. Both land on account 7000, so the account
// alone does not make two job lines alike.
const APDetailLine SummaryCrew{.type = "Job", .total = "20.00", .quantity = "1", .job = "100", .costCode = "01-200S"};

// Like lines need not be neighbours: with 6500 between them, 100 and 40 still meet in the first
// 6200 line, which keeps its place. The case name becomes part of the test name, so it must be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Lines, APDetailSummarize,
    ::testing::Values(
        APSummarizeCase{"same_account", 1, {SummaryPaper, SummaryToner}, {}, {"6200 D 140 N"}},
        APSummarizeCase{"off", 0, {SummaryPaper, SummaryToner}, {}, {"6200 D 100 N", "6200 D 40 N"}},
        APSummarizeCase{"other_account_between", 1, {SummaryPaper, SummaryShop, SummaryToner}, {}, {"6200 D 140 N", "6500 D 30 N"}},
        APSummarizeCase{"debit_and_credit", 1, {SummaryPaper, SummaryRefund, SummaryToner}, {}, {"6200 D 140 N", "6200 C 15 N"}},
        APSummarizeCase{"next_invoice", 1, {SummaryPaper}, {SummaryToner}, {"6200 D 100 N", "6200 D 40 N"}},
        APSummarizeCase{"same_cost_line", 1, {SummaryPipe, SummaryFittings}, {}, {"7000 D 90 J"}},
        APSummarizeCase{"other_cost_line", 1, {SummaryPipe, SummaryCrew}, {}, {"7000 D 70 J", "7000 D 20 J"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(APDetailSummarizeQuantities, TheMergedLineAddsTheQuantities)
{
    APDetailCompany company;
    company.setup().SummarizeAPGL = 1;
    company.addInvoice({.id = 1, .approved = "90.00"});
    company.addLine(SummaryPipe);
    company.addLine(SummaryFittings);

    company.post(1);

    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    ASSERT_EQ(lines.size(), 1u);
    // Quantities 2 and 1 add up to 3, just as 70.00 and 20.00 reach the cost line as 90.00. The
    // merged line stands for two detail lines, so it carries 0 as its detail id.
    EXPECT_EQ(lines[0].SubsidiaryQuantity, dec("3"));
    EXPECT_EQ(lines[0].APDetailID, 0);
    EXPECT_EQ(company.costLine(jobCostRecordId("100", "01-100", "M", "")).CostToDate, dec("90.00"));
}

TEST(APDetailSummarizeQuantities, AMergeThatCannotBeWrittenAddsTheLineOnItsOwn)
{
    APDetailCompany company;
    company.setup().SummarizeAPGL = 1;
    company.addInvoice({.id = 1, .approved = "140.00"});
    company.addLine(SummaryPaper);
    company.addLine(SummaryToner);
    // Only updates of the ledger are refused. The first line is an insert and passes; merging the
    // second needs an update, fails, is logged and falls back to an insert, so the balance still
    // reaches 100 + 40 = 140.
    company.refuseUpdates(data::GLTRANS::def());

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"6200 D 100 N", "6200 D 40 N"}));
    EXPECT_TRUE(company.loggedWith("GLTransAlias ADD Error"));
    EXPECT_EQ(company.run->OutOfBalance, dec("140.00"));
}

} // namespace
} // namespace corlane::cormisc::testing
