// The overview's figures, each against the rows it sums: the receivables and their aging by the
// company's periods, receipts, billings, the payables with their weeks ahead and 30-day aging,
// cash and cards, the ratio, jobs, payroll, equipment, open orders and the statement's profit.

#include "cormisc/overview/company/OverviewComputation.h"
#include "cormisc/overview/company/OverviewLedgerFigures.h"
#include "cormisc/overview/company/OverviewReceivables.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

namespace figurestest {

// Runs the computation to its end on fresh figures. The steps are checked with EXPECT because
// ASSERT returns without a value and cannot be used in a function that returns one; a failing step
// is therefore reported and the loop goes on until finished() is true.
OverviewFigures compute(OverviewCompany& test, OverviewScope scope = OverviewScope::Everything)
{
    OverviewFigures figures;
    OverviewComputation computation(test.session(), figures, scope);
    while (!computation.finished())
        EXPECT_EQ(computation.step(), 0) << test.session().errorText();
    return figures;
}

// Current, then buckets 1 to 5, as text.
std::vector<std::string> arAging(const OverviewFigures& figures)
{
    std::vector<std::string> all{figures.ARAgingCurrent.toString(2)};
    for (const Decimal& bucket : figures.ARAging)
        all.push_back(bucket.toString(2));
    return all;
}

} // namespace figurestest

using namespace figurestest;

// Each label starts one day after the limit before it. The last one is open-ended and starts after
// the fourth limit, so the fifth limit has no effect on the text: 150 gives "121+ Days", and a
// fifth limit of 0 after 100 still gives "101+ Days".
TEST(OverviewAgingLabels, FollowTheCompanysPeriods)
{
    const std::array<std::string, 5> labels = agingLabels({30, 60, 90, 120, 150});
    EXPECT_EQ(labels, (std::array<std::string, 5>{"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days",
                                                  "121+ Days"}));
    EXPECT_EQ(agingLabels({15, 45, 75, 100, 0})[4], "101+ Days");
}

struct ARBucketCase {
    int dueOffset;
    std::vector<std::string> aging; // current, 1 .. 5
};

class OverviewARBuckets : public ::testing::TestWithParam<ARBucketCase> {};

// The single invoice has no retention and no receipts, so its 100.00 must appear in exactly one
// bucket and also be the whole balance and the whole total.
TEST_P(OverviewARBuckets, AnOpenInvoiceAgesByItsDueDate)
{
    OverviewCompany test;
    test.addCustomer(1);
    test.addARInvoice({.amount = "100.00", .dueOffset = GetParam().dueOffset});
    const OverviewFigures figures = compute(test);
    EXPECT_EQ(arAging(figures), GetParam().aging);
    EXPECT_EQ(figures.CurrentARBalance.toString(2), "100.00");
    EXPECT_EQ(figures.TotalReceivables.toString(2), "100.00");
    // The graph gets one entry for the current amount and one for each of the five buckets, empty
    // ones included. Entry 0 is the current amount, so the first overdue label is at index 1.
    EXPECT_EQ(figures.ARGraphQueue.size(), 6u);
    EXPECT_EQ(figures.ARGraphQueue[1].name, "1-30 Days");
}

