// The general-ledger summaries of the payables postings: the lines of the company's last journal
// with their vendor, invoice, job or equipment texts and signed quantities, the totals and the
// out-of-balance notes, the PDF under its digit, the driver row lent to an empty APLIMITS, the
// job cost summary that follows a payables posting with a job line, and what the check posting's
// summary prints differently.

#include "APReportCompany.h"

#include "cormisc/postingreports/PrintAPCkGLPosting.h"
#include "cormisc/postingreports/PrintAPGLPosting.h"
#include "cormisc/postingreports/PayablesGLSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

// Builds a small general ledger in a test company, runs the invoice or check summary over it, and
// compares the delivered bands, the PDF files and the globals left behind. SetUp names 21 as the
// last journal, so lines stored under 21 are the ones to print and lines under 20 must stay out. A
// ledger line is written in steps: glLine starts the record, the test fills its fields, and
// insertGLLine stores it. The helpers then read the pages kept in output by report index, band and
// control.
class APReportGLSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.setLastJournal(21);
        company.addVendor(1042, "Acme Supply Company");
        company.addVendor(1050, "Zenith Rentals");
        company.addInvoice(5001, 1042, "88812", "120.00");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    const report::PageModel& printed(std::size_t report = 0)
    {
        // One call can deliver two reports, so the index picks one. A failed count does not stop
        // the test; at throws if the report is missing.
        EXPECT_GT(output.delivered.size(), report);
        return output.delivered.at(report).pages;
    }

    StringList column(const char* control, std::size_t report = 0) { return columnText(printed(report), "DETAIL", control); }

    std::string total(const char* control) { return columnText(printed(), "TOTALS", control).at(0); }

    StringList notes() { return wrappedColumn(printed(), "OUTOFBALANCE", "OUTOFBALANCEMESSAGE"); }

    // Looks at the first page alone and compares whole texts, not parts: "Control Number:" with
    // its colon and "Control Number" without it are different answers, which tells the footers of
    // the two summaries apart.
    bool footerShows(const std::string& text)
    {
        const StringList texts = printed().pages.front().bandsNamed("FOOTER").front()->texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Journal 21 of an invoice posting: the vendor's invoice to a job and to equipment, the
    // payable, and a line of an older journal that is not this posting's.
    void addInvoiceJournal()
    {
        // Were this line taken in, the debits would come to 1,119.00 and not to 100.00 + 20.00 =
        // 120.00.
        company.addGLLine(1, 20, "D", "999.00", "Older posting");
        data::GLTRANS::Record& job = company.glLine(2, 21, "D", "100.00");
        job.VendorID = 1042;
        job.APInvoiceID = 5001;
        job.SubsidiaryID = "J";
        job.JobID = "100";
        job.CostCode = "01-100";
        job.CostType = "M";
        job.ChangeOrder = "CO-7";
        job.SubsidiaryQuantity = dec("2.5");
        company.insertGLLine();
        data::GLTRANS::Record& unit = company.glLine(3, 21, "D", "20.00", "Fuel");
        unit.SubsidiaryID = "E";
        unit.EquipmentID = "EX-220";
        unit.CostCategory = "R";
        company.insertGLLine();
        data::GLTRANS::Record& payable = company.glLine(4, 21, "C", "120.00", "Payable");
        payable.VendorID = 1042;
        payable.SubsidiaryQuantity = dec("3.5");
        // Job fields on a line whose subsidiary is neither job nor equipment do not show.
        payable.JobID = "100";
        payable.CostCode = "01-100";
        company.insertGLLine();
    }

    APReportCompany company;
    RecordingReportOutput output;
};

