// Buttons 18, 19 and 25: settled open invoices marked paid, paid invoices without a check reopened
// unless reversed in the same payment journal, and the void rows of reversed subcontract invoices
// released from the as-of aging. Buttons 13 and 19 are refused while an invoice is selected.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/support/InvoiceStatusRepairs.h"
#include "cormisc/support/PaymentRowRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace invoice_status_repairs_test {

// Builds invoices with their payment rows, runs one status repair at a time through runRepair and
// checks the status flags and payment amounts left behind. The confirmation has to be queued
// before each run, followed by the closing message or the refusal. Flag O is an open invoice, P a
// paid one and R one selected for payment, whose presence stops the guarded repairs. Two of the
// repairs are also run a second time on their own result, to show that it stays as it is.
const data::APINV::Record& invoiceRow(RecalculationCompany& company, std::uint32_t id)
{
    return company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, id);
}

template <class T>
std::int64_t rowsOf(RecalculationCompany& company)
{
    return company.session().access<T>().records();
}

// Returns the amounts of one invoice's payment rows as text with two decimals, so that they can be
// compared without rounding questions. The invoice id has to be set after clear, which would
// otherwise wipe it, and before the key is positioned.
std::vector<std::string> paymentAmounts(RecalculationCompany& company, std::uint32_t invoiceId)
{
    std::vector<std::string> amounts;
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    payments.clear();
    payments.rec().InvoiceID = invoiceId;
    // If positioning fails the list is empty, the same result as for an invoice without payment
    // rows.
    if (payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1) != 0)
        return amounts;
    while (payments.next() == 0)
        amounts.push_back(Decimal(payments.rec().AMOUNTPAID).toString(2));
    return amounts;
}

// One invoice's money fields and the status expected after the run. The invoice is settled only
// when the amount less retention, payments and discount is zero, all retention has been billed,
// and nothing is pending or still to be posted.
struct SettledCase {
    const char* what;
    const char* status;
    const char* amount;
    const char* retention;
    const char* billed;
    const char* retentionToPost;
    const char* payments;
    const char* pending;
    const char* discount;
    const char* expected;
};

TEST(InvoiceStatusRepairsTest, OpenInvoicesWithNothingLeftToPayOrPostBecomePaid)
{
    // In the first case 500 - 50 retention - 440 paid - 10 discount leaves 0, and the 50 retention
    // is billed in full, so it becomes P. The pending case has 400 paid and 100 pending, and stays
    // open: a pending payment does not count as paid. In the two open retention cases 500 - 50 -
    // 450 is also 0, but the 50 is not billed yet.
    const std::vector<SettledCase> cases{
        {"settled", "O", "500.00", "50.00", "50.00", "0.00", "440.00", "0.00", "10.00", "P"},
        {"selected for payment", "R", "500.00", "0.00", "0.00", "0.00", "500.00", "0.00", "0.00", "R"},
        {"already paid", "P", "500.00", "0.00", "0.00", "0.00", "500.00", "0.00", "0.00", "P"},
        {"balance left", "O", "500.00", "0.00", "0.00", "0.00", "400.00", "0.00", "0.00", "O"},
        {"retention not billed", "O", "500.00", "50.00", "0.00", "0.00", "450.00", "0.00", "0.00", "O"},
        {"payment pending", "O", "500.00", "0.00", "0.00", "0.00", "400.00", "100.00", "0.00", "O"},
        {"retention to post", "O", "500.00", "50.00", "0.00", "50.00", "450.00", "0.00", "0.00", "O"},
    };
    RecalculationCompany company;
    std::uint32_t id = 1;
    for (const SettledCase& item : cases) {
        company.addInvoice(id++, 7, [&](data::APINV::Record& invoice) {
            invoice.PayStatusFlag = item.status;
            invoice.ApprovedAmount = money(item.amount);
            invoice.Retention = money(item.retention);
            invoice.RetentionBillingsApplied = money(item.billed);
            invoice.RetentionToBePosted = money(item.retentionToPost);
            invoice.Payments = money(item.payments);
            invoice.PENDINGPAYMENTS = money(item.pending);
            invoice.DiscountTaken = money(item.discount);
        });
    }
    company.messages().expect("Remove Zero Balance Invoices |from", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), settledInvoicesPaidRepair(), nullptr, &tally), RepairOutcome::Completed);
    // Only the first case counts as fixed; the invoice that was P beforehand is not counted,
    // although it ends with the same flag.
    EXPECT_EQ(tally.fixed, 1);
    id = 1;
    for (const SettledCase& item : cases)
        EXPECT_EQ(invoiceRow(company, id++).PayStatusFlag.str(), item.expected) << item.what;
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Adds a posted payment row under a given payment journal, without setting a check number. The
// journal number and the row id are what the twin search cases below vary.
void addJournalPayment(RecalculationCompany& company, std::uint32_t id, std::uint32_t invoice, std::int32_t journal,
                       const char* amount)
{
    company.add<data::APINVPMT>([&](data::APINVPMT::Record& payment) {
        payment.RecordID = id;
        payment.InvoiceID = invoice;
        payment.PaidJournalNo = journal;
        payment.AMOUNTPAID = money(amount);
        payment.POSTED = 1;
    });
}

