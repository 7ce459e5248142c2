// Buttons 10 and 39: voided invoices with fully billed retention get their payments less the
// retention, counted by void pairs; invoices' payments and discounts become the sums of their
// payment rows, with the pay status set by the paid rule, refused while an invoice is selected.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/support/PaymentTotalRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace payment_total_repairs_test {

// Checks the repairs that correct an invoice's own totals: one takes billed retention off the
// payments of voided invoices, the other rebuilds payments, discounts and pay status from the
// payment rows. Each test sets up invoices whose totals are right or wrong in a known way, queues
// the dialogs, calls runRepair and fetches the invoices again. The dialog texts matter as much as
// the amounts, because the count of corrected invoices is checked through them. Invoices that must
// stay as they are sit beside the wrong ones.
void addVoidedInvoice(RecalculationCompany& company, std::uint32_t id, std::int32_t voided, const char* amount,
                      const char* retention, const char* billed, const char* payments)
{
    company.addInvoice(id, 7, [&](data::APINV::Record& invoice) {
        invoice.Voided = voided;
        invoice.ApprovedAmount = money(amount);
        invoice.Retention = money(retention);
        invoice.RetentionBillingsApplied = money(billed);
        invoice.Payments = money(payments);
    });
}

// The message has three forms, for none, one and several, so there is a case for each. The number
// in it is pairs and not invoices: 3 pairs are 6 corrected invoices, reported as 3.
struct VoidedCase {
    int pairs; // void pairs that meet the test
    const char* message;
};

// An invoice qualifies when it is voided, has retention that is billed in full, and its payments
// equal its amount. Its payments then become 1000.00 - 100.00 = 900.00, and for the reversing
// invoice -1000.00 + 100.00 = -900.00.
TEST(PaymentTotalRepairsTest, VoidedInvoicesWithBilledRetentionAreFixedAndTheirPairsCounted)
{
    const std::vector<VoidedCase> cases{
        {0, "No invoices meeting the criteria were found."},
        {1, "One invoice meeting the criteria was found and fixed."},
        {3, "3 invoices meeting the criteria were found and fixed."},
    };
    for (const VoidedCase& item : cases) {
        RecalculationCompany company;
        std::uint32_t id = 1;
        for (int pair = 0; pair < item.pairs; ++pair) {
            // The two halves name each other in Voided: 1 and 2, then 3 and 4, then 5 and 6. The
            // second half has the sign of each amount turned round.
            addVoidedInvoice(company, id, static_cast<std::int32_t>(id + 1), "1000.00", "100.00", "100.00", "1000.00");
            addVoidedInvoice(company, id + 1, static_cast<std::int32_t>(id), "-1000.00", "-100.00", "-100.00",
                             "-1000.00");
            id += 2;
        }
        // Never voided, no retention, retention not fully billed, payments not the amount: left.
        addVoidedInvoice(company, 91, 0, "1000.00", "100.00", "100.00", "1000.00");
        addVoidedInvoice(company, 92, 93, "1000.00", "0.00", "0.00", "1000.00");
        addVoidedInvoice(company, 93, 92, "1000.00", "100.00", "50.00", "1000.00");
        // This is the state a repaired invoice ends up in, payments of 900.00 against an amount of
        // 1000.00. Leaving it alone is what keeps a repeated run from taking the retention off
        // twice.
        addVoidedInvoice(company, 94, 95, "1000.00", "100.00", "100.00", "900.00");
        company.messages().expect("Are you sure you want to proceed?", "Yes").expect(item.message, "OK");
        EXPECT_EQ(runRepair(company.session(), voidedRetentionPaymentsRepair(), nullptr), RepairOutcome::Completed);
        EXPECT_EQ(company.messages().shown().front().defaultButton, 1); // "&Yes" is this one's default
        EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
        // Invoice 2 exists just when there is at least one pair. It is the negative half, so this
        // also covers the sign.
        if (item.pairs > 0) {
            EXPECT_EQ(Decimal(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 2u)
                                  .Payments)
                          .toString(2),
                      "-900.00");
        }
        // Invoice 94 is not in this list because it starts at 900.00. If it were picked up by
        // mistake, the count in the message would show it.
        for (const std::uint32_t left : {91u, 92u, 93u})
            EXPECT_EQ(Decimal(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, left)
                                  .Payments)
                          .toString(2),
                      "1000.00");
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

