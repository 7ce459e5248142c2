/*
 * Checks the rules that decide what a receivable is worth, which aging bucket it falls in and
 * which overview figure selects it, and what a receipt leaves unapplied. Nearly all of them are
 * plain calculations on a record, so the tests fill records in memory and compare tables of cases;
 * the last one reads a receipt's applications from a company. Gross feeds the open amount, and the
 * open amount and the bucket together settle whether an invoice belongs to an aging figure.
 */
#include "cormisc/overview/receivables/ReceivableRules.h"

#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// The record starts zeroed, so fields a test does not set mean no retention, nothing received and
// not voided.
data::ARINV::Record invoiceOf(int type, const char* amount, const char* tax1, const char* tax2)
{
    data::ARINV::Record invoice{};
    invoice.Type = static_cast<std::uint8_t>(type);
    invoice.Amount = money(amount);
    invoice.Tax1 = money(tax1);
    invoice.Tax2 = money(tax2);
    return invoice;
}

TEST(ReceivableRules, AKindTwoInvoiceCountsItsTaxesAndNoOtherKindDoes)
{
    struct Case {
        int type;
        const char* gross;
    };
    const std::vector<Case> cases = {{2, "1075.00"}, {1, "1000.00"}, {0, "1000.00"}, {3, "1000.00"}};
    for (const Case& c : cases) {
        const data::ARINV::Record invoice = invoiceOf(c.type, "1000.00", "50.00", "25.00");
        EXPECT_EQ(receivableGross(invoice), money(c.gross)) << c.type;
        // With nothing received and no retention, the open amount is the gross itself.
        EXPECT_EQ(receivableOpenAmount(invoice), money(c.gross)) << c.type;
        EXPECT_TRUE(receivableIsOpen(invoice));
    }
}

// Open retention is the retention less what was received and billed of it, and the open amount is
// the gross less payments, discount and open retention. First case: 100.00 - 50.00 = 50.00, then
// 1000.00 - 450.00 - 50.00 = 500.00. In the third case the retention has been billed, so nothing
// is held back and 1000.00 - 400.00 leaves 600.00.
TEST(ReceivableRules, RetentionStillHeldIsNeverPartOfTheOpenAmount)
{
    struct Case {
        const char* retention;
        const char* paid;
        const char* discount;
        const char* retentionReceived;
        const char* retentionBilled;
        const char* openRetention;
        const char* open;
    };
    const std::vector<Case> cases = {
        {"100.00", "450.00", "0", "50.00", "0", "50.00", "500.00"},
        {"100.00", "900.00", "0", "0", "0", "100.00", "0.00"},       // only retention left: not open
        {"100.00", "400.00", "0", "0", "100.00", "0.00", "600.00"},  // retention billed since
        {"0", "950.00", "50.00", "0", "0", "0.00", "0.00"},          // paid with a discount
        {"0", "1100.00", "0", "0", "0", "0.00", "-100.00"},          // overpaid: open too
    };
    for (const Case& c : cases) {
        data::ARINV::Record invoice = invoiceOf(1, "1000.00", "0", "0");
        invoice.Retention = money(c.retention);
        invoice.AmountReconciled = money(c.paid);
        invoice.DiscountReconciled = money(c.discount);
        invoice.RetentionReconciled = money(c.retentionReceived);
        invoice.RetentionBillingsApplied = money(c.retentionBilled);
        EXPECT_EQ(receivableOpenRetention(invoice), money(c.openRetention)) << c.paid;
        EXPECT_EQ(receivableOpenAmount(invoice), money(c.open)) << c.paid;
        // Open means not zero, so an overpaid invoice at -100.00 counts as well as one still owed.
        EXPECT_EQ(receivableIsOpen(invoice), money(c.open) != Decimal()) << c.paid;
    }
}