TEST_F(APReportGLSummaryTest, ListsTheLinesOfThePostingsJournalWithTheirTexts)
{
    addInvoiceJournal();

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));

    EXPECT_EQ(column("JOURNALSTRING"), (StringList{"A/P 21-2", "A/P 21-3", "A/P 21-4"}));
    // Vendor names are cut to 13 characters, so Acme Supply Company prints as Acme Supply C. The
    // vendor part appears for a line with a vendor id and the invoice part for one with an invoice
    // id; the fuel line has neither and keeps just its leading space.
    EXPECT_EQ(column("DESCRIPTIONSTRING"),
              (StringList{"  (1042) Acme Supply C (Inv#88812) Lumber", " Fuel", "  (1042) Acme Supply C Payable"}));
    EXPECT_EQ(column("SUBSIDIARY"), (StringList{"J 100 01-100M CO-7", "E EX-220 R", "None"}));
    // The stored quantities are 2.5 on a debit, none, and 3.5 on a credit: the debit keeps its
    // sign, a zero prints blank and the credit is negated.
    EXPECT_EQ(column("LOCALQUANTITY"), (StringList{"2.500", "", "-3.500"}));
    EXPECT_EQ(column("MOD:DEBITAMOUNT"), (StringList{"100.00", "20.00", ""}));
    EXPECT_EQ(column("MOD:CREDITAMOUNT"), (StringList{"", "", "120.00"}));
    EXPECT_EQ(column("GLT:RecordID"), (StringList{"2", "3", "4"}));
    EXPECT_EQ(total("MOD:DEBITTOTAL"), "120.00");
    EXPECT_EQ(total("MOD:CREDITTOTAL"), "120.00");
    EXPECT_TRUE(notes().empty());
    EXPECT_TRUE(footerShows("Control Number:"));
    EXPECT_TRUE(footerShows("ABC"));

    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    EXPECT_EQ(company.globals().REPORTFILTER.str(), "POSTING");
    EXPECT_EQ(company.globals().DECIMALVARIABLE, Decimal(100)) << "a line carried a job";
}

TEST_F(APReportGLSummaryTest, AVendorOrInvoiceNotOnFilePrintsBlankNotTheNextRow)
{
    // Vendor 1045 and invoice 4999 are gone; vendor 1050 and invoice 5001 follow them in key order.
    data::GLTRANS::Record& line = company.glLine(1, 21, "D", "10.00");
    line.VendorID = 1045;
    line.APInvoiceID = 4999;
    company.insertGLLine();
    company.addGLLine(2, 21, "C", "10.00", "Payable");

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));

    // The vendor id comes from the ledger line, so it prints although the vendor is gone; the
    // invoice number would come from the missing invoice, so its place stays empty.
    EXPECT_EQ(column("DESCRIPTIONSTRING").at(0), "  (1045) (Inv#) Lumber");
}

// A report that reads just the columns it prints must still leave the full record of the last
// named invoice in the session's APINV buffer. The two ledger lines name invoices 5001 and 5002,
// so 5002 has to be there at the end, with the description the report had no use for.
TEST_F(APReportGLSummaryTest, TheInvoiceNamedLastIsLeftWholeInTheBuffer)
{
    data::APINV::Record& second = company.invoice(5002, 1042, "88813", "80.00");
    second.Description = "Framing for lot 4"; // a field the summary does not print
    company.insertInvoice();
    for (const std::int32_t record : {1, 2}) {
        data::GLTRANS::Record& line = company.glLine(record, 21, record == 1 ? "D" : "C", "10.00");
        line.APInvoiceID = 5000 + record;
        company.insertGLLine();
    }

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));

    EXPECT_EQ(column("DESCRIPTIONSTRING"), (StringList{" (Inv#88812) Lumber", " (Inv#88813) Lumber"}));
    // As reading each line's invoice whole in turn leaves it.
    const data::APINV::Record& invoice = company.session().access<data::APINV>().rec();
    EXPECT_EQ(invoice.InvoiceID, 5002u);
    EXPECT_EQ(invoice.Description.str(), "Framing for lot 4");
}

TEST_F(APReportGLSummaryTest, LongDescriptionsAreCutAfterTheirPrefixes)
{
    // A copy that is not inserted: the text is built from the record passed in, with the vendor
    // and invoice looked up on file.
    data::GLTRANS::Record line = company.glLine(1, 21, "D", "10.00", "Framing lumber for the north wing of the school");
    line.VendorID = 1042;
    line.APInvoiceID = 5001;

    // The prefixes take 35 characters, their leading and separating spaces included, and the
    // result stops at 49, which leaves 14 for the start of the description.
    EXPECT_EQ(payablesGLDescription(company.session(), line, PayablesGLSummaryKind::Invoices),
              "  (1042) Acme Supply C (Inv#88812) Framing lumber");
}

