// The vendor recalculation (RecalcAP): invoice pay status and job ids, the retention taken out of
// the blank payments of a reversed pair, the vendor history from the instant checks and the
// posted payments, the vendors' balances and paid totals, and a run that cannot have its tables
// or fails to write a row.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cormisc/utilities/recalculation/RecalcAP.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace corlane::cormisc::testing {
namespace recalc_ap_test {

// Each case fills a fresh RecalculationCompany with vendors, invoices, payments and journal lines,
// queues the messages it expects, runs RecalcAPRun on the company's session and then reads the
// stored rows back. The messages have to be queued before the run that shows them, one for each
// run. amountsPaid and historyRows turn a whole table into a map, so the state before and after a
// run, or after two runs, can be compared in one step. The last two cases disturb the run, one
// through a second session that holds a table and one through an armed write fault.
const char* const Done = "Figures have been recalculated.";

// One invoice of the pay status check, with amounts as text for money(). The flag is the status
// stored before the run and expected is the one read back after it; name appears only in the
// failure text.
struct PayStatusCase {
    const char* name;
    const char* flag;
    const char* approved;
    const char* retention;
    const char* retentionApplied;
    const char* retentionToBePosted;
    const char* payments;
    const char* pending;
    const char* discount;
    const char* discountToBePosted;
    const char* expected;
};

// An invoice is settled when payments, applied retention and discount reach the approved amount
// with nothing waiting: 880 + 100 + 20 = 1000 gives P. With 500 paid and 500 pending the sum also
// reaches 1000, yet the invoice stays O, and so it does with 900 paid and 100 of retention
// unposted or still held. The last row starts as P with 400 of 1000 paid and keeps its P, so the
// run does not reopen a paid invoice.
const PayStatusCase payStatusCases[] = {
    {"settled by payments", "O", "1000.00", "0.00", "0.00", "0.00", "1000.00", "0.00", "0.00", "0.00", "P"},
    {"settled with retention paid and a discount", "O", "1000.00", "100.00", "100.00", "0.00", "880.00", "0.00",
     "20.00", "0.00", "P"},
    {"balanced but a payment is pending", "O", "1000.00", "0.00", "0.00", "0.00", "500.00", "500.00", "0.00", "0.00",
     "O"},
    {"balanced but retention waits to be posted", "O", "1000.00", "100.00", "0.00", "100.00", "900.00", "0.00",
     "0.00", "0.00", "O"},
    {"retention still held", "O", "1000.00", "100.00", "0.00", "0.00", "900.00", "0.00", "0.00", "0.00", "O"},
    {"paid but no longer balanced stays paid", "P", "1000.00", "0.00", "0.00", "0.00", "400.00", "0.00", "0.00",
     "0.00", "P"},
};

TEST(RecalcAPTest, SettlesEachInvoicesPayStatus)
{
    RecalculationCompany company;
    company.addVendor(1, "Acme Concrete");
    // Invoice ids follow the order of the table, 1 to 6, which is how a case finds its invoice
    // again after the run.
    std::uint32_t id = 1;
    for (const PayStatusCase& c : payStatusCases)
        company.addInvoice(id++, 1, [&](data::APINV::Record& invoice) {
            invoice.PayStatusFlag = c.flag;
            invoice.ApprovedAmount = money(c.approved);
            invoice.Retention = money(c.retention);
            invoice.RetentionBillingsApplied = money(c.retentionApplied);
            invoice.RetentionToBePosted = money(c.retentionToBePosted);
            invoice.Payments = money(c.payments);
            invoice.PENDINGPAYMENTS = money(c.pending);
            invoice.DiscountTaken = money(c.discount);
            invoice.DISCOUNTTOBEPOSTED = money(c.discountToBePosted);
        });
    // A single run handles all the cases, so one closing message is queued.
    company.messages().expect(Done, "OK");
    ASSERT_TRUE(RecalcAPRun(company.session()).run());
    // Starts the count again so that each case is paired with the invoice it made.
    id = 1;
    for (const PayStatusCase& c : payStatusCases) {
        const data::APINV::Record& invoice =
            company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, id++);
        EXPECT_EQ(std::string(invoice.PayStatusFlag.clip()), c.expected) << c.name;
    }
    EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
}

