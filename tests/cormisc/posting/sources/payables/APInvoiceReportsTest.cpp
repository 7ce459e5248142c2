// The combined posting report of a payables invoice posting, PrintAPInvoicePostingReports: the
// invoices of this run's journal with their own batches, the ledger summary of the journal, the
// check register of the checks written for invoices paid at entry and the job cost summary, each
// group from a new page under its own title, in one report and one PDF (digit 1).

#include "APCheckReportCompany.h"

#include "cormisc/postingreports/PrintAPInvoicePostingReports.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include <gtest/gtest.h>

#include "cordata/StoreConnection.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <mutex>

namespace corlane::cormisc::testing {
namespace {

// Rows of journal 21 stand for this run and rows of journal 20 for an older one that must stay
// out. The tests alter this common stock of rows before they call print(), then read the one
// recorded report by band and control name.
class APInvoiceReportsTest : public ::testing::Test {
protected:
    APInvoiceReportsTest()
    {
        company.globals().POSTTYPE = PostType::APInvoices;
        company.globals().REPORTFILTER = "";
    }

    void SetUp() override
    {
        company.addVendor(1042, "Acme Supply Company", "555-0101");
        company.addVendor(1050, "Zenith Rentals", "555-0202");
        company.addBatch(7, "Week 14");
        company.addBatch(8, "Week 15");
        // An invoice that another run left unreported is not this run's.
        company.addInvoice(4001, 1042, "OLD-1", "5.00", 20);
        company.addInvoice(5001, 1042, "INV-1", "100.00");
        // The reference points into the table's buffer, so all changes have to be made before
        // insertInvoice() stores the row. Check number, account and paid flags together make this
        // the invoice that feeds the check group.
        data::APINV::Record& paid = company.invoice(5002, 1050, "INV-2", "60.00");
        paid.BatchNo = "8";
        paid.Prepaid = 1;
        paid.CheckNo = "1234";
        paid.CheckingAccount = "1000";
        paid.PayStatusFlag = "P";
        paid.PaidDate = makeDate(11, 4, 2024);
        company.insertInvoice();
        company.addGLLine(1, 20, "D", "5.00", "An older journal");
        // CodeTypeGroup is deliberately absent from the fields set here: the job summary has to
        // build "01-100M" from cost code "01-100" and type "M".
        data::GLTRANS::Record& job = company.glLine(2, 21, "D", "100.00");
        job.SubsidiaryID = "J";
        job.JobID = "100";
        job.CostCode = "01-100";
        job.CostType = "M";
        job.SubsidiaryCode = "100";
        company.insertGLLine();
        company.addGLLine(3, 21, "D", "60.00", "Rental");
        company.addGLLine(4, 21, "C", "100.00", "Payable");
        company.addCheckLine(5, "1234", "60.00");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // More or fewer than one delivery fails the test. With none, at() throws instead of reading
    // past the end of the list.
    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    StringList column(const char* band, const char* control) { return columnText(printed(), band, control); }

    // The title of each page, in order.
    StringList pageTitles()
    {
        StringList titles;
        const char* known[] = {"Payables Detailed Posting Report", "General Ledger Summary of Payables Posting",
                               "Accounts Payable Check Register", "Job Cost Summary of Payables Posting"};
        // Pages form the outer loop, so the titles come out in print order. A group that runs over
        // two pages gives its title twice, and a page with none of the known titles adds nothing.
        for (const report::Page& page : printed().pages)
            for (const char* title : known)
                if (testsupport::headerShows(page, title))
                    titles.push_back(title);
        return titles;
    }

    // Without an argument the report runs with no reconciliation run to fill. A test that wants
    // the check lines passes its own run and keeps it alive to read them afterwards.
    PostingStepResult print(ReconciliationRun* files = nullptr)
    {
        return PrintAPInvoicePostingReports(company.session(), &output, files);
    }

    APCheckReportCompany company;
    RecordingReportOutput output;
};

TEST_F(APInvoiceReportsTest, EveryGroupPrintsOnItsOwnPagesUnderItsOwnTitle)
{
    company.addPayment({5002, "1234", 5, "60.00"});
    // The job cost group depends on this switch; with 0 the report ends after the earlier groups.
    company.changeSystems([](data::SYSTEMS::Record& row) { row.APJobCostSummary = 1; });

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(pageTitles(), (StringList{"Payables Detailed Posting Report", "General Ledger Summary of Payables Posting",
                                        "Accounts Payable Check Register", "Job Cost Summary of Payables Posting"}));
    // This run's invoices only, each with its own batch.
    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), (StringList{"INV-1", "INV-2"}));
    EXPECT_EQ(column("INVOICEHEADER", "PQBATCHDESCRIPTION"), (StringList{"Batch (7) Week 14", "Batch (8) Week 15"}));
    EXPECT_EQ(column("INVOICEHEADER", "STATFLAG"), (StringList{"OPEN", "Paid Ck# 1234 (Acct 1000)"}));
    // Printing moves an invoice of this run from 2, unreported, to 1. Invoice 4001 belongs to
    // journal 20, so it must keep its 2 and stay available to its own run.
    EXPECT_EQ(company.storedInvoice(5001).Posted, 1);
    EXPECT_EQ(company.storedInvoice(4001).Posted, 2);
    // The ledger group lists the journal's lines.
    EXPECT_EQ(column("DETAIL", "GLT:RecordID"), (StringList{"2", "3", "4", "5"}));
    // The check group: no invoice date column, the invoice number under "Invoice#".
    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"1234"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:INVOICENO"), (StringList{"INV-2"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:DESCRIPTION"), (StringList{"(1050) Zenith Rentals"}));
    EXPECT_EQ(column("CHECKTOTALS", "CK:TOTALCHECK"), (StringList{"60.00"}));
    // The job cost group, with the line's blank cost code group mended and written back.
    EXPECT_EQ(column("JOBDETAIL", "CCQ:AMOUNT"), (StringList{"100.00"}));
    EXPECT_EQ(column("JOBDETAIL", "CCQ:CODETYPEGROUP"), (StringList{"01-100M"}));
    EXPECT_TRUE(column("JOBGRANDTOTALS", "GRANDTOTALTHISPOSTING").empty()) << "one job: no grand totals";
    EXPECT_TRUE(column("REPAIRERROR", "REPAIRMESSAGE").empty());

    EXPECT_EQ(company.globals().DECIMALVARIABLE, Decimal(0));
    // The titles are looked for again in the text of the stored PDF, because the checks above see
    // only the page model handed to the output.
    const std::string text = APCheckReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    for (const char* title : {"Payables Detailed Posting Report", "General Ledger Summary of Payables Posting",
                              "Accounts Payable Check Register", "Job Cost Summary of Payables Posting"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_NE(text.find("Invoice#"), std::string::npos) << text;
    EXPECT_EQ(company.limitsRows(), 0) << "the lent driver row is gone again";
}

// The ledger line of check 1234 from SetUp stays in the journal, yet no check group prints: what
// counts is the state of the invoice, not the ledger line.
TEST_F(APInvoiceReportsTest, WithoutAnInvoicePaidAtEntryNoCheckGroupPrints)
{
    company.changeSystems([](data::SYSTEMS::Record& row) { row.APJobCostSummary = 0; });
    data::Table<data::APINV>& invoices = company.table<data::APINV>();
    // The buffer is cleared and given just the key, then the fetch fills in the stored row.
    // Updating without that fetch would write blanks over the invoice's other fields.
    invoices.clear();
    invoices.rec().InvoiceID = 5002;
    ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    invoices.rec().Prepaid = 0;
    invoices.rec().PayStatusFlag = "O";
    ASSERT_EQ(invoices.tryUpdate(), 0);

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(pageTitles(), (StringList{"Payables Detailed Posting Report", "General Ledger Summary of Payables Posting"}));
    EXPECT_TRUE(column("CHECKDETAIL", "CK:CHECKNO").empty());
}

TEST_F(APInvoiceReportsTest, AMissingVendorPrintsBlankNotTheVendorBefore)
{
    // Id 1045 falls between the two known vendors, so a vendor buffer left over from 1042 would
    // print that vendor's name here. The invoice is added last but prints second, since the report
    // goes by vendor.
    company.addInvoice(5003, 1045, "INV-3", "10.00"); // vendor 1045 is not on file

    ASSERT_TRUE(static_cast<bool>(print()));

    // In vendor id order: 1042, the missing 1045, then 1050.
    const StringList headings = column("VENDORHEADING", "LOC:VENDORINFO");
    // The count is asserted first because the next line reads the second heading.
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(clip(headings[1]), "(1045)");
    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), (StringList{"INV-1", "INV-3", "INV-2"}));
}

