// The combined timesheet posting report: one PDF (digit 1) whose groups each begin a page under
// their own title and headings (detail, ledger summary, job cost summary), the ledger group
// agreeing with the journal, the job cost group only when the company asks for it, and a
// posting that wrote no check printing its ledger group alone.

#include "PayrollPostingReportCompany.h"

#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrintPRTimesheetPostingReports.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

// Holds one posting company and an output that records what was delivered. A test adds a posting,
// prints journal 30 and reads the pages back through printed().
class PayrollTimesheetReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addFiscalPeriod(11, makeDate(11, 1, 2024));
        company.addEmployee(57, "John", "Smith");
    }

    // Runs after each test, those of the derived suite included, so nothing may be left waiting on
    // the port.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        // Uses at, which throws if nothing was delivered, since the EXPECT above does not stop the
        // test.
        return output.delivered.at(0).pages;
    }

    // The titles the pages show, in page order, a group of several pages named once.
    PayrollStrings pageTitles()
    {
        PayrollStrings titles;
        for (const report::Page& page : printed().pages) {
            const std::string title = cellText(*page.bandsNamed("HEADER").front(), ReportTitleControl);
            // Compares with the last title only, so a group that came back after another one would
            // be listed twice and fail the comparison.
            if (titles.empty() || titles.back() != title)
                titles.push_back(title);
        }
        return titles;
    }

    // The first page under that title.
    const report::Page& firstPageTitled(const std::string& title)
    {
        for (const report::Page& page : printed().pages)
            if (cellText(*page.bandsNamed("HEADER").front(), ReportTitleControl) == title)
                return page;
        // Records the failure and then falls back to the first page, because a reference to some
        // page has to be returned.
        ADD_FAILURE() << "no page titled " << title;
        return printed().pages.front();
    }

    // Journal 30: Smith's check with a job line, its ledger lines (one to the job); journal 31
    // written after it charges the job too.
    void addPosting(bool withCheck)
    {
        // The check and its detail line are optional, but the ledger lines below are written
        // either way, as when a posting only voids checks.
        if (withCheck) {
            company.addCheck(1, 57, "400.00", "300.00");
            // detailLine hands out the record to fill in; it reaches the store with
            // insertDetailLine, so changes belong between the two.
            data::PRDETAIL::Record& job = company.detailLine(1, 57, 1, "400.00");
            job.DetailType = "Job";
            job.JobID = "1001";
            job.REGHOURS = dec("8");
            company.insertDetailLine();
        }
        data::GLTRANS::Record& wages = company.glLine(1, 30, "D", "400.00");
        // Ties the line to the employee, whose number and name then lead its description in the
        // ledger group.
        wages.EmployeeID = 57;
        company.insertGLLine();
        // With the wages of 400.00 this makes 440.00 in debits, matched by credits of 300.00 and
        // 140.00.
        company.addJobLine(2, 30, "D", "40.00", "8");
        company.addGLLine(3, 30, "C", "300.00", "Wages Payable");
        company.addGLLine(4, 30, "C", "140.00", "Withholding");
        // Belongs to the next journal, so its 75.00 must not show up in the job cost group of
        // journal 30.
        company.addJobLine(5, 31, "D", "75.00", "2");
    }

    void setJobCostOption(std::uint8_t option)
    {
        company.changeSystems([option](data::SYSTEMS::Record& row) { row.PRJobCostSummary = option; });
    }

    PayrollPostingReportCompany company;
    RecordingReportOutput output;
};

