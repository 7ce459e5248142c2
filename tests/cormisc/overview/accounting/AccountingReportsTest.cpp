/*
 * Runs the two accounting reports on a module filled by hand and checks what comes out: the text
 * of the PDF, the messages shown and the globals that hand back the file name. A test first puts
 * figures or suspect entries into the module, then sets the answers the message port will give,
 * and then calls PrintBalBack or PrintTroubleQueue. Where the wording matters, pdfLines turns the
 * PDF into lines with single blanks and holdsLine searches them, so those tests need qpdf and
 * pdftotext installed. The tests call no calculation or scan themselves, so the expected figures
 * are the ones they supplied.
 */
#include "cormisc/overview/accounting/PrintBalBack.h"
#include "cormisc/overview/accounting/PrintTroubleQueue.h"

#include "support/CommandOutput.h"
#include "tests/cormisc/overview/accounting/AccountingCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::cormisc::accountingtest {
namespace {

class AccountingReports : public ::testing::Test {
protected:
    // Sends the PDFs to the test company's data folder, where the tests look for them; this has to
    // be in place before a report runs.
    AccountingReports()
    {
        c.company.globals.PDFPATH = c.company.folders().data.string();
        c.company.globals.GLO_PRINTPREVIEW = 1;
    }

    // Entries differ in id and mark alone, so a printed line is recognised by its id. Mark 0
    // prints as "Outstanding", 1 as "Marked", and 2 is a cleared entry, which the user may leave
    // out.
    void addSuspect(std::int32_t id, std::uint8_t mark)
    {
        SuspectTransaction entry;
        entry.recordId = id;
        entry.mark = mark;
        entry.type = 4;
        entry.account = "2000";
        entry.amount = money("-125.50");
        c.module.TroubleQueue.push_back(entry);
    }

    // The lines of the PDF as pdftotext lays them out, each with its runs of blanks made one;
    // empty unless qpdf finds the file whole.
    static std::vector<std::string> pdfLines(const std::filesystem::path& pdf)
    {
        // Starts as a failure, so that only a status of 0 reported by the command counts as
        // success.
        int status = -1;
        // The output is thrown away because the exit status alone tells whether the file is whole.
        // The quotes keep a path with blanks together in the shell.
        testsupport::commandOutput("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", status);
        EXPECT_EQ(status, 0) << "qpdf --check " << pdf;
        if (status != 0)
            return {};
        // The "-" makes pdftotext write to standard output, where commandOutput collects it,
        // instead of creating a text file beside the PDF.
        std::istringstream text(testsupport::commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            // Reading word by word drops every kind of white space, including the form feed
            // pdftotext puts between pages, so a page's first line compares like any other.
            std::istringstream words(line);
            std::string joined;
            for (std::string word; words >> word;)
                joined += (joined.empty() ? "" : " ") + word;
            if (!joined.empty())
                lines.push_back(joined);
        }
        return lines;
    }

    // Looks for the text anywhere within a single line, so more may stand before or after it, but
    // a text split over two lines is not found. "Total Receivables 1,250.00" does not match the
    // line "Total Receivables in GL 1,360.00".
    static bool holdsLine(const std::vector<std::string>& lines, const std::string& wanted)
    {
        for (const std::string& line : lines)
            if (line.find(wanted) != std::string::npos)
                return true;
        return false;
    }