TEST(ReceivableRules, BucketsByCascadeAndBySelectionAgreeWhileThePeriodsAscend)
{
    struct Case {
        AgingLimits limits;
        int daysPastDue;
        int bucket;
    };
    // Each limit is the last day of its bucket: 30 days is still 1 and 31 is already 2. The due
    // date itself and dates still to come are current. With a first limit of 0, one day past due
    // is beyond bucket 1 and goes to 2.
    const std::vector<Case> cases = {
        {StandardLimits, -10, 0}, {StandardLimits, 0, 0},   {StandardLimits, 1, 1},   {StandardLimits, 30, 1},
        {StandardLimits, 31, 2},  {StandardLimits, 60, 2},  {StandardLimits, 61, 3},  {StandardLimits, 90, 3},
        {StandardLimits, 91, 4},  {StandardLimits, 120, 4}, {StandardLimits, 121, 5}, {StandardLimits, 900, 5},
        {{0, 60, 90, 120, 0}, 1, 2}, // with P1 0 the first past-due bucket stays empty
        {{0, 60, 90, 120, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        const Date due = Today - c.daysPastDue;
        EXPECT_EQ(receivableBucketByCascade(due, Today, c.limits), c.bucket) << c.daysPastDue;
        // Asking for all six buckets shows that the selection takes the invoice in exactly one, so
        // no amount is missed or listed twice.
        for (int bucket = 0; bucket <= 5; ++bucket)
            EXPECT_EQ(receivableInBucket(bucket, due, Today, c.limits), bucket == c.bucket)
                << c.daysPastDue << " bucket " << bucket;
    }
}

TEST(ReceivableRules, PeriodsThatDoNotAscendAreUsedAsStored)
{
    // At 40 days the cascade stops at the first limit that is not exceeded, 50, and answers 1. The
    // selection tests each bucket by itself between two neighbouring limits: 1 to 50 holds, above
    // 50 and up to 20 cannot, above 20 and up to 90 holds again. The invoice is therefore selected
    // for buckets 1 and 3.
    const AgingLimits limits = {50, 20, 90, 120, 0}; // P2 < P1 <= P3
    const Date due = Today - 40;                    // above P2, at most P1
    EXPECT_EQ(receivableBucketByCascade(due, Today, limits), 1);
    EXPECT_TRUE(receivableInBucket(1, due, Today, limits));
    EXPECT_TRUE(receivableInBucket(3, due, Today, limits));
    EXPECT_FALSE(receivableInBucket(2, due, Today, limits));
}

TEST(ReceivableRules, ACascadeWithFewerColumnsPutsEverythingOlderIntoItsLast)
{
    // The last argument caps the number of past-due columns. With four, 121 and 400 days stay in
    // 4, where the full cascade would give 5; 90 days is still 3, so the lower limits are
    // unchanged.
    for (const int days : {91, 120, 121, 400})
        EXPECT_EQ(receivableBucketByCascade(Today - days, Today, StandardLimits, 4), 4) << days;
    EXPECT_EQ(receivableBucketByCascade(Today - 90, Today, StandardLimits, 4), 3);
}

TEST(ReceivableRules, TheBucketsAreDescribedByTheirDayRanges)
{
    struct Case {
        int bucket;
        const char* description;
        const char* range;
    };
    // Each range starts one day after the limit before it, so 30 and 60 give "31-60", and the last
    // has no end: "121+". The current bucket has a description but an empty range.
    const std::vector<Case> cases = {{0, "Current", ""},         {1, "1-30 Days", "1-30"},   {2, "31-60 Days", "31-60"},
                                     {3, "61-90 Days", "61-90"}, {4, "91-120 Days", "91-120"}, {5, "121+ Days", "121+"}};
    for (const Case& c : cases) {
        EXPECT_EQ(receivableBucketDescription(c.bucket, StandardLimits), c.description);
        EXPECT_EQ(receivableBucketRange(c.bucket, StandardLimits), c.range);
    }
}

TEST(ReceivableRules, EachFigureOfTheCompanyOverviewSelectsItsInvoices)
{
    ReceivableSelection selection;
    selection.today = Today;
    selection.currentFiscalPeriod = 6;
    selection.limits = StandardLimits;

    // The two invoices differ in payment, fiscal period and year but share a due date, 31 days
    // back, so in bucket 2 only the open amount separates them.
    data::ARINV::Record paidThisPeriod = invoiceOf(1, "500.00", "0", "0");
    paidThisPeriod.AmountReconciled = money("500.00");
    paidThisPeriod.FPPosted = 6;
    paidThisPeriod.InvoiceDate = makeDate(1, 2, 2023);
    paidThisPeriod.DueDate = Today - 31;
    data::ARINV::Record openEarlier = invoiceOf(1, "500.00", "0", "0");
    openEarlier.FPPosted = 5;
    openEarlier.InvoiceDate = makeDate(3, 1, 2024);
    openEarlier.DueDate = Today - 31;

    struct Case {
        int index;
        const data::ARINV::Record* invoice;
        bool selected;
    };
    // Month to date takes the invoice posted in period 6 although it is fully paid. Year to date
    // leaves that one out, dated 2023, and takes the one dated 2024 from period 5. Index 1 refuses
    // the open invoice because 31 days is past its limit of 30.
    const std::vector<Case> cases = {
        {MonthToDateIndex, &paidThisPeriod, true}, {MonthToDateIndex, &openEarlier, false},
        {YearToDateIndex, &paidThisPeriod, false}, {YearToDateIndex, &openEarlier, true},
        {2, &paidThisPeriod, false},               {2, &openEarlier, true},
        {1, &openEarlier, false},
    };
    for (const Case& c : cases) {
        selection.index = c.index;
        EXPECT_EQ(receivableSelected(*c.invoice, selection), c.selected) << c.index;
    }
}

TEST(ReceivableRules, AVoidedInvoiceIsSelectedOnlyWhileVoidsAreShown)
{
    // Set up to fit all three figures at once: 10 days past due for bucket 1, period 6 for the
    // month and a recent date for the year. The hideVoided switch is then the only reason it can
    // drop out.
    data::ARINV::Record voided = invoiceOf(1, "500.00", "0", "0");
    voided.Voided = 1;
    voided.DueDate = Today - 10;
    voided.FPPosted = 6;
    voided.InvoiceDate = Today - 40;
    for (const int index : {1, MonthToDateIndex, YearToDateIndex}) {
        ReceivableSelection selection{index, Today, 6, StandardLimits, false};
        EXPECT_TRUE(receivableSelected(voided, selection)) << index;
        selection.hideVoided = true;
        EXPECT_FALSE(receivableSelected(voided, selection)) << index;
    }
}

TEST(ReceivableRules, AReceiptLeavesUnappliedWhatItsApplicationsDidNotTake)
{
    struct Case {
        const char* amount;
        const char* retention;
        const char* fee;
        int misc;
        const char* applied;
        const char* unapplied;
    };
    // Unapplied is the amount less the receipt's retention and less what was applied: 600.00 -
    // 100.00 - 300.00 = 200.00. The card fee is not taken off, so 1000.00 with a fee of 30.00 and
    // 600.00 applied leaves 400.00, not 370.00.
    const std::vector<Case> cases = {
        {"500.00", "0", "0", 0, "300.00", "200.00"},
        {"1000.00", "0", "30.00", 0, "1000.00", "0.00"}, // the card fee came on top of the amount
        {"1000.00", "0", "30.00", 0, "600.00", "400.00"},
        {"600.00", "100.00", "0", 0, "300.00", "200.00"},
        {"500.00", "0", "0", 1, "0", "0.00"}, // miscellaneous: never counts
    };
    for (const Case& c : cases) {
        data::ARRCPT::Record receipt{};
        receipt.Amount = money(c.amount);
        receipt.Retention = money(c.retention);
        receipt.CreditCardFee = money(c.fee);
        receipt.MiscReceipt = static_cast<std::uint8_t>(c.misc);
        EXPECT_EQ(receiptUnappliedAmount(receipt, money(c.applied)), money(c.unapplied)) << c.amount;
    }
}

TEST(ReceivableRules, TheUnappliedAmountReadsOnlyTheReceiptsOwnApplications)
{
    // Both receipts pay invoice 11, so picking applications by invoice would also bring in the
    // 900.00 of receipt 2. By receipt number the result is 600.00 - 40.00 - 260.00 - 100.00 =
    // 200.00.
    ReceivablesCompany c;
    c.receipt(1, 7, "600.00", [](data::ARRCPT::Record& r) { r.Retention = money("40.00"); });
    c.receipt(2, 7, "900.00");
    c.applied(1, 10, "300.00", "40.00"); // 260.00 of the application is not retention
    c.applied(2, 11, "900.00");
    c.applied(1, 11, "100.00");
    // The amount and retention are handed over in this record; the receipt number in it leads to
    // the applications.
    data::ARRCPT::Record receipt{};
    receipt.ReceiptNumber = 1;
    receipt.Amount = money("600.00");
    receipt.Retention = money("40.00");
    Decimal unapplied;
    ASSERT_EQ(readReceiptUnappliedAmount(c.session(), receipt, unapplied), 0);
    EXPECT_EQ(unapplied, money("200.00"));
}

} // namespace
} // namespace corlane::cormisc::receivablestest
