// The one-job overview's lists: open amounts of AP and AR invoices, reconciled and open amounts
// of purchase orders, the cost code lines' remaining cost, receipts summed per receipt, notes
// text, journal names and the bold tab captions.

#include "cormisc/overview/jobs/JobOverviewLists.h"
#include "cormisc/overview/jobs/JobTabMarkers.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// The amounts of one AP invoice and the open amounts they must lead to. The cases below agree with
// open = approved - payments - discount - retention applied, and open retention = retention -
// retention applied.
struct ApInvoiceCase {
    const char* name;
    const char* approved;
    const char* payments;
    const char* discount;
    const char* retention;
    const char* retentionApplied;
    const char* open;
    const char* openRetention;
    bool listedAsOpen;
};

class JobApInvoices : public ::testing::TestWithParam<ApInvoiceCase> {};

// Loads the same invoice twice, first with the job's whole list and then with open invoices only,
// and checks the rows and totals of both.
TEST_P(JobApInvoices, ShowTheirOpenAmountsAndAreListedAsOpenOnlyWithOne)
{
    const ApInvoiceCase& c = GetParam();
    JobOverviewCompany company;
    // The invoice holds just the vendor's id; the name in the row must be looked up from this
    // record.
    company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
        v.VendorID = 310;
        v.VendorName = "Coastal Concrete";
    });
    company.add<data::APINV>([&](data::APINV::Record& invoice) {
        invoice.InvoiceID = 41;
        invoice.VendorID = 310;
        invoice.JobID = "2701";
        invoice.InvoiceNo = "CC-1001";
        invoice.ApprovedAmount = amount(c.approved);
        invoice.Payments = amount(c.payments);
        invoice.DiscountTaken = amount(c.discount);
        invoice.Retention = amount(c.retention);
        invoice.RetentionBillingsApplied = amount(c.retentionApplied);
    });
    // Belongs to job 2702 and is wholly unpaid, so a list that ignored the job would gain a row
    // and 5000 in its total.
    company.add<data::APINV>([](data::APINV::Record& invoice) {
        invoice.InvoiceID = 42;
        invoice.VendorID = 310;
        invoice.JobID = "2702";
        invoice.ApprovedAmount = amount("5000");
    });
    std::vector<JobApInvoiceRow> rows;
    JobOpenTotals totals;
    ASSERT_EQ(loadJobApInvoices(company.session(), "2701", false, rows, totals), 0);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].vendorName, "Coastal Concrete");
    EXPECT_EQ(rows[0].open, amount(c.open));
    EXPECT_EQ(rows[0].openRetention, amount(c.openRetention));
    EXPECT_EQ(totals.open, amount(c.open));
    EXPECT_EQ(totals.openRetention, amount(c.openRetention));
    // The same rows and totals are passed again without being emptied, so the loader must start
    // them afresh; appending would give two rows and a doubled total.
    ASSERT_EQ(loadJobApInvoices(company.session(), "2701", true, rows, totals), 0);
    EXPECT_EQ(rows.size(), c.listedAsOpen ? 1U : 0U);
    // An invoice that is not listed adds nothing to the total. One listed for its retention alone
    // also leaves the total at 0, because its open amount is 0.
    EXPECT_EQ(totals.open, c.listedAsOpen ? amount(c.open) : Decimal());
}

// PaidWithRetentionBilled is 1000 - 900 - 100 = 0 open, with 100 - 100 = 0 retention left, so it
// drops out. OnlyRetentionOpen also has 0 open but is listed for its 100 of retention.
// DiscountClosesIt is 1000 - 980 - 20 = 0.
INSTANTIATE_TEST_SUITE_P(Cases, JobApInvoices,
                         ::testing::Values(ApInvoiceCase{"PartlyPaid", "1000", "600", "0", "100", "0", "400", "100", true},
                                           ApInvoiceCase{"PaidWithRetentionBilled", "1000", "900", "0", "100", "100",
                                                         "0", "0", false},
                                           ApInvoiceCase{"OnlyRetentionOpen", "1000", "1000", "0", "100", "0", "0",
                                                         "100", true},
                                           ApInvoiceCase{"DiscountClosesIt", "1000", "980", "20", "0", "0", "0", "0",
                                                         false}),
                         testing::CaseName());