// The same run also rewrites job ids, "ja-101" to "JA-101". The second invoice shows that an empty
// id is still empty afterwards.
TEST(RecalcAPTest, PutsJobIdsIntoCapitalsAndLeavesBlankOnesAlone)
{
    RecalculationCompany company;
    company.addVendor(1, "Acme Concrete");
    company.addInvoice(1, 1, [](data::APINV::Record& invoice) { invoice.JobID = "ja-101"; });
    company.addInvoice(2, 1, [](data::APINV::Record& invoice) { invoice.JobID = ""; });
    company.messages().expect(Done, "OK");
    ASSERT_TRUE(RecalcAPRun(company.session()).run());
    EXPECT_EQ(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 1u).JobID.clip(),
              "JA-101");
    EXPECT_EQ(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 2u).JobID.clip(), "");
}

// A paid invoice with retention, its blank payment of the whole amount with the retention, and
// the reversing invoice whose blank payment undid exactly that.
void addReversedPair(RecalculationCompany& company, const char* reversingPayment)
{
    company.addVendor(3, "Ridge Steel");
    company.addInvoice(10, 3, [](data::APINV::Record& invoice) {
        // Both invoices carry the same number and vendor, while the approved amount and the
        // retention have opposite signs. That is what makes them a pair.
        invoice.InvoiceNo = "R-1";
        invoice.PayStatusFlag = "P";
        invoice.ApprovedAmount = money("1000.00");
        invoice.Retention = money("100.00");
    });
    company.addInvoice(11, 3, [](data::APINV::Record& invoice) {
        invoice.InvoiceNo = "R-1";
        invoice.PayStatusFlag = "P";
        invoice.ApprovedAmount = money("-1000.00");
        invoice.Retention = money("-100.00");
    });
    // The payment covers the full 1000 although 100 of it is retention, so the run has 100 to take
    // out.
    company.addPayment(10, makeDate(2, 1, 2027), "1000.00", "100.00", 0, "");
    // The amount is the caller's choice: -1000.00 mirrors the invoice and completes the pair,
    // while any other amount breaks the match.
    company.addPayment(11, makeDate(2, 2, 2027), reversingPayment, "-100.00", 0, "");
}

// Sums the payments by invoice id. A new key starts from a default Decimal, and looking up an
// invoice without payments later adds a zero entry instead of failing, which is why the callers
// hold the map as non-const.
std::map<std::uint32_t, Decimal> amountsPaid(RecalculationCompany& company)
{
    std::map<std::uint32_t, Decimal> paid;
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    // Starts the scan from the beginning. The run has worked with the same session's tables, so
    // the position they were left at cannot be relied on.
    payments.setStored();
    while (payments.next() == 0)
        paid[payments.rec().InvoiceID] += payments.rec().AMOUNTPAID;
    return paid;
}

TEST(RecalcAPTest, TakesTheRetentionOutOfTheBlankPaymentsOfAReversedPairOnce)
{
    RecalculationCompany company;
    addReversedPair(company, "-1000.00");
    // Two runs follow, and each one shows its own closing message.
    company.messages().expect(Done, "OK").expect(Done, "OK");
    ASSERT_TRUE(RecalcAPRun(company.session()).run());
    std::map<std::uint32_t, Decimal> paid = amountsPaid(company);
    // 1000 less the retention of 100 leaves 900. The reversing side goes from -1000 to -900 by
    // taking out -100, so the two still cancel out.
    EXPECT_EQ(paid[10], money("900.00"));
    EXPECT_EQ(paid[11], money("-900.00"));
    // A second run finds no blank payment of the invoice's whole amount and changes nothing.
    ASSERT_TRUE(RecalcAPRun(company.session()).run());
    // The whole map is compared, so a payment added to any other invoice would show up as well.
    EXPECT_EQ(amountsPaid(company), paid);
}

TEST(RecalcAPTest, LeavesAPairAloneWhoseReversingInvoiceHasNoPaymentOfItsOwnAmount)
{
    RecalculationCompany company;
    // One dollar short of the approved -1000.00 is enough to break the match.
    addReversedPair(company, "-999.00");
    company.messages().expect(Done, "OK");
    ASSERT_TRUE(RecalcAPRun(company.session()).run());
    std::map<std::uint32_t, Decimal> paid = amountsPaid(company);
    // The first invoice does have a blank payment of its whole amount, but it is left at 1000
    // because the other side does not match. A pair is changed on both sides or not at all.
    EXPECT_EQ(paid[10], money("1000.00"));
    EXPECT_EQ(paid[11], money("-999.00"));
}

