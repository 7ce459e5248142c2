// The overview date shift through `corlane ... call CHANGEOVERVIEWDATES` on the demonstration
// company: twelve months typed, the warning and "Process Complete" answered; every journal line
// a year later with its period's new label. Killed before the commit, the company is as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/CommandOutput.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include "cordata/Session.h"
#include "cordata/tables/CMACT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace overview_date_shift_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// Runs the date shift as a separate corlane process on a demonstration company and checks the
// stored rows from this process. One helper writes the window script and builds the command line,
// and another snapshots the journal's dates and labels by record id. The first test snapshots
// before and after a full run and compares line by line. The second hands the same command line to
// the kill harness, once for each kill point, and expects no differences afterwards.
const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// Returns the arguments without the program's path, because the kill plan carries its programs
// separately; a caller that starts the process itself must put the path in front.
std::vector<std::string> shiftCall(const std::filesystem::path& data, const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "shift.txt";
    // The unnamed stream is destroyed at the end of this statement, so the script is written out
    // and closed before any process reads it.
    std::ofstream(script) << "set NUMBEROFMONTHS 12\npress PROCEED\n";
    return {"--data", data.string(), "--user", "DEM", "call", "CHANGEOVERVIEWDATES", "--answer", "1", "--answer", "1",
            "--window-script", script.string()};
}

// Each journal line's date and period label, by record id.
std::map<std::int32_t, std::pair<Date, std::string>> journalDates(data::Session& session)
{
    std::map<std::int32_t, std::pair<Date, std::string>> dates;
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    EXPECT_EQ(lines.open(), 0);
    EXPECT_EQ(lines.setStored(), 0);
    // Any non-zero status ends the walk, a read error as much as the end of the rows.
    while (lines.tryNext() == 0)
        dates[lines.rec().RecordID] = {lines.rec().TransDate, std::string(lines.rec().FiscalPeriodLabel.clip())};
    return dates;
}

TEST(OverviewDateShiftCallTest, EveryJournalLineMovesAYearWithItsPeriodsNewLabel)
{
    HostTestProgram company;
    const auto before = journalDates(company.program.session());
    // With an empty journal the loop below would check nothing and still pass.
    ASSERT_FALSE(before.empty());
    std::vector<std::string> arguments = shiftCall(company.dataFolder(), company.folder.path());
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    EXPECT_NE(ran.output.find("Process Complete"), std::string::npos) << ran.output;
    const auto after = journalDates(company.program.session());
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [id, was] : before) {
        const auto& [date, label] = after.at(id);
        // A line with no date must stay without one; its label is not checked.
        if (was.first == 0) {
            EXPECT_EQ(date, 0) << id;
            continue;
        }
        // Only year and month are compared, since a 29 February has no same day twelve months on.
        EXPECT_EQ(yearOf(date), yearOf(was.first) + 1) << id;
        EXPECT_EQ(monthOf(date), monthOf(was.first)) << id;
        // A label of a period that names a month gets the next year's digits.
        if (was.second.size() == 5 && was.second != "START") {
            // Three letters stay and the number after them goes up by one: "JAN27" becomes "JAN" +
            // (27 + 1), "JAN28". "START" also has five characters, but std::stoi would throw on
            // its "RT".
            EXPECT_EQ(label, was.second.substr(0, 3) + std::to_string(std::stoi(was.second.substr(3)) + 1)) << id;
        }
    }
    data::Table<data::CMACT>& activities = company.program.session().access<data::CMACT>();
    ASSERT_EQ(activities.open(), 0);
    activities.clear();
    activities.rec().RecordID = 1;
    ASSERT_EQ(activities.fetch(data::CMACT::KeyRecordID), 0);
    // This expected date is fixed, so it depends on the demonstration's activity 1 as well as on
    // the twelve months in the script.
    EXPECT_EQ(activities.rec().Date, makeDate(1, 19, 2028));
}

TEST(OverviewDateShiftCallTest, KilledBeforeItsCommitTheShiftLeavesTheCompanyAsItWas)
{
    testsupport::TempFolder work;
    for (const char* point : {"update:GLFISCAL:2", "update:GLTRANS:10", "update:POSTLOG:1", "commit:company"}) {
        // A new company for each point keeps one killed run from affecting the next; the work
        // folder is shared, with a subfolder per point.
        HostTestProgram fresh;
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         shiftCall(fresh.dataFolder(), fresh.folder.path()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // Death by SIGKILL shows that the run was really cut short; had it ended by itself, the
        // comparison below would say nothing about an interrupted shift.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

} // namespace overview_date_shift_call_test
} // namespace corlane::host
