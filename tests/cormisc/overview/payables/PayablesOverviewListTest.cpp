/*
 * Checks the payables overview's list, its count and its totals against a small company. The
 * fixture stores two vendors and seven invoices that differ in status, voiding and number, and the
 * tests load or count them with voided ones hidden or shown. The totals take another path: they
 * are read from an OVDATA row for a fiscal period, not added up from the invoices.
 */
#include "cormisc/overview/payables/PayablesOverviewList.h"

#include "cordata/tables/OVDATA.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

class PayablesOverviewListTest : public ::testing::Test {
protected:
    PayablesOverviewListTest()
    {
        c.vendor(10, "Harbor Steel Supply");
        c.vendor(20, "Acme Lumber");
        c.invoice(1, 20, "100.00", 5, [](auto& r) { r.InvoiceNo = "B-2"; });
        c.invoice(2, 10, "1000.00", 5, [](auto& r) {
            r.Payments = money("980.00");
            r.DiscountTaken = money("20.00");
        });
        c.invoice(3, 10, "300.00", 5, [](auto& r) { r.PayStatusFlag = "r"; });
        c.invoice(4, 10, "300.00", 5, [](auto& r) { r.PayStatusFlag = "o"; });
        c.invoice(5, 10, "300.00", 5, [](auto& r) { r.PayStatusFlag = "P"; });
        // Numbers A-1 and A-2 are given so that these later invoices sort before B-2 of the same
        // vendor.
        c.invoice(6, 20, "300.00", 5, [](auto& r) {
            r.Voided = 9;
            r.HoldPayment = 1;
            r.InvoiceNo = "A-1";
        });
        c.invoice(7, 20, "300.00", 5, [](auto& r) {
            r.Voided = 9;
            r.InvoiceNo = "A-2";
        });
    }
    // Returns the invoice ids in listed order, so one comparison checks both the selection and the
    // sorting.
    std::vector<std::uint32_t> ids(bool hideVoided)
    {
        std::vector<PayablesOverviewRow> rows;
        EXPECT_EQ(loadPayablesOverviewList(c.session(), hideVoided, Today, rows), 0);
        std::vector<std::uint32_t> listed;
        for (const PayablesOverviewRow& row : rows)
            listed.push_back(row.invoiceId);
        return listed;
    }
    PayablesCompany c;
};

TEST_F(PayablesOverviewListTest, OpenAndReadyInvoicesInEitherCaseByStatusVendorAndNumber)
{
    // Open invoices come before ready ones, whatever the case of the flag, so 4 with "o" sits
    // beside 2 with "O". Vendors go by number, not name: vendor 10, Harbor, precedes 20, Acme.
    // Invoice 5, with status P, is in neither list.
    EXPECT_EQ(ids(true), (std::vector<std::uint32_t>{2, 4, 1, 3}));
    EXPECT_EQ(ids(false), (std::vector<std::uint32_t>{2, 4, 6, 7, 1, 3}));
}

TEST_F(PayablesOverviewListTest, TheCountPassCountsWhatTheListShows)
{
    std::int64_t count = -1;
    ASSERT_EQ(countPayablesOverviewList(c.session(), true, count), 0);
    EXPECT_EQ(count, 4);
    // The count still holds 4 here; getting 6 and not 10 shows that it is set anew, not added to.
    ASSERT_EQ(countPayablesOverviewList(c.session(), false, count), 0);
    EXPECT_EQ(count, 6);
}

TEST_F(PayablesOverviewListTest, RowsCarryTheirVendorOpenAmountAndIcons)
{
    std::vector<PayablesOverviewRow> rows;
    ASSERT_EQ(loadPayablesOverviewList(c.session(), false, Today, rows), 0);
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0].vendorName, "Harbor Steel Supply");
    EXPECT_EQ(rows[0].openAmount, money("20.00")); // 1,000.00 less 980.00 paid: the 20.00 taken stays
    EXPECT_EQ(rows[2].holdIcon, IconHeld);     // held and voided
    EXPECT_EQ(rows[3].holdIcon, IconVoid);
    EXPECT_EQ(rows[2].vendorName, "Acme Lumber");
}

TEST_F(PayablesOverviewListTest, TheTotalsComeFromTheStoredFiguresOfThePeriod)
{
    // Open invoices are on file, yet the total is zero until the period has a stored row.
    EXPECT_EQ(payablesOverviewTotals(c.session(), 6).openTotal, Decimal());
    c.add<data::OVDATA>([](data::OVDATA::Record& r) {
        r.RecordID = 1;
        r.FiscalPeriod = 6;
        r.TotalPayables = money("12345.67");
        r.APOpenRetention = money("500.00");
    });
    const PayablesOverviewTotals totals = payablesOverviewTotals(c.session(), 6);
    EXPECT_EQ(totals.openTotal, money("12345.67"));
    EXPECT_EQ(totals.openRetention, money("500.00"));
    EXPECT_EQ(payablesOverviewTotals(c.session(), 7).openRetention, Decimal());
}

} // namespace
} // namespace corlane::cormisc::payablestest