// Vendor 1: two posted payments on either side of New Year, one not yet posted, a payment of an
// invoice that counts no payments; instant checks of the general journal (a credit, a debit), and
// lines that are no instant checks. Vendor 2 has no invoices; a stale history row of vendor 2.
void addVendorHistory(RecalculationCompany& company)
{
    company.addVendor(1, "Acme Concrete");
    company.addVendor(2, "Blue Lumber");
    // Vendor 2 has nothing that could produce this row, so it can only disappear if the run clears
    // the old history before building the new one.
    company.add<data::APHIST>([](data::APHIST::Record& row) {
        row.VendorID = 2;
        row.Year = 2026;
        row.Amount = money("777.00");
    });
    // The vendor's balance comes from these invoice fields and not from the payment rows. The 1200
    // equals the two posted payments with their retention: 700 + 450 + 50.
    company.addInvoice(1, 1, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("1500.00");
        invoice.Payments = money("1200.00");
        invoice.DiscountTaken = money("10.00");
    });
    // The last argument tells the payments apart: 1 for a posted one, 2 while a check run is at
    // work. The dates, one day apart, put this payment in 2026 and the next in 2027.
    company.addPayment(1, makeDate(12, 31, 2026), "700.00", "0.00", 1);
    company.addPayment(1, makeDate(1, 1, 2027), "450.00", "50.00", 1);
    company.addPayment(1, makeDate(1, 5, 2027), "300.00", "0.00", 2); // a check run is at work
    // Payments is left unset here, so the full 250 counts toward the balance and the payment row
    // below stays out of the history.
    company.addInvoice(2, 1, [](data::APINV::Record& invoice) { invoice.ApprovedAmount = money("250.00"); });
    company.addPayment(2, makeDate(1, 6, 2027), "250.00", "0.00", 1); // its invoice counts none
    // A credit adds to what was paid and a debit takes away, so these two checks come to 80 - 30 =
    // 50 for 2027.
    company.addJournalLine(1, "G/J", "5001", "Instant Check to Acme Concrete", 1, makeDate(2, 1, 2027), "C", "80.00");
    company.addJournalLine(2, "G/J", "5002", "Instant Check to Acme Concrete", 1, makeDate(2, 2, 2027), "D", "30.00");
    // This line and the two after it each fail one condition: the journal, the wording of the
    // description, or the check number. Their 999.00 would stand out at once in a yearly sum.
    company.addJournalLine(3, "A/P", "5003", "Instant Check to Acme Concrete", 1, makeDate(2, 3, 2027), "C", "999.00");
    company.addJournalLine(4, "G/J", "5004", "Check to Acme Concrete", 1, makeDate(2, 3, 2027), "C", "999.00");
    company.addJournalLine(5, "G/J", "", "Instant Check to Acme Concrete", 1, makeDate(2, 3, 2027), "C", "999.00");
    // An instant check without a vendor is still counted, under vendor 0.
    company.addJournalLine(6, "G/J", "5006", "Instant Check to nobody", 0, makeDate(2, 4, 2027), "C", "5.00");
}

// Keyed by vendor and year, the two values that identify a history figure, so the order in which
// the run writes the rows does not matter to the comparison.
std::map<std::pair<std::int32_t, int>, Decimal> historyRows(RecalculationCompany& company)
{
    std::map<std::pair<std::int32_t, int>, Decimal> rows;
    data::Table<data::APHIST>& history = company.session().access<data::APHIST>();
    history.setStored();
    while (history.next() == 0)
        rows[{history.rec().VendorID, history.rec().Year}] = history.rec().Amount;
    return rows;
}