// The cases sit on the edges of the default limits. Due today or later is current, 1 to 30 days
// overdue is the first bucket, and 31 days moves on to the second. A limit's own day belongs to
// the lower bucket: 120 days is still the fourth, 121 the fifth.
INSTANTIATE_TEST_SUITE_P(
    DueDates, OverviewARBuckets,
    ::testing::Values(ARBucketCase{0, {"100.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
                      ARBucketCase{10, {"100.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
                      ARBucketCase{-1, {"0.00", "100.00", "0.00", "0.00", "0.00", "0.00"}},
                      ARBucketCase{-30, {"0.00", "100.00", "0.00", "0.00", "0.00", "0.00"}},
                      ARBucketCase{-31, {"0.00", "0.00", "100.00", "0.00", "0.00", "0.00"}},
                      ARBucketCase{-90, {"0.00", "0.00", "0.00", "100.00", "0.00", "0.00"}},
                      ARBucketCase{-120, {"0.00", "0.00", "0.00", "0.00", "100.00", "0.00"}},
                      ARBucketCase{-121, {"0.00", "0.00", "0.00", "0.00", "0.00", "100.00"}}));

// The receipt has no link row, so all of it is unapplied: 500.00 - 100.00 leaves 400.00, in the
// balance and in the current bucket alike. It counts in the month's receipts because it is posted
// to the current period.
TEST(OverviewReceivables, AnUnappliedReceiptOfTodayLowersTheBalanceAndTheCurrentBucket)
{
    OverviewCompany test;
    test.addCustomer(1);
    test.addARInvoice({.id = 1, .amount = "500.00", .dueOffset = 5});
    test.addARReceipt({.number = 7, .amount = "100.00", .dateOffset = 0});
    const OverviewFigures figures = compute(test);
    EXPECT_EQ(figures.CurrentARBalance.toString(2), "400.00");
    EXPECT_EQ(figures.ARAgingCurrent.toString(2), "400.00");
    EXPECT_EQ(figures.MTDReceipts.toString(2), "100.00");
}

TEST(OverviewReceivables, AppliedReceiptsRetentionAndRefundsCountAsTheyAreApplied)
{
    OverviewCompany test;
    test.addCustomer(1);
    // 1,000.00 with 100.00 retention, 600.00 received on it of which 50.00 retention.
    test.addARInvoice({.id = 1, .amount = "1000.00", .dueOffset = 5, .retention = "100.00"});
    // All 600.00 of receipt 7 is applied to invoice 1, so the receipt has nothing left over to
    // lower the balance a second time.
    test.addARLink(1, 1, 7, "600.00", "50.00");
    test.addARReceipt({.number = 7, .amount = "600.00", .retention = "50.00"});
    // A refunded receipt: 100.00 of which 10.00 retention, wholly refunded.
    test.addARReceipt({.number = 8, .amount = "100.00", .retention = "10.00", .refund = "100.00",
                       .refundRetention = "10.00", .refundReference = 3});
    // Voided and miscellaneous receipts do not lower the balance.
    test.addARReceipt({.number = 9, .amount = "70.00", .voidId = 4});
    // This one does not touch the balance either, yet it is money received and counts in the
    // month's receipts.
    test.addARReceipt({.number = 10, .amount = "30.00", .misc = 1});
    const OverviewFigures figures = compute(test);
    // Open: (1000 - 100) - (600 - 50) = 350; retention 100 - 50 = 50.
    EXPECT_EQ(figures.CurrentARBalance.toString(2), "350.00");
    // The retention is kept out of the balance and shown by itself; the total below adds the two,
    // 350.00 + 50.00.
    EXPECT_EQ(figures.RetentionReceivable.toString(2), "50.00");
    EXPECT_EQ(figures.TotalReceivables.toString(2), "400.00");
    // 600.00 + 100.00 + 30.00: the voided 70.00 is left out, the miscellaneous receipt is counted,
    // and the refund of receipt 8 is not taken off.
    EXPECT_EQ(figures.MTDReceipts.toString(2), "730.00");
}

// Billings and the balance choose their invoices differently: a paid invoice counts in the
// billings but not in the balance, and a voided one in neither.
TEST(OverviewReceivables, BillingsCountPaidInvoicesTaxesOfType2AndLeaveVoidedOnesOut)
{
    OverviewCompany test;
    test.addCustomer(1);
    // Paid, posted this period: billings only.
    test.addARInvoice({.id = 1, .amount = "250.00", .payStatus = "P", .periodPosted = CurrentPeriod,
                       .invoiceDate = makeDate(3, 2, 2027)});
    // Open, of type 2 with 1.00 of each tax, dated this year and posted earlier.
    test.addARInvoice({.id = 2, .amount = "100.00", .dueOffset = 3, .periodPosted = 2,
                       .invoiceDate = makeDate(2, 10, 2027), .type = 2, .tax = "1.00"});
    // Voided: in nothing.
    test.addARInvoice({.id = 3, .amount = "999.00", .periodPosted = CurrentPeriod,
                       .invoiceDate = makeDate(3, 3, 2027), .voided = 1});
    // Retention reconciled comes off the billings.
    test.addARInvoice({.id = 4, .amount = "300.00", .payStatus = "P", .periodPosted = 1,
                       .invoiceDate = makeDate(1, 5, 2027), .retentionReconciled = "30.00"});
    const OverviewFigures figures = compute(test);
    // Only invoice 1 counts for the month. Invoice 3 is posted to the same period but voided, and
    // the other two are posted to earlier periods.
    EXPECT_EQ(figures.MTDSales.toString(2), "250.00");
    // 250.00 + 105.00 + 270.00: invoice 2 brings its five taxes of 1.00, and invoice 4 is 300.00
    // less the 30.00 of reconciled retention.
    EXPECT_EQ(figures.YTDSales.toString(2), "625.00");
    // Invoice 2 is the only open one that is not voided, and its taxes are owed too: 100.00 + 5 x
    // 1.00.
    EXPECT_EQ(figures.CurrentARBalance.toString(2), "105.00");
    EXPECT_EQ(figures.ARAgingCurrent.toString(2), "105.00");
}

// The expected texts are in the order in which the test collects them, so the two lists must be
// changed together.
struct APCase {
    int dueOffset;
    // APAgingCurrent, AP1Week, AP2Weeks, AP3Weeks, APAging1 .. APAging5
    std::vector<std::string> figures;
};

class OverviewAPBuckets : public ::testing::TestWithParam<APCase> {};

// The weeks ahead are a breakdown of amounts that are also in the current figure, so one invoice
// can show up twice in the list while the balance still counts it once.
TEST_P(OverviewAPBuckets, AnOpenInvoiceCountsByItsDueDate)
{
    OverviewCompany test;
    test.addVendor(1);
    test.addAPInvoice({.approved = "100.00", .dueOffset = GetParam().dueOffset});
    const OverviewFigures f = compute(test);
    std::vector<std::string> shown{f.APAgingCurrent.toString(2), f.AP1Week.toString(2), f.AP2Weeks.toString(2),
                                   f.AP3Weeks.toString(2)};
    for (const Decimal& bucket : f.APAging)
        shown.push_back(bucket.toString(2));
    EXPECT_EQ(shown, GetParam().figures);
    EXPECT_EQ(f.CurrentAPBalance.toString(2), "100.00");
    EXPECT_EQ(f.CurrentTotal.toString(2), "100.00");
}

// An invoice due today is current but in none of the weeks. Day 6 falls in the first week, day 7
// in the second and day 14 in the third, each of them staying in the current figure too. On the
// overdue side 30 days is the first bucket, 31 the second, 120 the fourth and 121 the fifth.
INSTANTIATE_TEST_SUITE_P(
    DueDates, OverviewAPBuckets,
    ::testing::Values(
        APCase{0, {"100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        APCase{6, {"100.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        APCase{7, {"100.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        APCase{14, {"100.00", "0.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        APCase{-30, {"0.00", "0.00", "0.00", "0.00", "100.00", "0.00", "0.00", "0.00", "0.00"}},
        APCase{-31, {"0.00", "0.00", "0.00", "0.00", "0.00", "100.00", "0.00", "0.00", "0.00"}},
        APCase{-120, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "100.00", "0.00"}},
        APCase{-121, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "100.00"}}));

// Four invoices separate the states: open and unapproved ones are owed, paid and voided ones are
// not. The figures differ in which deductions they make, so the first invoice carries every kind
// of them.
TEST(OverviewPayables, RetentionDiscountsAndTheUnapprovedCount)
{
    OverviewCompany test;
    test.addVendor(1);
    // 1,000.00 with 100.00 retention, 400.00 paid, 10.00 discount taken, 25.00 discount to be had.
    test.addAPInvoice({.id = 1, .approved = "1000.00", .dueOffset = 20, .retention = "100.00",
                       .payments = "400.00", .discountTaken = "10.00", .discount = "25.00",
                       .discountExpiresOffset = 0});
    // Marked "U", and still part of the balance, the first week and the current figure.
    test.addAPInvoice({.id = 2, .approved = "50.00", .dueOffset = 1, .payStatus = "U"});
    test.addAPInvoice({.id = 3, .approved = "70.00", .payStatus = "P"});
    test.addAPInvoice({.id = 4, .approved = "80.00", .voided = 1});
    const OverviewFigures f = compute(test);
    EXPECT_EQ(f.CurrentAPBalance.toString(2), "540.00"); // 1000-100-400-10 + 50
    EXPECT_EQ(f.CurrentRetention.toString(2), "100.00");
    // The balance of 540.00 with the 100.00 of retention added back.
    EXPECT_EQ(f.CurrentTotal.toString(2), "640.00");
    // The discount expires today and is still counted, so the expiry day itself is included.
    EXPECT_EQ(f.APDiscount.toString(2), "25.00");
    // 1,000.00 - 400.00: the retention stays in this figure as well.
    EXPECT_EQ(f.AP3Weeks.toString(2), "600.00"); // discount taken not subtracted
    EXPECT_EQ(f.AP1Week.toString(2), "50.00");
    // Here the discount taken does come off, while the retention stays in: 1,000.00 - 400.00 -
    // 10.00 = 590.00 for the first invoice, plus 50.00 for the second.
    EXPECT_EQ(f.APAgingCurrent.toString(2), "640.00");
}

struct RatioCase {
    const char* cashAndReceivables;
    const char* payablesAndCards;
    const char* text;
};

class OverviewRatio : public ::testing::TestWithParam<RatioCase> {};

// Calls the formatting function directly with two sums, so no company or rows are needed.
TEST_P(OverviewRatio, IsTheQuotientOrADefinedText)
{
    EXPECT_EQ(ratioText(money(GetParam().cashAndReceivables), money(GetParam().payablesAndCards)),
              GetParam().text);
}

// Equal sums give "1:1" without spaces, and this goes before the check for a zero divisor, since 0
// to 0 is "1:1" and not "N/A". Other quotients are written with thousands separators and followed
// by " : 1".
INSTANTIATE_TEST_SUITE_P(Sums, OverviewRatio,
                         ::testing::Values(RatioCase{"250.00", "100.00", "2.5 : 1"},
                                           RatioCase{"2500.00", "1000.00", "2.5 : 1"},
                                           RatioCase{"100.00", "100.00", "1:1"},
                                           RatioCase{"0", "0", "1:1"},
                                           RatioCase{"100.00", "0", "N/A"},
                                           RatioCase{"12345678.00", "10.00", "1,234,567.8 : 1"}));

// A period's row keeps the period's activity and the balance at its end apart: cash and cards
// are the balances, also when the last period saw no entry.
TEST(OverviewLedger, CashAndCardsAreTheBalancesAtTheEndOfTheLastPeriodNotItsActivity)
{
    OverviewCompany test;
    // Creates the account with a row in period 11, so that the next call can give period 12 an
    // activity different from its balance. Reading the activity would show 0.00 cash instead of
    // 1,750.00.
    test.addAccount("1000", "C", "0.00", 11);
    test.addBalances("1000", 12, "0.00", "1750.00");
    test.addAccount("2100", "V", "0.00", 11);
    // A card's debt is stored as a negative balance and shown as a positive figure: -300.00
    // becomes 300.00. The activity of -50.00 would give 50.00 if it were read by mistake.
    test.addBalances("2100", 12, "-50.00", "-300.00");
    const OverviewFigures f = compute(test);
    EXPECT_EQ(f.CashBalance.toString(2), "1750.00");
    EXPECT_EQ(f.CreditCardBalance.toString(2), "300.00");
}

// The two accounts of type "C" add up to the cash, and the one of type "V" is the card balance.
TEST(OverviewLedger, CashCardsAndTheRatioComeFromTheLastPeriodsBalances)
{
    OverviewCompany test;
    test.addAccount("1000", "C", "1500.00", 12);
    test.addAccount("1010", "C", "500.00", 12);
    test.addAccount("2100", "V", "-400.00", 12);
    // An account of another type, large enough to show in the figures if it were taken for cash or
    // a card.
    test.addAccount("4000", "S", "-9000.00", 12);
    test.addBalance("1000", 11, "99999.00"); // an earlier period: not read
    test.addCustomer(1);
    test.addARInvoice({.amount = "500.00", .dueOffset = 1});
    test.addVendor(1);
    test.addAPInvoice({.approved = "600.00", .dueOffset = 1});
    const OverviewFigures f = compute(test);
    EXPECT_EQ(f.CashBalance.toString(2), "2000.00");
    EXPECT_EQ(f.CreditCardBalance.toString(2), "400.00");
    EXPECT_EQ(f.Ratio, "2.5 : 1"); // (2000 + 500) / (600 + 400)
}

// The figures of four areas in one company. Rows that must be left out carry amounts that would
// visibly change the sums.
TEST(OverviewOperations, JobsPayrollEquipmentAndOpenOrders)
{
    OverviewCompany test;
    test.addJob(1, "10000.00", "4000.00", "3000.00", "400.00", "3500.00");
    test.addJob(2, "5000.00", "1000.00", "1000.00", "100.00", "500.00");
    test.addJob(3, "7777.00", "1.00", "1.00", "1.00", "1.00", 1);    // closed
    test.addJob(4, "8888.00", "1.00", "1.00", "1.00", "1.00", 0, 0); // inactive
    test.addPayroll(1, 2027, "1000.00", "50.00");
    test.addPayroll(2, 2027, "500.00", "0");
    // Pay of an earlier year than Today's, which must not reach the year's figure. The third
    // equipment cost serves the same purpose.
    test.addPayroll(3, 2026, "9999.00", "0");
    test.addEquipmentCost(1, 2027, "750.00");
    test.addEquipmentCost(2, 2027, "250.00");
    test.addEquipmentCost(3, 2026, "999.00");
    test.addOrder(1, "1000.00", 1);
    test.addOrderLine(1, 1, "300.00");
    test.addOrderLine(2, 1, "100.00");
    test.addOrder(2, "200.00", 0);
    // Flagged 2 and covered in full by its line below, so nothing of it is open.
    test.addOrder(3, "5000.00", 2);
    test.addOrderLine(3, 3, "5000.00");
    const OverviewFigures f = compute(test);
    EXPECT_EQ(f.TotalJobContracts.toString(2), "15000.00");
    EXPECT_EQ(f.TotalBilled.toString(2), "5000.00");
    EXPECT_EQ(f.TotalReceived.toString(2), "4000.00");
    EXPECT_EQ(f.TotalRetained.toString(2), "500.00");
    EXPECT_EQ(f.TotalJobCosts.toString(2), "4000.00");
    // Contracts less billings, 15,000.00 - 5,000.00. The next figure is also taken from the
    // contracts, not from the billings: 15,000.00 - 4,000.00.
    EXPECT_EQ(f.ToBeBilled.toString(2), "10000.00");
    EXPECT_EQ(f.ToBeReceived.toString(2), "11000.00");
    // (1,000.00 + 50.00) x 4 + 500.00 x 4: other pay is added to the gross. One quarter is
    // 1,050.00 + 500.00 = 1,550.00.
    EXPECT_EQ(f.YTDPayroll.toString(2), "6200.00");
    EXPECT_EQ(f.PayrollQuarters[1].toString(2), "1550.00");
    EXPECT_EQ(f.EquipmentCosts.toString(2), "1000.00");
    EXPECT_EQ(f.OpenPOs.toString(2), "800.00"); // 1000 - 400 + 200
}

// Adds rows for cash, payables and jobs on purpose, so that a zero shows the figure was not
// computed rather than that there was nothing to sum.
TEST(OverviewScopes, ReceivablesAloneLeavesEverythingElseAtZero)
{
    OverviewCompany test;
    test.addAccount("1000", "C", "1500.00", 12);
    test.addCustomer(1);
    test.addARInvoice({.amount = "500.00", .dueOffset = 1});
    test.addVendor(1);
    test.addAPInvoice({.approved = "600.00", .dueOffset = 1});
    test.addJob(1, "10000.00", "4000.00", "3000.00", "400.00", "3500.00");
    OverviewFigures figures;
    // Set beforehand to show that this scope leaves the ratio as it finds it. This is why the test
    // runs the loop itself: compute() starts from figures of its own. In a test body ASSERT can be
    // used, and it ends the loop at the first failing step.
    figures.Ratio = "3.0 : 1";
    OverviewComputation computation(test.session(), figures, OverviewScope::Receivables);
    while (!computation.finished())
        ASSERT_EQ(computation.step(), 0);
    EXPECT_EQ(figures.CurrentARBalance.toString(2), "500.00");
    EXPECT_EQ(figures.CurrentAPBalance.toString(2), "0.00");
    EXPECT_EQ(figures.CashBalance.toString(2), "0.00");
    EXPECT_EQ(figures.TotalJobContracts.toString(2), "0.00");
    EXPECT_EQ(figures.Ratio, "3.0 : 1");
}

// The members' balances are added up from the start line on and the sign is turned, because income
// is stored as negative: -(-5,000.00 + 3,200.00) = 1,800.00. No accounts are added, only balances
// and statement lines.
TEST(OverviewProfit, TheIncomeStatementsMembersFromItsFirstLineNegated)
{
    OverviewCompany test;
    test.addBalance("1000", CurrentPeriod, "777.00");  // a balance-sheet line: before the start
    test.addBalance("4000", CurrentPeriod, "-5000.00");
    test.addBalance("5000", CurrentPeriod, "3200.00");
    test.addBalance("5100", CurrentPeriod, "300.00");
    test.addBalance("4000", 2, "-100.00"); // another period
    // Sorted ahead of the start line. Counting its 777.00 would bring the profit down to 1,023.00.
    test.addStatementLine(1, 1, 10, "S", false, "1000");
    test.addStatementLine(2, 1, 20, "S", true, "4000");
    test.addStatementLine(3, 1, 30, "M", false, "5000");
    // Its 300.00 would make the profit 1,500.00 if lines of type "T" were counted.
    test.addStatementLine(4, 1, 40, "T", false, "5100"); // a totaling line counts nothing
    test.addStatementLine(5, 1, 50, "S", false, "9999"); // no balance: adds nothing
    test.addStatementLine(6, 2, 10, "S", false, "4000"); // statement 2 has no start
    Decimal profit;
    ASSERT_EQ(computeProfit(test.session(), 1, CurrentPeriod, profit), 0);
    EXPECT_EQ(profit.toString(2), "1800.00");
    // The same variable still holds 1,800.00, so this also shows that the result is set to zero
    // when the statement has no start line, even though account 4000 has a balance in the period.
    ASSERT_EQ(computeProfit(test.session(), 2, CurrentPeriod, profit), 0);
    EXPECT_EQ(profit.toString(2), "0.00");
}

// The year so far: what the earlier periods of the year earned counts, not the period's own
// activity alone.
TEST(OverviewProfit, IsTheYearsProfitThroughThePeriodNotThePeriodsAlone)
{
    OverviewCompany test;
    // The activity and the running balance are chosen to give opposite signs: the balances make
    // -(-6,000.00 + 3,500.00) = 2,500.00, while the activity alone would make a loss of 500.00.
    test.addBalances("4000", CurrentPeriod, "-1000.00", "-6000.00");
    test.addBalances("5000", CurrentPeriod, "1500.00", "3500.00");
    test.addStatementLine(1, 1, 10, "S", true, "4000");
    test.addStatementLine(2, 1, 20, "S", false, "5000");
    Decimal profit;
    ASSERT_EQ(computeProfit(test.session(), 1, CurrentPeriod, profit), 0);
    EXPECT_EQ(profit.toString(2), "2500.00");
}

// Zero stands for statement 1, and any other stored number, here 5, is returned as it is, although
// no line of statement 5 exists.
TEST(OverviewProfit, StatementZeroIsResolvedToOne)
{
    OverviewCompany test;
    // The only start line belongs to statement 0, so the live statement has to go through the same
    // replacement to come out as 1.
    test.addStatementLine(1, 0, 10, "S", true, "4000");
    EXPECT_EQ(storedRunStatement(test.session(), 0), 1u);
    EXPECT_EQ(storedRunStatement(test.session(), 5), 5u);
    EXPECT_EQ(liveStatement(test.session()), 1u);
}

} // namespace corlane::cormisc::overviewtest
