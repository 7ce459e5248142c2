// The job lists and the equipment cost overview on the demonstration company, run by name: the
// job list's tabs and graph, its summary report printed through a temporary limits row that is
// gone afterwards, the demonstration user's straight way into his superintendent's jobs, and the
// equipment units with their year's figures, one unit and one category.

#include "cordata/tables/JCLIMITS.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
    // The five open jobs of the demonstration (the closed 9001 is not listed) and their totals.
    std::ofstream(script) << "expect LOC:RECORDCOUNTDISPLAY \"5 Records\"\n"
                             "expect TOTALJOBCONTRACTS \"         666,700.00\"\n"
                             "expect TOTALJOBCOSTS \"          97,670.50\"\n"
                             "shot " + general.string() + "\n"
                             "tab \"Graph View\"\n"
                             "shot " + graph.string() + "\n"
                             "press PRINTSUMMARYBUTTON\n"
                             "press Close\n"
                             "window OVSummarySelector\n"
                             "press BUTTON4\n";
    const auto [status, output] =
        call({"OVBrowseJCHeader", "--answer", "1", "--window-script", QString::fromStdString(script.string())});
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Window: OVBrowseJCHeader \"Job Cost Overview\""), std::string::npos) << output;
    EXPECT_NE(output.find("PRINTJOBSUMMARYSERVER prints JCLimits row"), std::string::npos) << output;
    EXPECT_NE(output.find("\"Summary Report\" (Job Cost Overview)"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(general));
    EXPECT_TRUE(fs::exists(graph));
    EXPECT_EQ(temporaryLimitsRows(), 0);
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
    EXPECT_NE(output.find("Job Overview (Whitcomb, Dale)\""), std::string::npos) << output;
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

} // namespace job_list_call_test
} // namespace corlane::host