// The payments equal the approved amount and the flag is P, but no check number is set, which
// makes the invoice a candidate for reopening. A negative amount gives the reversing twin.
void addPaidWithoutCheck(RecalculationCompany& company, std::uint32_t id, const char* number, const char* amount)
{
    company.addInvoice(id, 7, [&](data::APINV::Record& invoice) {
        invoice.InvoiceNo = number;
        invoice.ApprovedAmount = money(amount);
        invoice.Payments = money(amount);
        invoice.PayStatusFlag = "P";
    });
}

TEST(InvoiceStatusRepairsTest, PaidInvoicesWithoutACheckReopenUnlessReversedInTheirPaymentJournal)
{
    RecalculationCompany company;
    // 1 has no twin: reopened, its payment rows and its line's payment rows deleted.
    addPaidWithoutCheck(company, 1, "A-1", "500.00");
    addJournalPayment(company, 10, 1, 40, "300.00");
    addJournalPayment(company, 11, 1, 41, "200.00");
    company.add<data::APDETAIL>([](data::APDETAIL::Record& line) {
        line.DetailID = 5;
        line.InvoiceID = 1;
    });
    company.add<data::APDETPMT>([](data::APDETPMT::Record& row) {
        row.RecordID = 8;
        row.DetailID = 5;
    });
    // 2 and 3 reverse each other in journal 77 (rows 20 to 22 in one run): both kept.
    addPaidWithoutCheck(company, 2, "B-7", "300.00");
    // Same vendor, same number and the opposite amount, 300 against -300, both paid in journal 77:
    // together these make 3 the twin of 2.
    addPaidWithoutCheck(company, 3, "B-7", "-300.00");
    // Invoice 9 shares journal 77 with the twins but has another number and amount. Its row comes
    // first in the journal, so the pair has to be found behind a row that does not belong to it.
    addPaidWithoutCheck(company, 9, "C-1", "50.00");
    addJournalPayment(company, 20, 9, 77, "50.00");
    addJournalPayment(company, 21, 2, 77, "300.00");
    addJournalPayment(company, 22, 3, 77, "-300.00");
    // 4 was paid by check 1001, 5 is open: neither is touched.
    company.addInvoice(4, 7, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("80.00");
        invoice.Payments = money("80.00");
        invoice.PayStatusFlag = "P";
        invoice.CheckNo = "1001";
    });
    addJournalPayment(company, 30, 4, 50, "80.00");
    // The second run meets the invoices as the first one left them; the checks below therefore
    // hold for both the first result and its repetition.
    for (const char* run : {"first", "second"}) {
        company.messages().expect("reset these invoices to 'Open'", "Yes").expect("Process Complete", "OK");
        EXPECT_EQ(runRepair(company.session(), reopenUncheckedPaidInvoicesRepair(), nullptr), RepairOutcome::Completed)
            << run;
    }
    EXPECT_EQ(invoiceRow(company, 1).PayStatusFlag.str(), "O");
    // The paid total on the invoice has to go back to zero along with its rows, otherwise the
    // reopened invoice would still look fully paid.
    EXPECT_EQ(Decimal(invoiceRow(company, 1).Payments).toString(2), "0.00");
    EXPECT_TRUE(paymentAmounts(company, 1).empty());
    // Row 8 was the only line payment in the company, so a count of 0 means that it was deleted.
    EXPECT_EQ(rowsOf<data::APDETPMT>(company), 0);
    EXPECT_EQ(invoiceRow(company, 2).PayStatusFlag.str(), "P");
    EXPECT_EQ(invoiceRow(company, 3).PayStatusFlag.str(), "P");
    EXPECT_EQ(paymentAmounts(company, 2), (std::vector<std::string>{"300.00"}));
    EXPECT_EQ(invoiceRow(company, 9).PayStatusFlag.str(), "O"); // C-1 has no twin in journal 77
    EXPECT_EQ(invoiceRow(company, 4).PayStatusFlag.str(), "P");
    EXPECT_EQ(paymentAmounts(company, 4), (std::vector<std::string>{"80.00"}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// A repair together with the start of its own confirmation text, so that one loop can run both
// guarded repairs through the same steps.
struct GuardedCase {
    const char* what;
    RepairDescriptor repair;
    const char* confirmation;
};

TEST(InvoiceStatusRepairsTest, AnInvoiceSelectedForPaymentStopsTheGuardedRepairsWithNothingChanged)
{
    const std::vector<GuardedCase> cases{
        {"19", reopenUncheckedPaidInvoicesRepair(), "reset these invoices to 'Open'"},
        {"13", createPaymentRowsRepair(), "The program will create |new records"},
    };
    for (const GuardedCase& item : cases) {
        RecalculationCompany company;
        addPaidWithoutCheck(company, 1, "A-1", "500.00"); // both repairs would change it
        // This is the invoice that blocks the run. The repair is refused as a whole because of it,
        // even though invoice 1 is not selected.
        company.addInvoice(2, 7, [](data::APINV::Record& invoice) {
            invoice.ApprovedAmount = money("100.00");
            invoice.PayStatusFlag = "R";
        });
        company.addPayment(2, makeDate(3, 1, 2027), "100.00", "0.00", 0);
        // The confirmation comes first and is answered with Yes; the refusal follows it. The
        // Declined outcome therefore comes from the selected invoice and not from the user's
        // answer.
        company.messages().expect(item.confirmation, "Yes").expect("currently selected for payment", "OK");
        EXPECT_EQ(runRepair(company.session(), item.repair, nullptr), RepairOutcome::Declined) << item.what;
        EXPECT_EQ(invoiceRow(company, 1).PayStatusFlag.str(), "P") << item.what;
        // The one row is the payment added above for invoice 2. Invoice 1 has none, so a payment
        // row created for it would raise the count to 2.
        EXPECT_EQ(rowsOf<data::APINVPMT>(company), 1) << item.what;
        EXPECT_EQ(company.messages().shown().back().caption, "Unable to run this utility");
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

// Gives each invoice the same number, SUB-4, so that only the vendor decides which two belong
// together. The reversal is passed with both the amount and the retention negative.
void addSubcontractInvoice(RecalculationCompany& company, std::uint32_t id, std::uint32_t vendor, const char* amount,
                           const char* retention)
{
    company.addInvoice(id, vendor, [&](data::APINV::Record& invoice) {
        invoice.InvoiceNo = "SUB-4";
        invoice.ApprovedAmount = money(amount);
        invoice.Retention = money(retention);
        invoice.PayStatusFlag = "P";
    });
}

// A void row is reduced by its invoice's retention: 1000 - 100 gives 900, and on the reversing
// side -1000 + 100 gives -900. The three pairs differ in one condition each: the first meets them
// all, the second has different vendors, and the third has a check on the original's payment.
TEST(InvoiceStatusRepairsTest, VoidRowsOfAReversedSubcontractInvoiceLoseTheirRetention)
{
    RecalculationCompany company;
    // 1 voided by 2 (same vendor and number): both void rows lose the retention.
    addSubcontractInvoice(company, 1, 7, "1000.00", "100.00");
    addSubcontractInvoice(company, 2, 7, "-1000.00", "-100.00");
    company.addPayment(1, makeDate(3, 1, 2027), "1000.00", "100.00", 1, "");
    company.addPayment(2, makeDate(3, 1, 2027), "-1000.00", "-100.00", 1, "");
    // 3 has the same shape but its "reversal" 4 belongs to another vendor: left.
    addSubcontractInvoice(company, 3, 8, "1000.00", "100.00");
    addSubcontractInvoice(company, 4, 9, "-1000.00", "-100.00");
    company.addPayment(3, makeDate(3, 1, 2027), "1000.00", "100.00", 1, "");
    company.addPayment(4, makeDate(3, 1, 2027), "-1000.00", "-100.00", 1, "");
    // 5 was paid by check: its row is no void row, nothing to release.
    addSubcontractInvoice(company, 5, 6, "1000.00", "100.00");
    addSubcontractInvoice(company, 6, 6, "-1000.00", "-100.00");
    company.addPayment(5, makeDate(3, 1, 2027), "1000.00", "100.00", 1, "2002");
    company.addPayment(6, makeDate(3, 1, 2027), "-1000.00", "-100.00", 1, "");
    company.messages().expect("encumber the AP Open AS-OF", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), voidedSubcontractAgingRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(paymentAmounts(company, 1), (std::vector<std::string>{"900.00"}));
    EXPECT_EQ(paymentAmounts(company, 2), (std::vector<std::string>{"-900.00"}));
    // The rows of invoices 3 and 5 still pay the full 1000.00, which shows that neither a matching
    // amount under another vendor nor a payment by check is enough for a release.
    for (const std::uint32_t left : {3u, 5u})
        EXPECT_EQ(paymentAmounts(company, left), (std::vector<std::string>{"1000.00"})) << left;
    EXPECT_EQ(paymentAmounts(company, 4), (std::vector<std::string>{"-1000.00"}));
    // Run again: the void row no longer pays the whole amount, nothing changes.
    company.messages().expect("encumber the AP Open AS-OF", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), voidedSubcontractAgingRepair(), nullptr), RepairOutcome::Completed);
    // Taking the retention off a second time would show here as 800.00.
    EXPECT_EQ(paymentAmounts(company, 1), (std::vector<std::string>{"900.00"}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace invoice_status_repairs_test
} // namespace corlane::cormisc::testing
