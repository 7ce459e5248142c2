// The history move through `corlane ... call MOVEGLHISTORY` on the demonstration company: the
// hauling account 6120 moved into the repairs account 6100 for one account (ACCOUNTFIELD), its
// beginning balance carried, its lines and their "M" row with the archived report, "Completed"
// answered; a second move finds nothing; killed on the way, the move leaves the company as it
// was, or, killed after its commit, whole.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/CommandOutput.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace move_history_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// Hands out the two built executables: the direct runs start the first, and the kill plans take
// both. They are built on the first call and live until the process ends, so the returned
// reference stays good across tests.
const testsupport::Programs& programs()
{
    // Both paths start at the build folder, so the tests run the executables of this build and not
    // whatever is installed on the machine.
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// GoogleTest makes a new fixture for each test, so a move made by one test is not seen by the
// next. The kill tests go further and make a company for each kill point.
class MoveHistoryCallTest : public ::testing::Test {
protected:
    // 6120 into 6100: the To account typed, "&Proceed" pressed, "Process Complete" answered.
    std::vector<std::string> moveCall(const std::filesystem::path& data) const
    {
        // The script lies in the fixture's own company folder whichever company the data argument
        // names; calls for other companies rewrite the same file with the same text.
        const std::filesystem::path script = company.folder.path() / "move.txt";
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a program reads it. The expect line proves that ACCOUNTFIELD reached the window's
        // From account before anything is pressed.
        std::ofstream(script) << "expect ACCOUNTFROM 6120\nset ACCOUNTTO 6100\npress PROCEED\n";
        // The program's own path is left out: a kill plan names its programs separately, and a
        // direct run must put the path in front.
        return {"--data", data.string(), "--user", "DEM", "call", "MOVEGLHISTORY", "--set", "ACCOUNTFIELD=6120",
                "--print", "ACCOUNTFIELD", "--answer", "1",
                "--window-script", script.string()};
    }

    // Reads the balance through the test's own session, apart from the program under test, so it
    // shows what that program stored.
    Decimal openingBalance(const char* number)
    {
        data::Table<data::GLMASTER>& chart = company.program.session().access<data::GLMASTER>();
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and so can't
        // stand in a function that returns one.
        EXPECT_EQ(chart.open(), 0);
        chart.clear();
        chart.rec().AccountNumber = number;
        EXPECT_EQ(chart.fetch(data::GLMASTER::KeyAccount), 0) << number;
        return chart.rec().OpeningBalance;
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

// The balance is added to the target's, not written over it: 100.00 on 6120 and 50.00 on 6100
// become 0.00 and 150.00.
TEST_F(MoveHistoryCallTest, TheAccountsHistoryMovesWithItsBeginningBalanceAndItsArchivedReport)
{
    EXPECT_EQ(openingBalance("6120"), *Decimal::parse("100.00"));
    EXPECT_EQ(openingBalance("6100"), *Decimal::parse("50.00"));
    std::vector<std::string> arguments = moveCall(company.dataFolder());
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    // The field that carried 6120 in is the one that brings the answer out, so its value after the
    // call differs from the one set.
    EXPECT_NE(ran.output.find("ACCOUNTFIELD = \"Completed\""), std::string::npos) << ran.output;
    EXPECT_EQ(openingBalance("6120"), *Decimal::parse("0.00"));
    EXPECT_EQ(openingBalance("6100"), *Decimal::parse("150.00"));

    data::Session& session = company.program.session();
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    ASSERT_EQ(lines.open(), 0);
    std::size_t moved = 0;
    // The walk takes in the whole table rather than the known lines alone, so a line left on 6120
    // fails under its own RecordID.
    ASSERT_EQ(lines.setStored(), 0);
    while (lines.tryNext() == 0) {
        EXPECT_NE(lines.rec().AccountNumber.clip(), "6120") << lines.rec().RecordID;
        if (lines.rec().RecordID == 15 || lines.rec().RecordID == 903) {
            EXPECT_EQ(lines.rec().AccountNumber.clip(), "6100");
            ++moved;
        }
    }
    EXPECT_EQ(moved, 2u);
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    ASSERT_EQ(log.open(), 0);
    // The last row in RecordID order is taken as the one the move has just added.
    ASSERT_EQ(log.last(data::POSTLOG::KeyRecordID), 0);
    const data::POSTLOG::Record row = log.rec();
    EXPECT_EQ(row.Error.clip(), "Moved 2 transactions from Account 6120 to Account 6100.");
    EXPECT_EQ(row.Type.clip(), "M");
    EXPECT_EQ(row.PostType, 99);
    EXPECT_EQ(row.JournalID, 0);
    // The number names the report below. Were it empty, the search would be for ".pdf" alone and
    // would match any PDF in the archive.
    ASSERT_EQ(row.ConfirmationNo.clip().size(), 9u);
    int status = 0;
    // unzip -l only lists the archive, and fails if it is absent or unreadable. The archive's name
    // comes from the log row's RecordID, the report's from its confirmation number.
    const std::string listed = testsupport::commandOutput(
        "unzip -l '" + (company.dataFolder() / cormisc::plgArchiveName(row.RecordID)).string() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << listed;
    EXPECT_NE(listed.find(std::string(row.ConfirmationNo.clip()) + ".pdf"), std::string::npos) << listed;

    // Nothing is left on 6120: a second move says so and leaves the window to be closed.
    const std::filesystem::path again = work.path() / "again.txt";
    std::ofstream(again) << "set ACCOUNTTO 6100\npress PROCEED\npress CLOSE\n";
    const testsupport::ProgramRun second = testsupport::runProgram(
        {programs().corlane.string(), "--data", company.dataFolder().string(), "--user", "DEM", "call",
         "MOVEGLHISTORY", "--set", "ACCOUNTFIELD=6120", "--answer", "1", "--window-script", again.string()},
        testsupport::harmlessEnvironment());
    // Finding nothing to move is told in a message and still ends with the ordinary exit code.
    EXPECT_EQ(second.exitCode, ExitDone) << second.output;
    EXPECT_NE(second.output.find("No transactions to account number 6120 were found."), std::string::npos)
        << second.output;
}

// The other tabs through their controls: a whole unit's history (truck TR-105 into skid steer
// SK-300, which has both its categories), and an entire job (2603) into one (9001) that lacks three of its budgets.
TEST_F(MoveHistoryCallTest, TheJobAndEquipmentTabsMoveOrRefuseThroughTheirControls)
{
    const std::filesystem::path units = work.path() / "units.txt";
    // A move that goes through needs no press of CLOSE; the refused one further down does.
    std::ofstream(units) << "tab \"Equipment Costs\"\npress ?MULTIPLECATEGORIES:RADIO2\n"
                            "set ?LOC:EQUIPMENTFROM TR-105\nset ?LOC:EQUIPMENTTO SK-300\npress PROCEED\n";
    const testsupport::ProgramRun moved = testsupport::runProgram(
        {programs().corlane.string(), "--data", company.dataFolder().string(), "--user", "DEM", "call",
         "MOVEGLHISTORY", "--answer", "1", "--window-script", units.string()},
        testsupport::harmlessEnvironment());
    ASSERT_EQ(moved.exitCode, ExitDone) << moved.output;
    data::Session& session = company.program.session();
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    // The line is looked up by its RecordID, which the move leaves alone while it changes the
    // equipment.
    lines.rec().RecordID = 935;
    ASSERT_EQ(lines.fetch(data::GLTRANS::KeyRecordID), 0);
    EXPECT_EQ(lines.rec().EquipmentID.clip(), "SK-300");
    // The unit stands in two fields that must change together. Here it is padded to ten characters
    // before the category: six of "SK-300", four spaces, then "FUEL".
    EXPECT_EQ(lines.rec().SubsidiaryCode.clip(), "SK-300    FUEL");
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    ASSERT_EQ(log.open(), 0);
    ASSERT_EQ(log.last(data::POSTLOG::KeyRecordID), 0);
    EXPECT_EQ(log.rec().Error.clip(), "Moved 1 equipment transactions from TR-105 FUEL to SK-300 FUEL.");
    // Counted after the equipment move has added its own row, so the refused job move has to leave
    // exactly this number.
    const std::int64_t logRows = log.records();

    const std::filesystem::path jobs = work.path() / "jobs.txt";
    std::ofstream(jobs) << "tab \"Job Costs\"\npress ?MULTIPLECODES:RADIO2\nset JOBFROM 2603\nset JOBTO 9001\n"
                           "press PROCEED\npress CLOSE\n";
    const testsupport::ProgramRun refused = testsupport::runProgram(
        {programs().corlane.string(), "--data", company.dataFolder().string(), "--user", "DEM", "call",
         "MOVEGLHISTORY", "--answer", "1", "--window-script", jobs.string()},
        testsupport::harmlessEnvironment());
    EXPECT_EQ(refused.exitCode, ExitDone) << refused.output;
    // The refusal has to name each of the three missing budgets and the job that needs them, not
    // just fail.
    for (const char* told : {"Missing Cost Code Budgets", "01-100E", "01-100L", "02-700M",
                             "These budgets must be added to job 9001"})
        EXPECT_NE(refused.output.find(told), std::string::npos) << told << "\n" << refused.output;
    EXPECT_EQ(log.records(), logRows) << "nothing was written";
    lines.clear();
    lines.rec().JobID = "2603";
    // The prefix of one key part holds the walk to the lines of job 2603.
    ASSERT_EQ(lines.setPrefix(data::GLTRANS::KeyJobID, 1), 0);
    int onJob = 0;
    while (lines.tryNext() == 0)
        ++onJob;
    EXPECT_GT(onJob, 0) << "job 2603 keeps its lines";
}

TEST_F(MoveHistoryCallTest, KilledBeforeItsCommitTheMoveLeavesTheCompanyAsItWas)
{
    // The points touch each table the move writes, then the commit. The move has two lines, so the
    // second GLTRANS update falls when the work on the lines is already under way.
    for (const char* point : {"update:GLMASTER:1", "update:GLTRANS:2", "insert:POSTLOG:1", "commit:company"}) {
        // A company of its own for each point, so what one killed run leaves behind can't colour
        // the next comparison.
        HostTestProgram fresh;
        // The plan is filled by position, so the order matters. The second command is an unrelated
        // call whose part is to open the company again after the kill.
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         moveCall(fresh.dataFolder()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        // An empty difference is the pass here, so the picture taken before the kill must itself
        // have succeeded.
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // Ending by SIGKILL shows that the point was reached; a run that never met it would finish
        // by itself.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

TEST_F(MoveHistoryCallTest, KilledAfterItsCommitTheMoveIsWholeAndItsReportIsArchivedOnTheReopen)
{
    // At the commit's return, and once the move has taken note that it committed.
    for (const char* point : {"committed:company", "step:Committed"}) {
        HostTestProgram fresh;
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         moveCall(fresh.dataFolder()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        // Here the difference must not be empty: lines, log row and balances all have to show,
        // since any one missing would mean half a move.
        const std::string changed = differencesText(outcome.changed);
        EXPECT_NE(changed.find("GLTRANS"), std::string::npos) << point << changed;
        EXPECT_NE(changed.find("POSTLOG"), std::string::npos) << point << changed;
        EXPECT_NE(changed.find("GLMASTER"), std::string::npos) << point << changed;

        data::Table<data::POSTLOG>& log = fresh.program.session().access<data::POSTLOG>();
        ASSERT_EQ(log.open(), 0);
        ASSERT_EQ(log.last(data::POSTLOG::KeyRecordID), 0);
        // The rest relies on this being the move's own row, because its number and RecordID lead
        // to the report and the archive.
        ASSERT_EQ(log.rec().Type.clip(), "M") << point;
        const std::string nine(log.rec().ConfirmationNo.clip());
        int status = 0;
        const std::string listed = testsupport::commandOutput(
            "unzip -l '" + (fresh.dataFolder() / cormisc::plgArchiveName(log.rec().RecordID)).string() + "' 2>&1",
            status);
        EXPECT_EQ(status, 0) << point << listed;
        EXPECT_NE(listed.find(nine + ".pdf"), std::string::npos) << point << listed;
        // The report must be in the archive and no longer beside it, so no file in the folder may
        // begin with its nine characters. The iterator throws if the PDF folder itself is missing.
        for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(fresh.dataFolder() / "PDF"))
            EXPECT_NE(file.path().filename().string().substr(0, nine.size()), nine)
                << point << ": the report left the PDF folder";
    }
}

} // namespace move_history_call_test
} // namespace corlane::host
