/*
 * Drives the customer viewer's figures, invoice list rule and heading texts, and the job invoice
 * totals, against small companies built row by row. Tests that compute from tables fill a fresh
 * ReceivablesCompany, pass its session to the function and compare the result struct after a
 * return code of 0. The list rule and the text helpers need no tables and get hand-filled records.
 * Due dates are given as days before Today, so a negative number means the invoice is not due yet.
 */
#include "cormisc/overview/receivables/ReceivableViewerFigures.h"

#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

TEST(CustomerViewerFigures, AKindTwoInvoiceCountsItsTaxesAndAnInvoiceDueTodayIsInTheFirstPeriod)
{
    // Invoice 1 is due in ten days, so 1000.00 + 50.00 + 25.00 = 1075.00 is current. Invoice 4
    // would fall in aging[1] at 40 days, but 900.00 paid leaves nothing open and its 90.00
    // retention adds nothing, so that period stays zero. The total is 1075.00 + 200.00 + 300.00 =
    // 1575.00.
    ReceivablesCompany c;
    c.customer(7, "Acme");
    c.invoice(1, 7, "1000.00", -10, [](auto& r) {
        r.Type = 2;
        r.Tax1 = money("50.00");
        r.Tax2 = money("25.00");
    });
    c.invoice(2, 7, "200.00", 0);                                   // due today: 1-30 Days
    c.invoice(3, 7, "300.00", 121, [](auto& r) { r.Posted = 0; });  // unposted counts too
    c.invoice(4, 7, "900.00", 40, [](auto& r) {                     // paid in full, retention held
        r.AmountReconciled = money("900.00");
        r.Retention = money("90.00");
    });
    CustomerViewerFigures figures;
    ASSERT_EQ(computeCustomerViewerFigures(c.session(), 7, Today, StandardLimits, figures), 0);
    EXPECT_EQ(figures.currentOpen, money("1075.00"));
    EXPECT_EQ(figures.aging[0], money("200.00"));
    EXPECT_EQ(figures.aging[4], money("300.00"));
    EXPECT_EQ(figures.aging[1], Decimal());
    EXPECT_EQ(figures.totalOpen, money("1575.00"));
}

TEST(CustomerViewerFigures, UnappliedReceiptsLowerCurrentAndNotTheTotal)
{
    // Receipts 1 and 2 each leave 500.00 - 300.00 = 200.00 unapplied, and the miscellaneous
    // receipt's 800.00 is left out, which gives 400.00. Current drops to 1000.00 - 400.00 = 600.00
    // while the total stays 1000.00. The applied rows do not touch the invoice's own
    // AmountReconciled, so the invoice itself still counts in full.
    ReceivablesCompany c;
    c.customer(7, "Acme");
    c.invoice(1, 7, "1000.00", -5);
    c.receipt(1, 7, "500.00");
    c.applied(1, 1, "300.00");
    c.receipt(2, 7, "500.00", [](auto& r) { r.VoidID = 9; }); // voided receipts are read too
    c.applied(2, 1, "300.00");
    c.receipt(3, 7, "800.00", [](auto& r) { r.MiscReceipt = 1; });
    CustomerViewerFigures figures;
    ASSERT_EQ(computeCustomerViewerFigures(c.session(), 7, Today, StandardLimits, figures), 0);
    EXPECT_EQ(figures.unreconciledReceipts, money("400.00"));
    EXPECT_EQ(figures.currentOpen, money("600.00"));
    EXPECT_EQ(figures.totalOpen, money("1000.00"));
}

TEST(CustomerViewerFigures, BeforeTheCompanyOverviewRanEveryPastDueInvoiceIsInTheLastPeriod)
{
    ReceivablesCompany c;
    c.customer(7, "Acme");
    c.invoice(1, 7, "10.00", 0);
    // With default limits instead of StandardLimits, one day late already lands in aging[4]; only
    // the invoice due today stays in aging[0].
    c.invoice(2, 7, "20.00", 1);
    CustomerViewerFigures figures;
    ASSERT_EQ(computeCustomerViewerFigures(c.session(), 7, Today, AgingLimits{}, figures), 0);
    EXPECT_EQ(figures.aging[0], money("10.00"));
    EXPECT_EQ(figures.aging[4], money("20.00"));
}

