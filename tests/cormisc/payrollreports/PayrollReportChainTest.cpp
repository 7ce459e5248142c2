// The separate payroll posting reports of a run read the journal's rows once and hand them from
// the summary to the accruals summary, the detail listing and the ledger summary: each prints
// what it prints when it reads the rows itself, and the next run reads them afresh.

#include "PayrollReportCompany.h"

#include "cormisc/postingreports/PrintPRAccruals.h"
#include "cormisc/postingreports/PrintPRDetailListing.h"
#include "cormisc/postingreports/PrintPRGLPosting.h"
#include "cormisc/postingreports/PrintPayrollSummary.h"

#include "cordata/tables/PRDETAIL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Every body band printed, with its texts, page by page: the page header and footer are left out.
std::vector<std::string> bodyText(const report::PageModel& pages)
{
    std::vector<std::string> lines;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand& band : page.bands) {
            if (band.kind == report::BandKind::PageHeader || band.kind == report::BandKind::PageFooter ||
                band.kind == report::BandKind::Form)
                continue;
            std::string line = std::to_string(page.number) + " " + band.name + ":";
            for (const std::string& text : band.texts())
                line += " [" + text + "]";
            lines.push_back(line);
        }
    return lines;
}

class PayrollReportChainTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    PayrollReportCompany company;
};

TEST_F(PayrollReportChainTest, EachReportOfTheChainPrintsWhatItPrintsReadingTheRowsItself)
{
    company.addPostedJournal();
    RecordingReportOutput chain;
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &chain).failed());
    ASSERT_EQ(chain.producedBy,
              (std::vector<std::string>{"PrintPayrollSummary", "PrintPRAccruals", "PrintPRDetailListing",
                                        "PrintPRGLPosting"}));
    ASSERT_EQ(chain.delivered.size(), 4u);

    // Each report started on its own reads the rows itself (the ones it starts get them from it).
    RecordingReportOutput summary, accruals, detail, ledger;
    ASSERT_FALSE(printPayrollSummaryOnly(company.session(), &summary).failed());
    ASSERT_FALSE(PrintPRAccruals(company.session(), &accruals).failed());
    ASSERT_FALSE(PrintPRDetailListing(company.session(), &detail, PayrollJournal).failed());
    ASSERT_FALSE(PrintPRGLPosting(company.session(), &ledger, PayrollJournal).failed());

    const RecordingReportOutput* alone[] = {&summary, &accruals, &detail, &ledger};
    for (std::size_t report = 0; report < 4; ++report) {
        ASSERT_FALSE(alone[report]->delivered.empty()) << chain.producedBy[report];
        const std::vector<std::string> printed = bodyText(chain.delivered[report].pages);
        EXPECT_FALSE(printed.empty()) << chain.producedBy[report];
        EXPECT_EQ(printed, bodyText(alone[report]->delivered.front().pages)) << chain.producedBy[report];
    }
}

TEST_F(PayrollReportChainTest, TheNextRunReadsTheRowsAgain)
{
    company.addPostedJournal();
    RecordingReportOutput first;
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &first).failed());
    ASSERT_FALSE(first.delivered.empty());
    EXPECT_EQ(printedCells(first.delivered.front().pages, "DETAIL1", "TOTALHOURLY"),
              std::vector<std::string>{"1,300.00"});

    // The hourly line of the first check is changed between the runs.
    data::Table<data::PRDETAIL>& lines = company.session().access<data::PRDETAIL>();
    lines.clear();
    lines.rec().TransID = 1;
    ASSERT_EQ(lines.setPrefix(data::PRDETAIL::KeyTransID, 1), 0);
    ASSERT_EQ(lines.tryNext(), 0);
    ASSERT_EQ(lines.rec().RecordType, 1);
    lines.rec().AMOUNT = dec("1100.00");
    ASSERT_EQ(lines.tryUpdate(), 0);

    RecordingReportOutput second;
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &second).failed());
    ASSERT_FALSE(second.delivered.empty());
    EXPECT_EQ(printedCells(second.delivered.front().pages, "DETAIL1", "TOTALHOURLY"),
              std::vector<std::string>{"1,400.00"});
}

} // namespace
} // namespace corlane::cormisc::testing
