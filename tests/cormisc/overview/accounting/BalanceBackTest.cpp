/*
 * Sets the ledger balances of control accounts beside what invoices, payments, receipts and job
 * records leave open, and checks the resulting figures to the cent. A typical test stores rows in
 * a small company, sets the selection in its module and calls run(), whose figures live in that
 * module and are overwritten by the next run. An as-of period before the current one makes the
 * computation rebuild open amounts from history, while the current period uses the stored ones
 * unless later activity exists. Some tests skip run() and call the balance, period or text
 * functions directly.
 */
#include "cormisc/overview/accounting/BalanceBack.h"

#include "cordata/FaultInjector.h"
#include "cormisc/overview/accounting/BalanceBackPeriods.h"
#include "tests/cormisc/overview/accounting/AccountingCompany.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::accountingtest {
namespace {

// Base of the suites with parameters too, so they start from the same five accounts. GoogleTest
// builds a new object for each test and each case, so rows, selection and figures do not carry
// over between them.
class BalanceBack : public ::testing::Test {
protected:
    // The second argument, the account's type, decides the lists: 1200 as R, 2000 as P and 2010 as
    // B each get a row among receivables, payables or subcontracts even with nothing open, while
    // the X accounts get none. Tests that count rows rely on this.
    BalanceBack()
    {
        c.account("1200", "R", "Accounts Receivable");
        c.account("1210", "X", "Retention Receivable");
        c.account("2000", "P", "Accounts Payable");
        c.account("2010", "B", "Subcontracts Payable");
        c.account("2020", "X", "Retention Payable");
    }
    ~BalanceBack() override { data::disarmFault(); }

    // Loads the void pairs of the receipts before the figures, so that the calculation works with
    // the pairs now on file. The reference points into the module: a second run changes what an
    // earlier one returned. The codes are checked with EXPECT because an ASSERT cannot be used in
    // a function that returns a value.
    const BalanceBackFigures& run()
    {
        EXPECT_EQ(LoadReceiptVoids(c.session(), c.module), 0);
        EXPECT_EQ(CalculateBalanceBack(c.session(), c.module), 0);
        return c.module.figures;
    }

    AccountingCompany c;
};

TEST_F(BalanceBack, SetsTheControlBalancesBesideTheOpenDocuments)
{
    // The last two amounts are the period's activity and the balance at its end; a credit balance
    // is stored negative.
    c.balance("1200", CurrentPeriod, "100.00", "1500.00");
    c.balance("2000", CurrentPeriod, "-50.00", "-800.00");
    c.arInvoice(1, 2, "1000.00");
    c.arInvoice(2, 3, "600.00");
    c.arLink(2, 10, 4, "200.00");
    c.apInvoice(5, 2, "900.00", [](data::APINV::Record& row) { row.Payments = money("100.00"); });

    // Receivables: 1000.00 plus 600.00 less the 200.00 received leaves 1400.00 against a ledger of
    // 1500.00, so 100.00 is off and shown red. Payables: 900.00 less 100.00 paid equals the
    // ledger's 800.00, which leaves the difference at zero and not red.
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.arTrade.description, "(1200) Accounts Receivable");
    EXPECT_EQ(f.arTrade.ledger, money("1500.00"));
    EXPECT_EQ(f.arTrade.subsidiary, money("1400.00"));
    EXPECT_EQ(f.arTrade.difference, money("100.00"));
    EXPECT_TRUE(f.arTrade.differenceRed);
    EXPECT_EQ(f.apTrade.ledger, money("800.00")); // a credit balance shows positive
    EXPECT_EQ(f.apTrade.subsidiary, money("800.00"));
    EXPECT_TRUE(f.apTrade.difference.isZero());
    EXPECT_FALSE(f.apTrade.differenceRed);
    EXPECT_EQ(f.glARTotal, money("1500.00"));
    EXPECT_EQ(f.apTotal, money("800.00"));
}

// The as-of period and activity in a later period choose the stored open amounts or history.
struct ComputationCase {
    const char* name;
    int asOf;
    bool laterActivity;
    const char* tradeOpen; // of an invoice of 1000.00 marked paid, with 400.00 received in period 4
};

class BalanceBackComputation : public BalanceBack, public ::testing::WithParamInterface<ComputationCase> {};