    // Puts the lines back together for the failure messages, so that a failed search shows all the
    // text that was read.
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    AccountingCompany c;
};

// Checks that the file exists and how it is handed back; the printed contents are left to the test
// that reads the PDF.
TEST_F(AccountingReports, PrintsTheBalanceBackFiguresAsTheyStand)
{
    // After the account text come the general ledger's figure, the figure it is compared with, and
    // the difference: 1100.00 - 1000.00 = 100.00.
    c.module.figures.arTrade = {"(1200) Accounts Receivable", money("1100.00"), money("1000.00"), money("100.00")};
    // The report goes by this flag: without it nothing is printed, as the next test shows.
    c.module.figures.calculated = true;
    c.module.APARPeriodText = "As of Fiscal Period 4 (Period 4)";
    const PostingStepResult result = PrintBalBack(c.session(), c.module, nullptr);
    EXPECT_FALSE(result.failed()) << result.text;
    const std::filesystem::path pdf = c.company.folders().data / BalanceBackPdf;
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(c.company.globals.REPORTFILTER.str(), "Balance Back Overview");
    EXPECT_EQ(c.company.globals.PDFFILENAME.str(), pdf.string());
}

// Called by name without the overview's window there are no figures: nothing prints, the user is
// told so and no file name is handed back.
TEST_F(AccountingReports, WithoutCalculatedFiguresTheBalanceBackPrintsNothingAndNamesNoFile)
{
    c.company.port.answer(1);
    // Having nothing to print is not an error, so the result must not be a failure even though no
    // file is made.
    EXPECT_FALSE(PrintBalBack(c.session(), c.module, nullptr).failed());
    EXPECT_FALSE(std::filesystem::exists(c.company.folders().data / BalanceBackPdf));
    EXPECT_EQ(c.company.globals.PDFFILENAME.str(), "");
    ASSERT_EQ(c.company.port.shown().size(), 1u);
    // "Nothing to Print." or, previewing, "Nothing to Preview."
    EXPECT_EQ(c.company.port.shown()[0].text.rfind("Nothing to Pr", 0), 0u) << c.company.port.shown()[0].text;
}

// Every row of the three groups prints its account text and its three figures side by side,
// the totals under each group too, a row the window hides included.
TEST_F(AccountingReports, PrintsEachRowsFiguresBesideItsLabel)
{
    // A reference to the module's own figures, so what is set here is what the report reads.
    BalanceBackFigures& f = c.module.figures;
    f.arTrade = {"(1200) Accounts Receivable", money("1100.00"), money("1000.00"), money("100.00")};
    f.arRetention = {"(1250) Retention Receivable", money("260.00"), money("250.00"), money("10.00")};
    f.arRetention.hidden = true;
    // The totals are set by hand and must add up with the rows: 1100.00 + 260.00 = 1360.00 in the
    // ledger and 1000.00 + 250.00 = 1250.00 beside it.
    f.glARTotal = money("1360.00");
    f.arTotal = money("1250.00");
    f.apTrade = {"(2000) Accounts Payable", money("2000.00"), money("1975.50"), money("24.50")};
    f.apSubcontract = {"(2100) Subcontracts Payable", money("3000.00"), money("3000.00"), money("0.00")};
    f.apRetention = {"(2200) Retention Payable", money("410.00"), money("400.00"), money("10.00")};
    f.glAPTotal = money("5410.00");
    f.apTotal = money("5375.50");
    f.jobIncome = {"(4000) Job Income", money("12345.67"), money("12000.00"), money("345.67")};
    f.labor = {"(1410) Labor Work in Progress", money("4500.00"), money("4450.00"), money("50.00")};
    // The one row whose difference is negative: 8188.50 - 8288.05 = -99.55, which must print with
    // a leading minus sign.
    f.material = {"(1420) Material Work in Progress", money("8188.50"), money("8288.05"), money("-99.55")};
    f.subcontract = {"(1430) Subcontract Work in Progress", money("700.00"), money("700.00"), money("0.00")};
    f.equipment = {"(1440) Equipment Work in Progress", money("125.25"), money("100.00"), money("25.25")};
    f.general = {"(1450) General Work in Progress", money("33.00"), money("30.00"), money("3.00")};
    // Seven digits before the point check that both thousands commas are printed, and the
    // difference is a single cent.
    f.burden = {"(1460) Burden Work in Progress", money("1000000.00"), money("999999.99"), money("0.01")};
    // The sum of the six cost rows from labor to burden, without job income, which is not a cost:
    // 4500.00 + 8188.50 + 700.00 + 125.25 + 33.00 + 1000000.00.
    f.glJobCostTotal = money("1013546.75");
    f.jobCostTotal = money("1013568.04");
    f.calculated = true;
    c.module.APARPeriodText = "As of Fiscal Period 4 (Period 4)";
    c.module.JobPeriodText = "Fiscal Periods from 2 (Period 2) to 4 (Period 4)";
    ASSERT_FALSE(PrintBalBack(c.session(), c.module, nullptr).failed());

    const std::vector<std::string> lines = pdfLines(c.company.folders().data / BalanceBackPdf);
    // Each wanted text starts with the report's own label, followed by the account text and the
    // figures with their commas. As it must be found within one line, figures that slipped to
    // another row would fail.
    for (const char* wanted :
         {"Accounts Receivable (1200) Accounts Receivable 1,100.00 1,000.00 100.00",
          "Retention Receivable (1250) Retention Receivable 260.00 250.00 10.00",
          "Total Receivables in GL 1,360.00", "Total Receivables 1,250.00",
          "Accounts Payable (2000) Accounts Payable 2,000.00 1,975.50 24.50",
          "Subcontracts Payable (2100) Subcontracts Payable 3,000.00 3,000.00 0.00",
          "Retention Payable (2200) Retention Payable 410.00 400.00 10.00",
          "Total Payables in GL 5,410.00", "Total Payables 5,375.50",
          "Job Income (4000) Job Income 12,345.67 12,000.00 345.67",
          "Labor Costs (1410) Labor Work in Progress 4,500.00 4,450.00 50.00",
          "Material Costs (1420) Material Work in Progress 8,188.50 8,288.05 -99.55",
          "Subcontract Costs (1430) Subcontract Work in Progress 700.00 700.00 0.00",
          "Equipment Costs (1440) Equipment Work in Progress 125.25 100.00 25.25",
          "General Costs (1450) General Work in Progress 33.00 30.00 3.00",
          "Burden Costs (1460) Burden Work in Progress 1,000,000.00 999,999.99 0.01",
          "Total Job Costs in GL 1,013,546.75", "Total Job Costs 1,013,568.04",
          "As of Fiscal Period 4 (Period 4)", "Fiscal Periods from 2 (Period 2) to 4 (Period 4)"})
        EXPECT_TRUE(holdsLine(lines, wanted)) << wanted << "\n" << joined(lines);
}

// The suspect report of each scan: a whole PDF under the scan's heading, the outstanding and
// the tagged line with their status, the cleared line left out when the user says "&No".
struct ScanHeadingCase {
    // Used as the suffix of the test's name, so it may hold letters, digits and underscores but no
    // blanks.
    const char* name;
    char kind;
    const char* heading;
};

// Read twice: each row is a test case, and each test also walks the list to make sure the other
// scans' headings are absent.
const ScanHeadingCase ScanHeadings[] = {{"JobCost", 'J', "- Job Cost Trouble Scan"},
                                        {"Payables", 'P', "- Accounts Payable Trouble Scan"},
                                        {"Receivables", 'R', "- Accounts Receivable Trouble Scan"}};

class AccountingReportScans : public AccountingReports, public ::testing::WithParamInterface<ScanHeadingCase> {};

TEST_P(AccountingReportScans, PrintsTheScansHeadingAndItsLines)
{
    const ScanHeadingCase& test = GetParam();
    // One entry for each mark, 0, 1 and 2, so that a single report shows which of them survive the
    // answer "No".
    addSuspect(5501, 0);
    addSuspect(5502, 1);
    addSuspect(5503, 2);
    c.module.SuspectScanKind = test.kind;
    // Set up before the report runs, as the question is asked while it runs. The answer leaves out
    // the cleared entry 5503.
    c.port().expect("Do you wish to include CLEARED suspect transactions on the report?", "No");
    const PostingStepResult result = PrintTroubleQueue(c.session(), c.module, nullptr);
    ASSERT_FALSE(result.failed()) << result.text;
    EXPECT_EQ(c.port().remaining(), 0u);

    const std::vector<std::string> lines = pdfLines(c.company.folders().data / SuspectTransactionsPdf);
    EXPECT_TRUE(holdsLine(lines, "Suspect Transaction Report")) << joined(lines);
    EXPECT_TRUE(holdsLine(lines, test.heading)) << joined(lines);
    // The columns are status, type, record id, account and amount, all taken from addSuspect apart
    // from the status text, which comes from the mark.
    EXPECT_TRUE(holdsLine(lines, "Outstanding 4 5501 2000 -125.50")) << joined(lines);
    EXPECT_TRUE(holdsLine(lines, "Marked 4 5502 2000 -125.50")) << joined(lines);
    EXPECT_FALSE(holdsLine(lines, "5503")) << joined(lines);
    // The report also explains the type number used in its lines; 4 is the type addSuspect gives
    // to every entry.
    EXPECT_TRUE(holdsLine(lines, "4 Non A/P transaction posted directly to A/P Control Account")) << joined(lines);
    for (const ScanHeadingCase& other : ScanHeadings)
        if (other.kind != test.kind) {
            EXPECT_FALSE(holdsLine(lines, other.heading)) << other.heading;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, AccountingReportScans, ::testing::ValuesIn(ScanHeadings),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// "&No" on a list whose lines are all cleared prints nothing; "Nothing to Print..." counts the
// lines it left out.
struct ExcludedCase {
    const char* name;
    // How many cleared entries to put in the list; 0 leaves it empty from the start.
    int cleared;
    const char* told;
};

class AccountingReportsExcluded : public AccountingReports, public ::testing::WithParamInterface<ExcludedCase> {};

TEST_P(AccountingReportsExcluded, NamesHowManyLinesTheAnswerLeftOut)
{
    const ExcludedCase& test = GetParam();
    // Every entry has mark 2, so the answer "No" leaves no line to print. With a count of 0 the
    // loop adds nothing, yet the question is still expected.
    for (int id = 1; id <= test.cleared; ++id)
        addSuspect(id, 2);
    c.module.SuspectScanKind = 'R';
    // Two messages in the order they appear: the question about cleared lines, then the notice
    // that nothing was left to print.
    c.port()
        .expect("Do you wish to include CLEARED suspect transactions on the report?", "No")
        .expect(test.told, 1);
    EXPECT_FALSE(PrintTroubleQueue(c.session(), c.module, nullptr).failed());
    // The notice is the last message shown, after the question, hence back().
    EXPECT_EQ(c.port().shown().back().text, test.told);
    EXPECT_EQ(c.port().shown().back().caption, "Nothing to Print...");
    EXPECT_EQ(c.port().remaining(), 0u);
    EXPECT_FALSE(std::filesystem::exists(c.company.folders().data / SuspectTransactionsPdf));
}

// The wording depends on the count: none, one and three or more each have their own text. Two has
// another, "both records", which the next test covers.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountingReportsExcluded,
    ::testing::Values(ExcludedCase{"NoLines", 0, "The primary file has no records!"},
                      ExcludedCase{"OneLine", 1, "Your Limits have excluded the one record!"},
                      ExcludedCase{"ThreeLines", 3, "Your Limits have excluded all 3 records!"},
                      ExcludedCase{"TwelveLines", 12, "Your Limits have excluded all 12 records!"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Two cleared entries are the count for which the message says "both" in place of a number.
TEST_F(AccountingReports, SaysWhatLeftTheSuspectListEmpty)
{
    addSuspect(1, 2);
    addSuspect(2, 2);
    c.module.SuspectScanKind = 'P';
    c.port()
        .expect("Do you wish to include CLEARED suspect transactions on the report?", "No")
        .expect("Your Limits have excluded both records!", 1);
    EXPECT_FALSE(PrintTroubleQueue(c.session(), c.module, nullptr).failed());
    EXPECT_EQ(c.port().shown().back().caption, "Nothing to Print...");
    EXPECT_EQ(c.port().remaining(), 0u);
}

// The counterpart of the tests that answer "No": with "Yes" the cleared entry stays in, and the
// PDF is written.
TEST_F(AccountingReports, PrintsTheSuspectListWithClearedLinesWhenAsked)
{
    addSuspect(1, 2);
    addSuspect(2, 1);
    c.module.SuspectScanKind = 'P';
    c.port().answer("Yes");
    const PostingStepResult result = PrintTroubleQueue(c.session(), c.module, nullptr);
    EXPECT_FALSE(result.failed()) << result.text;
    EXPECT_TRUE(std::filesystem::exists(c.company.folders().data / SuspectTransactionsPdf));
    EXPECT_EQ(c.port().remaining(), 0u);
}

// A kind that is none of the three scans gives an empty string and not a null pointer;
// EXPECT_STREQ tells the two apart.
TEST(AccountingReportHeadings, NameEachScan)
{
    EXPECT_STREQ(troubleScanHeading('J'), "- Job Cost Trouble Scan");
    EXPECT_STREQ(troubleScanHeading('P'), "- Accounts Payable Trouble Scan");
    EXPECT_STREQ(troubleScanHeading('R'), "- Accounts Receivable Trouble Scan");
    EXPECT_STREQ(troubleScanHeading('X'), "");
}

} // namespace
} // namespace corlane::cormisc::accountingtest