// Two invoices differ only in number and in the amount reconciled, so the order of the list and
// the open filter can each be seen.
TEST(JobArInvoices, ShowTheAmountLessRetentionBilledTheOpenAmountsAndTheAmountDue)
{
    JobOverviewCompany company;
    company.add<data::ARCUST>([](data::ARCUST::Record& c) {
        c.CUSTOMERID = 77;
        c.CustomerName = "Harbor Health District";
    });
    const auto invoice = [&](std::uint32_t id, const char* number, const char* reconciled) {
        company.add<data::ARINV>([&](data::ARINV::Record& i) {
            i.InvoiceID = id;
            i.CustomerID = 77;
            i.JobID = "2701";
            i.InvoiceNo = number;
            i.Amount = amount("1000");
            i.Retention = amount("100");
            i.RetentionBillingsApplied = amount("100");
            i.AmountReconciled = amount(reconciled);
        });
    };
    // Added with the later number first and the higher id first, so B-001 can lead the list only
    // if it is sorted by invoice number.
    invoice(9, "B-002", "1000");
    invoice(8, "B-001", "500");
    std::vector<JobArInvoiceRow> rows;
    JobOpenTotals totals;
    ASSERT_EQ(loadJobArInvoices(company.session(), "2701", false, rows, totals), 0);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].invoiceNo, "B-001"); // by invoice number
    EXPECT_EQ(rows[0].customerName, "Harbor Health District");
    // The amount shown is 1000 - 100 of retention billed = 900, while the open amount is 1000 -
    // 500 = 500, reckoned from the full amount and not from the 900. All retention has been
    // billed, so both retention columns are 0 and the amount due equals the open amount.
    EXPECT_EQ(rows[0].invoiceAmount, amount("900"));
    EXPECT_EQ(rows[0].open, amount("500"));
    EXPECT_EQ(rows[0].retention, Decimal());
    EXPECT_EQ(rows[0].openRetention, Decimal());
    EXPECT_EQ(rows[0].amountDue, amount("500"));
    // B-002 is reconciled in full, 1000 of 1000, and so leaves the open list; the total then holds
    // the 500 of B-001 alone.
    ASSERT_EQ(loadJobArInvoices(company.session(), "2701", true, rows, totals), 0);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].invoiceNo, "B-001");
    EXPECT_EQ(totals.open, amount("500"));
}

// The order's own reconciled flag, with the open amount, icon and listing it must lead to; the
// order's lines are the same in each case.
struct PurchaseOrderCase {
    const char* name;
    int reconciledFlag;
    const char* open;
    int icon;
    bool listedAsOpen;
};

class JobPurchaseOrders : public ::testing::TestWithParam<PurchaseOrderCase> {};

// The reconciled amount is not taken from the order but summed from its PODETAIL lines: 300 + 200
// = 500, which leaves 1000 - 500 = 500 open unless the flag closes the order.
TEST_P(JobPurchaseOrders, SubtractWhatTheirLinesReconciled)
{
    const PurchaseOrderCase& c = GetParam();
    JobOverviewCompany company;
    company.add<data::POMASTER>([&](data::POMASTER::Record& order) {
        order.POID = 501;
        order.VENDORID = 310;
        order.PONumber = "2701-001";
        order.DefaultJob = "2701";
        order.POAmount = amount("1000");
        order.Reconciled = static_cast<std::uint8_t>(c.reconciledFlag);
    });
    for (const char* reconciled : {"300", "200"})
        company.add<data::PODETAIL>([&](data::PODETAIL::Record& line) {
            line.POID = 501;
            line.AmountReconciled = amount(reconciled);
        });
    // Lines are matched by POID; if this one were counted, the reconciled amount would be 1499
    // instead of 500.
    company.add<data::PODETAIL>([](data::PODETAIL::Record& line) {
        line.POID = 502; // another order's line
        line.AmountReconciled = amount("999");
    });
    std::vector<JobPurchaseOrderRow> rows;
    Decimal open;
    ASSERT_EQ(loadJobPurchaseOrders(company.session(), "2701", false, rows, open), 0);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].reconciled, amount("500"));
    EXPECT_EQ(rows[0].open, amount(c.open));
    EXPECT_EQ(rows[0].icon, c.icon);
    // With a single order on the job, the total must equal that order's open amount.
    EXPECT_EQ(open, amount(c.open));
    ASSERT_EQ(loadJobPurchaseOrders(company.session(), "2701", true, rows, open), 0);
    EXPECT_EQ(rows.size(), c.listedAsOpen ? 1U : 0U);
}

