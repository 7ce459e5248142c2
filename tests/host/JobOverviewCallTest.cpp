// The one-job overview on the demonstration company, run by name with the job's row
// (`corlane --data DIR --user DEM call OVViewJCHeader --row JCHEADER:1`): the window opens on
// Maple Street with its contract and approved change orders, its tabs can be walked by a window
// script and a picture of one is kept. It writes nothing.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

TEST(JobOverviewCall, OpensTheJobOfTheRowAndWalksItsTabs)
{
    HostTestProgram company;
    const fs::path script = company.dataFolder() / "joboverview.txt";
    const fs::path summary = company.dataFolder() / "joboverview.png";
    const fs::path breakdown = company.dataFolder() / "joboverview-breakdown.png";
    std::ofstream(script) << "expect JCH:CURRENTCONTRACT 382,700.00\n"
                             "expect CONTRACTCHANGEORDERS 8,200.00\n"
                             "shot " + summary.string() + "\n"
                             "tab Breakdown\n"
                             "shot " + breakdown.string() + "\n"
                             "tab ?COSTTAB\n"
                             "press CANCEL\n";
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVViewJCHeader",
         "--row", "JCHEADER:1", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewJCHeader \"Active Job Cost Overview (Job 2701 - Maple Street Medical Office)\""),
              std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(summary));
    EXPECT_TRUE(fs::exists(breakdown));
}

// The costs by billing phase of Maple Street: the concrete's row of the site work phase (the
// sixth: the title, the phase, then its codes in order) lists its journal lines, and "View More
// Detail" opens the cost code overview of that code.
TEST(JobOverviewCall, ABillingPhaseCodeRowOpensItsCostCodeOverview)
{
    HostTestProgram company;
    const fs::path script = company.dataFolder() / "phases.txt";
    const fs::path picture = company.dataFolder() / "phases.png";
    std::ofstream(script) << "tab \"Costs by Billing Phase\"\n"
                             "select COSTBYPHASELIST 6\n"
                             "shot " + picture.string() + "\n"
                             "press \"View More Detail\"\n"
                             "press CANCEL\n"
                             "window OVViewJCCost\n"
                             "expect PROJECTEDCOST 92,800.00\n"
                             "press CANCEL\n";
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVViewJCHeader",
         "--row", "JCHEADER:1", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewJCCost \"Cost Code Overview  (Job 2701, Cost Code 03-300M"), std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(picture));
}

// The Breakdown tab's cost-code graph of Maple Street: a click on the second code's bar (the
// site work's equipment, 01-100E) opens the cost code overview of that code's first cost line; a
// click on a bar the page does not draw ends the call with the line at fault.
TEST(JobOverviewCall, AClickedCostCodeBarOpensThatCodesCostCodeOverview)
{
    HostTestProgram company;
    const fs::path script = company.dataFolder() / "costcodebar.txt";
    const fs::path picture = company.dataFolder() / "costcodebar.png";
    std::ofstream(script) << "tab Breakdown\n"
                             "press ?GRAPHDETAILLEVEL:RADIO2\n"
                             "shot " + picture.string() + "\n"
                             "click GRAPHCOSTBYCODEAMOUNT 2\n"
                             "press CANCEL\n"
                             "window OVViewJCCost\n"
                             "expect PROJECTEDCOST 18,500.00\n"
                             "press CANCEL\n";
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVViewJCHeader",
         "--row", "JCHEADER:1", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewJCCost \"Cost Code Overview  (Job 2701, Cost Code 01-100E - Site work - "
                          "equipment)\""),
              std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(picture));

    std::ofstream(script) << "tab Breakdown\n"
                             "press ?GRAPHDETAILLEVEL:RADIO2\n"
                             "click GRAPHCOSTBYCODEAMOUNT 40\n"
                             "press CANCEL\n";
    const auto [beyond, refused] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVViewJCHeader",
         "--row", "JCHEADER:1", "--window-script", QString::fromStdString(script.string())});
    EXPECT_EQ(beyond, 3) << refused;
    EXPECT_NE(refused.find("costcodebar.txt:3: "), std::string::npos) << refused;
    EXPECT_NE(refused.find("there is no point 40"), std::string::npos) << refused;
}

// The cost code overview of Maple Street's concrete, run by name with its cost line's row: its
// projection (no percent complete: the current budget) and its journal lines: the reclass in and
// out, which leave nothing, and the cost to date of 31,500.00.
TEST(JobOverviewCall, TheCostCodeOverviewShowsTheLinesJournalLinesAndTheirTotal)
{
    HostTestProgram company;
    const fs::path script = company.dataFolder() / "costcode.txt";
    const fs::path picture = company.dataFolder() / "costcode.png";
    std::ofstream(script) << "expect UTDPROMPT CY to Date\n"
                             "expect PROJECTEDCOST 92,800.00\n"
                             "expect TOTALAMOUNT 31,500.00\n"
                             "shot " + picture.string() + "\n"
                             "press CANCEL\n";
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVViewJCCost",
         "--row", "JCCOST:4", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewJCCost \"Cost Code Overview  (Job 2701, Cost Code 03-300M - Concrete - "
                          "ready-mix and rebar)\""),
              std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(picture));
}

// Where Maple Street's framing subcontract stands, run by name with its cost line's row: its
// subcontractor and the internal change order CO-003 of its cost code.
TEST(JobOverviewCall, TheSubcontractStatusShowsTheSubcontractorAndTheChangeOrderLine)
{
    HostTestProgram company;
    const fs::path script = company.dataFolder() / "substatus.txt";
    const fs::path picture = company.dataFolder() / "substatus.png";
    std::ofstream(script) << "expect APVA:VENDORNAME Lincoln Framing Contractors\n"
                             "expect VCITYSTATEZIP Springfield, IL  62702\n"
                             "expect JCC:CURRENTBUDGET 145,000.00\n"
                             "shot " + picture.string() + "\n"
                             "press CANCEL\n";
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVSubStatus",
         "--row", "JCCOST:5", "--set", "GLOBALREQUEST=2", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVSubStatus \"Viewing a Subcontract\""), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(picture));
}

} // namespace
} // namespace corlane::host
