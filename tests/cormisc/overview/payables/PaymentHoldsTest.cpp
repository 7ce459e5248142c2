/*
 * Exercises payment holds placed on one invoice or across a vendor, and checks what ends up
 * stored. Each test seeds invoices for vendor 10, calls a hold function through the company's
 * session and reads the rows back. The single-invoice call takes its answer from a callback, which
 * lets a test count the questions or change the row while the question is open. The vendor-wide
 * calls take a scope and, for the listed scope, a predicate that picks invoices. Messages are
 * queued on the company's port before the call that shows them.
 */
#include "cormisc/overview/payables/PaymentHolds.h"

#include "cordata/FaultInjector.h"
#include "cormisc/overview/payables/OverdueInvoiceList.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

class PaymentHolds : public ::testing::Test {
protected:
    // The invoices in these tests belong to vendor 10, and vendorHeld() reads that vendor's row.
    PaymentHolds() { c.vendor(10, "Harbor Steel Supply"); }
    // Runs however a test ends, so a fault armed through the free function cannot stay on for the
    // next test.
    ~PaymentHolds() override { data::disarmFault(); }

    // Gives one flag for each id, in the order asked, so a single vector comparison covers the
    // whole set. The flags become int and a failed comparison prints them as numbers.
    std::vector<int> heldInvoices(std::initializer_list<std::uint32_t> ids)
    {
        std::vector<int> held;
        for (const std::uint32_t id : ids)
            held.push_back(c.storedInvoice(id).HoldPayment);
        return held;
    }
    // The vendor row has a hold flag of its own, apart from the flags on its invoices; the tests
    // check the two separately.
    std::uint8_t vendorHeld()
    {
        return c.read<data::APVENDOR>(data::APVENDOR::KeyVendorID, [](auto& r) { r.VendorID = 10; }).HoldPayment;
    }

    PayablesCompany c;
};

TEST_F(PaymentHolds, ASingleHoldTakesTheReasonAndAReleaseKeepsIt)
{
    c.invoice(1, 10, "100.00", 5);
    int asked = 0;
    // The callback plays the hold window: true accepts the hold, and the text is the reason. The
    // counter shows whether the question was asked at all.
    EXPECT_EQ(holdInvoice(c.session(), 1, [&] { ++asked; return HoldAnswer{true, "Damaged goods"}; }),
              HoldOutcome::Written);
    EXPECT_EQ(c.storedInvoice(1).HoldPayment, 1);
    EXPECT_EQ(c.storedInvoice(1).HoldReason.str(), "Damaged goods");
    // Already held: the window is not asked again and nothing is written.
    EXPECT_EQ(holdInvoice(c.session(), 1, [&] { ++asked; return HoldAnswer{true, "Other"}; }), HoldOutcome::Unchanged);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(releaseInvoice(c.session(), 1), HoldOutcome::Written);
    EXPECT_EQ(c.storedInvoice(1).HoldPayment, 0);
    // The release clears the flag but leaves the reason, so a reason on file does not mean that
    // the invoice is held.
    EXPECT_EQ(c.storedInvoice(1).HoldReason.str(), "Damaged goods");
    EXPECT_EQ(releaseInvoice(c.session(), 1), HoldOutcome::Unchanged);
    // Held again with a blank reason: the blank replaces the old one.
    EXPECT_EQ(holdInvoice(c.session(), 1, [] { return HoldAnswer{true, ""}; }), HoldOutcome::Written);
    EXPECT_EQ(c.storedInvoice(1).HoldPayment, 1);
    EXPECT_EQ(c.storedInvoice(1).HoldReason.str(), "");
}

TEST_F(PaymentHolds, ACancelledHoldWritesNothing)
{
    c.invoice(1, 10, "100.00", 5);
    // The answer carries a text but is not accepted, so neither the flag nor the typed reason
    // reaches the row.
    EXPECT_EQ(holdInvoice(c.session(), 1, [] { return HoldAnswer{false, "typed"}; }), HoldOutcome::Unchanged);
    EXPECT_EQ(c.storedInvoice(1).HoldPayment, 0);
    EXPECT_EQ(c.storedInvoice(1).HoldReason.str(), "");
}

TEST_F(PaymentHolds, ASingleHoldKeepsWhatAnotherStationWroteMeanwhile)
{
    c.invoice(1, 10, "100.00", 5);
    EXPECT_EQ(holdInvoice(c.session(), 1,
                          [&] {
                              // A check run pays the invoice while the hold window is open.
                              auto other = c.company.newSession();
                              // The second session updates the row through its own table access,
                              // inside the callback, before the answer goes back to holdInvoice.
                              data::Table<data::APINV>& invoices = other->access<data::APINV>();
                              EXPECT_EQ(invoices.open(), 0);
                              invoices.clear();
                              invoices.rec().InvoiceID = 1;
                              EXPECT_EQ(invoices.fetch(data::APINV::KeyInvoiceID), 0);
                              invoices.rec().Payments = money("60.00");
                              EXPECT_EQ(invoices.update(), 0);
                              return HoldAnswer{true, "Check"};
                          }),
              HoldOutcome::Written);
    // A hold that wrote back the row as it stood before the question would lose the 60.00 paid
    // meanwhile. Both changes have to survive.
    EXPECT_EQ(c.storedInvoice(1).Payments, money("60.00"));
    EXPECT_EQ(c.storedInvoice(1).HoldPayment, 1);
}

