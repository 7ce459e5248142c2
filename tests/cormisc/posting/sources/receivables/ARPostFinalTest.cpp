// ARInvFinal: the closing lines of an AR run, each total or queue entry on its account and side,
// the record ids and line numbers continued from the run's last line, the cash-receipts line's id
// kept on its receipts, and amounts far wider than the old queues held kept to the cent.

#include "ARPostCompany.h"

#include "cormisc/posting/sources/receivables/ARInvFinal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// One row of the table of closing cases. The descriptions are listed in the same order as the
// lines, one for each.
struct FinalCase {
    // Becomes part of the gtest name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    // A function and not a ready-made work area, because the cases are built when the tests are
    // registered, before the fixture has a company to fill.
    std::function<void(ReceivablesWork&)> fill;
    std::vector<std::string> lines; // account, side, amount, journal
    std::vector<std::string> descriptions;
};

// Builds a queue entry from plain text; a negative amount stands for one that has to land on the
// opposite side.
ARAccountAmount entry(const char* account, const char* amount) { return {String<12>(account), dec(amount)}; }

// gtest constructs the fixture anew for each case, so each starts with an empty ledger and its
// first closing line gets record id 1.
class ARPostFinalTest : public ::testing::TestWithParam<FinalCase> {
protected:
    ARPostCompany company;
};

TEST_P(ARPostFinalTest, WritesOneLinePerTotalAndEntry)
{
    const FinalCase& c = GetParam();
    c.fill(company.work);

    EXPECT_EQ(ARInvFinal(*company.run, company.work), 0);

    // The vectors are compared element by element, so this checks the order and the number of
    // lines as well as their content.
    EXPECT_EQ(company.ledgerSummary(), c.lines);
    std::vector<std::string> descriptions;
    for (const data::GLTRANS::Record& line : company.ledgerLines())
        descriptions.push_back(std::string(line.Description.clip()));
    EXPECT_EQ(descriptions, c.descriptions);
    Decimal balance;
    // Recomputes the run's balance from the lines written: debits add, credits subtract. The
    // Receivables case gives 100.00 + 900.00 + 250.00 - 970.00 + 310.00 = 590.00, and Charges
    // gives -30.25. A closing step alone need not balance, since the invoice lines that offset it
    // are absent here.
    for (const data::GLTRANS::Record& line : company.ledgerLines())
        balance += line.CreditDebit.clip() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
    EXPECT_EQ(company.run->OutOfBalance.value(), balance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ARPostFinalTest,
    ::testing::Values(
        FinalCase{"Nothing", [](ReceivablesWork&) {}, {}, {}},
        FinalCase{"SalesTax", [](ReceivablesWork& w) { w.salesTaxTotal = dec("12.50"); }, {"2150 C 12.50 S/J"},
                  {"A/R Posting: Sales Tax"}},
        FinalCase{"SalesTaxReturned", [](ReceivablesWork& w) { w.salesTaxTotal = dec("-12.50"); },
                  {"2150 D 12.50 S/J"}, {"A/R Posting: Sales Tax"}},
        FinalCase{"Charges",
                  [](ReceivablesWork& w) {
                      // The VAT line takes its wording from the setup's VATaxDescription, while
                      // the freight and other lines have fixed wording.
                      w.vatTotal = dec("7.00");
                      w.freightTotal = dec("20.00");
                      w.otherChargesTotal = dec("3.25");
                  },
                  {"2160 C 7.00 S/J", "4300 C 20.00 S/J", "4400 C 3.25 S/J"},
                  {"A/R Posting: GST", "A/R Posting: Freight", "A/R Posting: Other"}},
        FinalCase{"CashReceipts",
                  [](ReceivablesWork& w) { w.ARcheckQue = {entry("1010", "970.00"), entry("1020", "0")}; },
                  {"1010 D 970.00 C/R"}, {"A/R Posting: Cash Receipts"}},
        // A relieved account is credited even at 0.00; returned stock is a debit.
        FinalCase{"InventoryRelief",
                  [](ReceivablesWork& w) { w.AccountValues = {entry("1300", "0"), entry("1300", "-15.00")}; },
                  {"1300 C 0.00 S/J", "1300 D 15.00 S/J"}, {"Relieve Inventory", "Relieve Inventory"}},
        FinalCase{"CostOfGoods",
                  [](ReceivablesWork& w) {
                      // The run total is written ahead of the department queue, and the department
                      // entry of 0 leaves no line. This differs from inventory relief, where a
                      // zero entry is still posted.
                      w.cogsTotal = dec("40.00");
                      w.COGSque = {entry("5500", "8.00"), entry("5500", "0")};
                  },
                  {"5500 D 40.00 S/J", "5500 D 8.00 S/J"},
                  {"A/R Posting: Cost of Goods Sold", "A/R Posting: Dept Cost of Goods Sold"}},
        FinalCase{"Receivables",
                  [](ReceivablesWork& w) {
                      // Each receivable source has a description of its own, so entries on the
                      // same account 1100 stay separate lines. The negative progress entry,
                      // -970.00, comes out as a credit of 970.00.
                      w.retentionTotal = dec("100.00");
                      w.ARPrePaidQue = {entry("1110", "900.00")};
                      w.ARInvoiceQue = {entry("1100", "250.00")};
                      w.ARProgressQue = {entry("1100", "-970.00")};
                      w.ARRetentionQue = {entry("1100", "310.00")};
                  },
                  {"1150 D 100.00 S/J", "1110 D 900.00 S/J", "1100 D 250.00 S/J", "1100 C 970.00 S/J",
                   "1100 D 310.00 S/J"},
                  {"A/R Posting: Retention", "A/R Posting: PrePaid Invoices", "A/R Posting: Invoices",
                   "A/R Posting: Progress Billing", "Final Retention Billing"}},
        FinalCase{"Discounts", [](ReceivablesWork& w) { w.discountTotal = dec("20.00"); }, {"4500 D 20.00 S/J"},
                  {"PrePaid: Discounts Taken"}}),
    [](const ::testing::TestParamInfo<FinalCase>& param) { return std::string(param.param.name); });

// The numbers continue from the GLTRANS buffer: 500 and 12 there give 501 and 13 for the first
// closing line, then 502.
TEST(ARPostFinal, LinesContinueTheRunsRecordIdsAndLineNumbers)
{
    ARPostCompany company;
    data::GLTRANS::Record& last = company.session().rec<data::GLTRANS>();
    last.RecordID = 500;
    last.LineNo = Decimal(12);
    company.work.salesTaxTotal = dec("12.50");
    company.work.freightTotal = dec("1.00");

    ASSERT_EQ(ARInvFinal(*company.run, company.work), 0);

    const std::vector<data::GLTRANS::Record> lines = company.ledgerLines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].RecordID, 501);
    EXPECT_EQ(Decimal(lines[0].LineNo), Decimal(13));
    EXPECT_EQ(lines[1].RecordID, 502);
    EXPECT_EQ(Decimal(lines[1].JournalNo), Decimal(ARJournal));
    // Closing lines carry the module's effective date, unlike the lines of a single invoice, which
    // carry the invoice date.
    EXPECT_EQ(lines[0].TransDate, company.module.EFFECTIVEDATE);
    EXPECT_EQ(lines[0].SubsidiaryID.clip(), "N");
    EXPECT_EQ(Decimal(lines[0].FiscalPeriod), Decimal(3));
}

