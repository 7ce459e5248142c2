// The payables check register, PrintAPCkRegisterPost: in posting mode the checks of the posting's
// journal in padded number order with the payments of each check line, the trade and subcontract
// columns, the totals, the PDF with digit 5, the ledger summary that follows a check posting and
// the reconciliation run it is handed; with report limits the checks of one account within the
// row's limits, compared and ordered as numbers, with the same amount columns.

#include "APCheckReportCompany.h"

#include "cormisc/postingreports/PrintAPCkRegisterPost.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

// Fills a small payables company, runs PrintAPCkRegisterPost against it and compares the recorded
// pages band by band and control by control. A check line and its payments are tied by the line's
// record id and by the check number, so a test has to supply both. REPORTFILTER selects the mode:
// the posting tests here leave it as the company sets it, while the limits fixtures put the id of
// a GLLIMITS row into it before printing. The company and the recording output are members, so
// every test begins with its own tables and an empty list of delivered reports.
class APCkRegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addVendor(1042, "Acme Supply Company");
        company.addVendor(1050, "Zenith Subcontracting");
        company.addInvoice(5001, 1042, "INV-1", "100.00");
        company.addInvoice(5002, 1042, "INV-2", "50.00");
        // Type "S" makes this a subcontract invoice, which moves its payments from the trade
        // columns to the gross and retention columns. It has to be set before insertInvoice()
        // stores the pending record.
        company.invoice(5003, 1050, "SUB-9", "900.00").Type = "S";
        company.insertInvoice();
    }

    // A message a test queued on the port but that was not shown fails the test here, so an
    // expect() call needs no check of its own.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // Index 0 is the register and 1 the ledger summary that may follow it. EXPECT_GT reports a
    // missing report without stopping, and at() then ends the test instead of reading past the
    // list.
    const report::PageModel& printed(std::size_t report = 0)
    {
        EXPECT_GT(output.delivered.size(), report);
        return output.delivered.at(report).pages;
    }

    StringList column(const char* band, const char* control, std::size_t report = 0)
    {
        return columnText(printed(report), band, control);
    }

    // Reads the first CHECKTOTALS value; at(0) makes a missing totals band fail the test rather
    // than compare as blank.
    std::string total(const char* control) { return column("CHECKTOTALS", control).at(0); }

    // A null `files` means the posting hands over no reconciliation run, which is how nearly all
    // tests call it.
    PostingStepResult print(ReconciliationRun* files = nullptr)
    {
        return PrintAPCkRegisterPost(company.session(), &output, files);
    }

    APCheckReportCompany company;
    RecordingReportOutput output;
};

