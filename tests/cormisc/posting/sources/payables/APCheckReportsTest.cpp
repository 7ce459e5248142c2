// The combined posting report of a payables check run, PrintAPCheckPostingReports: the check
// register of the journal the check posting stored in SYSTEMS and, from a new page under its own
// title and captions, the ledger summary of that journal, in one report and one PDF (digit 1);
// the reconciliation run it is handed; the job mark it leaves.

#include "APCheckReportCompany.h"

#include "cormisc/postingreports/PrintAPCheckPostingReports.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

class APCheckReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addVendor(1042, "Acme Supply Company");
        company.addInvoice(5001, 1042, "INV-1", "100.00");
        company.addInvoice(5002, 1042, "INV-2", "50.00");
        company.addInvoice(5003, 1042, "INV-3", "20.00");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    StringList column(const char* band, const char* control) { return columnText(printed(), band, control); }

    APCheckReportCompany company;
    RecordingReportOutput output;
};

TEST_F(APCheckReportsTest, TheRegisterAndTheLedgerSummaryPrintAsOneReport)
{
    company.addCheckLine(1, "1000", "20.00");
    company.addCheckLine(2, "99", "100.00");
    company.addCheckLine(3, "100", "50.00");
    data::GLTRANS::Record& payable = company.glLine(4, CheckRunJournal, "D", "170.00", "Payables");
    payable.JobID = "100";
    company.insertGLLine();
    company.addGLLine(5, 20, "D", "999.00", "An older journal");
    company.addPayment({5001, "99", 2, "100.00"});
    company.addPayment({5002, "100", 3, "50.00"});
    company.addPayment({5003, "1000", 1, "20.00"});

    ASSERT_TRUE(static_cast<bool>(PrintAPCheckPostingReports(company.session(), &output)));

    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"99", "100", "1000"}));
        EXPECT_EQ(column("CHECKTOTALS", "CK:TOTALCHECK"), (StringList{"170.00"}));
    EXPECT_EQ(column("DETAIL", "GLT:RecordID"), (StringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column("TOTALS", "MOD:DEBITTOTAL"), (StringList{"170.00"}));
    EXPECT_EQ(column("TOTALS", "MOD:CREDITTOTAL"), (StringList{"170.00"}));

    // The register's pages carry its title and captions, the summary's pages theirs.
    const report::PageModel& pages = printed();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_TRUE(testsupport::headerShows(pages.pages[0], "Accounts Payable Check Register"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages[0], "Checks to Vendors"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages[0], "Record#"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages[1], "General Ledger Summary of Payables Check Posting"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages[1], "Record#"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages[1], "Checks to Vendors"));

    EXPECT_EQ(output.producedBy, (StringList{"PrintAPCheckPostingReports"}));
    EXPECT_EQ(company.globals().DECIMALVARIABLE, Decimal(100)) << "a line carried a job";
    EXPECT_EQ(company.globals().REPORTFILTER.str(), "POSTING") << "the combined report reads no filter";
    const std::string text = APCheckReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    EXPECT_NE(text.find("Accounts Payable Check Register"), std::string::npos) << text;
    EXPECT_NE(text.find("General Ledger Summary of Payables Check Posting"), std::string::npos) << text;
    EXPECT_EQ(company.limitsRows(), 0) << "the lent driver row is gone again";
}

TEST_F(APCheckReportsTest, PaymentsAreMatchedByTheExactCheckNumberAndLettersOrderPadded)
{
    company.addCheckLine(1, "A12", "100.00");
    company.addCheckLine(2, "B3", "50.00");
    company.addPayment({5001, "a12", 1, "100.00"}); // another number: its case differs
    company.addPayment({5002, "B3", 2, "50.00"});

    ASSERT_TRUE(static_cast<bool>(PrintAPCheckPostingReports(company.session(), &output)));

    // "B3" orders as "0B3", before "A12"; check A12 finds no payment and prints no band.
    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"B3"}));
    EXPECT_EQ(column("CHECKTOTALS", "CK:TOTALCHECK"), (StringList{"150.00"}));
}