// The same zero comes about in two ways: the current computation passes over the invoice because
// it is marked P, while the historical one ignores the mark and takes 400.00 and 600.00 off
// 1000.00. As of period 4 the second receipt has not happened yet, leaving 600.00; as of period 3
// neither has.
TEST_P(BalanceBackComputation, ChoosesCurrentOrHistorical)
{
    const ComputationCase& test = GetParam();
    c.arInvoice(1, 2, "1000.00", [](data::ARINV::Record& row) { row.PayStatusFlag = "P"; });
    c.arLink(1, 10, 4, "400.00");
    c.arLink(1, 11, 5, "600.00");
    // Activity two periods past the current one is enough to turn an as-of of the current period
    // into a historical computation.
    if (test.laterActivity)
        c.balance("5000", CurrentPeriod + 2, "10.00", "10.00");
    c.module.selection.asOfPeriod = static_cast<std::uint32_t>(test.asOf);
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.laterActivity, test.laterActivity);
    EXPECT_EQ(f.arTrade.subsidiary, money(test.tradeOpen));
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceBackComputation,
                         ::testing::Values(ComputationCase{"CurrentSkipsPaidInvoices", CurrentPeriod, false, "0"},
                                           ComputationCase{"LaterActivityReadsHistory", CurrentPeriod, true, "0"},
                                           ComputationCase{"AsOfPeriodFourHasOnlyTheFirstReceipt", 4, false, "600.00"},
                                           ComputationCase{"AsOfPeriodThreeHasNoReceipt", 3, false, "1000.00"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A void pair in a historical computation: the voided invoice counts until the period its void
// was posted in; the voiding invoice never counts.
struct VoidCase {
    const char* name;
    // The period the voiding invoice is posted in, to be read against the test's as-of period of
    // 4.
    int voidPeriod;
    const char* open;
};

class BalanceBackVoids : public BalanceBack, public ::testing::WithParamInterface<VoidCase> {};

TEST_P(BalanceBackVoids, CountsAVoidedInvoiceUntilItsVoid)
{
    const VoidCase& test = GetParam();
    // Each invoice of the pair names the other in VoidLinkID; VoidsInvoiceID and the description
    // stand on the voiding one alone and tell the two apart.
    c.arInvoice(1, 2, "700.00", [](data::ARINV::Record& row) { row.VoidLinkID = 2; });
    c.arInvoice(2, GetParam().voidPeriod, "-700.00", [](data::ARINV::Record& row) {
        row.VoidLinkID = 1;
        row.VoidsInvoiceID = 1;
        row.Description = "Voids InvoiceID: 1";
    });
    // With the void in period 5 the 700.00 is still open as of 4. With the void in 4 or 3 both
    // invoices drop out, so the result is 0 and not -700.00.
    c.module.selection.asOfPeriod = 4;
    EXPECT_EQ(run().arTrade.subsidiary, money(test.open));
    (void)test;
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceBackVoids,
                         ::testing::Values(VoidCase{"VoidedAfterTheAsOfPeriodCounts", 5, "700.00"},
                                           VoidCase{"VoidedInTheAsOfPeriodDropsOut", 4, "0"},
                                           VoidCase{"VoidedBeforeDropsOut", 3, "0"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct PaymentCase {
    const char* name;
    const char* received;
    const char* discount;
    const char* open;
};

class BalanceBackPayments : public BalanceBack, public ::testing::WithParamInterface<PaymentCase> {};

// The trade part starts at 1000.00 less 100.00 retention, 900.00. Receipt and discount both come
// off it: 450.00 and 10.00 leave 440.00, 880.00 and 20.00 leave nothing. The link carries no
// retention part, so the retention stays at 100.00 in each case.
TEST_P(BalanceBackPayments, TakesReceiptsAndDiscountsOffTheInvoice)
{
    const PaymentCase& test = GetParam();
    c.arInvoice(1, 2, "1000.00", [](data::ARINV::Record& row) { row.Retention = money("100.00"); });
    c.arLink(1, 10, 3, test.received, test.discount);
    c.module.selection.asOfPeriod = 4; // historical
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.arTrade.subsidiary, money(test.open));
    EXPECT_EQ(f.arRetention.subsidiary, money("100.00"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceBackPayments,
                         ::testing::Values(PaymentCase{"PaidInFullWithADiscount", "880.00", "20.00", "0"},
                                           PaymentCase{"HalfPaidWithADiscount", "450.00", "10.00", "440.00"},
                                           PaymentCase{"Unpaid", "0", "0", "900.00"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Retention compared on its own account, or inside the trade difference.
struct RetentionCase {
    const char* name;
    const char* retentionAccount;
    // True when retention has no line of its own and is counted into the trade comparison.
    bool hidden;
    const char* tradeDifference;
    const char* retentionDifference;
};

class BalanceBackRetention : public BalanceBack, public ::testing::WithParamInterface<RetentionCase> {};

// The invoice splits into 900.00 trade and 100.00 retention. On its own account retention compares
// 50.00 with 100.00 and trade 1000.00 with 900.00; the differences are shown without a sign. With
// a blank or shared account the trade ledger of 1000.00 is set against 900.00 plus 100.00, so
// nothing is off, and the balance of 1210 plays no part.
TEST_P(BalanceBackRetention, ComparesRetentionWhereItIsKept)
{
    const RetentionCase& test = GetParam();
    c.setup([&](data::SYSTEMS::Record& row) { row.RetentionReceivable = test.retentionAccount; });
    c.balance("1200", CurrentPeriod, "0", "1000.00");
    c.balance("1210", CurrentPeriod, "0", "50.00");
    c.arInvoice(1, 2, "1000.00", [](data::ARINV::Record& row) { row.Retention = money("100.00"); });
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.arRetention.hidden, test.hidden);
    EXPECT_EQ(f.arTrade.difference, money(test.tradeDifference));
    EXPECT_EQ(f.arRetention.difference, money(test.retentionDifference));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceBackRetention,
    ::testing::Values(RetentionCase{"OwnAccount", "1210", false, "100.00", "50.00"},
                      RetentionCase{"Blank", "", true, "0", "0"},
                      RetentionCase{"SameAsTrade", "1200", true, "0", "0"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BalanceBack, NamesSeveralReceivableAccountsAndShowsTheirRows)
{
    // A second account of type R turns the trade line into a sum over accounts: the ledger is
    // 300.00 plus 200.00, and the rows show that the 50.00 of difference lies on 1205, where
    // 150.00 is open.
    c.account("1205", "R", "Receivables - Service");
    c.balance("1200", CurrentPeriod, "0", "300.00");
    c.balance("1205", CurrentPeriod, "0", "200.00");
    c.arInvoice(1, 2, "300.00");
    c.arInvoice(2, 2, "150.00", [](data::ARINV::Record& row) { row.ARAccount = "1205"; });
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.arTrade.description, "Multiple AR Accounts");
    EXPECT_TRUE(f.expandARShown);
    ASSERT_EQ(f.expandedAR.size(), 2u);
    EXPECT_EQ(f.expandedAR[1].accountText, "(1205) Receivables - Service");
    EXPECT_EQ(f.expandedAR[1].subsidiaryTotal, money("150.00"));
    EXPECT_EQ(f.expandedAR[1].difference, money("50.00"));
    EXPECT_EQ(f.arTrade.ledger, money("500.00"));
}

TEST_F(BalanceBack, OneReceivableAccountKeepsItsListHidden)
{
    EXPECT_FALSE(run().expandARShown);
}

TEST_F(BalanceBack, AddsARowForAPayableAccountNotInTheChart)
{
    // An invoice may name an account that the chart lacks. Its amount still gets a row, after the
    // one of the chart, with a ledger balance of zero, so the open 250.00 stays visible in the
    // list.
    c.apInvoice(1, 2, "250.00", [](data::APINV::Record& row) { row.APAccount = "2999"; });
    const BalanceBackFigures& f = run();
    ASSERT_EQ(f.expandedAP.size(), 2u);
    EXPECT_EQ(f.expandedAP[1].accountText, "(2999) **Account Does Not Exist");
    EXPECT_TRUE(f.expandedAP[1].ledgerBalance.isZero());
    EXPECT_EQ(f.expandedAP[1].subsidiaryTotal, money("250.00"));
    EXPECT_EQ(f.expandedAP[1].subsidiaryKind, "Accounts Payable");
}

// The payable history reaches back 120 periods from the as-of period.
TEST_F(BalanceBack, ReadsPayablesOfTheLast120Periods)
{
    c.apInvoice(1, 1, "10.00");
    c.apInvoice(2, 2, "20.00");
    // As of 121 the window covers periods 2 to 121, so the invoice of period 1 falls out; as of
    // 120 it covers 1 to 120 and both count.
    c.module.selection.asOfPeriod = 121;
    EXPECT_EQ(run().apTrade.subsidiary, money("20.00"));
    c.module.selection.asOfPeriod = 120;
    EXPECT_EQ(run().apTrade.subsidiary, money("30.00"));
}

TEST_F(BalanceBack, HistoricalPayablesTakeOffPaymentsOfTheirTime)
{
    // The amount splits into 450.00 subcontract and 50.00 retention. The payment of period 3 takes
    // 200.00 off the first and 10.00 off the second, leaving 250.00 and 40.00; the payment of
    // period 5 comes too late for an as-of of 4.
    c.apInvoice(1, 2, "500.00", [](data::APINV::Record& row) {
        row.Type = "S";
        row.Retention = money("50.00");
    });
    c.add<data::APINVPMT>([](data::APINVPMT::Record& row) {
        row.RecordID = 1;
        row.InvoiceID = 1;
        row.POSTED = 1;
        row.FPPaid = 3;
        row.AMOUNTPAID = money("200.00");
        row.RETENTIONPAID = money("10.00");
    });
    c.add<data::APINVPMT>([](data::APINVPMT::Record& row) {
        row.RecordID = 2;
        row.InvoiceID = 1;
        row.POSTED = 1;
        row.FPPaid = 5;
        row.AMOUNTPAID = money("100.00");
    });
    c.module.selection.asOfPeriod = 4;
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.apSubcontract.subsidiary, money("250.00"));
    EXPECT_EQ(f.apRetention.subsidiary, money("40.00"));
    ASSERT_EQ(f.expandedSP.size(), 1u);
    EXPECT_EQ(f.expandedSP[0].subsidiaryTotal, money("250.00"));
}

// One kind of historical payable invoice and its payments, as of period 4: what it leaves open on
// the trade, subcontract and retention lines and on the rows of its accounts, in their order.
struct PayableHistoryCase {
    const char* name;
    // Stores the invoices and payments of the case. It gets the company as an argument, since the
    // table of cases is built before a fixture exists.
    std::function<void(AccountingCompany&)> fill;
    const char* trade;
    const char* subcontract;
    const char* retention;
    std::vector<std::pair<std::string, const char*>> tradeRows;
    // Account 2010 is in the chart, so its row is there with zero when no subcontract is open.
    std::vector<std::pair<std::string, const char*>> subcontractRows = {{"2010", "0"}};
};

class BalanceBackPayableHistory : public BalanceBack, public ::testing::WithParamInterface<PayableHistoryCase> {};

TEST_P(BalanceBackPayableHistory, LeavesOpenWhatEachInvoiceStillOwesAsOfItsTime)
{
    const PayableHistoryCase& p = GetParam();
    p.fill(c);
    c.module.selection.asOfPeriod = 4;
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.apTrade.subsidiary, money(p.trade));
    EXPECT_EQ(f.apSubcontract.subsidiary, money(p.subcontract));
    EXPECT_EQ(f.apRetention.subsidiary, money(p.retention));
    // The rows are reduced to account and total and compared as whole lists, so their order and
    // count are checked too. The expected texts become Decimal first, so that amounts are compared
    // and not spellings.
    const auto rowsOf = [](const std::vector<ExpandedAccountRow>& rows) {
        std::vector<std::pair<std::string, Decimal>> totals;
        for (const ExpandedAccountRow& row : rows)
            totals.emplace_back(row.account, row.subsidiaryTotal);
        return totals;
    };
    const auto expected = [](const std::vector<std::pair<std::string, const char*>>& rows) {
        std::vector<std::pair<std::string, Decimal>> totals;
        for (const auto& [account, total] : rows)
            totals.emplace_back(account, money(total));
        return totals;
    };
    EXPECT_EQ(rowsOf(f.expandedAP), expected(p.tradeRows));
    EXPECT_EQ(rowsOf(f.expandedSP), expected(p.subcontractRows));
}

// The parameters after paid default to a posted payment without discount or retention; a case
// passes posted as 0 to store one that must not count. The invoice is not looked up here, so a
// payment can name one that is not on file.
void payablePayment(AccountingCompany& c, std::uint32_t id, std::uint32_t invoice, int period, const char* paid,
                    const char* discount = "0", const char* retention = "0", std::uint32_t posted = 1)
{
    c.add<data::APINVPMT>([&](data::APINVPMT::Record& row) {
        row.RecordID = id;
        row.InvoiceID = invoice;
        row.POSTED = posted;
        row.FPPaid = static_cast<std::int16_t>(period);
        row.AMOUNTPAID = money(paid);
        row.DISCOUNTTAKEN = money(discount);
        row.RETENTIONPAID = money(retention);
    });
}

// onInvoice carries the detail line; released is the invoice whose retention the line lets go.
// With both the same the line releases nothing.
void payableRelease(AccountingCompany& c, std::uint32_t id, std::uint32_t onInvoice, std::int32_t released,
                    const char* amount)
{
    c.add<data::APDETAIL>([&](data::APDETAIL::Record& row) {
        row.DetailID = id;
        row.InvoiceID = onInvoice;
        row.RecInvID = released;
        row.Amount = money(amount);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceBackPayableHistory,
    ::testing::Values(
        PayableHistoryCase{"PostedPaymentsOfTheirTimeCountWithTheirDiscounts",
                           [](AccountingCompany& c) {
                               // 500.00 less 200.00 and its discount of 10.00 leaves 290.00. Each
                               // of the other three payments fails one condition: posted, paid by
                               // period 4, on an invoice on file.
                               c.apInvoice(1, 2, "500.00");
                               payablePayment(c, 1, 1, 3, "200.00", "10.00");
                               payablePayment(c, 2, 1, 3, "50.00", "0", "0", 0); // not posted
                               payablePayment(c, 3, 1, 5, "100.00");             // paid later
                               payablePayment(c, 4, 7, 3, "80.00");              // of no invoice on file
                           },
                           "290.00", "0", "0", {{"2000", "290.00"}}},
        PayableHistoryCase{"AnOwnDiscountStandsForPaymentDiscountsThatDiffer",
                           [](AccountingCompany& c) {
                               // The invoice's own 30.00 differs from the 10.00 on its payment, so
                               // the 30.00 is taken: 500.00 less 200.00 less 30.00 is 270.00, and
                               // the second invoice adds 100.00.
                               c.apInvoice(1, 2, "500.00", [](data::APINV::Record& r) { r.DiscountTaken = money("30.00"); });
                               payablePayment(c, 1, 1, 3, "200.00", "10.00");
                               c.apInvoice(2, 2, "100.00");
                           },
                           "370.00", "0", "0", {{"2000", "370.00"}}},
        PayableHistoryCase{"AnOwnDiscountEqualToThePaymentDiscountsTakesThoseOfTheTime",
                           [](AccountingCompany& c) {
                               // The invoice's 25.00 equals the 10.00 plus 15.00 of its payments,
                               // so the discounts can be dated by them: as of period 4 just the
                               // 10.00 counts, and 290.00 stays open.
                               c.apInvoice(1, 2, "500.00", [](data::APINV::Record& r) { r.DiscountTaken = money("25.00"); });
                               payablePayment(c, 1, 1, 3, "200.00", "10.00");
                               payablePayment(c, 2, 1, 5, "100.00", "15.00");
                           },
                           "290.00", "0", "0", {{"2000", "290.00"}}},
        PayableHistoryCase{"SettledRetentionIsPaidWithoutItsRetentionPart",
                           [](AccountingCompany& c) {
                               // This invoice is paid and its retention billed in full, so the
                               // payment is taken without its retention part: 900.00 less 540.00
                               // leaves 360.00, and the retention is 100.00 less 60.00.
                               c.apInvoice(1, 2, "1000.00", [](data::APINV::Record& r) {
                                   r.Type = "S";
                                   r.Retention = money("100.00");
                                   r.Payments = money("1000.00");
                                   r.RetentionBillingsApplied = money("100.00");
                               });
                               payablePayment(c, 1, 1, 3, "600.00", "0", "60.00");
                               // Without billed retention the whole 300.00 comes off 360.00,
                               // leaving 60.00 and 10.00 of retention. Together with the first
                               // invoice that makes 420.00 and 50.00.
                               c.apInvoice(2, 2, "400.00", [](data::APINV::Record& r) {
                                   r.Type = "S";
                                   r.Retention = money("40.00");
                                   r.Payments = money("400.00"); // its retention not billed: not settled
                               });
                               payablePayment(c, 2, 2, 3, "300.00", "0", "30.00");
                           },
                           "0", "420.00", "50.00", {{"2000", "0"}}, {{"2010", "420.00"}}},
        PayableHistoryCase{"AccountsNotInTheChartGetRowsInTheOrderOfTheirInvoices",
                           [](AccountingCompany& c) {
                               // Rows for unknown accounts follow the order of the invoices, 2999
                               // before 2998, and not the order of the numbers. 2997 gets none
                               // because nothing is left open on it.
                               c.apInvoice(1, 2, "250.00", [](data::APINV::Record& r) { r.APAccount = "2999"; });
                               c.apInvoice(2, 2, "100.00", [](data::APINV::Record& r) { r.APAccount = "2998"; });
                               c.apInvoice(3, 2, "100.00", [](data::APINV::Record& r) { r.APAccount = "2997"; });
                               payablePayment(c, 1, 3, 3, "100.00"); // paid in full: no row
                               c.apInvoice(4, 2, "50.00");
                               c.apInvoice(5, 2, "70.00", [](data::APINV::Record& r) {
                                   // A subcontract invoice takes its account from SPAccount, so
                                   // 2996 appears among the subcontract rows.
                                   r.Type = "S";
                                   r.SPAccount = "2996";
                               });
                           },
                           "400.00", "70.00", "0", {{"2000", "50.00"}, {"2999", "250.00"}, {"2998", "100.00"}},
                           {{"2010", "0"}, {"2996", "70.00"}}},
        PayableHistoryCase{"LaterInvoicesOfTheTimeReleaseRetention",
                           [](AccountingCompany& c) {
                               c.apInvoice(1, 2, "1000.00", [](data::APINV::Record& r) {
                                   r.Type = "S";
                                   r.Retention = money("100.00");
                               });
                               c.apInvoice(2, 3, "300.00");
                               // Of the four releases just this one counts: 100.00 less 30.00
                               // leaves 70.00 of retention. The releasing invoice is itself open
                               // for 300.00, and the subcontract part stays at 900.00.
                               payableRelease(c, 1, 2, 1, "30.00");
                               payableRelease(c, 2, 2, 2, "5.00"); // its own: no release
                               c.apInvoice(3, 5, "200.00");
                               payableRelease(c, 3, 3, 1, "20.00"); // released after the as-of period
                               c.apInvoice(4, 5, "90.00", [](data::APINV::Record& r) { r.Retention = money("9.00"); });
                               payableRelease(c, 4, 2, 4, "9.00"); // of an invoice posted later
                           },
                           "300.00", "900.00", "70.00", {{"2000", "300.00"}}, {{"2010", "900.00"}}}),
    [](const ::testing::TestParamInfo<PayableHistoryCase>& testCase) { return std::string(testCase.param.name); });

// A receipt with no link to an invoice lowers the receivables by its whole amount, here to -75.00.
// With its account blank the computation also writes the trade account 1200 into the stored
// record, which the fetch by number then shows.
TEST_F(BalanceBack, GivesAReceiptWithoutAccountTheTradeAccount)
{
    c.add<data::ARRCPT>([](data::ARRCPT::Record& row) {
        row.ReceiptNumber = 7;
        row.FPPosted = 3;
        row.Amount = money("75.00");
    });
    EXPECT_EQ(run().arTrade.subsidiary, money("-75.00"));
    data::Table<data::ARRCPT>& receipts = c.session().access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().ReceiptNumber = 7;
    ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
    EXPECT_EQ(receipts.rec().GLAccount.str(), "1200");
    EXPECT_EQ(c.port().remaining(), 0u);
}

// The repair that cannot be stored is told, and the figures stand as with the repair.
TEST_F(BalanceBack, TellsAReceiptRepairThatCannotBeStored)
{
    c.add<data::ARRCPT>([](data::ARRCPT::Record& row) {
        row.ReceiptNumber = 7;
        row.FPPosted = 3;
        row.Amount = money("75.00");
    });
    data::Fault fault;
    std::string why;
    ASSERT_TRUE(data::parseFault("update:ARRCPT", fault, why)) << why;
    data::armFault(fault);
    // The port is told beforehand which message will come; nothing remaining afterwards proves
    // that it did.
    c.port().expect(" Updating ARRcpt 7", 1);
    EXPECT_EQ(run().arTrade.subsidiary, money("-75.00"));
    data::disarmFault();
    EXPECT_EQ(c.port().remaining(), 0u);
    data::Table<data::ARRCPT>& receipts = c.session().access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().ReceiptNumber = 7;
    ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
    // The stored account is still blank, so the next computation meets the same receipt again.
    EXPECT_EQ(receipts.rec().GLAccount.str(), "");
}

// The repairs of one computation are stored together: a receipt that cannot be stored is told
// and the other repaired; a commit that fails repairs none.
TEST_F(BalanceBack, StoresTheReceiptRepairsOfOneComputationTogether)
{
    for (std::int32_t number : {7, 8})
        c.add<data::ARRCPT>([number](data::ARRCPT::Record& row) {
            row.ReceiptNumber = number;
            row.FPPosted = 3;
            row.Amount = money("75.00");
        });
    struct Case {
        const char* fault;
        const char* told;
        std::vector<std::string> accounts; // of receipts 7 and 8 afterwards
    };
    // In the first case the second update fails: 7 keeps its repair and 8 is named. In the second
    // the updates go through but the commit does not, so both are undone and a single message
    // names the first receipt.
    const Case cases[] = {
        {"update:ARRCPT:2", " Updating ARRcpt 8", {"1200", ""}},
        {"commit:company", " Updating ARRcpt 7", {"", ""}},
    };
    data::Table<data::ARRCPT>& receipts = c.session().access<data::ARRCPT>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        std::vector<std::string> accounts;
        for (std::int32_t number : {7, 8}) {
            receipts.clear();
            receipts.rec().ReceiptNumber = number;
            ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
            // Blanks both accounts again, since the first case leaves 7 repaired. This must be
            // done before the fault is armed: these updates would otherwise count towards
            // update:ARRCPT:2 and use it up.
            receipts.rec().GLAccount = "";
            ASSERT_EQ(receipts.tryUpdate(), 0);
        }
        data::Fault fault;
        std::string why;
        ASSERT_TRUE(data::parseFault(test.fault, fault, why)) << why;
        data::armFault(fault);
        c.port().expect(test.told, 1);
        // Twice 75.00 in both cases, since what could be stored does not decide the figure of this
        // run.
        EXPECT_EQ(run().arTrade.subsidiary, money("-150.00"));
        data::disarmFault();
        EXPECT_EQ(c.port().remaining(), 0u);
        for (std::int32_t number : {7, 8}) {
            receipts.clear();
            receipts.rec().ReceiptNumber = number;
            ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
            accounts.push_back(receipts.rec().GLAccount.str());
        }
        EXPECT_EQ(accounts, test.accounts);
    }
}

TEST_F(BalanceBack, LeavesOutAVoidedReceiptUntilItsVoid)
{
    c.add<data::ARRCPT>([](data::ARRCPT::Record& row) {
        row.ReceiptNumber = 7;
        row.FPPosted = 3;
        row.Amount = money("75.00");
        row.GLAccount = "1200";
        row.VoidID = 8;
    });
    c.add<data::ARRCPT>([](data::ARRCPT::Record& row) {
        row.ReceiptNumber = 8;
        row.FPPosted = 5;
        row.Amount = money("-75.00");
        row.GLAccount = "1200";
        row.VoidID = 7;
        row.Description = "Voids Receipt#: 7";
    });
    // As of period 4 the void of period 5 has not happened, so the receipt still lowers the
    // receivables by 75.00. As of 5 the two receipts leave nothing.
    c.module.selection.asOfPeriod = 4;
    EXPECT_EQ(run().arTrade.subsidiary, money("-75.00"));
    c.module.selection.asOfPeriod = 5;
    EXPECT_TRUE(run().arTrade.subsidiary.isZero());
    // Asserted before at(), which throws for a missing key. The map is keyed by the voided receipt
    // and not by the voiding one.
    ASSERT_EQ(c.module.receiptVoids.count(7), 1u);
    EXPECT_EQ(c.module.receiptVoids.at(7).voidingReceipt, 8);
}

// Job lines of a period range: by cost type where they carry a cost code, S/J lines without
// one as income, anything else left out.
TEST_F(BalanceBack, SumsJobLinesOfTheRangeByCostType)
{
    c.add<data::JCHEADER>([](data::JCHEADER::Record& row) {
        row.RecordID = 1;
        row.JobID = "2701";
    });
    // SubsidiaryCode is the job padded to ten characters followed by the cost part, and ten zeros
    // stand for no cost code. Without the padding the cost part would stand in the wrong place.
    const auto jobLine = [&](const char* journal, const char* costPart, const char* type, const char* amount,
                             const char* side) {
        c.line([&](data::GLTRANS::Record& row) {
            row.JobID = "2701";
            row.FiscalPeriod = Decimal(5);
            row.JournalID = journal;
            row.SubsidiaryCode = std::string("2701      ") + costPart;
            row.CostCode = costPart;
            row.CostType = type;
            row.Amount = money(amount);
            row.CreditDebit = side;
        });
    };
    jobLine("A/P", "03-300    ", "M", "400.00", "D");
    jobLine("P/R", "01-100    ", "L", "250.00", "D");
    jobLine("G/J", "01-100    ", "X", "99.00", "D");        // unknown cost type
    jobLine("S/J", "0000000000", "", "1000.00", "C");      // income
    jobLine("C/R", "0000000000", "", "500.00", "C");       // a receipt without cost code
    c.module.selection.periodMode = 1;
    c.module.selection.fpFrom = 5;
    c.module.selection.fpTo = 5;
    // The X line of 99.00 and the receipt of 500.00 go nowhere. The cost total is 400.00 plus
    // 250.00, and the credit of 1000.00 counts as positive income.
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.material.subsidiary, money("400.00"));
    EXPECT_EQ(f.labor.subsidiary, money("250.00"));
    EXPECT_EQ(f.jobIncome.subsidiary, money("1000.00"));
    EXPECT_EQ(f.jobCostTotal, money("650.00"));
}

TEST_F(BalanceBack, TakesJobTotalsToDateAsOfTheCurrentPeriod)
{
    // The selection is left at the current period, where the totals kept on the job record are
    // taken and no ledger lines are needed. The closed job 2702 is left out, or income would be
    // 5009.00.
    c.add<data::JCHEADER>([](data::JCHEADER::Record& row) {
        row.RecordID = 1;
        row.JobID = "2701";
        row.Billed = money("5000.00");
        row.LaborCostToDate = money("1200.00");
    });
    c.add<data::JCHEADER>([](data::JCHEADER::Record& row) {
        row.RecordID = 2;
        row.JobID = "2702";
        row.Closed = 1;
        row.Billed = money("9.00");
    });
    // Income is a credit balance and shows as 4800.00; the 200.00 is shown positive although the
    // ledger is the smaller side.
    c.balance("4000", CurrentPeriod, "0", "-4800.00");
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.jobIncome.subsidiary, money("5000.00"));
    EXPECT_EQ(f.jobIncome.ledger, money("4800.00"));
    EXPECT_EQ(f.jobIncome.difference, money("200.00"));
    EXPECT_EQ(f.labor.subsidiary, money("1200.00"));
}

TEST_F(BalanceBack, HidesTheLinesOfAccountsNotSet)
{
    c.setup([](data::SYSTEMS::Record& row) {
        // Set to the trade account, not blank: a subcontract account equal to 2000 hides its line
        // just as a blank one does.
        row.SubcontractsPayable = "2000";
        row.RetentionPayable = "";
        row.BurdenOpen = "";
    });
    const BalanceBackFigures& f = run();
    EXPECT_TRUE(f.apSubcontract.hidden);
    EXPECT_TRUE(f.apRetention.hidden);
    EXPECT_TRUE(f.burden.hidden);
    EXPECT_FALSE(f.labor.hidden);
}

TEST_F(BalanceBack, JoinsSubcontractsAndRetentionIntoTheTradeComparison)
{
    c.setup([](data::SYSTEMS::Record& row) {
        // One account is blank and the other equals the trade account, so both are compared within
        // trade: 540.00 plus 400.00 plus 60.00 meets the ledger's 1000.00. The three subsidiary
        // amounts are still given apart.
        row.SubcontractsPayable = "";
        row.RetentionPayable = "2000";
    });
    c.balance("2000", CurrentPeriod, "0", "-1000.00");
    c.apInvoice(1, 2, "600.00", [](data::APINV::Record& row) { row.Retention = money("60.00"); });
    c.apInvoice(2, 2, "400.00", [](data::APINV::Record& row) { row.Type = "S"; });
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.apTrade.subsidiary, money("540.00"));
    EXPECT_EQ(f.apSubcontract.subsidiary, money("400.00"));
    EXPECT_EQ(f.apRetention.subsidiary, money("60.00"));
    EXPECT_TRUE(f.apTrade.difference.isZero());
}

// The balance of a control account: as of a date inside its period, and in job mode from the
// range's first period.
TEST_F(BalanceBack, ReadsAControlBalanceAsOfADate)
{
    // The balance starts from the end of the period before, 1000.00, and adds the period's lines
    // up to the date: plus the debit of 40.00, less the credit of 15.00, makes 1025.00. The line
    // of June 20 is too late, and the period's own 9999.00 would show up at once if it were used.
    c.balance("1200", CurrentPeriod - 1, "0", "1000.00");
    c.balance("1200", CurrentPeriod, "0", "9999.00");
    c.line([](data::GLTRANS::Record& row) {
        row.AccountNumber = "1200";
        row.FiscalPeriod = Decimal(CurrentPeriod);
        row.TransDate = makeDate(6, 10, 2027);
        row.Amount = money("40.00");
    });
    c.line([](data::GLTRANS::Record& row) {
        row.AccountNumber = "1200";
        row.FiscalPeriod = Decimal(CurrentPeriod);
        row.TransDate = makeDate(6, 12, 2027);
        row.Amount = money("15.00");
        row.CreditDebit = "C";
    });
    c.line([](data::GLTRANS::Record& row) {
        row.AccountNumber = "1200";
        row.FiscalPeriod = Decimal(CurrentPeriod);
        row.TransDate = makeDate(6, 20, 2027);
        row.Amount = money("500.00");
    });
    BalanceBackSelection selection = c.module.selection;
    selection.asOfDate = makeDate(6, 15, 2027);
    // The two flags are job mode and the summing of departments, both off here.
    const ControlBalance balance = GetControlAccountBalance(c.session(), selection, "1200", false, false);
    EXPECT_EQ(balance.balance, money("1025.00"));
    EXPECT_EQ(balance.text, "(1200) Accounts Receivable");
}

TEST_F(BalanceBack, ReadsAJobRangeFromItsFirstPeriod)
{
    c.account("1410", "X", "Labor - Open Jobs");
    // Period 3 ends at 700.00 after activity of 100.00, so it opened at 600.00; the range from 3
    // to 5 gives 900.00 less 600.00. The 50.00 of period 5 is not added, as the balance includes
    // it.
    c.balance("1410", 3, "100.00", "700.00");
    c.balance("1410", 5, "50.00", "900.00");
    BalanceBackSelection selection = c.module.selection;
    selection.fpFrom = 3;
    selection.fpTo = 5;
    EXPECT_EQ(GetControlAccountBalance(c.session(), selection, "1410", true, false).balance, money("300.00"));
    // A first period of 0 means no start, so the whole balance at the end of period 5 counts.
    selection.fpFrom = 0;
    EXPECT_EQ(GetControlAccountBalance(c.session(), selection, "1410", true, false).balance, money("900.00"));
}

TEST_F(BalanceBack, SumsTheDepartmentsOfAJobAccount)
{
    c.setup([](data::SYSTEMS::Record& row) {
        // Segment 2, the last two of six digits, is the department. 141000 and 141010 share 1410
        // and are summed, while 142000 differs in the first segment and stays out; the text masks
        // the department as XX.
        row.UseDepartments = 1;
        row.DepartmentSegment = 2;
        row.AccountSegment1Length = 4;
        row.AccountSegment2Length = 2;
    });
    c.account("141000", "X", "Labor - Open Jobs");
    c.account("141010", "X", "Labor - Open Jobs East");
    c.account("142000", "X", "Material - Open Jobs");
    c.balance("141000", CurrentPeriod, "0", "100.00");
    c.balance("141010", CurrentPeriod, "0", "25.00");
    c.balance("142000", CurrentPeriod, "0", "7.00");
    const ControlBalance balance = GetControlAccountBalance(c.session(), c.module.selection, "141000", true, true);
    EXPECT_EQ(balance.balance, money("125.00"));
    EXPECT_EQ(balance.text, "(1410XX) Labor - Open Jobs");
    // Without the department switch the same account reads alone.
    EXPECT_EQ(GetControlAccountBalance(c.session(), c.module.selection, "141000", true, false).balance,
              money("100.00"));
}

// In a range, each department variant of a job account gives its activity from the range's first
// period to its last: its balance at the end less its opening balance of the first period.
TEST_F(BalanceBack, ARangeTakesEachDepartmentsActivityOfItsPeriods)
{
    c.setup([](data::SYSTEMS::Record& row) {
        row.UseDepartments = 1;
        row.DepartmentSegment = 2;
        row.AccountSegment1Length = 4;
        row.AccountSegment2Length = 2;
    });
    c.account("141000", "X", "Labor - Open Jobs");
    c.account("141010", "X", "Labor - Open Jobs East");
    c.balance("141000", 3, "100.00", "700.00"); // opening 600.00
    c.balance("141000", 5, "50.00", "900.00");
    c.balance("141010", 3, "10.00", "40.00"); // opening 30.00
    c.balance("141010", 5, "5.00", "65.00");
    BalanceBackSelection selection = c.module.selection;
    selection.fpFrom = 3;
    selection.fpTo = 5;
    EXPECT_EQ(GetControlAccountBalance(c.session(), selection, "141000", true, true).balance, money("335.00"));
}

// A line dated on the as-of date itself belongs to the balance as of that date.
TEST_F(BalanceBack, ABalanceAsOfADateCountsTheLinesOfThatDay)
{
    c.balance("1200", CurrentPeriod - 1, "0", "1000.00");
    c.line([](data::GLTRANS::Record& row) {
        row.AccountNumber = "1200";
        row.FiscalPeriod = Decimal(CurrentPeriod);
        row.TransDate = makeDate(6, 15, 2027);
        row.Amount = money("40.00");
    });
    BalanceBackSelection selection = c.module.selection;
    selection.asOfDate = makeDate(6, 15, 2027);
    EXPECT_EQ(GetControlAccountBalance(c.session(), selection, "1200", false, false).balance, money("1040.00"));
}

// A balance beyond eleven digits stays whole.
TEST_F(BalanceBack, KeepsLargeControlBalancesExact)
{
    c.balance("1200", CurrentPeriod, "0", "12345678901.25");
    EXPECT_EQ(run().arTrade.ledger, money("12345678901.25"));
}

// Mode 0 is as of a period, 1 a single period and 2 a range. The first period is shown for the
// range and hidden in mode 0; the adjust buttons are shown in mode 0 and hidden in mode 1.
TEST_F(BalanceBack, ArrangesThePeriodRangeByMode)
{
    EXPECT_FALSE(ArrangePeriodRange(0).fromShown);
    EXPECT_TRUE(ArrangePeriodRange(0).adjustButtonsShown);
    EXPECT_FALSE(ArrangePeriodRange(1).adjustButtonsShown);
    EXPECT_TRUE(ArrangePeriodRange(2).fromShown);
    EXPECT_EQ(ArrangePeriodRange(2).toRowOffset, 13);
}

TEST_F(BalanceBack, DescribesThePeriodsAndTheirTexts)
{
    std::string arCaption = "Print AR Aging";
    std::string apCaption = "Print AP Aging";
    c.module.selection.asOfPeriod = 4;
    LookupAsOfPeriod(c.session(), c.module, arCaption, apCaption);
    EXPECT_EQ(arCaption, "Print AR Aging as of Period 4");
    EXPECT_EQ(apCaption, "Print AP Aging as of Period 4");
    // Period 40 is not on file: its description becomes blank, but the captions keep the text of
    // the last period that was found, rather than losing it or gaining a second one.
    c.module.selection.asOfPeriod = 40;
    LookupAsOfPeriod(c.session(), c.module, arCaption, apCaption);
    EXPECT_EQ(c.module.APARFPDesc, "");
    EXPECT_EQ(arCaption, "Print AR Aging as of Period 4"); // kept
    // As-of period, mode, first period, last period and as-of date, in that order. Both
    // descriptions must be looked up before jobPeriodText, which reads them from the module;
    // changing the mode afterwards needs no new lookup.
    c.module.selection = {4, 2, 2, 5, 0};
    LookupFromPeriod(c.session(), c.module);
    LookupToPeriod(c.session(), c.module);
    EXPECT_EQ(jobPeriodText(c.module), "Fiscal Periods from 2 (Period 2) to 5 (Period 5)");
    c.module.selection.periodMode = 1;
    EXPECT_EQ(jobPeriodText(c.module), "Fiscal Period 5 (Period 5) Only");
    c.module.selection.periodMode = 0;
    EXPECT_EQ(jobPeriodText(c.module), "As of Fiscal Period 5 (Period 5)");
}

// Receivable invoices, their receipt links and the retention billed on later invoices: what each
// leaves open on the trade and retention lines, as of period 4 (historical) or of the current
// period.
struct ReceivableCase {
    const char* name;
    std::function<void(AccountingCompany&)> fill;
    const char* trade;
    const char* retention;
    // The default lies before the current period and so gives a historical computation; a case
    // that wants the stored figures passes CurrentPeriod.
    int asOf = 4;
};

class BalanceBackReceivables : public BalanceBack, public ::testing::WithParamInterface<ReceivableCase> {};

TEST_P(BalanceBackReceivables, LeavesOpenWhatTheInvoicesOfTheAsOfPeriodStillOwe)
{
    const ReceivableCase& p = GetParam();
    p.fill(c);
    c.module.selection.asOfPeriod = static_cast<std::uint32_t>(p.asOf);
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.arTrade.subsidiary, money(p.trade));
    EXPECT_EQ(f.arRetention.subsidiary, money(p.retention));
}

// retained is the invoice whose retention is billed, billedOn the later invoice that bills it. In
// history the period of billedOn decides whether the billing counts.
void receivableBilling(AccountingCompany& c, std::int32_t id, std::int32_t retained, std::int32_t billedOn,
                       const char* amount)
{
    c.add<data::ARRETREC>([&](data::ARRETREC::Record& row) {
        row.RecordID = id;
        row.InvoiceReconciled = retained;
        row.InvoiceID = billedOn;
        row.Amount = money(amount);
    });
}

// Five different amounts that sum to 15.00, so a tax left out or taken twice shows in the total.
void receivableTaxes(data::ARINV::Record& row, int type)
{
    row.Type = static_cast<std::uint8_t>(type);
    row.Tax1 = money("1.00");
    row.Tax2 = money("2.00");
    row.Tax3 = money("3.00");
    row.Tax4 = money("4.00");
    row.Tax5 = money("5.00");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceBackReceivables,
    ::testing::Values(
        ReceivableCase{"TaxesCountOnATypeTwoInvoiceOnly",
                       [](AccountingCompany& c) {
                           c.arInvoice(1, 2, "100.00", [](data::ARINV::Record& r) { receivableTaxes(r, 2); });
                           c.arInvoice(2, 2, "100.00", [](data::ARINV::Record& r) { receivableTaxes(r, 1); });
                       },
                       "215.00", "0"},
        ReceivableCase{"ACreditInvoiceLowersWhatIsOpen",
                       [](AccountingCompany& c) {
                           c.arInvoice(1, 2, "500.00");
                           c.arInvoice(2, 3, "-120.00");
                       },
                       "380.00", "0"},
        ReceivableCase{"LinksAfterTheAsOfPeriodAndOfLaterInvoicesDoNotCount",
                       [](AccountingCompany& c) {
                           // Just the link of 50.00 with its 5.00 discount counts, so 445.00 stays
                           // open. The link of invoice 2 is dated in period 3, but its invoice is
                           // posted in 5 and takes the link out with it.
                           c.arInvoice(1, 2, "500.00");
                           c.arInvoice(2, 5, "300.00");
                           c.arLink(1, 10, 5, "200.00");
                           c.arLink(1, 11, 3, "50.00", "5.00");
                           c.arLink(2, 12, 3, "300.00");
                           c.arLink(9, 13, 3, "70.00"); // of no invoice on file
                       },
                       "445.00", "0"},
        ReceivableCase{"RetentionBilledOnLaterInvoicesOfItsTime",
                       [](AccountingCompany& c) {
                           // The trade amount is 900.00 plus the 40.00 of the billing invoice, and
                           // the retention is 100.00 less the 40.00 billed. The billing thus moves
                           // 40.00 from retention to trade and leaves their sum at 1000.00.
                           c.arInvoice(1, 2, "1000.00", [](data::ARINV::Record& r) { r.Retention = money("100.00"); });
                           c.arInvoice(3, 3, "40.00");
                           c.arInvoice(4, 5, "25.00");
                           receivableBilling(c, 1, 1, 3, "40.00");
                           receivableBilling(c, 2, 1, 4, "25.00"); // billed after the as-of period
                           receivableBilling(c, 3, 1, 8, "10.00"); // on an invoice not on file
                       },
                       "940.00", "60.00"},
        ReceivableCase{"ACurrentComputationTakesTheBilledRetentionOfTheInvoice",
                       [](AccountingCompany& c) {
                           // The current computation takes the 30.00 from the invoice itself,
                           // giving 70.00, and does not count the billing record of 99.00.
                           c.arInvoice(1, 2, "1000.00", [](data::ARINV::Record& r) {
                               r.Retention = money("100.00");
                               r.RetentionBillingsApplied = money("30.00");
                           });
                           c.arInvoice(2, 2, "800.00", [](data::ARINV::Record& r) { r.PayStatusFlag = "P"; });
                           receivableBilling(c, 1, 1, 2, "99.00");
                       },
                       "900.00", "70.00", CurrentPeriod},
        ReceivableCase{"AVoidedInvoiceTakesItsOwnReceiptsAndBillings",
                       [](AccountingCompany& c) {
                           // Voided in period 5, so as of 4 the invoice is treated like a plain
                           // one: 630.00 less 200.00 and 10.00 leaves 420.00, and invoice 3 adds
                           // 20.00. The retention is 70.00 less 20.00.
                           c.arInvoice(1, 2, "700.00", [](data::ARINV::Record& r) {
                               r.VoidLinkID = 2;
                               r.Retention = money("70.00");
                           });
                           c.arInvoice(2, 5, "-700.00", [](data::ARINV::Record& r) {
                               r.VoidLinkID = 1;
                               r.VoidsInvoiceID = 1;
                               r.Description = "Voids InvoiceID: 1";
                           });
                           c.arInvoice(3, 3, "20.00");
                           c.arLink(1, 10, 3, "200.00", "10.00");
                           receivableBilling(c, 1, 1, 3, "20.00");
                       },
                       "440.00", "50.00"}),
    [](const ::testing::TestParamInfo<ReceivableCase>& testCase) { return std::string(testCase.param.name); });

// Every kind of receivable invoice on two accounts at once: plain invoices (half paid with a
// discount, with taxes, with retention billed later, paid), invoices posted after the as-of
// period, and two void pairs, one voided before and one after the as-of period, each with its
// own links and billings. Each case reads the same company as of another period.
struct ReceivableAccountsCase {
    const char* name;
    int asOf;
    const char* trade1200;
    const char* trade1205;
    const char* retention;
};

class BalanceBackReceivableAccounts : public BalanceBack,
                                      public ::testing::WithParamInterface<ReceivableAccountsCase> {
protected:
    BalanceBackReceivableAccounts()
    {
        c.account("1205", "R", "Receivables - Service");
        const auto on1205 = [](data::ARINV::Record& row) { row.ARAccount = "1205"; };
        // Open for 400.00 once the link of period 3 counts: 900.00 less 450.00 and 50.00. The
        // billed 40.00 stands both here and in the billing record, so history and the stored
        // figures agree on 60.00 of retention.
        c.arInvoice(1, 2, "1000.00", [](data::ARINV::Record& row) {
            row.Retention = money("100.00");
            row.RetentionBillingsApplied = money("40.00");
        });
        c.arLink(1, 10, 3, "450.00", "50.00");
        receivableBilling(c, 1, 1, 3, "40.00");
        c.arInvoice(2, 2, "500.00", [&](data::ARINV::Record& row) {
            on1205(row);
            receivableTaxes(row, 2);
        });
        c.arLink(2, 11, 5, "200.00");
        c.arInvoice(3, 3, "40.00");
        c.arInvoice(4, 2, "300.00", [&](data::ARINV::Record& row) {
            on1205(row);
            row.Retention = money("30.00");
            row.VoidLinkID = 5;
        });
        // The last amount is the part of the receipt that pays retention: the trade part of 270.00
        // falls by 90.00 to 180.00, and the retention of 30.00 falls by this 10.00 and the 5.00
        // billed to 15.00.
        c.arLink(4, 12, 3, "100.00", "0", "10.00");
        receivableBilling(c, 2, 4, 3, "5.00");
        c.arInvoice(5, 5, "-300.00", [&](data::ARINV::Record& row) {
            on1205(row);
            row.VoidLinkID = 4;
            row.VoidsInvoiceID = 4;
            row.Description = "Voids InvoiceID: 4";
        });
        c.arInvoice(6, 2, "200.00", [](data::ARINV::Record& row) { row.VoidLinkID = 7; });
        c.arLink(6, 13, 2, "25.00");
        c.arInvoice(7, 3, "-200.00", [](data::ARINV::Record& row) {
            row.VoidLinkID = 6;
            row.VoidsInvoiceID = 6;
            row.Description = "Voids InvoiceID: 6";
        });
        c.arInvoice(8, 5, "900.00");
        // The link is dated before its invoice, so as of period 4 neither counts; as of 5 the two
        // leave 780.00.
        c.arLink(8, 14, 3, "120.00");
        // Marked paid with 20.00 still open: history counts the 20.00, while the current
        // computation skips the invoice. That is the difference between 335.00 and 315.00 on this
        // account.
        c.arInvoice(9, 2, "80.00", [&](data::ARINV::Record& row) {
            on1205(row);
            row.PayStatusFlag = "P";
        });
        c.arLink(9, 15, 2, "60.00");
    }

    // A missing row is reported as a failure but does not stop the test, which goes on to compare
    // the other figures.
    static Decimal rowTotal(const BalanceBackFigures& f, const std::string& account)
    {
        for (const ExpandedAccountRow& row : f.expandedAR)
            if (row.account == account)
                return row.subsidiaryTotal;
        ADD_FAILURE() << "no row of " << account;
        return {};
    }
};

TEST_P(BalanceBackReceivableAccounts, LeavesOpenOnEachAccountWhatItsInvoicesStillOwe)
{
    const ReceivableAccountsCase& p = GetParam();
    c.module.selection.asOfPeriod = static_cast<std::uint32_t>(p.asOf);
    const BalanceBackFigures& f = run();
    EXPECT_EQ(rowTotal(f, "1200"), money(p.trade1200));
    EXPECT_EQ(rowTotal(f, "1205"), money(p.trade1205));
    EXPECT_EQ(f.arTrade.subsidiary, money(p.trade1200) + money(p.trade1205));
    EXPECT_EQ(f.arRetention.subsidiary, money(p.retention));
}

// As of period 4, account 1200 gives 400.00 plus 40.00, and 1205 gives 515.00, 180.00 and 20.00;
// the retention is 60.00 plus 15.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceBackReceivableAccounts,
    ::testing::Values(
        // Only the links of period 2 count; both void pairs still count.
        ReceivableAccountsCase{"AsOfTheFirstPeriodsBothVoidedInvoicesCount", 2, "1075.00", "805.00", "130.00"},
        // Half paid with a discount, retention billed; the voided invoice of 1205 with its link and
        // billing counts, the one of 1200 voided in period 3 drops out with its link.
        ReceivableAccountsCase{"VoidedBeforeDropsOutVoidedAfterCounts", 4, "440.00", "715.00", "75.00"},
        ReceivableAccountsCase{"VoidedInTheAsOfPeriodDropsOut", 5, "1220.00", "335.00", "60.00"},
        // The stored billed retention; the paid invoice and both void pairs left out.
        ReceivableAccountsCase{"CurrentTakesTheStoredFigures", CurrentPeriod, "1220.00", "315.00", "60.00"}),
    [](const ::testing::TestParamInfo<ReceivableAccountsCase>& testCase) { return std::string(testCase.param.name); });

// One job line among the lines of a period range, each counted where it belongs or left out as
// a line of its kind is, beside a material line of the same job that every case keeps.
struct JobLineCase {
    const char* name;
    // Applied last to a labor line of 100.00 that counts, so a case states just what makes its
    // line different.
    std::function<void(data::GLTRANS::Record&)> change;
    const char* labor;
    const char* material;
    const char* income;
    std::uint16_t fpTo = 5;
    std::uint16_t closedPeriod = 6; // the period job 2702 was closed in
};

class BalanceBackJobLines : public BalanceBack, public ::testing::WithParamInterface<JobLineCase> {};

TEST_P(BalanceBackJobLines, CountsEachLineWhereItBelongsOrLeavesItOut)
{
    const JobLineCase& p = GetParam();
    int recordId = 0;
    // K9 is stored in capitals for the case that writes it small. The job with a blank number
    // makes sure that a line without a job is left out even though a record would match it.
    for (const auto& [id, closed] : {std::pair{"2701", 0}, {"2702", 1}, {"K9", 0}, {"", 0}})
        c.add<data::JCHEADER>([&](data::JCHEADER::Record& row) {
            row.RecordID = ++recordId;
            row.JobID = id;
            row.Closed = static_cast<std::uint8_t>(closed);
            row.ClosedPeriod = closed != 0 ? p.closedPeriod : 0;
        });
    // Type 3 is the time and materials invoice, whose billed lines are left out; 51 keeps the
    // helper's default type and has no such effect.
    c.arInvoice(50, 4, "100.00", [](data::ARINV::Record& row) { row.Type = 3; });
    c.arInvoice(51, 4, "100.00");
    // These 7.00 at the start of the range must be found in each case; if they went missing, a
    // zero for the varied line would prove nothing.
    c.line([](data::GLTRANS::Record& row) {
        row.JobID = "2701";
        row.FiscalPeriod = Decimal(4);
        row.JournalID = "A/P";
        row.SubsidiaryCode = "2701      02-200";
        row.CostCode = "02-200";
        row.CostType = "M";
        row.Amount = money("7.00");
    });
    c.line([&](data::GLTRANS::Record& row) {
        row.JobID = "2701";
        row.FiscalPeriod = Decimal(5);
        row.JournalID = "P/R";
        row.SubsidiaryCode = "2701      01-100";
        row.CostCode = "01-100";
        row.CostType = "L";
        row.Amount = money("100.00");
        p.change(row);
    });
    c.module.selection.periodMode = 2;
    c.module.selection.fpFrom = 4;
    c.module.selection.fpTo = p.fpTo;
    const BalanceBackFigures& f = run();
    EXPECT_EQ(f.labor.subsidiary, money(p.labor));
    EXPECT_EQ(f.material.subsidiary, money(p.material));
    EXPECT_EQ(f.jobIncome.subsidiary, money(p.income));
}

// Letter case matters differently by field: a job is found as k9, but cost type l is unknown and
// side d is no debit, so it counts as -100.00. Ten zeros in SubsidiaryCode take a line out of the
// costs, and outside S/J out of the figures; ten zeros in CostCode do so for the C/R line but not
// for the P/R one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceBackJobLines,
    ::testing::Values(
        JobLineCase{"LaborDebit", [](data::GLTRANS::Record&) {}, "100.00", "7.00", "0"},
        JobLineCase{"LaborCredit", [](data::GLTRANS::Record& r) { r.CreditDebit = "C"; }, "-100.00", "7.00", "0"},
        JobLineCase{"SecondMaterialLine", [](data::GLTRANS::Record& r) { r.CostType = "M"; }, "0", "107.00", "0"},
        JobLineCase{"JobInLowerCase",
                    [](data::GLTRANS::Record& r) {
                        r.JobID = "k9";
                        r.SubsidiaryCode = "k9        01-100";
                    },
                    "100.00", "7.00", "0"},
        JobLineCase{"BeforeTheRange", [](data::GLTRANS::Record& r) { r.FiscalPeriod = Decimal(3); }, "0", "7.00", "0"},
        JobLineCase{"AfterTheRange", [](data::GLTRANS::Record& r) { r.FiscalPeriod = Decimal(6); }, "0", "7.00", "0"},
        JobLineCase{"WithoutAJob", [](data::GLTRANS::Record& r) { r.JobID = ""; }, "0", "7.00", "0"},
        JobLineCase{"OfNoJobOnFile", [](data::GLTRANS::Record& r) { r.JobID = "9999"; }, "0", "7.00", "0"},
        JobLineCase{"ReceiptWithoutCostCode",
                    [](data::GLTRANS::Record& r) {
                        r.JournalID = "C/R";
                        r.CostCode = "0000000000";
                    },
                    "0", "7.00", "0"},
        JobLineCase{"ReceiptWithACostCode", [](data::GLTRANS::Record& r) { r.JournalID = "C/R"; }, "100.00", "7.00",
                    "0"},
        JobLineCase{"OtherJournalWithoutCostCode", [](data::GLTRANS::Record& r) { r.CostCode = "0000000000"; },
                    "100.00", "7.00", "0"},
        JobLineCase{"BilledByATimeAndMaterialsInvoice", [](data::GLTRANS::Record& r) { r.ARInvoiceID = 50; }, "0",
                    "7.00", "0"},
        JobLineCase{"BilledByAnotherInvoice", [](data::GLTRANS::Record& r) { r.ARInvoiceID = 51; }, "100.00", "7.00",
                    "0"},
        JobLineCase{"BilledByAnInvoiceNotOnFile", [](data::GLTRANS::Record& r) { r.ARInvoiceID = 99; }, "100.00",
                    "7.00", "0"},
        JobLineCase{"SaleCredited",
                    [](data::GLTRANS::Record& r) {
                        r.JournalID = "S/J";
                        // CostCode is still 01-100 and CostType still L; the ten zeros here are
                        // enough to make the sale income.
                        r.SubsidiaryCode = "2701      0000000000";
                        r.CreditDebit = "C";
                    },
                    "0", "7.00", "100.00"},
        JobLineCase{"SaleDebited",
                    [](data::GLTRANS::Record& r) {
                        r.JournalID = "S/J";
                        r.SubsidiaryCode = "2701      0000000000";
                    },
                    "0", "7.00", "-100.00"},
        JobLineCase{"NoCostPartOutsideSales",
                    [](data::GLTRANS::Record& r) { r.SubsidiaryCode = "2701      0000000000"; }, "0", "7.00", "0"},
        JobLineCase{"ShortSubsidiaryCode", [](data::GLTRANS::Record& r) { r.SubsidiaryCode = "2701"; }, "100.00",
                    "7.00", "0"},
        JobLineCase{"UnknownCostType", [](data::GLTRANS::Record& r) { r.CostType = "X"; }, "0", "7.00", "0"},
        JobLineCase{"CostTypeInLowerCase", [](data::GLTRANS::Record& r) { r.CostType = "l"; }, "0", "7.00", "0"},
        JobLineCase{"DebitInLowerCase", [](data::GLTRANS::Record& r) { r.CreditDebit = "d"; }, "-100.00", "7.00",
                    "0"},
        // A range that ends before the current period counts a job closed after the range and
        // skips one closed by its end.
        JobLineCase{"JobClosedAfterAnEarlierRange", [](data::GLTRANS::Record& r) { r.JobID = "2702"; }, "100.00",
                    "7.00", "0"},
        JobLineCase{"JobClosedAtTheEndOfAnEarlierRange", [](data::GLTRANS::Record& r) { r.JobID = "2702"; }, "0",
                    "7.00", "0", 5, 5},
        JobLineCase{"JobClosedWithinAnEarlierRange", [](data::GLTRANS::Record& r) { r.JobID = "2702"; }, "0", "7.00",
                    "0", 5, 4},
        JobLineCase{"ClosedJobOfTheCurrentRange", [](data::GLTRANS::Record& r) { r.JobID = "2702"; }, "0", "7.00", "0",
                    6}),
    [](const ::testing::TestParamInfo<JobLineCase>& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace corlane::cormisc::accountingtest
