/*
 * Checks the vendor's aging figures, from the bucket of a single due date to the sums over stored
 * invoices, along with the texts shown beside them. The bucket and text tests use plain values;
 * the sums need a company with vendors and invoices. A fixed Today makes the days past due the
 * same on each run.
 */
#include "cormisc/overview/payables/VendorAgingFigures.h"

#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

TEST(VendorAgingFigures, EachDueDateCountsInExactlyOneBucket)
{
    struct Case {
        int daysPastDue;
        int bucket;
    };
    // The cases sit on both sides of each edge. A due date still ahead gives -1, today counts with
    // the first 30 days, and day 31 starts the next bucket.
    const std::vector<Case> cases = {{-1, -1}, {0, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2},
                                     {90, 2},  {91, 3}, {120, 3}, {121, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(vendorAgingBucket(Today - c.daysPastDue, Today), c.bucket) << c.daysPastDue;
}

TEST(VendorAgingFigures, TheFiguresCountEveryInvoiceWhoseAmountDiffersFromItsPayments)
{
    PayablesCompany c;
    c.vendor(10, "Harbor Steel Supply");
    c.vendor(11, "Other Vendor");
    c.invoice(1, 10, "100.00", -1);                                         // current
    c.invoice(2, 10, "200.00", 0);                                          // due today: 1-30
    c.invoice(3, 10, "300.00", 31, [](auto& r) { r.Posted = 0; });          // unposted still counts
    c.invoice(4, 10, "400.00", 121, [](auto& r) { r.PayStatusFlag = "P"; }); // paid with a difference
    // The paid flag does not leave the invoice out; its 400.00 difference still counts.
    c.invoice(5, 10, "1000.00", 45, [](auto& r) {                           // only held retention open
        r.Payments = money("900.00");
        r.Retention = money("100.00");
    });
    c.invoice(6, 10, "500.00", 95, [](auto& r) { r.Payments = money("600.00"); }); // a credit
    c.invoice(7, 10, "50.00", 70, [](auto& r) { r.Payments = money("50.00"); });   // settled: left out
    c.invoice(8, 10, "80.00", 70, [](auto& r) { r.DiscountTaken = money("5.00"); });
    c.invoice(9, 11, "999.00", 10);

    VendorAgingFigures figures;
    ASSERT_EQ(computeVendorAgingFigures(c.session(), 10, Today, figures), 0);
    EXPECT_EQ(figures.current, money("100.00"));
    EXPECT_EQ(figures.aging[0], money("200.00"));
    // Invoice 3 alone makes up this bucket. Invoice 5 is 45 days late, but its 1000.00 less 900.00
    // paid and 100.00 retention adds nothing.
    EXPECT_EQ(figures.aging[1], money("300.00"));
    // Invoice 8 gives 80.00 less the 5.00 discount taken; invoice 7 is settled.
    EXPECT_EQ(figures.aging[2], money("75.00"));
    // Paying 600.00 on 500.00 leaves a credit, which stays negative and lowers the total.
    EXPECT_EQ(figures.aging[3], money("-100.00"));
    EXPECT_EQ(figures.aging[4], money("400.00"));
    // 100.00 + 200.00 + 300.00 + 75.00 - 100.00 + 400.00 = 975.00. The 999.00 of vendor 11 is not
    // in it.
    EXPECT_EQ(figures.totalOpen, money("975.00"));
}

TEST(VendorAgingFigures, AVendorWithoutOpenInvoicesShowsZeroes)
{
    PayablesCompany c;
    c.vendor(10, "Harbor Steel Supply");
    VendorAgingFigures figures;
    // A leftover amount shows that the call clears the figures when there is nothing to add.
    figures.totalOpen = money("1.00");
    ASSERT_EQ(computeVendorAgingFigures(c.session(), 10, Today, figures), 0);
    EXPECT_EQ(figures.totalOpen, Decimal());
    EXPECT_EQ(figures.current, Decimal());
    for (const Decimal& bucket : figures.aging)
        EXPECT_EQ(bucket, Decimal());
}

TEST(VendorAgingFigures, TheCityLineKeepsTheStateAsStored)
{
    struct Case {
        const char* city;
        const char* state;
        const char* zip;
        const char* line;
    };
    // An empty city drops its comma, while an empty state keeps its two places blank before the
    // zip. The last city is exactly 30 characters long and fills the line, so the comma, state and
    // zip are cut off.
    const std::vector<Case> cases = {
        {"", "TX", "75001", "TX  75001"},
        {"Austin", "", "75001", "Austin,     75001"},
        {"Austin", "TX", "78701", "Austin, TX  78701"},
        {"A City Name Long Enough To Cut", "TX", "78701", "A City Name Long Enough To Cut"},
    };
    for (const Case& c : cases) {
        data::APVENDOR::Record vendor;
        vendor.City = c.city;
        vendor.State = c.state;
        vendor.Zip = c.zip;
        EXPECT_EQ(vendorCityLine(vendor, 30), c.line) << c.city;
    }
}

TEST(VendorAgingFigures, TypeAndCaptionTexts)
{
    data::APVENDOR::Record vendor;
    vendor.VendorID = 1042;
    vendor.VendorName = "Harbor Steel Supply";
    vendor.Type = "V";
    EXPECT_EQ(vendorTypeDescription(vendor), "Vendor");
    EXPECT_EQ(vendorCaptionText(vendor), "Vendor 1042 - Harbor Steel Supply");
    vendor.Type = "S";
    EXPECT_EQ(vendorTypeDescription(vendor), "Subcontractor");
    // A blank type reads as Subcontractor, the same as S.
    vendor.Type = "";
    EXPECT_EQ(vendorTypeDescription(vendor), "Subcontractor");
}

} // namespace
} // namespace corlane::cormisc::payablestest
