// The combined payroll check posting report, PrintPRCheckPostingReports: after a check run the
// register and, from a new page on under its own title and captions, the ledger summary of the
// journal, in one report and one PDF (digit 7) with no other report after it; inside a timesheet
// posting the register alone; the reconciliation file handed over as the register's is.

#include "PayrollCheckRegisterCompany.h"

#include "cormisc/postingreports/PayrollCheckRegister.h"
#include "cormisc/postingreports/PrintPRCheckPostingReports.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

using Texts = std::vector<std::string>;

class PrintPRCheckPostingReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addWorker(7, "Ana", "Moreno");
        company.addWorker(8, "Ben", "Ortiz");
        company.addPaycheck(1, 7, "12", "700.00");
        company.addDeposit(2, 8, "DD0003", "300.00");
        company.addJournalLine(1, PaperAccount, "C", "700.00", "12", "Net Pay", 7);
        company.addJournalLine(2, DepositAccount, "C", "300.00", "DD0003");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    PostingStepResult print(ReconciliationRun* files = nullptr)
    {
        return PrintPRCheckPostingReports(company.session(), &output, PaidJournal, files);
    }

    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    Texts column(const char* band, const char* control) { return columnText(printed(), band, control); }

    PayrollCheckRegisterCompany company;
    RecordingReportOutput output;
};

TEST_F(PrintPRCheckPostingReportsTest, AfterACheckRunTheLedgerSummaryFollowsOnItsOwnPages)
{
    company.addJournalLine(3, "2100", "D", "1000.00", "", "Net pay payable");

    ASSERT_TRUE(static_cast<bool>(print()));

    const report::PageModel& pages = printed();
    ASSERT_EQ(pages.pages.size(), 2u);
    EXPECT_EQ(bodyBandNames(pages),
              (Texts{"DETAIL", "SPACE", "DETAIL", "TOTAL", "GLDETAIL", "GLDETAIL", "GLDETAIL", "GLTOTALS"}));
    EXPECT_TRUE(pages.pages[0].bandsNamed("GLDETAIL").empty()) << "the summary starts a new page";
    EXPECT_EQ(pages.pages[1].bandsNamed("TOTAL").size(), 0u);
    EXPECT_TRUE(testsupport::headerShows(pages.pages[0], PayrollCheckRegisterTitle));
    EXPECT_TRUE(testsupport::headerShows(pages.pages[0], "Standard Deductions"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages[0], "Record #"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages[1], "General Ledger Summary of PR Check Register Posting"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages[1], "Record #"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages[1], "Standard Deductions"));

    EXPECT_EQ(column("DETAIL", "CQ:CHECKNO"), (Texts{"12", "DD0003 (DDep)"}));
    EXPECT_EQ(column("GLDETAIL", "CHECKNO"), (Texts{"00012", "DD0003", ""}));
    // The register's net pay is what the journal credited for the checks, and the journal balances.
    EXPECT_EQ(column("TOTAL", "TOTNETWK").at(0), "1,000.00");
    EXPECT_EQ(column("GLTOTALS", "MOD:CREDITTOTAL").at(0), "1,000.00");
    EXPECT_EQ(column("GLTOTALS", "MOD:DEBITTOTAL").at(0), "1,000.00");
    EXPECT_TRUE(bandsNamed(pages, "GLOUTOFBALANCE").empty());

    EXPECT_EQ(output.producedBy, (Texts{"PrintPRCheckPostingReports"}));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 7)));
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    const std::string text = PayrollCheckRegisterCompany::pdfText(company.reportPdf(RunFiles, 7));
    EXPECT_NE(text.find("Payroll Check Register"), std::string::npos) << text;
    EXPECT_NE(text.find("General Ledger Summary of PR Check Register Posting"), std::string::npos) << text;
    EXPECT_NE(text.find("Moreno A (7) Net Pay"), std::string::npos) << text;
    EXPECT_EQ(company.table<data::GLLIMITS>().records(), 0);
}

// The ledger group names its lines' employees from the rows the register read where it printed
// them, and reads any other: each line shows its own employee, never the one of the line before.
TEST_F(PrintPRCheckPostingReportsTest, TheLedgerGroupNamesEachLinesOwnEmployee)
{
    company.addWorker(9, "Carla", "Cruz"); // on file, without a check in the journal
    company.addJournalLine(3, "2100", "D", "500.00", "", "Wages Payable", 8);
    company.addJournalLine(4, "2100", "D", "300.00", "", "Adjustment", 9);
    company.addJournalLine(5, "2100", "D", "200.00", "", "Adjustment", 42); // not on file
    company.addJournalLine(6, "2100", "C", "0.00", "", "Reversal", 7);

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("GLDETAIL", "DESCRIPTIONSTRING"),
              (Texts{"Moreno A (7) Net Pay", "Net Pay", "Ortiz B (8) Wages Payable", "Cruz C (9) Adjustment",
                     "(42) Adjustment", "Moreno A (7) Reversal"}));
}

TEST_F(PrintPRCheckPostingReportsTest, AnUnbalancedJournalPrintsTheNote)
{
    company.addJournalLine(3, "2100", "D", "990.00", "", "Net pay payable");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(bandsNamed(printed(), "GLOUTOFBALANCE").size(), 1u);
    const std::string text = PayrollCheckRegisterCompany::pdfText(company.reportPdf(RunFiles, 7));
    EXPECT_NE(text.find("This posting is out of balance."), std::string::npos) << text;
}

TEST_F(PrintPRCheckPostingReportsTest, InsideATimesheetPostingTheReportHoldsTheRegisterAlone)
{
    company.globals().POSTTYPE = PostType::Payroll;

    ASSERT_TRUE(static_cast<bool>(print()));

    const report::PageModel& pages = printed();
    EXPECT_EQ(bodyBandNames(pages), (Texts{"DETAIL", "SPACE", "DETAIL", "TOTAL"}));
    for (const report::Page& page : pages.pages)
        EXPECT_TRUE(testsupport::headerShows(page, PayrollCheckRegisterTitle));
    EXPECT_EQ(output.producedBy, (Texts{"PrintPRCheckPostingReports"}));
}

TEST_F(PrintPRCheckPostingReportsTest, TheHandedRunStagesTheFileOfThePaperChecks)
{
    company.addLayout();
    ReconciliationRun files(company.session(), ReconciliationSource::Payroll, false);

    ASSERT_TRUE(static_cast<bool>(print(&files)));

    EXPECT_EQ(files.detailLines(PaperAccount), (Texts{"12             0000070000Ana Moreno        110824"}));
    ASSERT_EQ(files.stagedFiles().size(), 1u);
    files.publish(company.desktop);
    EXPECT_EQ(PayrollCheckRegisterCompany::fileLines(company.reconciliationFile()).size(), 1u);
}

} // namespace
} // namespace corlane::cormisc::testing