// The debit is fixed at 100.00 and an adjustment at 5.00, so creditAmount decides the balance:
// 95.00 with a credit adjustment balances, while 100.00 with one puts 105.00 against 100.00. The
// description and note must not be null, since the test looks at their first character.
struct APNoteCase {
    const char* name;
    const char* creditAmount;
    const char* adjustmentDescription; // a third line, balanced by the credit; none when blank
    const char* adjustmentSide;
    const char* expectedNote;          // none when blank
};

class APReportGLSummaryNoteTest : public APReportGLSummaryTest, public ::testing::WithParamInterface<APNoteCase> {};

TEST_P(APReportGLSummaryNoteTest, PrintsTheNoteThatFitsTheJournal)
{
    const APNoteCase& wanted = GetParam();
    company.addGLLine(1, 21, "D", "100.00");
    company.addGLLine(2, 21, "C", wanted.creditAmount, "Payable");
    if (*wanted.adjustmentDescription != '\0')
        company.addGLLine(3, 21, wanted.adjustmentSide, "5.00", wanted.adjustmentDescription);

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));

    if (*wanted.expectedNote == '\0')
        EXPECT_TRUE(notes().empty());
    else
        EXPECT_EQ(notes(), StringList{wanted.expectedNote});
}

// The balance and the adjustment text both count. A balanced journal with a line described exactly
// as the adjustment gets the note about the compensating transaction; an unbalanced one gets the
// out-of-balance note with or without that line. The last case balances at 95.00 + 5.00, but its
// description ends in an extra 2, so it is not taken for an adjustment and no note prints.
INSTANTIATE_TEST_SUITE_P(
    Journals, APReportGLSummaryNoteTest,
    ::testing::Values(
        APNoteCase{"Balanced", "100.00", "", "", ""},
        APNoteCase{"BalancedByAnAdjustment", "95.00", "Out of Balance Posting Adjustment", "C",
                   "This is an Out of Balance Posting. The system has compensated by adding a transaction to the "
                   "Missing Accounts account. If you wish to rectify the situation, please click the 'Undo' button."},
        APNoteCase{"UnbalancedWithAnAdjustment", "100.00", "Out of Balance Posting Adjustment", "C",
                   "This posting is out of balance. If you believe you have received this message in error, please "
                   "click the 'Undo' button."},
        APNoteCase{"Unbalanced", "90.00", "", "",
                   "This posting is out of balance. If you believe you have received this message in error, please "
                   "click the 'Undo' button."},
        APNoteCase{"OnlyContainingTheWords", "95.00", "Out of Balance Posting Adjustment 2", "C", ""}),
    [](const ::testing::TestParamInfo<APNoteCase>& param) { return std::string(param.param.name); });

TEST_F(APReportGLSummaryTest, AnEmptyJournalPrintsZeroTotalsAndStillWritesItsPdf)
{
    // The one stored line belongs to journal 20, which leaves journal 21 empty. Its totals still
    // print, and 0.00 against 0.00 counts as balanced, so there is no note.
    company.addGLLine(1, 20, "D", "50.00", "Older posting");

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));

    EXPECT_TRUE(bandsNamed(printed(), "DETAIL").empty());
    EXPECT_EQ(total("MOD:DEBITTOTAL"), "0.00");
    EXPECT_EQ(total("MOD:CREDITTOTAL"), "0.00");
    EXPECT_TRUE(notes().empty());
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    EXPECT_EQ(company.globals().DECIMALVARIABLE, Decimal(0));
}