TEST(CustomerViewerFigures, OnlyPostedInvoicesWithAnOpenAmountAreListed)
{
    struct Case {
        int posted;
        const char* paid;
        const char* retention;
        bool listed;
    };
    // What counts is amount less paid less retention: 1000 - 900 - 100 = 0 hides the invoice, and
    // so does 1000 - 1000. The overpaid one leaves -100, which is not zero, so it is still listed.
    // The second case is hidden by Posted alone, since its full amount is open.
    for (const Case& k : std::vector<Case>{{1, "0", "0", true}, {0, "0", "0", false}, {1, "900.00", "100.00", false},
                                           {1, "1000.00", "0", false}, {1, "1100.00", "0", true}}) {
        data::ARINV::Record invoice{};
        invoice.Posted = static_cast<std::uint8_t>(k.posted);
        invoice.Amount = money("1000.00");
        invoice.AmountReconciled = money(k.paid);
        invoice.Retention = money(k.retention);
        EXPECT_EQ(customerViewerListsInvoice(invoice), k.listed) << k.paid;
    }
}

TEST(CustomerViewerFigures, TheCityLineCaptionAndType)
{
    struct Case {
        const char* city;
        const char* state;
        const char* zip;
        const char* line;
    };
    // An empty city takes its comma with it and an empty state takes the two spaces before the
    // zip, so no separator is left at the front of the line.
    for (const Case& k : std::vector<Case>{{"Austin", "TX", "78701", "Austin, TX  78701"},
                                           {"", "TX", "78701", "TX  78701"},
                                           {"", "", "78701", "78701"}}) {
        data::ARCUST::Record customer{};
        customer.City = k.city;
        customer.State = k.state;
        customer.Zip = k.zip;
        EXPECT_EQ(customerCityLine(customer), k.line);
    }
    data::ARCUST::Record customer{};
    customer.CUSTOMERID = 12;
    customer.CustomerName = "Acme Builders of the Greater Metropolitan Area Inc";
    // The caption is cut at 50 characters: 14 for "Customer 12 - " and the first 36 of the name.
    EXPECT_EQ(customerCaptionText(customer), "Customer 12 - Acme Builders of the Greater Metropo");
    customer.BalanceType = "O";
    EXPECT_EQ(customerTypeDescription(customer), "Open Item");
    customer.BalanceType = "B";
    EXPECT_EQ(customerTypeDescription(customer), "Balance Forward");
}

TEST(JobInvoiceTotals, TheOpenTotalCountsTaxesAndKeepsTheRetentionHeld)
{
    ReceivablesCompany c;
    c.invoice(1, 7, "1000.00", 10, [](auto& r) {
        r.JobID = "J100";
        r.Type = 2;
        r.Tax1 = money("50.00");
        r.Retention = money("100.00");
        r.AmountReconciled = money("400.00");
    });
    // A voided invoice still counts here, in the count as well as in both amounts.
    c.invoice(2, 7, "500.00", 10, [](auto& r) {
        r.JobID = "J100";
        r.Voided = 1;
    });
    c.invoice(3, 7, "300.00", 10, [](auto& r) { r.JobID = "J200"; });
    JobInvoiceTotals totals;
    ASSERT_EQ(computeJobInvoiceTotals(c.session(), "J100", totals), 0);
    EXPECT_EQ(totals.count, 2);
    // The original amount leaves the tax out: 1000.00 + 500.00. The open amount adds it: 1000.00 +
    // 50.00 - 400.00 = 650.00, plus 500.00 from the voided invoice, is 1150.00. The 100.00
    // retention is not subtracted from that but reported beside it.
    EXPECT_EQ(totals.originalAmount, money("1500.00"));
    EXPECT_EQ(totals.originalRetention, money("100.00"));
    EXPECT_EQ(totals.openAmount, money("1150.00"));
    EXPECT_EQ(totals.openRetention, money("100.00"));

    // The same totals object is passed again, so the function has to reset it; otherwise the J100
    // figures would survive. A job without invoices is not an error and still returns 0.
    ASSERT_EQ(computeJobInvoiceTotals(c.session(), "NONE", totals), 0);
    EXPECT_EQ(totals.count, 0);
    EXPECT_EQ(totals.openAmount, Decimal());
}

} // namespace
} // namespace corlane::cormisc::receivablestest