// Flag 2 closes the order whatever its lines add up to: just 500 of 1000 is reconciled, yet the
// open amount is 0 and the order is not listed as open. The icons do not follow the flag's order:
// flags 0, 1 and 2 show icons 1, 3 and 2.
INSTANTIATE_TEST_SUITE_P(Cases, JobPurchaseOrders,
                         ::testing::Values(PurchaseOrderCase{"NotReconciled", 0, "500", 1, true},
                                           PurchaseOrderCase{"PartlyReconciled", 1, "500", 3, true},
                                           PurchaseOrderCase{"FullyReconciled", 2, "0", 2, false}),
                         testing::CaseName());

// Whether the remaining cost is reckoned from the projected cost or from the budget, and the
// result for a line with a budget of 1000 and a cost of 800.
struct RemainingCase {
    const char* name;
    bool fromProjected;
    const char* projected;
    const char* remaining;
};

class JobCostLineRemaining : public ::testing::TestWithParam<RemainingCase> {};

// The line's budget and cost come from the JCCOST row, its projection and variance from the
// calculation entry, so both the store and the calculation must be loaded before the rows are
// built.
TEST_P(JobCostLineRemaining, FollowsTheRemainingCostSwitch)
{
    const RemainingCase& c = GetParam();
    JobOverviewCompany company;
    // The last two arguments are the original budget, 900, and the current variance, -50.
    company.costLine("01-100", 'L', "1000", "800", c.projected, "900", "-50");
    JobCalculation calculation;
    ASSERT_EQ(LoadJobCalculation(company.session(), company.job("100000"), 0, company.calculation(), calculation), 0);
    std::vector<JobCostLineRow> rows;
    ASSERT_EQ(loadJobCostLines(company.session(), "2701", calculation, c.fromProjected, rows), 0);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].costRemaining, amount(c.remaining));
    // Budget change orders are the current budget less the original: 1000 - 900 = 100.
    EXPECT_EQ(rows[0].budgetChangeOrders, amount("100"));
    EXPECT_EQ(rows[0].projectedCost, amount(c.projected));
    // The row shows the entry's current variance as given; the projected variance would be 1000 -
    // 500 = 500 in the first two cases.
    EXPECT_EQ(rows[0].variance, amount("-50"));
}

// BudgetLessCost is 1000 - 800 = 200. ProjectedLessCost is 500 - 800 = -300, which is not raised
// to 0. With a projection of 0 the whole budget of 1000 remains, and the cost of 800 is not taken
// off.
INSTANTIATE_TEST_SUITE_P(Cases, JobCostLineRemaining,
                         ::testing::Values(RemainingCase{"BudgetLessCost", false, "500", "200"},
                                           RemainingCase{"ProjectedLessCost", true, "500", "-300"},
                                           RemainingCase{"NoProjectionLeavesTheBudget", true, "0", "1000"}),
                         testing::CaseName());

// A stored line without a calculation entry must still appear in the list, with zeros for the
// figures that the entry would have supplied.
TEST(JobCostLines, ALineMissingFromTheCalculationShowsZerosAndInactiveLinesAreMarked)
{
    JobOverviewCompany company;
    // Added directly, because costLine() would also queue a calculation entry and cannot mark the
    // line inactive.
    company.add<data::JCCOST>([](data::JCCOST::Record& line) {
        line.PrimaryRecordID = 90;
        line.JobID = "2701";
        line.CostCode = "02-200";
        line.CostType = "M";
        line.EntryMask = "02-200M";
        // The key is the job id filled with blanks to ten characters, followed by the entry mask;
        // calculation entries name their line in the same form.
        line.RecordID = "2701      02-200M";
        line.CurrentBudget = amount("700");
        line.CostToDate = amount("100");
        line.Inactive = 1;
    });
    JobCalculation empty;
    std::vector<JobCostLineRow> rows;
    ASSERT_EQ(loadJobCostLines(company.session(), "2701", empty, true, rows), 0);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_TRUE(rows[0].inactive);
    EXPECT_EQ(rows[0].percentComplete, Decimal());
    EXPECT_EQ(rows[0].projectedCost, Decimal());
    // The switch is on but nothing is projected, so the full budget of 700 remains rather than 700
    // - 100 = 600.
    EXPECT_EQ(rows[0].costRemaining, amount("700"));
}

