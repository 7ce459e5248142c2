// The reports a payroll posting prints with the detail and ledger lines it kept as it wrote them
// are the reports printed again afterwards from the tables alone, separate and combined, band by
// band and text by text.

#include "cormisc/postingreports/RecordingReportOutput.h"
#include "PayrollPostingCompany.h"

#include "cormisc/postingreports/PrintPRTimesheetPostingReports.h"
#include "cormisc/postingreports/PrintPayrollSummary.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Every band of every page with its texts; the page header and footer (the printing time) aside.
std::vector<std::string> reportText(const report::PageModel& pages)
{
    std::vector<std::string> lines;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand& band : page.bands) {
            if (band.kind == report::BandKind::PageHeader || band.kind == report::BandKind::PageFooter)
                continue;
            std::string line = std::to_string(page.number) + " " + band.name + ":";
            for (const std::string& text : band.texts())
                line += " [" + text + "]";
            lines.push_back(line);
        }
    return lines;
}

class PayrollPostingReportsTest : public ::testing::TestWithParam<bool> {};

TEST_P(PayrollPostingReportsTest, TheRunsReportsAreTheReportsPrintedAgainFromTheTables)
{
    const bool separate = GetParam();
    PayrollPostingCompany company;
    testsupport::TempFolder files;
    data::Globals& g = company.globals();
    g.PDFPATH = files.path().string();
    g.SEPARATEPOSTINGREPORTS = separate ? 1 : 0;
    RecordingReportOutput printed;
    company.endings.reports = &printed;
    company.tag(PayrollBatch);
    company.setLastJournalNo(40);
    company.setFinishRight(MayFinishWithErrors);
    company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
    company.post();
    ASSERT_EQ(g.POSTTYPE, PostType::Committed);
    ASSERT_FALSE(printed.delivered.empty());

    // Printed again as the posting printed them: its journal, its confirmation number.
    g.POSTTYPE = PostType::Payroll;
    g.LATESTJOURNALNO = 41;
    RecordingReportOutput again;
    if (separate)
        ASSERT_FALSE(PrintPayrollSummary(company.session(), &again).failed());
    else
        ASSERT_FALSE(PrintPRTimesheetPostingReports(company.session(), &again, 41).failed());

    EXPECT_EQ(printed.producedBy, again.producedBy);
    ASSERT_EQ(printed.delivered.size(), again.delivered.size());
    for (std::size_t report = 0; report < printed.delivered.size(); ++report) {
        const std::vector<std::string> text = reportText(printed.delivered[report].pages);
        EXPECT_GT(text.size(), 3u) << printed.producedBy[report];
        EXPECT_EQ(text, reportText(again.delivered[report].pages)) << printed.producedBy[report];
    }
}

INSTANTIATE_TEST_SUITE_P(SeparateAndCombined, PayrollPostingReportsTest, ::testing::Bool());

} // namespace
} // namespace corlane::cormisc::testing
