// The general-ledger summary of a receivables posting, PrintARIGLPost: the lines of the journal
// the posting wrote last, with their invoice and customer texts, the job column, the totals and
// the notes, the PDF under digit 2 and the driver row lent to an empty ARLIMITS.

#include "ARReportCompany.h"

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PrintARIGLPost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Checks the ledger summary at two levels: the description text is built directly from one ledger
// row, and whole reports are printed into a recorder and read back band by band. The fixture
// stores two customers and two invoices whose ids leave gaps, so a lookup that slides on to the
// next key shows up as a wrong name or number. Ledger rows are filled through a returned reference
// and stored by a separate insert, so changes must come between the two.
class ARReportGLSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addCustomer(312, "Hillside Development");
        company.addCustomer(320, "Acorn Builders");
        company.addARInvoice(10455, 312, "10455", "100.00");
        company.addARInvoice(10460, 320, "10460", "50.00");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    PostingStepResult print() { return PrintARIGLPost(company.session(), &output); }

    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    StringList column(const char* control) { return columnText(printed(), "DETAIL", control); }

    ARReportCompany company;
    RecordingReportOutput output;
};

// One ledger line and the text it must give. A customer or invoice of 0 means the line names none,
// and the subsidiary decides, together with the customer, whether the invoice prefix appears.
struct ARDescriptionCase {
    const char* name;
    std::int32_t customer;
    std::int32_t invoice;
    const char* subsidiary;
    std::string description;
    std::string printed;
};

class ARReportGLDescriptionTest : public ARReportGLSummaryTest,
                                  public ::testing::WithParamInterface<ARDescriptionCase> {};

TEST_P(ARReportGLDescriptionTest, TheDescriptionNamesTheInvoiceAndTheCustomer)
{
    const ARDescriptionCase& row = GetParam();
    data::GLTRANS::Record& line = company.arGLLine(1, "D", "10.00", row.description.c_str());
    line.CustomerID = row.customer;
    line.ARInvoiceID = row.invoice;
    line.SubsidiaryID = row.subsidiary;
    company.insertGLLine();

    EXPECT_EQ(receivablesGLDescription(company.session(), line), row.printed);
}

// In the long case the prefixes take 29 characters, which leaves room for 21 of the 40 x's.
// Customer names are cut to ten characters, hence Hillside D. Text that starts with A/R Posting:
// Profit, leading blanks dropped, gets no prefix even with a customer and an invoice. The ids 315
// and 10457 lie between stored ones; the customer id still prints because it comes from the ledger
// line.
INSTANTIATE_TEST_SUITE_P(
    Lines, ARReportGLDescriptionTest,
    ::testing::Values(
        ARDescriptionCase{"InvoiceAndCustomer", 312, 10455, "J", "Progress billing 4",
                          "(#10455) - Hillside D (312) -Progress billing 4"},
        ARDescriptionCase{"CustomerAlone", 320, 0, "N", "Receivable", "Acorn Buil (320) -Receivable"},
        ARDescriptionCase{"InvoiceAlone", 0, 10460, "J", "Sales", "(#10460) -Sales"},
        // A line with neither subsidiary nor customer shows its description alone.
        ARDescriptionCase{"NoSubsidiaryNoCustomer", 0, 10460, "N", "Sales tax", "Sales tax"},
        ARDescriptionCase{"ProfitLine", 312, 10455, "J", "A/R Posting: Profit on 10455", "A/R Posting: Profit on 10455"},
        ARDescriptionCase{"ProfitAfterBlanks", 312, 10455, "J", "  A/R Posting: Profit", "A/R Posting: Profit"},
        // Cut at 50 characters after the prefixes.
        ARDescriptionCase{"LongDescription", 312, 10455, "J", std::string(40, 'x'),
                          "(#10455) - Hillside D (312) -" + std::string(21, 'x')},
        // An invoice or customer not on file prints blank, not the next row's.
        ARDescriptionCase{"MissingInvoiceAndCustomer", 315, 10457, "J", "Sales", "(#) -  (315) -Sales"}),
    [](const ::testing::TestParamInfo<ARDescriptionCase>& param) { return std::string(param.param.name); });