TEST_F(APCkRegisterTest, APostingsChecksPrintInNumberOrderWithTheirPayments)
{
    // Record ids 1, 2 and 3 deliberately disagree with the number order 100, 98, 99, so a register
    // printed in record order would be noticed.
    company.addCheckLine(1, "100", "50.00");
    company.addCheckLine(2, "98", "97.00");
    company.addCheckLine(3, "99", "810.00");
    // The debit side of the journal, 50.00 + 97.00 + 810.00 = 957.00. It is no check, so it must
    // not appear among the register's rows.
    company.addGLLine(4, CheckRunJournal, "D", "957.00", "Payables");
    company.addPayment({5001, "98", 2, "48.00", "2.00"});
    company.addPayment({5002, "98", 2, "49.00", "1.00"});
    company.addPayment({5003, "99", 3, "810.00", "0", "90.00"});
    company.addPayment({5002, "100", 1, "50.00"});

    ASSERT_TRUE(static_cast<bool>(print()));

    // Compared as plain text, "100" would come before "98"; padding the numbers to one width gives
    // the numeric order.
    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"98", "99", "100"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:DESCRIPTION"),
              (StringList{"(1042) Acme Supply Company", "(1050) Zenith Subcontracting", "(1042) Acme Supply Company"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:TRANSDATE").at(0), "11/04/24");
    // The check's own row carries its first payment, so INV-2 of check 98 is absent here and
    // appears in the VENDORDETAIL band below.
    EXPECT_EQ(column("CHECKDETAIL", "CK:INVOICENO"), (StringList{"INV-1", "SUB-9", "INV-2"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:AMOUNT"), (StringList{"97.00", "810.00", "50.00"}));
    // A trade payment fills Invoice Amount and Disc. Taken; a subcontract one Gross and Retention.
    EXPECT_EQ(column("CHECKDETAIL", "CK:TRADEAMOUNT"), (StringList{"50.00", "", "50.00"}));
    // A zero discount prints as blank, not as 0.00, as the third check shows.
    EXPECT_EQ(column("CHECKDETAIL", "CK:DISCOUNTAMOUNT"), (StringList{"2.00", "", ""}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:GROSSAMOUNT"), (StringList{"", "810.00", ""}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:RETENTIONAMOUNT"), (StringList{"", "90.00", ""}));
    // For a trade payment the net is what was paid, 50.00 - 2.00 = 48.00. For the subcontract one
    // it is the gross plus the retention, 810.00 + 90.00 = 900.00.
    EXPECT_EQ(column("CHECKDETAIL", "CK:NETAMOUNT"), (StringList{"48.00", "900.00", "50.00"}));
    EXPECT_EQ(column("VENDORDETAIL", "VD:INVOICENO"), (StringList{"INV-2"}));
    EXPECT_EQ(column("VENDORDETAIL", "VD:TRADEAMOUNT"), (StringList{"50.00"}));

    // Paid amounts plus discounts of the three trade payments: (48.00 + 2.00) + (49.00 + 1.00) +
    // 50.00 = 150.00. The subcontract payment goes into the gross total instead.
    EXPECT_EQ(total("CK:TOTALTRADE"), "150.00");
    EXPECT_EQ(total("CK:TOTALDISCOUNT"), "3.00");
    EXPECT_EQ(total("CK:TOTALGROSS"), "810.00");
    EXPECT_EQ(total("CK:TOTALRETENTIONWITHHELD"), "90.00");
    EXPECT_EQ(total("CK:TOTALCHECK"), "957.00");

    // In posting mode the run leaves this marker in REPORTFILTER; the limits tests check that a
    // row id there stays untouched.
    EXPECT_EQ(company.globals().REPORTFILTER.str(), "DONE AFTER ONE PASS");
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 5)));
    const std::string text = APCheckReportCompany::pdfText(company.reportPdf(RunFiles, 5));
    EXPECT_NE(text.find("Accounts Payable Check Register"), std::string::npos) << text;
    EXPECT_NE(text.find("Checks to Subcontractors"), std::string::npos) << text;
    EXPECT_NE(text.find("957.00"), std::string::npos) << text;
    EXPECT_NE(APCheckReportCompany::pdfInfo(company.reportPdf(RunFiles, 5)).find("A/P Check Posting Reports"),
              std::string::npos);
    // After a check posting the ledger summary of the journal follows with its own PDF.
    ASSERT_EQ(output.producedBy, (StringList{"PrintAPCkRegisterPost", "PrintAPCkGLPosting"}));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
}

TEST_F(APCkRegisterTest, EachCheckLineShowsOnlyThePaymentsThatPointToIt)
{
    // Two lines of the posting carry check 300; a debit check line lowers the total; a check
    // line without a payment prints nothing and still counts.
    company.addCheckLine(1, "300", "48.00");
    company.addCheckLine(2, "300", "50.00");
    // The "D" turns the line's sign, so this check prints as -5.00.
    company.addCheckLine(3, "301", "5.00", "D");
    company.addCheckLine(4, "302", "7.00");
    company.addPayment({5001, "300", 1, "48.00"});
    company.addPayment({5002, "300", 2, "50.00"});
    company.addPayment({5001, "301", 3, "5.00"});

    ASSERT_TRUE(static_cast<bool>(print()));

    // Check 300 is listed twice because the rows follow the journal lines, not the distinct check
    // numbers. Check 302 has no payment and so no row.
    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"300", "300", "301"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:INVOICENO"), (StringList{"INV-1", "INV-2", "INV-1"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:AMOUNT"), (StringList{"48.00", "50.00", "-5.00"}));
    EXPECT_TRUE(column("VENDORDETAIL", "VD:INVOICENO").empty());
    // 48.00 + 50.00 - 5.00 + 7.00 = 100.00; the 7.00 is check 302, which counts without being
    // printed.
    EXPECT_EQ(total("CK:TOTALCHECK"), "100.00");
}