// Invoice 1's rows give 510.00 - 20.00 - 10.00 = 480.00. The pay status is worked out again from
// the new sums: an invoice is paid when its approved amount less the discount equals its payments,
// so invoice 2 loses its paid flag as its payments drop from 500.00 to 200.00.
TEST(PaymentTotalRepairsTest, PaymentsAndDiscountsBecomeTheSumsOfThePaymentRows)
{
    RecalculationCompany company;
    // Invoice 1 is paid in full by its rows; invoice 2's rows hold less; invoice 3 agrees already.
    company.addInvoice(1, 7, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("500.00");
        invoice.Payments = money("100.00");
    });
    company.addInvoice(2, 7, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("500.00");
        invoice.Payments = money("500.00");
        invoice.PayStatusFlag = "P";
    });
    company.addInvoice(3, 7, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("300.00");
        invoice.Payments = money("300.00");
        invoice.PayStatusFlag = "P";
    });
    company.addPayment(1, makeDate(3, 1, 2027), "510.00", "0.00", 1);
    company.addPayment(1, makeDate(3, 2, 2027), "-20.00", "0.00", 1);
    // Added directly because the addPayment calls used here pass no discount. The payment is
    // negative, so its discount counts as -10.00 in the sum even though it is entered as a
    // positive amount.
    company.add<data::APINVPMT>([](data::APINVPMT::Record& payment) {
        payment.InvoiceID = 1;
        payment.AMOUNTPAID = money("-10.00");
        payment.DISCOUNTTAKEN = money("10.00"); // becomes -10.00
        payment.POSTED = 1;
    });
    company.addPayment(2, makeDate(3, 1, 2027), "200.00", "0.00", 1);
    company.addPayment(3, makeDate(3, 1, 2027), "300.00", "0.00", 1);
    // The first run corrects invoices 1 and 2, while invoice 3 already agrees and is not counted.
    // The second run must find nothing, which shows that the corrected totals match what the
    // repair itself computes.
    for (const char* message : {"The program found and corrected 2 invoices which had|had incorrect API:Payments or "
                                "API:DiscountTaken amounts.",
                                "The program did not find any invoices which had incorrect |API:Payments or "
                                "API:DiscountTaken amounts."}) {
        company.messages().expect("recalculate the API:Payments", "Yes").expect(message, "OK");
        EXPECT_EQ(runRepair(company.session(), paymentTotalsRepair(), nullptr), RepairOutcome::Completed);
    }
    const data::APINV::Record& first =
        company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 1u);
    EXPECT_EQ(Decimal(first.Payments).toString(2), "480.00");
    EXPECT_EQ(Decimal(first.DiscountTaken).toString(2), "-10.00");
    EXPECT_EQ(first.PayStatusFlag.str(), "O"); // 500 - (-10) is not 480
    // The checks on first are finished before this lookup: row returns a reference to a record,
    // and a further lookup in the same table may overwrite it.
    const data::APINV::Record& second =
        company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 2u);
    EXPECT_EQ(Decimal(second.Payments).toString(2), "200.00");
    EXPECT_EQ(second.PayStatusFlag.str(), "O");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The last argument of addPayment tells the rows apart: 1 is a posted check, 2 a printed one that
// still waits. Counting the waiting 100.00 would bring invoice 2 to 300.00 and mark it as paid,
// and its later posting would then add the same 100.00 again.
TEST(PaymentTotalRepairsTest, PrintedChecksWaitingForTheirPostingAreNotCountedAsPayments)
{
    RecalculationCompany company;
    // Invoice 1's check is printed and waits for the check posting, which will add it; invoice 2
    // was paid 200.00 by a posted check and waits for a printed one of 100.00.
    company.addInvoice(1, 7, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("300.00");
        invoice.PENDINGPAYMENTS = money("300.00");
    });
    company.addInvoice(2, 7, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("300.00");
        invoice.PENDINGPAYMENTS = money("100.00");
    });
    company.addPayment(1, makeDate(1, 29, 2027), "300.00", "0.00", 2);
    company.addPayment(2, makeDate(1, 8, 2027), "200.00", "0.00", 1);
    company.addPayment(2, makeDate(1, 29, 2027), "100.00", "0.00", 2);
    // One invoice is corrected, number 2, which gets the 200.00 of its posted check. Invoice 1 has
    // just a waiting row, so its sum is zero and agrees with what it already holds.
    company.messages()
        .expect("recalculate the API:Payments", "Yes")
        .expect("The program found and corrected 1 invoices", "OK");
    EXPECT_EQ(runRepair(company.session(), paymentTotalsRepair(), nullptr), RepairOutcome::Completed);
    const data::APINV::Record& waiting =
        company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 1u);
    EXPECT_EQ(Decimal(waiting.Payments).toString(2), "0.00");
    EXPECT_EQ(waiting.PayStatusFlag.str(), "O");
    const data::APINV::Record& part =
        company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 2u);
    EXPECT_EQ(Decimal(part.Payments).toString(2), "200.00");
    EXPECT_EQ(part.PayStatusFlag.str(), "O");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(PaymentTotalRepairsTest, AnInvoiceSelectedForPaymentStopsTheRecalculationWithNothingChanged)
{
    RecalculationCompany company;
    company.addInvoice(1, 7, [](data::APINV::Record& invoice) {
        invoice.ApprovedAmount = money("500.00");
        invoice.Payments = money("100.00");
        invoice.PayStatusFlag = "R";
    });
    company.addPayment(1, makeDate(3, 1, 2027), "500.00", "0.00", 0);
    company.messages().expect("recalculate the API:Payments", "Yes").expect("currently selected for payment", "OK");
    // The outcome is Declined although the question was answered with Yes: the refusal comes from
    // the repair's own look at the invoices, after the question.
    EXPECT_EQ(runRepair(company.session(), paymentTotalsRepair(), nullptr), RepairOutcome::Declined);
    EXPECT_EQ(Decimal(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 1u)
                          .Payments)
                  .toString(2),
              "100.00");
    EXPECT_EQ(company.messages().shown().back().caption, "Unable to run this utility");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace payment_total_repairs_test
} // namespace corlane::cormisc::testing