TEST(RecalcAPTest, BuildsTheVendorHistoryByCalendarYearAndTheVendorsFiguresFromIt)
{
    RecalculationCompany company;
    addVendorHistory(company);
    company.messages().expect(Done, "OK").expect(Done, "OK");
    ASSERT_TRUE(RecalcAPRun(company.session()).run());
    // Vendor 1 in 2027 is 450 + 50 from the posted payment plus 80 - 30 from the instant checks,
    // which is 550. The 300 of the open check run and the 250 of invoice 2 are left out. With
    // 777.00 gone, vendor 2 has no entry at all.
    const std::map<std::pair<std::int32_t, int>, Decimal> expected{
        {{1, 2026}, money("700.00")}, {{1, 2027}, money("550.00")}, {{0, 2027}, money("5.00")}};
    EXPECT_EQ(historyRows(company), expected);
    const data::APVENDOR::Record& acme =
        company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, 1);
    EXPECT_EQ(acme.CurrentBalance, money("540.00")); // 1500 - 1200 - 10 + 250
    // This year is 2027 and last year 2026 here, so both figures must equal the history rows of
    // vendor 1.
    EXPECT_EQ(acme.PaidThisYear, money("550.00"));
    EXPECT_EQ(acme.PaidLastYear, money("700.00"));
    const data::APVENDOR::Record& blue =
        company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, 2);
    // A vendor without invoices or history is given zeros, and the old 777.00 does not find its
    // way into the paid figures.
    EXPECT_EQ(blue.CurrentBalance, Decimal(0));
    EXPECT_EQ(blue.PaidThisYear, Decimal(0));
    EXPECT_EQ(blue.PaidLastYear, Decimal(0));
    // Run again: the same history, the same vendors.
    ASSERT_TRUE(RecalcAPRun(company.session()).run());
    // A run that added to the rows it found would double the amounts here.
    EXPECT_EQ(historyRows(company), expected);
}

TEST(RecalcAPTest, EmptyTablesEndWithTheMessageAndNoHistory)
{
    RecalculationCompany company;
    company.messages().expect(Done, "OK");
    // The run is kept in a variable because its progress is read after it has ended.
    RecalcAPRun run(company.session());
    ASSERT_TRUE(run.run());
    // With no rows to step through, the progress stays at zero and the run still counts as a
    // success.
    EXPECT_EQ(run.progress().percent(), 0.0);
    EXPECT_TRUE(historyRows(company).empty());
}

TEST(RecalcAPTest, TablesThatAnotherStationHoldsStopTheRunBeforeItWritesAnything)
{
    RecalculationCompany company;
    addVendorHistory(company);
    const auto before = historyRows(company);
    std::unique_ptr<data::Session> other = company.company.newSession();
    // One held table out of the four is enough to stop the run; the message names all four
    // whichever one is in use.
    ASSERT_EQ(other->logout(0, {&data::APINV::def()}), 0);
    company.messages().expect(
        "Another station is using the APHist, APInvPmt, APInv and APVendor tables.|Nothing was changed. Please try "
        "again when the other station is done.",
        "OK");
    EXPECT_FALSE(RecalcAPRun(company.session()).run());
    // Gives the table back before the checks read it.
    other->rollback();
    EXPECT_EQ(historyRows(company), before);
    // The posted payment of 2026 would have made this 700.00 had the vendor step been reached.
    EXPECT_EQ(company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, 1)
                  .PaidLastYear,
              Decimal(0));
}

TEST(RecalcAPTest, AFailedWriteIsToldWithItsTagAndTheRunGoesOn)
{
    RecalculationCompany company;
    addVendorHistory(company);
    // The save message comes first and the closing message second. Only one save message is queued
    // although there are two vendors, so the fault strikes a single write.
    company.messages().expect(" Saving APVendor", "OK").expect(Done, "OK");
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "APVENDOR", {}, 1});
    const bool committed = RecalcAPRun(company.session()).run();
    // Disarmed before any check, so the fault cannot reach later reads or the next case.
    data::disarmFault();
    EXPECT_TRUE(committed);
    // Nothing left in the queue means that both the failure and the closing message were shown.
    EXPECT_EQ(company.messages().remaining(), 0u);
    // The rest of the run was committed: the history stands rebuilt.
    EXPECT_EQ(historyRows(company).at({1, 2027}), money("550.00"));
    // The old row of vendor 2 is gone too, so clearing the history was committed along with the
    // new rows.
    EXPECT_EQ(historyRows(company).count({2, 2026}), 0u);
}

} // namespace recalc_ap_test
} // namespace corlane::cormisc::testing