TEST_F(APReportGLSummaryTest, AnEmptyLimitsTableIsLentADriverRowAndSavedLimitsAreLeftAlone)
{
    company.addGLLine(1, 21, "D", "10.00");
    company.addGLLine(2, 21, "C", "10.00");
    ASSERT_EQ(company.limitsRows(), 0);

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));
    EXPECT_EQ(company.limitsRows(), 0);

    // With three rows on file, a report that made a pass for each would print six detail lines
    // instead of two.
    company.addSavedLimits(3);
    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));
    EXPECT_EQ(company.limitsRows(), 3);
    ASSERT_EQ(output.delivered.size(), 2u);
    EXPECT_EQ(columnText(printed(1), "DETAIL", "JOURNALSTRING").size(), 2u) << "printed once, not per limits row";
}

struct APJobSummaryCase {
    const char* name;
    bool jobLine;
    std::uint8_t companyOption;
    bool summaryPrinted;
};

class APReportJobSummaryTest : public APReportGLSummaryTest, public ::testing::WithParamInterface<APJobSummaryCase> {};

TEST_P(APReportJobSummaryTest, AJobLineAndTheCompanysOptionStartTheJobCostSummary)
{
    const APJobSummaryCase& wanted = GetParam();
    const std::uint8_t option = wanted.companyOption;
    company.changeSystems([option](data::SYSTEMS::Record& row) { row.APJobCostSummary = option; });
    data::GLTRANS::Record& line = company.glLine(1, 21, "D", "10.00");
    if (wanted.jobLine) {
        line.SubsidiaryID = "J";
        line.JobID = "100";
        line.CostCode = "01-100";
        line.CostType = "M";
    }
    company.insertGLLine();
    company.addGLLine(2, 21, "C", "10.00", "Payable");

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));

    EXPECT_EQ(std::filesystem::exists(company.reportPdf(RunFiles, 8)), wanted.summaryPrinted);
    EXPECT_EQ(output.delivered.size(), wanted.summaryPrinted ? 2u : 1u);
    // The filter global ends as POSTING in all three cases, so the second report does not leave a
    // filter of its own behind.
    EXPECT_EQ(company.globals().REPORTFILTER.str(), "POSTING");
}

