// The job lists and the equipment cost overview on the demonstration company, run by name: the
// job list's tabs and graph, its summary report printed through a temporary limits row that is
// gone afterwards, the demonstration user's straight way into his superintendent's jobs, and the
// equipment units with their year's figures, one unit and one category.

#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace job_list_call_test {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class JobListCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call"} +
                                   arguments);
    }

    std::int64_t temporaryLimitsRows()
    {
        data::Table<data::JCLIMITS>& limits = company.program.session().access<data::JCLIMITS>();
        EXPECT_EQ(limits.tryOpen(), 0);
        std::int64_t found = 0;
        limits.clear();
        int code = limits.set(data::JCLIMITS::KeyLimitID);
        while (code == 0 && (code = limits.tryNext()) == 0)
            if (limits.rec().ReportTitle.str() == "Job Cost Overview")
                ++found;
        return found;
    }

    HostTestProgram company;
};

TEST_F(JobListCallTest, TheJobListShowsItsTabsAndPrintsTheSummaryThroughARowThatIsGoneAfter)
{
    const fs::path script = company.dataFolder() / "joblist.txt";
    const fs::path general = company.dataFolder() / "joblist-general.png";
    const fs::path graph = company.dataFolder() / "joblist-graph.png";
    // The seven open jobs of the demonstration (the closed 9001 and 2480 are not listed) and their
    // totals: the contracts with the park shelter's and the restroom's (42,000.00 and 28,500.00),
    // the costs of 2603, 2701 (57,500.00), 2702 (9,000.00) and the library steps 2740 (11,200.00).
    std::ofstream(script) << "expect LOC:RECORDCOUNTDISPLAY \"7 Records\"\n"
                             "expect TOTALJOBCONTRACTS \"         737,200.00\"\n"
                             "expect TOTALJOBCOSTS \"         175,370.50\"\n"
                             "shot " + general.string() + "\n"
                             "tab \"Graph View\"\n"
                             "shot " + graph.string() + "\n"
                             "press PRINTSUMMARYBUTTON\n"
                             "press Close\n"
                             "window OVSummarySelector\n"
                             "press BUTTON4\n";
    const auto [status, output] =
        call({"OVBrowseJCHeader", "--answer", "1", "--set", "GLO:RECORDCOUNTS=1", "--window-script",
              QString::fromStdString(script.string())}); // the count shows
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVBrowseJCHeader \"Job Cost Overview\""), std::string::npos) << output;
    EXPECT_NE(output.find("PRINTJOBSUMMARYSERVER prints JCLimits row"), std::string::npos) << output;
    EXPECT_NE(output.find("\"Summary Report\" (Job Cost Overview)"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(general));
    EXPECT_TRUE(fs::exists(graph));
    EXPECT_EQ(temporaryLimitsRows(), 0);
}