TEST_F(APCkRegisterTest, APaymentIsFoundByItsWholeNumberAndALettersNumberInAnyCase)
{
    company.addCheckLine(1, "98", "10.00");
    company.addCheckLine(2, "AB7", "20.00");
    company.addPayment({5001, "98", 1, "10.00"});
    company.addPayment({5002, "980", 1, "5.00"}); // another number pointing at the line: not its payment
    company.addPayment({5002, "ab7", 2, "20.00"}); // another case of the line's number

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"98", "AB7"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:INVOICENO"), (StringList{"INV-1", "INV-2"}));
    EXPECT_TRUE(column("VENDORDETAIL", "VD:INVOICENO").empty());
    // 10.00 + 20.00 = 30.00. The 5.00 paid under number 980 would make it 35.00 if the line id
    // alone, or a matching beginning of the number, were enough.
    EXPECT_EQ(total("CK:TOTALTRADE"), "30.00");
}

TEST_F(APCkRegisterTest, ACoPayeeIsNamedAndAMissingVendorPrintsBlank)
{
    company.addVendor(1060, "Lee");
    company.addInvoice(5004, 1045, "GONE-1", "10.00"); // vendor 1045 is not on file
    company.addCheckLine(1, "400", "100.00");
    company.addCheckLine(2, "401", "10.00");
    // The last argument, 1060, is the co-payee's vendor id, whose name is joined to the payee's
    // with AND.
    company.addPayment({5001, "400", 1, "100.00", "0", "0", 0, 1060});
    company.addPayment({5004, "401", 2, "10.00"});

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CHECKDETAIL", "CK:DESCRIPTION"),
              (StringList{"(1042) Acme Supply Company AND Lee", "(1045)"}));
}

TEST_F(APCkRegisterTest, TheCheckAmountIsHeldInFifteenDigits)
{
    // Fourteen significant digits, twelve of them before the point, so a narrower amount or a
    // binary float of single precision would lose the cents in the row or in the total.
    company.addCheckLine(1, "500", "123456789012.34");
    company.addPayment({5001, "500", 1, "123456789012.34"});

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CHECKDETAIL", "CK:AMOUNT"), (StringList{"123,456,789,012.34"}));
    EXPECT_EQ(total("CK:TOTALCHECK"), "123,456,789,012.34");
}