// Both conditions are needed: a job line with the option at 0, and the option at 1 without a job
// line, each leave the job cost summary out.
INSTANTIATE_TEST_SUITE_P(Postings, APReportJobSummaryTest,
                         ::testing::Values(APJobSummaryCase{"JobLineAndOption", true, 1, true},
                                           APJobSummaryCase{"JobLineWithoutOption", true, 0, false},
                                           APJobSummaryCase{"OptionWithoutJobLine", false, 1, false}),
                         [](const ::testing::TestParamInfo<APJobSummaryCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(APReportGLSummaryTest, TheCheckSummaryShowsQuantitiesAsStoredAndItsOwnFooter)
{
    // On file but with a blank number, so it prints as Inv#0, whereas invoice 4999, which is not
    // on file, prints as Inv# with nothing after it.
    company.addInvoice(5002, 1042, "", "10.00");
    // A starting value other than 100, so the 100 found at the end must have been set during the
    // print.
    company.globals().DECIMALVARIABLE = Decimal(7);
    data::GLTRANS::Record& job = company.glLine(1, 21, "D", "10.00", "Check 1001");
    job.APInvoiceID = 5002;
    job.CheckNo = "1001";
    job.SubsidiaryID = "J";
    job.JobID = "100";
    job.CostCode = "01-100";
    job.GroupCode = "M";
    job.ChangeOrder = "CO-7";
    company.insertGLLine();
    data::GLTRANS::Record& cash = company.glLine(2, 21, "C", "10.00", "Check 1001");
    cash.APInvoiceID = 4999;
    cash.SubsidiaryQuantity = dec("3.5");
    company.insertGLLine();

    ASSERT_TRUE(static_cast<bool>(PrintAPCkGLPosting(company.session(), &output)));

    EXPECT_EQ(column("LOCALQUANTITY"), (StringList{"", "3.50"})) << "a credit's quantity is not negated";
    EXPECT_EQ(column("DESCRIPTIONSTRING"), (StringList{" (Inv#0) Check 1001", " (Inv#) Check 1001"}));
    // The cost type and group unclipped, no change order.
    EXPECT_EQ(column("SUBSIDIARY").at(0), "J 100 01-100 M");
    EXPECT_EQ(column("GLT:CheckNo").at(0), "1001");
    EXPECT_TRUE(footerShows("Control Number"));
    EXPECT_FALSE(footerShows("User:"));
    EXPECT_TRUE(printed().pages.front().bandsNamed("HEADER").front()->texts().size() > 0);
    EXPECT_TRUE(testsupport::headerShows(printed().pages.front(), "General Ledger Summary of Payables Check Posting"));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_NE(APReportCompany::pdfInfo(company.reportPdf(RunFiles, 1)).find("A/P Check Posting Reports"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 8)));
    EXPECT_EQ(company.globals().DECIMALVARIABLE, Decimal(100));
    EXPECT_EQ(company.limitsRows(), 0) << "the lent driver row is gone again";
}

// A name kept from an earlier line must go with the id it was read for. After 1045 finds nothing,
// the fourth line names 1042 again: it must take over neither the blank nor the name of 1050, and
// the vendor buffer must end with 1042 whole, not with what the failed read left.
TEST_F(APReportGLSummaryTest, AVendorNamedAgainInTheCheckSummaryShowsItsOwnNameAndIsLeftInTheBuffer)
{
    // A check run's journal names its vendors again, check after check; vendor 1045 is gone.
    const std::int32_t vendors[] = {1042, 1050, 1045, 1042};
    std::int32_t record = 0;
    for (const std::int32_t vendor : vendors) {
        ++record;
        // Debits and credits of 10.00 alternate, which comes to 20.00 a side and keeps the journal
        // in balance.
        data::GLTRANS::Record& line = company.glLine(record, 21, record % 2 == 1 ? "D" : "C", "10.00", "Check");
        line.VendorID = vendor;
        company.insertGLLine();
    }

    ASSERT_TRUE(static_cast<bool>(PrintAPCkGLPosting(company.session(), &output)));

    EXPECT_EQ(column("DESCRIPTIONSTRING"), (StringList{"  (1042) Acme Supply C Check", "  (1050) Zenith Rental Check",
                                                       "  (1045) Check", "  (1042) Acme Supply C Check"}));
    // As reading each line's vendor in turn leaves it.
    const data::APVENDOR::Record& vendor = company.session().access<data::APVENDOR>().rec();
    EXPECT_EQ(vendor.VendorID, 1042);
    EXPECT_EQ(vendor.VendorName.str(), "Acme Supply Company");
}

TEST_F(APReportGLSummaryTest, APreviewWithNothingToShowSaysNoTransactionsWerePosted)
{
    company.globals().PREVIEWPOSTINGREPORTS = 1;
    // A lent limits row is enough for a page of zero totals, as with an empty journal, so its
    // insert is refused to leave the report with nothing. The refusal is shown first, then the
    // note that nothing was posted, and the call still succeeds.
    company.refuseInserts(data::APLIMITS::def());
    company.company.port.expect(" Inserting APLimits", "OK")
        .expect("No transactions were posted to the General Ledger!", "OK");

    ASSERT_TRUE(static_cast<bool>(PrintAPGLPosting(company.session(), &output)));

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    EXPECT_EQ(company.company.port.shown().back().caption, "Nothing to Print...");
}

TEST_F(APReportGLSummaryTest, TheCheckSummaryLeavesTheJobMarkAsItFoundItWithoutAJobLine)
{
    // 7 is neither the 0 nor the 100 seen after the invoice summary, so a write of either would
    // show. The check summary sets the mark for a job line and otherwise keeps the caller's value.
    company.globals().DECIMALVARIABLE = Decimal(7);
    company.addGLLine(1, 21, "D", "10.00");
    company.addGLLine(2, 21, "C", "10.00");

    ASSERT_TRUE(static_cast<bool>(PrintAPCkGLPosting(company.session(), &output)));

    EXPECT_EQ(company.globals().DECIMALVARIABLE, Decimal(7));
}

} // namespace
} // namespace corlane::cormisc::testing
