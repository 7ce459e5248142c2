/*
 * Checks the list behind each receivable figure of the overview: which customers are flagged for
 * it, which invoices of a chosen customer it holds, and the texts and company total shown with it.
 * One index runs through all of these calls and picks an aging bucket, the month to date or the
 * year to date. The listing tests build a company, pass a selection and compare the rows and their
 * total; the others work on plain records without tables.
 */
#include "cormisc/overview/receivables/OverdueInvoiceRows.h"

#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

std::vector<std::string> numbers(const std::vector<PeriodInvoiceRow>& rows)
{
    std::vector<std::string> listed;
    for (const PeriodInvoiceRow& row : rows)
        listed.push_back(row.invoice.InvoiceNo.str());
    return listed;
}

TEST(OverdueInvoiceRows, EachFigureListsItsFlaggedCustomers)
{
    data::ARCUST::Record customer{};
    customer.Aging2 = 1;
    customer.YtdFlag = 1;
    customer.Ytd = money("5000.00"); // the year's sales are not the year-to-date flag
    struct Case {
        int index;
        bool flagged;
    };
    // Only the flag that belongs to the index counts. With Aging2 and YtdFlag set, 2 and the
    // year-to-date index are true, and the neighbouring buckets, the current figure and the month
    // to date stay false.
    for (const Case& c : std::vector<Case>{{0, false}, {1, false}, {2, true}, {5, false},
                                           {MonthToDateIndex, false}, {YearToDateIndex, true}, {7, false}})
        EXPECT_EQ(customerFlaggedForPeriod(customer, c.index), c.flagged) << c.index;
}

TEST(OverdueInvoiceRows, TheSelectedCustomersInvoicesOfTheFigureAndTheirTotal)
{
    ReceivablesCompany c;
    c.customer(12, "Acme");
    // 31 days past due is the first day of bucket 2 under the standard limits; invoice 4 at 30
    // days is the last day of bucket 1 and stays out.
    c.invoice(1, 12, "400.00", 31);
    // A type 2 invoice adds its tax, so it counts 100.00 + 8.00 - 3.00 discount = 105.00, which
    // with the 400.00 of invoice 1 makes 505.00.
    c.invoice(2, 12, "100.00", 45, [](auto& r) {
        r.Type = 2;
        r.Tax1 = money("8.00");
        r.DiscountReconciled = money("3.00");
    });
    c.invoice(3, 12, "50.00", 45, [](auto& r) { r.Voided = 1; });
    c.invoice(4, 12, "70.00", 30);                                   // bucket 1
    c.invoice(5, 12, "90.00", 40, [](auto& r) { r.AmountReconciled = money("90.00"); }); // paid
    c.invoice(6, 13, "999.00", 40);

    ReceivableSelection selection{2, Today, 6, StandardLimits, true};
    std::vector<PeriodInvoiceRow> rows;
    Decimal total;
    ASSERT_EQ(listOverdueInvoices(c.session(), 12, selection, rows, total), 0);
    EXPECT_EQ(numbers(rows), (std::vector<std::string>{"I1", "I2"}));
    EXPECT_EQ(total, money("505.00"));

    // The same rows and total are passed again: the second call must replace them, giving 505.00 +
    // 50.00 = 555.00 with the voided invoice included.
    selection.hideVoided = false;
    ASSERT_EQ(listOverdueInvoices(c.session(), 12, selection, rows, total), 0);
    EXPECT_EQ(numbers(rows), (std::vector<std::string>{"I1", "I2", "I3"}));
    EXPECT_EQ(total, money("555.00"));
}

TEST(OverdueInvoiceRows, BillingFiguresShowTheGrossLessRetentionReceivedAndBilled)
{
    ReceivablesCompany c;
    c.customer(12, "Acme");
    // Paid invoices still belong to a billing figure; FPPosted 6 matches the selection's fiscal
    // period. The amount is 1000.00 - 60.00 - 40.00 = 900.00, whereas the open-amount rule used
    // for aging would leave only 100.00. Open retention is 100.00 - 60.00 - 40.00 = 0.
    c.invoice(1, 12, "1000.00", 10, [](auto& r) {
        r.AmountReconciled = money("900.00");
        r.Retention = money("100.00");
        r.RetentionReconciled = money("60.00");
        r.RetentionBillingsApplied = money("40.00");
        r.FPPosted = 6;
        r.PayStatusFlag = "P";
    });
    ReceivableSelection selection{MonthToDateIndex, Today, 6, StandardLimits, true};
    std::vector<PeriodInvoiceRow> rows;
    Decimal total;
    ASSERT_EQ(listOverdueInvoices(c.session(), 12, selection, rows, total), 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].figures.openAmount, money("900.00"));
    EXPECT_EQ(rows[0].figures.openRetention, Decimal());
    EXPECT_EQ(total, money("900.00"));
}

TEST(OverdueInvoiceRows, TheWindowsTextsAndCompanyTotalFollowTheFigure)
{
    OverviewFigures company;
    company.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
    company.ARAgingCurrent = money("10.00");
    // Bucket n is element n - 1 of AgingDesc and ARAging, because the current amount has a field
    // of its own: index 2 must give "31-60 Days" and 2.00, index 5 the last element, 5.00.
    company.ARAging = {money("1.00"), money("2.00"), money("3.00"), money("4.00"), money("5.00")};
    company.MTDSales = money("11.00");
    company.YTDSales = money("12.00");
    struct Case {
        int index;
        const char* heading;
        const char* title;
        const char* desc;
        const char* amountHeader;
        const char* total;
    };
    const std::vector<Case> cases = {
        {0, "  Customer Totals for Current Invoices", "", "", "Amount Due", "10.00"},
        {2, "", "", "31-60 Days", "Amount Due", "2.00"},
        {5, "", "", "121+ Days", "Amount Due", "5.00"},
        {MonthToDateIndex, "  Customer Totals for Invoices Posted This Period", "Month to Date Billings", "", "Amount",
         "11.00"},
        {YearToDateIndex, "  Customer Totals for Invoices Posted This Year", "Year to Date Billings", "", "Amount",
         "12.00"},
    };
    for (const Case& c : cases) {
        const OverduePeriodView view = overduePeriodView(c.index, company);
        EXPECT_EQ(view.heading, c.heading) << c.index;
        EXPECT_EQ(view.title, c.title) << c.index;
        EXPECT_EQ(view.agingDesc, c.desc) << c.index;
        EXPECT_EQ(view.amountHeader, c.amountHeader) << c.index;
        EXPECT_EQ(view.totalAllCustomers, money(c.total)) << c.index;
    }
}

TEST(OverdueInvoiceRows, TheSendToTitleNamesTheCustomerAndThePeriod)
{
    // The blanks that pad the name are dropped, so that a single space stands before "Overdue".
    EXPECT_EQ(overdueInvoicesSendToTitle(12, "Acme    ", "1-30 Days"), "Invoices To Customer (12) Acme Overdue 1-30 Days");
}

} // namespace
} // namespace corlane::cormisc::receivablestest