// A receipt has one ARRCPT row and any number of ARINVREC applications; the list shows one row for
// each receipt, with the applications' amounts added up.
TEST(JobReceipts, SumTheApplicationsOfOneReceiptAndSortByDate)
{
    JobOverviewCompany company;
    const auto receipt = [&](std::int32_t number, Date date) {
        company.add<data::ARRCPT>([&](data::ARRCPT::Record& r) {
            r.ReceiptNumber = number;
            r.RECEIPTDATE = date;
            r.CUSTOMERID = 77;
            r.CheckNumber = "CHK-" + std::to_string(number);
            r.JobID = "2701";
        });
    };
    // The receipt with the lower number has the later date, so an order by number or by insertion
    // would put 3001 first and fail.
    receipt(3001, 80'500);
    receipt(3002, 80'400);
    std::uint32_t id = 0;
    // Each application gets its own record id from the counter, so two applications of the same
    // receipt remain separate rows.
    const auto apply = [&](std::uint32_t number, const char* received, const char* retention) {
        company.add<data::ARINVREC>([&](data::ARINVREC::Record& a) {
            a.RECORDID = ++id;
            a.ReceiptNumber = number;
            a.JobID = "2701";
            a.AmountReceived = amount(received);
            a.RetentionReceived = amount(retention);
        });
    };
    apply(3001, "400", "10");
    apply(3001, "600", "20");
    apply(3002, "250", "0");
    std::vector<JobReceiptRow> rows;
    JobReceiptTotals totals;
    ASSERT_EQ(loadJobReceipts(company.session(), "2701", rows, totals), 0);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].receiptNumber, 3002);
    EXPECT_EQ(rows[1].receiptNumber, 3001);
    // Receipt 3001 adds up to 400 + 600 = 1000 with retention 10 + 20 = 30. With the 250 of
    // receipt 3002 the list's total is 1250.
    EXPECT_EQ(rows[1].amount, amount("1000"));
    EXPECT_EQ(rows[1].retention, amount("30"));
    EXPECT_EQ(rows[1].checkNumber, "CHK-3001");
    EXPECT_EQ(totals.amount, amount("1250"));
    EXPECT_EQ(totals.retention, amount("30"));
}