// Every tab of the list on the demonstration's rows, and the analysis and bonding reports, each
// handed a temporary row of the user's limits that is gone once it has printed.
TEST_F(JobListCallTest, EveryTabIsShownAndTheAnalysisAndBondingReportsLeaveNoRowBehind)
{
    const fs::path script = company.dataFolder() / "joblist-tabs.txt";
    const char* tabs[] = {"General Information", "Cost Summary", "Income Summary", "Income / Cost Summary",
                          "Bonding Summary", "Graph View"};
    std::ofstream lines(script);
    std::vector<fs::path> shots;
    for (const char* tab : tabs) {
        shots.push_back(company.dataFolder() / (std::string("joblist-") + std::to_string(shots.size()) + ".png"));
        lines << "tab \"" << tab << "\"\nshot " << shots.back().string() << "\n";
    }
    lines << "tab \"General Information\"\n"
             "press PRINTANALYSISBUTTON\n"
             "press PRINTBONDINGBUTTON\n"
             "press Close\n";
    lines.close();
    const auto [status, output] =
        call({"OVBrowseJCHeader", "--answer", "1", "--answer", "1", "--answer", "1", "--answer", "1",
              "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("JCANALYSISSERVER prints JCLimits row"), std::string::npos) << output;
    EXPECT_NE(output.find("PRINTJCBONDING prints JCLimits row"), std::string::npos) << output;
    for (const fs::path& shot : shots)
        EXPECT_TRUE(fs::exists(shot)) << shot;
    EXPECT_EQ(temporaryLimitsRows(), 0);
}

// Another station holds the jobs while the project manager's list closes: she is told, and every
// job keeps its tags.
TEST_F(JobListCallTest, TheTagCleanUpAgainstAStationHoldingTheJobsSaysSoAndChangesNoJob)
{
    const fs::path script = company.dataFolder() / "manager-held.txt";
    std::ofstream(script) << "set MANAGERNAME \"Gail Ostrander\"\n"
                             "set ENTEREDPASSWORD PLAN\n"
                             "press OKBUTTON\n"
                             "window OVBrowseJCHeader\n"
                             "press Close\n";
    // The user's limits row is made at the list's first opening: made here first, so that the run
    // under the held jobs writes nothing before its clean-up.
    const fs::path opening = company.dataFolder() / "open-once.txt";
    std::ofstream(opening) << "press Close\n";
    ASSERT_EQ(call({"OVBrowseJCHeader", "--window-script", QString::fromStdString(opening.string())}).first, 0);
    data::Session& station = company.program.session();
    ASSERT_EQ(station.logout(0, {&data::JCHEADER::def()}), 0);
    const auto [status, output] =
        call({"ManagerName", "--answer", "1", "--window-script", QString::fromStdString(script.string())});
    station.rollback();
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Another station is using it; no job was changed."), std::string::npos) << output;
    data::Table<data::JCHEADER>& jobs = station.access<data::JCHEADER>();
    ASSERT_EQ(jobs.tryOpen(), 0);
    jobs.clear();
    jobs.rec().JobID = "2603";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(jobs.rec().ManagerTags.str(), "P0000301");
}

TEST_F(JobListCallTest, TheDemonstrationUserGoesStraightToHisSuperintendentsJobs)
{
    const fs::path script = company.dataFolder() / "super.txt";
    const fs::path shot = company.dataFolder() / "super.png";
    std::ofstream(script) << "window SuperBrowseJCHeader\n"
                             "shot " + shot.string() + "\n"
                             "press Close\n";
    const auto [status, output] = call({"SuperName", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Job Overview (Dale Whitcomb)\""), std::string::npos) << output;
    EXPECT_EQ(output.find("Window: SuperName"), std::string::npos) << output; // no password asked
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(JobListCallTest, TheEquipmentUnitsWithTheYearsFiguresOneUnitAndOneCategory)
{
    const fs::path script = company.dataFolder() / "equipment.txt";
    const fs::path list = company.dataFolder() / "equipment-list.png";
    const fs::path unit = company.dataFolder() / "equipment-unit.png";
    const fs::path category = company.dataFolder() / "equipment-category.png";
    std::ofstream(script) << "expect TOTALCOST \"           3,400.00\"\n"
                             "expect TOTALYTDPROFIT \"           2,530.00\"\n"
                             "shot " + list.string() + "\n"
                             "select BROWSE:1 1\n"
                             "press CHANGE:2\n"
                             "press CLOSE\n"
                             "window OVViewEQHeader\n"
                             "tab \"Costs by Category / Income\"\n"
                             "expect YTDPROFIT \"           1,370.00\"\n"
                             "shot " + unit.string() + "\n"
                             "select LIST 1\n"
                             "press CHANGE\n"
                             "press CLOSE\n"
                             "window OVViewEQCost\n"
                             "shot " + category.string() + "\n"
                             "press CANCEL\n";
    const auto [status, output] =
        call({"OVBrowseEQHeader", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVViewEQCost \"Cost Category Overview  (Equip EX-220, Category FUEL"),
              std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(list));
    EXPECT_TRUE(fs::exists(unit));
    EXPECT_TRUE(fs::exists(category));
}

// The project manager signs in with her password; her list removes her tags from the jobs when it
// closes, all or nothing: killed at its first write, every job keeps its tags.
TEST_F(JobListCallTest, TheManagersTagsGoWhenHerListClosesAndAKilledCleanUpLeavesThemAll)
{
    const fs::path script = company.dataFolder() / "manager.txt";
    std::ofstream(script) << "set MANAGERNAME \"Gail Ostrander\"\n"
                             "set ENTEREDPASSWORD PLAN\n"
                             "press OKBUTTON\n"
                             "window OVBrowseJCHeader\n"
                             "expect LOC:RECORDCOUNTDISPLAY \"2 Records\"\n"
                             "press Close\n";
    const std::vector<std::string> managerCall{"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                               "ManagerName", "--set", "GLO:RECORDCOUNTS=1", "--window-script",
                                               script.string()}; // the count shows
    const testsupport::Programs programs{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                         std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    testsupport::TempFolder work;
    testsupport::LeftOut leftOut = testsupport::killedRunLogAndStation();
    leftOut.tables.insert("JCLIMITS"); // the user's own limits row, made when the list first opens
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(
        {programs, company.dataFolder(), work.path(), managerCall, "update:JCHEADER:1",
         {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"}, leftOut});
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    EXPECT_EQ(outcome.reopened.exitCode, 0) << outcome.reopened.output;
    EXPECT_EQ(testsupport::differencesText(outcome.changed), "");

    QStringList arguments;
    for (std::size_t at = 5; at < managerCall.size(); ++at)
        arguments << QString::fromStdString(managerCall[at]);
    const auto [status, output] = call(arguments);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Job Cost Overview (Gail Ostrander)\""),
              std::string::npos)
        << output;
    data::Table<data::JCHEADER>& jobs = company.program.session().access<data::JCHEADER>();
    ASSERT_EQ(jobs.tryOpen(), 0);
    const auto tagsOf = [&](const char* id) {
        jobs.clear();
        jobs.rec().JobID = id;
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        return jobs.rec().ManagerTags.str();
    };
    EXPECT_EQ(tagsOf("2701"), "S0000201");
    EXPECT_EQ(tagsOf("2603"), "");
}

} // namespace job_list_call_test
} // namespace corlane::host
