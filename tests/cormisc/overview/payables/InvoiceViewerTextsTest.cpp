/*
 * Checks the wording and amounts an invoice viewer shows. Each test fills records in memory,
 * without a company or stored tables, and passes them to free functions, so results depend on the
 * record's fields alone. Void, distribution and status texts come straight back, while payment
 * rows are also added up in a totals object the caller keeps.
 */
#include "cormisc/overview/payables/InvoiceViewerTexts.h"

#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

// The invoice is number 50 throughout. A lower number in Voided (40) means it voids that earlier
// invoice, its own number or a higher one (60) means it was voided, and 0 gives no line.
TEST(InvoiceViewerTexts, TheVoidLineNamesTheOtherInvoiceOrTheReason)
{
    struct Case {
        std::int32_t voided;
        const char* reason;
        const char* line;
    };
    // The reason line is cut at 50 characters: the lead-in takes 33, so 17 of the long reason are
    // left, ending in "eno".
    const std::vector<Case> cases = {
        {0, "", ""},
        {40, "", "This Invoice Voids a Prior Invoice (reference #40)."},
        {50, "", "This Invoice was Voided."},
        {60, "Entered twice", "This Invoice was Voided. Reason: Entered twice"},
        {60, "A reason long enough to run past fifty", "This Invoice was Voided. Reason: A reason long eno"},
    };
    for (const Case& c : cases) {
        data::APINV::Record invoice;
        invoice.InvoiceID = 50;
        invoice.Voided = c.voided;
        invoice.VoidReason = c.reason;
        EXPECT_EQ(invoiceVoidMessage(invoice), c.line) << c.voided << " " << c.reason;
    }
}

TEST(InvoiceViewerTexts, TheDistributionSaysWhereALineWent)
{
    struct Case {
        const char* type;
        const char* changeOrder;
        const char* text;
    };
    // Every record below has all its fields filled, so DetailType alone decides which are shown.
    const std::vector<Case> cases = {
        {"G/L Account", "", "Account 5000"},
        {"Job", "", "Job 1001, Code 0100-M"},
        {"Job", "3", "Job 1001, Code 0100-M, CO 3"},
        {"Inventory", "", "Inv. Item PIPE-2"},
        {"Equipment", "", "Equip. T-12, Code FUEL"},
    };
    for (const Case& c : cases) {
        data::APDETAIL::Record line;
        line.DetailType = c.type;
        line.ControlAccount = "5000";
        line.JobID = "1001";
        line.CostCode = "0100-M";
        line.ChangeOrder = c.changeOrder;
        line.ItemID = "PIPE-2";
        line.EquipmentID = "T-12";
        line.CostCategory = "FUEL";
        EXPECT_EQ(invoiceLineDistribution(line), c.text) << c.type;
    }
}

TEST(InvoiceViewerTexts, RetentionStatuses)
{
    EXPECT_EQ(retentionInvoiceStatus("O"), "Open");
    EXPECT_EQ(retentionInvoiceStatus("R"), "Selected");
    EXPECT_EQ(retentionInvoiceStatus("P"), "Paid");
    // An unknown status comes back as it is.
    EXPECT_EQ(retentionInvoiceStatus("U"), "U");
}

TEST(InvoiceViewerTexts, PostedRowsPaySelectedRowsAreSelectedAndOnlyPostedRetentionJoinsThePayments)
{
    data::APINVPMT::Record posted;
    posted.POSTED = 1;
    posted.CheckNo = "1201";
    posted.AMOUNTPAID = money("400.00");
    posted.RETENTIONPAID = money("40.00");
    data::APINVPMT::Record selected;
    selected.POSTED = 0;
    selected.CheckNo = "1202";
    selected.AMOUNTPAID = money("100.00");
    selected.RETENTIONPAID = money("10.00");

    const PaymentRowAmounts paid = paymentRowAmounts(posted);
    EXPECT_EQ(paid.checkNo, "1201");
    EXPECT_EQ(paid.paid, money("440.00"));
    EXPECT_EQ(paid.selected, Decimal());
    const PaymentRowAmounts chosen = paymentRowAmounts(selected);
    EXPECT_EQ(chosen.checkNo, "Selected");
    EXPECT_EQ(chosen.selected, money("110.00"));
    EXPECT_EQ(chosen.paid, Decimal());

    PaymentTotals totals;
    addPaymentToTotals(totals, posted);
    addPaymentToTotals(totals, selected);
    // Retention paid counts both rows, 40.00 + 10.00, but posted retention leaves out the selected
    // row's 10.00.
    EXPECT_EQ(totals.retentionPaid, money("50.00"));
    EXPECT_EQ(totals.postedRetention, money("40.00"));
    EXPECT_EQ(totals.selected, money("110.00"));
}

} // namespace
} // namespace corlane::cormisc::payablestest