TEST_F(PayrollTimesheetReportsTest, EachGroupBeginsAPageUnderItsOwnTitleInOnePdf)
{
    addPosting(true);
    setJobCostOption(1);

    ASSERT_TRUE(static_cast<bool>(PrintPRTimesheetPostingReports(company.session(), &output, 30)));

    EXPECT_EQ(pageTitles(), (PayrollStrings{"Payroll Posting Summary", "Payroll Posting Summary of Accruals",
                                            "Payroll Posting Detail", "General Ledger Summary of Payroll Posting",
                                            "Job Cost Summary of Payroll Posting"}));
    const report::PageModel& pages = printed();
    const report::Page& detail = firstPageTitled("Payroll Posting Detail");
    const report::Page& ledger = firstPageTitled("General Ledger Summary of Payroll Posting");
    const report::Page& jobCost = firstPageTitled("Job Cost Summary of Payroll Posting");
    // The headings tell the groups apart: each must show its own and not keep those of the group
    // before or after it.
    EXPECT_FALSE(testsupport::headerShows(detail, "Cost Disbursement"));
    EXPECT_TRUE(testsupport::headerShows(ledger, "Cost Disbursement"));
    EXPECT_FALSE(testsupport::headerShows(ledger, "Cost Code Description"));
    EXPECT_TRUE(testsupport::headerShows(jobCost, "Cost Code Description"));

    EXPECT_EQ(columnText(pages, "EMPLOYEE", "EMPLOYEE.GROSSPAY"), PayrollStrings{"400.00"});
    EXPECT_EQ(columnText(pages, "GLDETAIL", "DESCRIPTIONSTRING").at(0), "(57) Smith J:Regular wages");
    EXPECT_EQ(columnText(pages, "GLTOTALS", "MOD:DEBITTOTAL"), PayrollStrings{"440.00"});
    EXPECT_EQ(columnText(pages, "GLTOTALS", "MOD:CREDITTOTAL"), PayrollStrings{"440.00"});
    EXPECT_EQ(columnText(pages, "JCDETAIL", "CCQ:AMOUNT"), PayrollStrings{"40.00"})
        << "the job cost group lists the handed journal only";

    // The one file carries digit 1; the loop below makes sure that no group was also written to a
    // file of its own.
    const std::filesystem::path pdf = company.reportPdf(RunFiles, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    for (const int digit : {2, 3, 4, 8})
        EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, digit))) << digit;
    // Reads the titles out of the PDF as well, since the page model alone does not show that every
    // group reached the file.
    const std::string text = RunEndCompany::pdfText(pdf);
    for (const char* shown : {"Payroll Posting Summary", "Payroll Posting Summary of Accruals", "Payroll Posting Detail",
                              "General Ledger Summary of Payroll Posting", "Job Cost Summary of Payroll Posting"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
}

struct TimesheetGroupsCase {
    const char* name;
    bool withCheck;
    std::uint8_t jobCostOption;
    std::vector<std::string> titles;
};

// The base is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PayrollTimesheetGroupsTest : public PayrollTimesheetReportsTest,
                                   public ::testing::WithParamInterface<TimesheetGroupsCase> {};

TEST_P(PayrollTimesheetGroupsTest, PrintsTheGroupsThePostingAndTheCompanyCallFor)
{
    const TimesheetGroupsCase& wanted = GetParam();
    addPosting(wanted.withCheck);
    setJobCostOption(wanted.jobCostOption);

    ASSERT_TRUE(static_cast<bool>(PrintPRTimesheetPostingReports(company.session(), &output, 30)));

    EXPECT_EQ(pageTitles(), wanted.titles);
}

// The first case has a check but the option off, so the job cost group is missing. The second has
// the option on and a job line in the journal, yet without a check only the ledger group is
// printed. The names become part of the test names and so hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Postings, PayrollTimesheetGroupsTest,
    ::testing::Values(
        TimesheetGroupsCase{"WithoutTheJobCostOption", true, 0,
                            {"Payroll Posting Summary", "Payroll Posting Summary of Accruals", "Payroll Posting Detail",
                             "General Ledger Summary of Payroll Posting"}},
        TimesheetGroupsCase{"OnlyVoidedChecks", false, 1, {"General Ledger Summary of Payroll Posting"}}),
    [](const ::testing::TestParamInfo<TimesheetGroupsCase>& param) { return std::string(param.param.name); });

TEST_F(PayrollTimesheetReportsTest, AJournalWithoutJobLinesStillPrintsTheJobCostPageWithZeroTotals)
{
    // A balanced posting of 400.00 with no job on any line: the option alone is enough to bring
    // the job cost page, provided a check was written.
    company.addCheck(1, 57, "400.00", "400.00");
    company.addGLLine(1, 30, "D", "400.00");
    company.addGLLine(2, 30, "C", "400.00", "Wages Payable");
    setJobCostOption(1);

    ASSERT_TRUE(static_cast<bool>(PrintPRTimesheetPostingReports(company.session(), &output, 30)));

    EXPECT_EQ(pageTitles().back(), "Job Cost Summary of Payroll Posting");
    // No detail bands at all, while the grand total band is still printed once with 0.00.
    EXPECT_TRUE(bandsNamed(printed(), "JCDETAIL").empty());
    EXPECT_EQ(columnText(printed(), "JCGRANDTOTALS", "GRANDTOTALTHISPOSTING"), PayrollStrings{"0.00"});
}

} // namespace
} // namespace corlane::cormisc::testing