TEST_F(APInvoiceReportsTest, TwoJobsGetGrandTotals)
{
    company.changeSystems([](data::SYSTEMS::Record& row) { row.APJobCostSummary = 1; });
    // A credit counts against the job cost, so this line prints as -30.00 and the grand total is
    // 100.00 - 30.00 = 70.00. It belongs to a second job, since with a single job no grand total
    // prints. Its code group is already filled in and needs no mending.
    data::GLTRANS::Record& second = company.glLine(6, 21, "C", "30.00");
    second.SubsidiaryID = "J";
    second.JobID = "200";
    second.CostCode = "02-200";
    second.CostType = "L";
    second.CodeTypeGroup = "02-200L";
    second.SubsidiaryCode = "200";
    company.insertGLLine();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("JOBDETAIL", "CCQ:AMOUNT"), (StringList{"100.00", "-30.00"}));
    EXPECT_EQ(column("JOBGRANDTOTALS", "GRANDTOTALTHISPOSTING"), (StringList{"70.00"}));
}

// A failed write-back must not stop the report or drop the amount: print() still succeeds, the
// line is grouped under the mended code, and one message tells of the failure.
TEST_F(APInvoiceReportsTest, AMendedCostCodeGroupThatCannotBeStoredIsNamedUnderTheJobSummary)
{
    company.changeSystems([](data::SYSTEMS::Record& row) { row.APJobCostSummary = 1; });
    {
        // The trigger stops every later update of the ledger table, while the rows SetUp inserted
        // stay readable. The inner braces give the store's lock back before print() works on the
        // same store.
        data::StoreConnection& store = company.company.company().store(data::Store::Company);
        std::lock_guard lock(store.mutex());
        std::string errorText;
        ASSERT_EQ(store.execute("CREATE TRIGGER refuse_journal BEFORE UPDATE ON GLTRANS"
                                " BEGIN SELECT RAISE(ABORT, 'journal refused'); END",
                                errorText),
                  0)
            << errorText;
    }

    ASSERT_TRUE(static_cast<bool>(print()));

    const StringList errors = column("REPAIRERROR", "REPAIRMESSAGE");
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(errors.front().rfind("GLTrans Write Error", 0), 0u) << errors.front();
    // The line still counts under its mended group.
    EXPECT_EQ(column("JOBDETAIL", "CCQ:CODETYPEGROUP"), (StringList{"01-100M"}));
}

// The combined report also passes its checks on to the run it is handed. Invoice 5002 was paid
// from account 1000, so its check is looked up under that account.
TEST_F(APInvoiceReportsTest, TheHandedRunGetsTheCheckOfTheInvoicePaidAtEntry)
{
    company.addLayout();
    company.addPayment({5002, "1234", 5, "60.00"});
    ReconciliationRun files(company.session(), ReconciliationSource::Payables, false);

    ASSERT_TRUE(static_cast<bool>(print(&files)));

    const StringList lines = files.detailLines("1000");
    ASSERT_EQ(lines.size(), 1u);
    // The layout's first six characters hold the check number filled with zeros on the left:
    // "1234" becomes "001234".
    EXPECT_EQ(lines[0].substr(0, 6), "001234");
}

} // namespace
} // namespace corlane::cormisc::testing
