// Where a subcontract stands: its invoices (every one of the job and cost code, posted or not)
// with gross, retention, backcharge, net and paid amounts and their totals, and the change-order
// lines of its cost code only.

#include "cormisc/overview/jobs/SubcontractStatus.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Loads the invoices and the change-order lines of one subcontract and checks which records are
// picked and how their figures are worked out. The fixture's cost line names the job and cost
// code, and both loaders match records against it. Each test stores records that match and, where
// selection matters, others that differ in just the job or just the code, so that neither
// condition can be lost unnoticed. The loaders fill the rows and totals passed in by the caller.
class SubcontractStatusTest : public ::testing::Test {
protected:
    SubcontractStatusTest()
    {
        line.JobID = "2701";
        // The cost line holds its code in EntryMask, and the loaders compare it with CostCode of
        // the invoices and change-order lines.
        line.EntryMask = "06-100S";
    }

    void invoice(std::uint32_t id, const char* job, const char* code, const char* approved, const char* backcharged,
                 const char* retention, const char* applied, const char* payments, const char* retentionPaid,
                 std::uint8_t posted = 1)
    {
        company.add<data::APINV>([&](data::APINV::Record& i) {
            i.InvoiceID = id;
            // Longer than the list shows: "SF-1-LONGNUMBER" is expected back as its first 10
            // characters, "SF-1-LONGN".
            i.InvoiceNo = "SF-" + std::to_string(id) + "-LONGNUMBER";
            i.JobID = job;
            i.CostCode = code;
            i.ApprovedAmount = amount(approved);
            i.BackCharged = amount(backcharged);
            i.Retention = amount(retention);
            i.RetentionBillingsApplied = amount(applied);
            i.Payments = amount(payments);
            i.RetentionPayments = amount(retentionPaid);
            i.Posted = posted;
        });
    }

    JobOverviewCompany company;
    data::JCCOST::Record line;
};

TEST_F(SubcontractStatusTest, EachInvoiceOfTheJobAndCostCodeWithItsFiguresAndTheTotals)
{
    // Gross is approved plus backcharged, 1000 + 50 = 1050. Remaining retention is 100 - 40 = 60,
    // net is 1000 - 100 = 900, and paid is payments plus retention paid, 900 + 40 = 940.
    invoice(1, "2701", "06-100S", "1000", "50", "100", "40", "900", "40");
    invoice(2, "2701", "06-100S", "2000", "0", "200", "0", "0", "0", 0); // not posted yet: listed too
    invoice(3, "2701", "09-900S", "5000", "0", "0", "0", "0", "0");      // another cost code
    invoice(4, "2702", "06-100S", "7000", "0", "0", "0", "0", "0");      // another job
    std::vector<SubcontractInvoiceRow> rows;
    SubcontractInvoiceTotals totals;
    ASSERT_EQ(loadSubcontractInvoices(company.session(), line, rows, totals), 0);
    // Stops the test on a wrong count, since rows[0] is read next.
    ASSERT_EQ(rows.size(), 2u);
    const SubcontractInvoiceRow& first = rows[0];
    EXPECT_EQ(first.invoiceNo, "SF-1-LONGN");
    EXPECT_EQ(first.gross, amount("1050"));
    EXPECT_EQ(first.originalRetention, amount("100"));
    EXPECT_EQ(first.remainingRetention, amount("60"));
    EXPECT_EQ(first.backcharged, amount("50"));
    EXPECT_EQ(first.net, amount("900"));
    EXPECT_EQ(first.paid, amount("940"));
    // The totals add the two matching invoices: 1050 + 2000 = 3050 gross, 60 + 200 = 260 remaining
    // retention and 900 + 1800 = 2700 net. The unposted invoice counts in full.
    EXPECT_EQ(totals.gross, amount("3050"));
    EXPECT_EQ(totals.originalRetention, amount("300"));
    EXPECT_EQ(totals.remainingRetention, amount("260"));
    EXPECT_EQ(totals.backcharged, amount("50"));
    EXPECT_EQ(totals.net, amount("2700"));
    EXPECT_EQ(totals.paid, amount("940"));
    EXPECT_EQ(totals.count, 2u);
}

TEST_F(SubcontractStatusTest, WithoutInvoicesEveryTotalIsZero)
{
    // A leftover row and a gross total of 1 go in, so the test fails if the loader adds to the
    // caller's values instead of resetting them.
    std::vector<SubcontractInvoiceRow> rows{SubcontractInvoiceRow{}};
    SubcontractInvoiceTotals totals;
    totals.gross = amount("1");
    ASSERT_EQ(loadSubcontractInvoices(company.session(), line, rows, totals), 0);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(totals.gross, Decimal());
    EXPECT_EQ(totals.paid, Decimal());
    EXPECT_EQ(totals.count, 0u);
}

TEST_F(SubcontractStatusTest, OnlyTheChangeOrderLinesOfTheJobsCostCodeWithTheirChangeOrders)
{
    company.add<data::JCCOH>([](data::JCCOH::Record& h) {
        h.COID = 1;
        h.JOBID = "2701";
        h.DESCRIPTION = "Added framing crew for the second floor east wing";
    });
    // The three lines point to the same change order, COID 1, so it is their own job and cost code
    // that decide which is listed.
    auto codLine = [&](std::int32_t id, const char* job, const char* code, const char* revision) {
        company.add<data::JCCOD>([&](data::JCCOD::Record& d) {
            d.CODID = id;
            d.COID = 1;
            d.CHANGEORDERID = "CO-003";
            d.JOBID = job;
            d.CostCode = code;
            d.BUDGETREVISIONAMT = amount(revision);
        });
    };
    codLine(1, "2701", "06-100S", "2500");
    codLine(2, "2701", "03-300M", "900");  // another cost code of the job
    codLine(3, "2702", "06-100S", "1200"); // the same cost code of another job
    std::vector<SubcontractChangeOrderRow> rows;
    ASSERT_EQ(loadSubcontractChangeOrders(company.session(), line, rows), 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].changeOrderId, "CO-003");
    // The text comes from the change order found through the line's COID and is cut to 30
    // characters, which ends it inside "second".
    EXPECT_EQ(rows[0].description, "Added framing crew for the sec");
    EXPECT_EQ(rows[0].amount, amount("2500"));
    // Trailing blanks of the city are dropped before the comma, and two spaces separate state and
    // zip.
    EXPECT_EQ(subcontractCityStateZip("Salem   ", "OR", "97301"), "Salem, OR  97301");
}

} // namespace
} // namespace corlane::cormisc