TEST_F(APCkRegisterTest, AnInvoicePostingsRegisterIsNotFollowedByTheSummary)
{
    // The ledger summary depends on the posting type; with an invoice posting the register must be
    // the sole report produced.
    company.globals().POSTTYPE = PostType::APInvoices;
    company.addCheckLine(1, "600", "10.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(output.producedBy, (StringList{"PrintAPCkRegisterPost"}));
    EXPECT_EQ(company.limitsRows(), 0);
    EXPECT_EQ(company.table<data::GLLIMITS>().records(), 0) << "the lent driver row is gone again";
}

TEST_F(APCkRegisterTest, TheHandedRunGetsTheChecksOfItsAccountsLayout)
{
    company.addLayout();
    company.addCheckLine(1, "701", "10.00");
    company.addCheckLine(2, "702", "20.00");
    company.addCheckLine(3, "9001", "30.00", "C", "1010"); // an account without a layout
    company.addPayment({5001, "701", 1, "10.00"});
    company.addPayment({5002, "702", 2, "20.00", "0", "0", 1}); // handwritten: the layout leaves it out
    company.addPayment({5002, "9001", 3, "30.00", "0", "0", 0, 0, "1010"});
    // The run has to exist before printing, since the register adds its checks to it while the
    // payments are read.
    ReconciliationRun files(company.session(), ReconciliationSource::Payables, false);

    ASSERT_TRUE(static_cast<bool>(print(&files)));

    const StringList lines = files.detailLines("1000");
    // Of three checks one is left: 702 is handwritten, and 9001 belongs to account 1010, which has
    // no layout. The number is written padded to six digits, 701 as 000701.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 6), "000701");
    EXPECT_TRUE(files.detailLines("1010").empty());
    ASSERT_EQ(files.stagedFiles().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(company.bankFolder() / "recon.txt")) << "nothing before the commit";
    // Printing just stages the file; publish() puts it into the bank folder, so a posting that is
    // undone before this leaves no file there.
    files.publish(company.desktop);
    EXPECT_TRUE(std::filesystem::exists(company.bankFolder() / "recon.txt"));
}

TEST_F(APCkRegisterTest, WithoutAHandedRunNoFileIsMade)
{
    // The layout is present on purpose: an empty folder then shows that the missing run, not a
    // missing layout, kept the file from being made.
    company.addLayout();
    company.addCheckLine(1, "701", "10.00");
    company.addPayment({5001, "701", 1, "10.00"});

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_TRUE(std::filesystem::is_empty(company.bankFolder()));
}

// ---- Limits mode ----

class APCkRegisterLimitsTest : public APCkRegisterTest {
protected:
    // The base SetUp must run first, because the payments below refer to its invoices.
    // REPORTFILTER "7" then names the limits row to use, and PDFFILENAME the place of the PDF.
    void SetUp() override
    {
        APCkRegisterTest::SetUp();
        company.globals().REPORTFILTER = "7";
        company.globals().PDFFILENAME = (company.pdfFolder() / "limits.pdf").string();
        // Account 1000 over several journals; checks "Card" and "0" are never numbers to list.
        company.addCheckLine(1, "100", "50.00", "C", "1000", 30);
        company.addCheckLine(2, "98", "48.00", "C", "1000", 31);
        company.addCheckLine(3, "99", "810.00", "C", "1000", 32);
        company.addCheckLine(4, "Card", "5.00", "C", "1000", 33);
        company.addCheckLine(5, "0", "6.00", "C", "1000", 33);
        company.addCheckLine(6, "1000", "9.00", "C", "1000", 34);
        company.addCheckLine(7, "97", "3.00", "C", "1010", 34); // another account
        // Check 98 was written twice; each line shows its own payments only.
        company.addCheckLine(8, "98", "11.00", "C", "1000", 35);
        company.addPayment({5002, "100", 1, "50.00"});
        company.addPayment({5001, "98", 2, "46.00", "2.00"});
        company.addPayment({5002, "98", 8, "11.00"});
        company.addPayment({5003, "99", 3, "810.00", "0", "90.00"});
        company.addPayment({5001, "99", 3, "1.00", "0", "0", 0, 0, "1000", 2}); // waiting, not posted
        company.addPayment({5001, "Card", 4, "5.00"});
        company.addPayment({5001, "1000", 6, "9.00"});
    }
};

TEST_F(APCkRegisterLimitsTest, ChecksWithinTheRowsNumbersAreComparedAndOrderedAsNumbers)
{
    // limits() returns the pending row, so its fields must be filled before insertLimits() stores
    // it. CheckMode 1 is set together with the two bounds, and both bounds belong to the range.
    data::GLLIMITS::Record& row = company.limits(7, "1000");
    row.CheckMode = 1;
    row.CheckFrom = "98";
    row.CheckTo = "100";
    company.insertLimits();
    // A second row for another account shows that the id in REPORTFILTER picks the row; were row 8
    // used too, account 1010 would come into play.
    company.limits(8, "1010");
    company.insertLimits();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"98", "99", "100"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:INVOICENO"), (StringList{"INV-1", "SUB-9", "INV-2"}));
    // The amount columns are filled as a posting's register fills them.
    EXPECT_EQ(column("CHECKDETAIL", "CK:AMOUNT"), (StringList{"48.00", "810.00", "50.00"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:TRADEAMOUNT"), (StringList{"48.00", "", "50.00"}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:GROSSAMOUNT"), (StringList{"", "810.00", ""}));
    EXPECT_EQ(column("CHECKDETAIL", "CK:NETAMOUNT"), (StringList{"46.00", "900.00", "50.00"}));
    EXPECT_TRUE(column("VENDORDETAIL", "VD:INVOICENO").empty()) << "the waiting payment and the other line's stay out";
    EXPECT_EQ(bandsNamed(printed(), "SPACE").size(), 3u);
    // 48.00 + 810.00 + 50.00 = 908.00; the 11.00 of the second line of check 98 is not in it.
    EXPECT_EQ(total("CK:TOTALCHECK"), "908.00");
    EXPECT_EQ(total("CK:TOTALDISCOUNT"), "2.00");

    EXPECT_EQ(company.globals().REPORTFILTER.str(), "7");
    EXPECT_TRUE(std::filesystem::exists(company.pdfFolder() / "limits.pdf"));
    EXPECT_EQ(output.producedBy, (StringList{"PrintAPCkRegisterPost"}));
    const StringList footer = printed().pages.front().bandsNamed("FOOTER").front()->texts();
    EXPECT_NE(std::find(footer.begin(), footer.end(), "Accounts Payable > Payments > Print Check Register"),
              footer.end());
}

TEST_F(APCkRegisterLimitsTest, WithoutANumberRangeEveryNumberedCheckOfTheAccountIsListed)
{
    company.limits(7, "1000");
    company.insertLimits();

    ASSERT_TRUE(static_cast<bool>(print()));

    // Check 1000 now joins the list and sorts last, after 100. "Card" and "0" stay out even
    // without a range, and 97 belongs to account 1010.
    EXPECT_EQ(column("CHECKDETAIL", "CK:CHECKNO"), (StringList{"98", "99", "100", "1000"}));
}

struct LimitsNothingCase {
    const char* name;
    const char* filter;
    bool rowThere;
};

// Inherits the checks and payments of the limits fixture, so an empty result comes from the
// missing limits row and not from a lack of checks.
class APCkRegisterNothingTest : public APCkRegisterLimitsTest,
                                public ::testing::WithParamInterface<LimitsNothingCase> {};

TEST_P(APCkRegisterNothingTest, PrintsNothing)
{
    const LimitsNothingCase& c = GetParam();
    company.globals().REPORTFILTER = c.filter;
    if (c.rowThere) {
        company.limits(7, "1000");
        company.insertLimits();
    }
    // Must be queued before print(), which shows the message. Having nothing to print still counts
    // as a successful step, as the assertion below requires.
    company.company.port.expect("Nothing to Print.", "&OK");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_TRUE(output.delivered.empty()) << "not even the ledger summary of an earlier posting";
    EXPECT_EQ(std::count(output.producedBy.begin(), output.producedBy.end(), "PrintAPCkGLPosting"), 0);
    // The register neither removes the stored limits row nor leaves one of its own behind,
    // whichever way it ends without a match.
    EXPECT_EQ(company.table<data::GLLIMITS>().records(), c.rowThere ? 1 : 0);
}

// The third case uses the marker a posting leaves in REPORTFILTER: it matches no row id, so it
// must not be taken for a new posting. Case names become part of the test names and may hold just
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, APCkRegisterNothingTest,
                         ::testing::Values(LimitsNothingCase{"NoRowOfThatId", "9", true},
                                           LimitsNothingCase{"EmptyLimitsTable", "7", false},
                                           LimitsNothingCase{"AnEarlierPostingsMarker", "DONE AFTER ONE PASS", true}),
                         [](const ::testing::TestParamInfo<LimitsNothingCase>& param) { return param.param.name; });

} // namespace
} // namespace corlane::cormisc::testing