TEST_F(APCheckReportsTest, AVendorPaidAgainShowsItsOwnNameAndTheRowsLastReadAreLeftWholeInTheBuffers)
{
    // A check run pays its vendors again and again; vendor 1045 is gone.
    company.addVendor(1050, "Zenith Rental");
    company.addInvoice(5004, 1050, "INV-4", "40.00");
    company.addInvoice(5005, 1045, "INV-5", "30.00");
    data::APINV::Record& last = company.invoice(5006, 1042, "INV-6", "60.00");
    last.Description = "Tools for the yard";
    company.insertInvoice();
    company.addCheckLine(1, "101", "100.00");
    company.addCheckLine(2, "102", "40.00");
    company.addCheckLine(3, "103", "30.00");
    company.addCheckLine(4, "104", "110.00");
    company.addPayment({5001, "101", 1, "100.00"});
    company.addPayment({5004, "102", 2, "40.00"});
    company.addPayment({5005, "103", 3, "30.00"});
    company.addPayment({5002, "104", 4, "50.00", "0", "0", 0, 1050});
    company.addPayment({5006, "104", 4, "60.00"});
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    payments.rec().APAccount = "2010"; // a field the register does not print
    ASSERT_EQ(payments.tryUpdate(), 0);

    ASSERT_TRUE(static_cast<bool>(PrintAPCheckPostingReports(company.session(), &output)));

    EXPECT_EQ(column("CHECKDETAIL", "CK:DESCRIPTION"),
              (StringList{"(1042) Acme Supply Company", "(1050) Zenith Rental", "(1045)",
                          "(1042) Acme Supply Company AND Zenith Re"})); // as the column fits it
    EXPECT_EQ(column("VENDORDETAIL", "VD:INVOICENO"), (StringList{"INV-6"}));
    // As reading each row whole in turn leaves them: the last check's vendor, its last invoice
    // and its last payment.
    const data::APVENDOR::Record& vendor = company.session().access<data::APVENDOR>().rec();
    EXPECT_EQ(vendor.VendorID, 1042);
    EXPECT_EQ(vendor.VendorName.str(), "Acme Supply Company");
    const data::APINV::Record& invoice = company.session().access<data::APINV>().rec();
    EXPECT_EQ(invoice.InvoiceID, 5006u);
    EXPECT_EQ(invoice.Description.str(), "Tools for the yard");
    EXPECT_EQ(payments.rec().InvoiceID, 5006u);
    EXPECT_EQ(payments.rec().APAccount.str(), "2010");
}

TEST_F(APCheckReportsTest, TheCheckAmountIsHeldInFifteenDigits)
{
    company.addCheckLine(1, "900", "123456789012.34");
    company.addPayment({5001, "900", 1, "123456789012.34"});

    ASSERT_TRUE(static_cast<bool>(PrintAPCheckPostingReports(company.session(), &output)));

    EXPECT_EQ(column("CHECKDETAIL", "CK:AMOUNT"), (StringList{"123,456,789,012.34"}));
    EXPECT_EQ(column("CHECKTOTALS", "CK:TOTALCHECK"), (StringList{"123,456,789,012.34"}));
}

TEST_F(APCheckReportsTest, TheHandedRunStagesTheFileOfTheRunsChecks)
{
    company.addLayout(true);
    company.addCheckLine(1, "801", "100.00");
    company.addCheckLine(2, "802", "50.00");
    company.addCheckLine(3, "Card", "20.00");
    company.addPayment({5001, "801", 1, "100.00"});
    company.addPayment({5002, "802", 2, "50.00", "0", "0", 1}); // handwritten: the layout takes it
    company.addPayment({5003, "Card", 3, "20.00", "0", "0", 1}); // never a card payment
    ReconciliationRun files(company.session(), ReconciliationSource::Payables, false);

    ASSERT_TRUE(static_cast<bool>(PrintAPCheckPostingReports(company.session(), &output, &files)));

    const StringList lines = files.detailLines("1000");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 6), "000801");
    EXPECT_EQ(lines[1].substr(0, 6), "000802");
    EXPECT_EQ(files.stagedFiles().size(), 1u);
}

} // namespace
} // namespace corlane::cormisc::testing