TEST_F(ARReportGLSummaryTest, ListsTheJournalThePostingWroteLastUnderItsOwnColumns)
{
    // Journal 20 must not appear; its 999.00 would also show in the debit total.
    company.addGLLine(1, 20, "D", "999.00", "An older journal");
    data::GLTRANS::Record& receivable = company.arGLLine(2, "D", "108.25", "Receivable");
    receivable.CustomerID = 312;
    receivable.ARInvoiceID = 10455;
    company.insertGLLine();
    data::GLTRANS::Record& sales = company.arGLLine(3, "C", "100.00", "Sales");
    sales.CustomerID = 312;
    sales.ARInvoiceID = 10455;
    // The job column joins these: subsidiary, job, then cost code and cost type without a blank
    // between them, J 100 01-100M.
    sales.SubsidiaryID = "J";
    sales.JobID = "100";
    sales.CostCode = "01-100";
    sales.CostType = "M";
    sales.ChangeOrder = "CO-7";
    company.insertGLLine();
    // No customer or invoice is set here, so the description prints bare and the job column reads
    // None.
    company.arGLLine(4, "C", "8.25", "Sales tax");
    company.insertGLLine();

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("JOURNALSTRING"), (StringList{"A/R 31-2", "A/R 31-3", "A/R 31-4"}));
    EXPECT_EQ(column("DESCRIPTIONSTRING"),
              (StringList{"(#10455) - Hillside D (312) -Receivable", "(#10455) - Hillside D (312) -Sales",
                          "Sales tax"}));
    // The job column writes no change order.
    EXPECT_EQ(column("SUBSIDIARY"), (StringList{"None", "J 100 01-100M", "None"}));
    // Each line fills one side and leaves the other blank rather than 0.00.
    EXPECT_EQ(column("MOD:DEBITAMOUNT"), (StringList{"108.25", "", ""}));
    EXPECT_EQ(column("MOD:CREDITAMOUNT"), (StringList{"", "100.00", "8.25"}));
    EXPECT_FALSE(testsupport::headerShows(printed().pages.front(), "Quantity"));
    // 100.00 + 8.25 on the credit side meets the 108.25 debit, so no note follows.
    EXPECT_EQ(columnText(printed(), "TOTALS", "MOD:DEBITTOTAL"), (StringList{"108.25"}));
    EXPECT_EQ(columnText(printed(), "TOTALS", "MOD:CREDITTOTAL"), (StringList{"108.25"}));
    EXPECT_TRUE(columnText(printed(), "OUTOFBALANCE", "OUTOFBALANCEMESSAGE").empty());
    EXPECT_TRUE(testsupport::headerShows(printed().pages.front(), "General Ledger Summary of Receivables Posting"));
    EXPECT_TRUE(testsupport::headerShows(printed().pages.front(), "Job"));
    EXPECT_TRUE(testsupport::headerShows(printed().pages.front(), "Record #"));

    const std::filesystem::path pdf = company.reportPdf(RunFiles, 2);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = ARReportCompany::pdfText(pdf);
    EXPECT_NE(text.find("General Ledger Summary of Receivables Posting"), std::string::npos) << text;
    EXPECT_NE(text.find("Hillside D (312)"), std::string::npos) << text;
    EXPECT_EQ(company.arLimitsRows(), 0) << "the lent driver row is gone again";
}

// The invoices of a journal's lines mostly in rising order, one not on file between them and one
// named again after another: each line shows its own invoice's number or none, and the invoice named
// last is left whole in the buffer, as reading each line's invoice whole in turn leaves it.
TEST_F(ARReportGLSummaryTest, EachLineShowsItsOwnInvoiceAndTheInvoiceNamedLastIsLeftWhole)
{
    company.arInvoice(10462, 320, "10462", "75.00").Description = "Grading for lot 9"; // not printed
    company.insertARInvoice();
    // 10457 is not on file, 10460 comes twice running, and 10455 returns after a higher id, so a
    // lookup that only moves forward or keeps the last number found would fail.
    const std::uint32_t invoices[] = {10455, 10457, 10460, 10460, 10455, 10460, 10462};
    std::int32_t record = 0;
    for (const std::uint32_t invoice : invoices) {
        ++record;
        data::GLTRANS::Record& line = company.arGLLine(record, record % 2 == 1 ? "D" : "C", "10.00", "Sales");
        line.ARInvoiceID = invoice;
        // With no customer set, the J is what brings the invoice prefix into the text.
        line.SubsidiaryID = "J";
        company.insertGLLine();
    }

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("DESCRIPTIONSTRING"),
              (StringList{"(#10455) -Sales", "(#) -Sales", "(#10460) -Sales", "(#10460) -Sales", "(#10455) -Sales",
                          "(#10460) -Sales", "(#10462) -Sales"}));
    const data::ARINV::Record& invoice = company.session().access<data::ARINV>().rec();
    EXPECT_EQ(invoice.InvoiceID, 10462u);
    EXPECT_EQ(invoice.CustomerID, 320u);
    // The report does not print this field, so a read that fetched the invoice number alone would
    // leave it unfilled.
    EXPECT_EQ(invoice.Description.str(), "Grading for lot 9");
}

TEST_F(ARReportGLSummaryTest, AnUnbalancedJournalTakesTheUndoNoteBeforeTheAdjustmentNote)
{
    // Both notes have their cause here, 10.00 against 9.00 and an adjustment line, and the
    // one-entry list below proves that the undo note alone prints.
    company.addGLLine(1, ARInvoiceJournal, "D", "10.00", "Out of Balance Posting Adjustment");
    company.addGLLine(2, ARInvoiceJournal, "C", "9.00", "Sales");
    // With a row already on file the summary has no need to lend one, and it must not delete this
    // one afterwards.
    company.addSavedARLimits(5, "N");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(wrappedColumn(printed(), "OUTOFBALANCE", "OUTOFBALANCEMESSAGE"), (StringList{UnbalancedPostingNote}));
    EXPECT_EQ(company.arLimitsRows(), 1) << "saved limits stay";
}

TEST_F(ARReportGLSummaryTest, ABalancedJournalWithAnAdjustmentLineTakesTheMissingAccountsNote)
{
    // The same adjustment line with equal sides, 10.00 each, so the line alone calls for the note.
    company.addGLLine(1, ARInvoiceJournal, "D", "10.00", "Out of Balance Posting Adjustment");
    company.addGLLine(2, ARInvoiceJournal, "C", "10.00", "Sales");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(wrappedColumn(printed(), "OUTOFBALANCE", "OUTOFBALANCEMESSAGE"), (StringList{AdjustedPostingNote}));
}

} // namespace
} // namespace corlane::cormisc::testing
