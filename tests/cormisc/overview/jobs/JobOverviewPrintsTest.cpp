// The temporary limits rows of the one-job overview's four prints: each names its report, limits
// the job and carries its own options; the detail listing of one line limits its cost code and
// only the flag of its cost type, of every code all six types.

#include "cormisc/overview/jobs/JobOverviewPrints.h"

#include "cordata/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Gathers the six flags in the order L, M, S, E, G, B, so that one comparison covers them and also
// catches a flag set by mistake. The expected lists below rely on this order.
std::vector<int> costTypes(const data::JCLIMITS::Record& row)
{
    return {row.TYPEL, row.TYPEM, row.TYPES, row.TYPEE, row.TYPEG, row.TYPEB};
}

// Fills a fresh row for the report and checks what the four reports have in common, then returns
// it for the checks of its own options. Without a choice, no line is highlighted.
data::JCLIMITS::Record printRow(JobOverviewReport report, const JobOverviewPrintChoice& choice = {})
{
    data::JCLIMITS::Record row;
    fillJobOverviewPrintRow(row, report, "2701", choice);
    EXPECT_EQ(row.ReportTitle.str(), "Job Cost Overview");
    EXPECT_EQ(row.SELECTEDJOBS, 1);
    EXPECT_EQ(row.JobFrom.str(), "2701");
    EXPECT_EQ(row.JobTo.str(), "2701");
    return row;
}

// The same report is filled with and without a highlighted line; the line decides the cost code
// range and the type flags.
TEST(JobOverviewPrintRows, TheDetailListingOfOneLineOrOfEveryCode)
{
    data::JCCOST::Record line;
    line.CostCode = "06-100";
    line.CostType = "S";
    JobOverviewPrintChoice one;
    // The choice holds a pointer to the line, not a copy. The line must outlive it, and the later
    // change of its CostType is seen through the same choice.
    one.highlighted = &line;
    const data::JCLIMITS::Record highlighted = printRow(JobOverviewReport::DetailListing, one);
    EXPECT_EQ(highlighted.Report.str(), "Job Detail Listing");
    EXPECT_EQ(highlighted.SELECTEDCOSTCODES, 1);
    EXPECT_EQ(highlighted.CostCodeFrom.str(), "06-100");
    EXPECT_EQ(highlighted.CostCodeTo.str(), "06-100");
    // S is third in the order of costTypes(), so only the third flag is set.
    EXPECT_EQ(costTypes(highlighted), (std::vector<int>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(highlighted.Option388.str(), "D");
    EXPECT_EQ(highlighted.Option486.str(), "T");
    EXPECT_EQ((std::vector<int>{highlighted.Option488, highlighted.PRINTAMOUNTS, highlighted.ReportAPJournal,
                                highlighted.ReportOptionJ, highlighted.ReportOptionK, highlighted.ReportOptionL,
                                highlighted.ReportOptionM, highlighted.ReportOptionN}),
              std::vector<int>(8, 1));
    line.CostType = "X"; // none of the six letters
    // An unknown type letter sets no flag at all; it is not treated as a request for every type.
    EXPECT_EQ(costTypes(printRow(JobOverviewReport::DetailListing, one)), std::vector<int>(6, 0));
    // Without a highlighted line the code range stays blank and unselected, and the six types are
    // all switched on instead.
    const data::JCLIMITS::Record all = printRow(JobOverviewReport::DetailListing);
    EXPECT_EQ(all.SELECTEDCOSTCODES, 0);
    EXPECT_EQ(all.CostCodeFrom.str(), "");
    EXPECT_EQ(costTypes(all), std::vector<int>(6, 1));
}

// One choice serves three reports, which shows what each takes from it: all three carry the field
// reports flag, and the analysis format is looked for in the analysis row.
TEST(JobOverviewPrintRows, TheSummaryBondingAndAnalysisRowsCarryTheirOptions)
{
    JobOverviewPrintChoice choice;
    choice.fieldReports = 1;
    choice.analysisFormat = "d";
    const data::JCLIMITS::Record summary = printRow(JobOverviewReport::Summary, choice);
    EXPECT_EQ(summary.Report.str(), "Summary Report");
    EXPECT_EQ(summary.Option378.str(), "A");
    EXPECT_EQ(summary.Option386.str(), "D");
    EXPECT_EQ((std::vector<int>{summary.FieldReports, summary.Option487, summary.Option488, summary.PRINTAMOUNTS,
                                summary.ReportOptionK}),
              std::vector<int>(5, 1));
    // The summary leaves the type flags at 0, unlike the analysis, which sets all six.
    EXPECT_EQ(costTypes(summary), std::vector<int>(6, 0));
    const data::JCLIMITS::Record bonding = printRow(JobOverviewReport::Bonding, choice);
    EXPECT_EQ(bonding.Report.str(), "Bonding Report");
    EXPECT_EQ(bonding.FieldReports, 1);
    // The four one-letter options are joined so that a single comparison checks them in order: B,
    // S, A and J.
    EXPECT_EQ(bonding.Option412.str() + bonding.Option414.str() + bonding.Option415.str() + bonding.Option486.str(),
              "BSAJ");
    EXPECT_EQ(bonding.PRINTAMOUNTS, 0);
    const data::JCLIMITS::Record analysis = printRow(JobOverviewReport::Analysis, choice);
    EXPECT_EQ(analysis.Report.str(), "Analysis Report");
    EXPECT_EQ(costTypes(analysis), std::vector<int>(6, 1));
    // The third letter, from Option385, is the chosen format "d" with its case kept; the capital D
    // after it is Option388.
    EXPECT_EQ(analysis.Option378.str() + analysis.Option384.str() + analysis.Option385.str() + analysis.Option388.str(),
              "ANdD");
    EXPECT_EQ((std::vector<int>{analysis.FieldReports, analysis.Option488, analysis.PRINTAMOUNTS}),
              std::vector<int>(3, 1));
}

// Either sign of a signed-in user is enough by itself, and fresh globals have neither.
TEST(JobOverviewPrintRows, ASignedInSuperintendentOrProjectManagerSeesTheJobSignedIn)
{
    data::Globals globals;
    EXPECT_FALSE(jobOverviewSignedIn(globals));
    globals.SelectedSuperintendentName = "Dale Whitcomb";
    EXPECT_TRUE(jobOverviewSignedIn(globals));
    // The name is blanked first so that ManagerMode alone must give the result.
    globals.SelectedSuperintendentName = "";
    globals.ManagerMode = 1;
    EXPECT_TRUE(jobOverviewSignedIn(globals));
}

} // namespace
} // namespace corlane::cormisc