TEST(ARPostFinal, CashReceiptsLineIdIsKeptOnTheReceiptsDepositedToItsAccount)
{
    ARPostCompany company;
    data::Table<data::ARRCPT>& receipts = company.session().access<data::ARRCPT>();
    for (const std::int32_t number : {1, 2, 3}) {
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        ASSERT_EQ(receipts.tryInsert(), 0);
    }
    company.work.ARcheckQue = {entry("1010", "100.00"), entry("1020", "50.00")};
    // Pairs a receipt number with its deposit account. The accounts must match those in ARcheckQue
    // for a line id to be passed on.
    company.work.ARRQue = {{1, String<12>("1010")}, {2, String<12>("1020")}, {3, String<12>("1010")}};

    ASSERT_EQ(ARInvFinal(*company.run, company.work), 0);

    std::vector<std::int32_t> ids;
    receipts.clear();
    // Read in receipt number order so that the ids line up with the expected list.
    ASSERT_EQ(receipts.setFirst(data::ARRCPT::KeyReceiptNumber), 0);
    while (receipts.tryNext() == 0)
        ids.push_back(receipts.rec().GLTID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 1}));
}

// Account 1199 is not in the company's ledger. The amount is still posted, to the substitute
// account, and the routine still returns 0; the log line is what tells the user.
TEST(ARPostFinal, ReceivableOnAnAccountMissingFromTheLedgerGoesToTheMissingAccountsAccount)
{
    ARPostCompany company;
    company.work.ARInvoiceQue = {entry("1199", "80.00")};

    ASSERT_EQ(ARInvFinal(*company.run, company.work), 0);

    EXPECT_EQ(company.ledgerSummary(), (std::vector<std::string>{std::string(MissingAccount) + " D 80.00 S/J"}));
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Assigned A/R Account") != std::string::npos;
    }));
}

TEST(ARPostFinal, RunTotalsWiderThanTheOldQueuesKeepEveryCent)
{
    ARPostCompany company;
    // Two invoices of 600,000,000.10 on one account: more than eleven digits, to the cent.
    addToAccountQueue(company.work.ARInvoiceQue, "1100", dec("600000000.10"));
    addToAccountQueue(company.work.ARInvoiceQue, "1100", dec("600000000.10"));
    // The sum is exactly 0.020 and posts as 0.02. Rounding each part half up to cents first would
    // have given 0.03.
    company.work.salesTaxTotal = dec("0.015") + dec("0.005");

    ASSERT_EQ(ARInvFinal(*company.run, company.work), 0);

    // Both additions come out as one line for 1100, after the sales tax line.
    EXPECT_EQ(company.ledgerSummary(),
              (std::vector<std::string>{"2150 C 0.02 S/J", "1100 D 1200000000.20 S/J"}));
}

// Shows which parts of the work area ARInvFinal empties itself and which it leaves filled, so code
// that reuses a work area knows what is still in it.
TEST(ARPostFinal, InventoryQueueAndLineIdsAreFreedAfterTheReliefLines)
{
    ARPostCompany company;
    company.work.AccountValues = {entry("1300", "5.00")};
    company.work.DetailIDQue = {{1, 2}};
    company.work.ARInvoiceQue = {entry("1100", "5.00")};

    ASSERT_EQ(ARInvFinal(*company.run, company.work), 0);

    EXPECT_TRUE(company.work.AccountValues.empty());
    EXPECT_TRUE(company.work.DetailIDQue.empty());
    // The queues it posts otherwise stay for the caller.
    EXPECT_EQ(company.work.ARInvoiceQue.size(), 1U);
}

} // namespace
} // namespace corlane::cormisc::testing