TEST_F(PaymentHolds, AllHoldsEveryOpenInvoiceAndTheVendor)
{
    c.invoice(1, 10, "100.00", -5);                                               // not yet due
    c.invoice(2, 10, "100.00", 200, [](auto& r) { r.Posted = 0; });               // unposted
    c.invoice(3, 10, "100.00", 40, [](auto& r) { r.Voided = 7; });                // voided
    c.invoice(4, 10, "100.00", 40, [](auto& r) { r.Payments = money("100.00"); }); // fully paid
    c.invoice(5, 10, "100.00", 40, [](auto& r) {                                   // only retention open
        r.Payments = money("90.00");
        r.Retention = money("10.00");
    });
    EXPECT_EQ(changeVendorHolds(c.session(), 10, VendorHoldScope::All, true, {}), HoldOutcome::Written);
    // Invoice 4 has 100.00 less 100.00 open and is passed over. Invoice 5 still has 10.00 open,
    // which is its retention, and is held. With this scope neither a future due date, nor being
    // unposted, nor being voided keeps an invoice out.
    EXPECT_EQ(heldInvoices({1, 2, 3, 4, 5}), (std::vector<int>{1, 1, 1, 0, 1}));
    EXPECT_EQ(vendorHeld(), 1);
    EXPECT_EQ(changeVendorHolds(c.session(), 10, VendorHoldScope::All, false, {}), HoldOutcome::Written);
    EXPECT_EQ(heldInvoices({1, 2, 3, 4, 5}), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(vendorHeld(), 0);
}

TEST_F(PaymentHolds, AllSetsAndClearsTheVendorFlagWhateverItsInvoicesHold)
{
    c.invoice(1, 10, "100.00", 5, [](auto& r) { r.HoldPayment = 1; });
    // Invoice 1 is held already, so the vendor flag is what changes, and that alone makes the
    // outcome Written. The release further down likewise finds the invoice free and has just the
    // vendor flag to clear.
    EXPECT_EQ(changeVendorHolds(c.session(), 10, VendorHoldScope::All, true, {}), HoldOutcome::Written);
    EXPECT_EQ(vendorHeld(), 1);
    EXPECT_EQ(releaseInvoice(c.session(), 1), HoldOutcome::Written);
    EXPECT_EQ(changeVendorHolds(c.session(), 10, VendorHoldScope::All, false, {}), HoldOutcome::Written);
    EXPECT_EQ(vendorHeld(), 0);
}

TEST_F(PaymentHolds, ListedTouchesOnlyTheInvoicesOfThePeriodShown)
{
    c.invoice(1, 10, "100.00", -3); // not yet due
    c.invoice(2, 10, "100.00", 0);  // due today: not yet due
    c.invoice(3, 10, "100.00", 1);  // 1-30
    c.invoice(4, 10, "100.00", -9, [](auto& r) { r.Voided = 12; });
    // The same predicate decides what the list shows, so the hold follows the screen. Period 0
    // takes invoices 1 and 2, due in three days and today; one day past due already falls outside
    // it.
    const auto listed = [](const data::APINV::Record& invoice) { return overdueListShows(invoice, 0, true, Today); };
    EXPECT_EQ(changeVendorHolds(c.session(), 10, VendorHoldScope::Listed, true, listed), HoldOutcome::Written);
    // Invoice 4 would fit the period by its due date but is voided, so it stays unheld here,
    // unlike under the All scope.
    EXPECT_EQ(heldInvoices({1, 2, 3, 4}), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(vendorHeld(), 0);
}

TEST_F(PaymentHolds, AVendorWideHoldFailingAtItsThirdInvoiceLeavesAllAsTheyWere)
{
    for (std::uint32_t id = 1; id <= 4; ++id)
        c.invoice(id, 10, "100.00", 5);
    data::Fault fault;
    fault.operation = data::FaultOperation::Update;
    fault.table = "APINV";
    // Two invoice updates succeed before the third fails, and a fourth invoice lies beyond the
    // failure. The zeroes below therefore show that the first two holds were taken back as well.
    fault.nth = 3;
    data::armFault(fault);
    c.port().expect("Saving View:APInv|Invoice INV3 (Reference #3)", 1);
    EXPECT_EQ(changeVendorHolds(c.session(), 10, VendorHoldScope::All, true, {}), HoldOutcome::Failed);
    data::disarmFault();
    // Nothing remaining means that the expected message about the third invoice really was shown.
    EXPECT_EQ(c.port().remaining(), 0U);
    EXPECT_EQ(heldInvoices({1, 2, 3, 4}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(vendorHeld(), 0);
}

TEST_F(PaymentHolds, TheScopeQuestionAnswersListedAllOrNothing)
{
    c.port().expect("Do you wish to place a hold on just the invoices |listed on this screen", "Listed");
    EXPECT_EQ(askVendorHoldScope(c.session(), true), 1);
    c.port().expect("Do you wish to release payment holds on just the |invoices listed", "All");
    EXPECT_EQ(askVendorHoldScope(c.session(), false), 2);
    // The port keeps the messages in the order shown: the hold question first, then the release
    // question.
    EXPECT_EQ(c.port().shown()[0].caption, "Indicate Hold Type");
    EXPECT_EQ(c.port().shown()[1].caption, "Indicate Release Type");
}

} // namespace
} // namespace corlane::cormisc::payablestest