// Notes belong to an owner by both kind and id, so the note of invoice 42 and the ARInv note with
// the same id 41 must stay out of the text.
TEST(JobOwnerNotes, JoinTheNotesOfTheOwnerWithDatesAndCutAt250)
{
    JobOverviewCompany company;
    std::int32_t id = 0;
    const auto note = [&](const char* kind, const char* owner, Date date, const std::string& text) {
        company.add<data::NOTES>([&](data::NOTES::Record& n) {
            n.RecordID = ++id;
            n.Filename = kind;
            n.EntityID = owner;
            n.Date = date;
            n.Note = text;
        });
    };
    note("APInv", "41", 80'000, "Short shipped");
    note("APInv", "41", 0, "Call the vendor");
    note("APInv", "42", 80'000, "Other invoice");
    note("ARInv", "41", 80'000, "Other kind");
    // The date is written with the same picture as the code uses instead of being typed in. Any
    // blanks the picture puts in front are removed for the expected text, as the text's own
    // leading blanks are.
    const std::string day = clip(format(Decimal(80'000), "@d2")); // as the date picture shows it
    const std::string leading = day.substr(day.find_first_not_of(' '));
    // Each note is put as four blanks, its date, " - " and its text. A date of 0 is written as
    // nothing, which leaves five blanks before the second dash.
    EXPECT_EQ(jobOwnerNotesText(company.session(), "APInv", 41),
              leading + " - Short shipped     - Call the vendor"); // the second note has no date
    note("POMaster", "7", 80'000, std::string(300, 'x'));
    const std::string cut = jobOwnerNotesText(company.session(), "POMaster", 7);
    // 250 characters with the four blanks that led the first note, which are then taken off.
    const std::string whole = (std::string(4, ' ') + day + " - " + std::string(300, 'x')).substr(0, 250);
    // The cut comes before the leading blanks are taken off, so the result is shorter than 250
    // characters; trimming first would let more of the note through.
    EXPECT_EQ(cut, whole.substr(whole.find_first_not_of(' ')));
}

// Blanks that fill up the journal's name are dropped, so "PR   " still gives a single blank before
// the number.
TEST(JobJournalString, NamesTheJournalItsNumberAndTheLine)
{
    EXPECT_EQ(jobJournalString("A/P", amount("1052"), amount("3")), "A/P 1052-3");
    EXPECT_EQ(jobJournalString("PR   ", amount("12345"), amount("10")), "PR 12345-10");
}

// Whole numbers as the journal's number fields hold them, and numbers with places, which are
// rounded half away from zero; numbers beyond 64 bits keep every digit.
TEST(JobJournalString, WritesEachNumberRoundedToAWholeNumber)
{
    // fromScaled takes the digits and the number of decimal places: 1052.50 becomes 1053 and -2.5
    // becomes -3, while 1052.49 and 2.4 round down to 1052 and 2. A negative line number keeps its
    // sign after the separator, hence the two dashes. The last two rows hold the lowest 64-bit
    // number and one a thousand times the highest.
    const struct {
        Decimal journalNo;
        Decimal lineNo;
        const char* shown;
    } cases[] = {
        {Decimal(0), Decimal(0), "GJ 0-0"},
        {Decimal(-1052), Decimal(-3), "GJ -1052--3"},
        {Decimal(9999999), Decimal(99999), "GJ 9999999-99999"},
        {Decimal::fromScaled(105250, 2), Decimal::fromScaled(-25, 1), "GJ 1053--3"},
        {Decimal::fromScaled(105249, 2), Decimal::fromScaled(24, 1), "GJ 1052-2"},
        {Decimal::fromScaled(std::numeric_limits<std::int64_t>::min(), 0), Decimal(1),
         "GJ -9223372036854775808-1"},
        {Decimal::fromScaled(Int128(std::numeric_limits<std::int64_t>::max()) * 1000, 0), Decimal(1),
         "GJ 9223372036854775807000-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jobJournalString("GJ", c.journalNo, c.lineNo), c.shown) << c.shown;
}

// No JCHEADER row is added: the markers are found from the job id in the other tables alone.
// Reading for an id with no rows gives markers that are off, not a failure.
TEST(JobTabMarkersTest, BoldWhatTheJobHasAndLeaveTheRestRegular)
{
    JobOverviewCompany company;
    EXPECT_FALSE(readJobTabMarkers(company.session(), "2701").apInvoices);
    // Paid in full, 1000 of 1000, so it turns on the marker for AP invoices but not the one for
    // open invoices.
    company.add<data::APINV>([](data::APINV::Record& invoice) {
        invoice.InvoiceID = 41;
        invoice.JobID = "2701";
        invoice.ApprovedAmount = amount("1000");
        invoice.Payments = amount("1000");
    });
    // A cost line of type S is enough to mark the subcontracts.
    company.costLine("03-300", 'S', "5000", "100", "5000");
    company.add<data::NOTES>([](data::NOTES::Record& n) {
        n.RecordID = 1;
        // A note of the job itself is stored under this kind with the job id as its owner.
        n.Filename = "JCHeader";
        n.EntityID = "2701";
    });
    const JobTabMarkers markers = readJobTabMarkers(company.session(), "2701");
    EXPECT_TRUE(markers.apInvoices);
    EXPECT_FALSE(markers.apOpenInvoices); // only paid invoices
    EXPECT_TRUE(markers.subcontracts);
    EXPECT_TRUE(markers.notes);
    EXPECT_FALSE(markers.arInvoices);
    EXPECT_FALSE(markers.receipts);
    EXPECT_FALSE(markers.purchaseOrders);
    // The rows added belong to 2701, so another id must find none of them.
    const JobTabMarkers other = readJobTabMarkers(company.session(), "2702");
    EXPECT_FALSE(other.apInvoices || other.subcontracts || other.notes);
}

} // namespace
} // namespace corlane::cormisc
