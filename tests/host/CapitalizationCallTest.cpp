// The capitalization run through `corlane ... call` on the demonstration company: a process
// and the capitals mode run unattended and change only their fields, and the capitals mode
// killed inside a group leaves that group's tables as they were.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace capitalization_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

// Runs the built corlane program as a child process against a fresh demonstration company and
// judges it by the stored rows. The fixture builds a command line, runs it to its end and then
// reads single rows through the company's own session. Tests of what may change dump the tables
// before and after the run and compare the two dumps, leaving out what killedRunLogAndStation()
// lists. The kill tests hand the same command line to killAndReopen, which stops the run at a
// named point, and then compare the rows with the start or with a finished run on a second
// company.
const testsupport::Programs& programs()
{
    // Built on the first call and kept for the whole test program, so the returned reference stays
    // valid for every caller.
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// Each test gets a new fixture object, so its own company and work folder; no test sees the rows
// another one changed.
class CapitalizationCallTest : public ::testing::Test {
protected:
    // The order matters: the global options come first, then "call", then the entry with its own
    // options. The data folder sits at index 1, and the kill test below relies on that position to
    // point the same call at another company.
    std::vector<std::string> call(std::vector<std::string> arguments) const
    {
        std::vector<std::string> all{"--data", company.dataFolder().string(), "--user", "DEM", "call"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return all;
    }
    // Takes the arguments by value, because the program path is put in front of them here. The
    // caller's vector, and the positions in it, stay as call() built them.
    testsupport::ProgramRun run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), programs().corlane.string());
        return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    }
    // The capitals mode of the Job Records group: ticked by the globals, "&Proceed" pressed by
    // the script, the question and the end message answered.
    std::vector<std::string> capitalsCall() const { return driverCall("1", "CAPJCHEADER=1"); }
    // The driver in either mode with one group ticked, "&Proceed" pressed by the script, the
    // question and the end message answered.
    std::vector<std::string> driverCall(const char* mode, const char* tick) const
    {
        const std::filesystem::path script = company.folder.path() / "capitals.txt";
        // The stream is a temporary that is closed at the end of this statement, so the script is
        // completely on disk before any program is started with it. A repeated call rewrites the
        // same file with the same text.
        std::ofstream(script) << "press Proceed\nclose\n";
        // CAPPROCESS picks the mode: these tests pass 1 for capitals and 0 for mixed case. The
        // tick is passed through as one NAME=value setting, for example CAPGLMASTER=1.
        return call({"CAPITALIZEPROCESS", "--set", std::string("CAPPROCESS=") + mode, "--set", tick, "--answer", "1",
                     "--answer", "1", "--window-script", script.string()});
    }
    // Uses EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a string. After a failed open or fetch the test is marked
    // as failed but still goes on to return what the record holds.
    std::string jobName(std::int32_t recordId)
    {
        data::Table<data::JCHEADER>& jobs = company.program.session().access<data::JCHEADER>();
        EXPECT_EQ(jobs.open(), 0);
        jobs.clear();
        jobs.rec().RecordID = recordId;
        EXPECT_EQ(jobs.fetch(data::JCHEADER::KeyRecordID), 0);
        return std::string(jobs.rec().JobName.clip());
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_F(CapitalizationCallTest, TheVendorProcessRunsUnattendedAndKeepsTheExternalIds)
{
    // Dumped before the run, into a subfolder apart from the later dump. The exit code is asserted
    // because a comparison with an incomplete dump would prove nothing.
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun ran = run(call({"CAPITALIZEVENDORS"}));
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // The size and the name are checked together: one changed entry, and that entry is APVENDOR.
    // The name alone would let a change to a second table pass.
    EXPECT_EQ(changed.size(), 1u) << differencesText(changed);
    EXPECT_EQ(changed.count("APVENDOR"), 1u) << differencesText(changed);

    data::Table<data::APVENDOR>& vendors = company.program.session().access<data::APVENDOR>();
    ASSERT_EQ(vendors.open(), 0);
    vendors.clear();
    vendors.rec().ExternalID = "SPV-90";
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyExternalID), 0);
    EXPECT_EQ(vendors.rec().VendorName, "Smith Paving Llc");
    // The terms are expected in capitals although the name in the same row is in proper case, so
    // the process must pick its fields and not convert the whole row.
    EXPECT_EQ(vendors.rec().DueTerms, "NET 30");
}

TEST_F(CapitalizationCallTest, EmployeesOnTheDemoGetProperCaseAndOnlyTheirTableChanges)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun ran = run(call({"CAPITALIZEEMPLOYEES"}));
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_EQ(changed.size(), 1u) << differencesText(changed);
    EXPECT_EQ(changed.count("PREMP"), 1u) << differencesText(changed);

    data::Table<data::PREMP>& employees = company.program.session().access<data::PREMP>();
    ASSERT_EQ(employees.open(), 0);
    employees.clear();
    employees.rec().EmployeeID = 150;
    ASSERT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
    EXPECT_EQ(employees.rec().FirstName, "John");
    EXPECT_EQ(employees.rec().LastName, "Smith");
    // Proper casing by the plain rule would give "Iii"; the suffix must stay a numeral.
    EXPECT_EQ(employees.rec().Suffix, "III");
    EXPECT_EQ(employees.rec().State, "TX");
    // The two state fields are pinned separately: State is expected as "TX", PhysicalState as
    // "Tx". A change that treats them alike fails one of these two lines.
    EXPECT_EQ(employees.rec().PhysicalState, "Tx");
    // UD1 is expected in capitals and UD11 in proper case, so the user fields cannot be handled as
    // one block.
    EXPECT_EQ(employees.rec().UD1, "UNION LOCAL 12");
    EXPECT_EQ(employees.rec().UD11, "Boots Size 11");
}

TEST_F(CapitalizationCallTest, TheCapitalsModeConvertsTheJobGroupUnattended)
{
    const testsupport::ProgramRun ran = run(capitalsCall());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    EXPECT_EQ(jobName(4), "NORTH LOT PAVING - DE LA CRUZ");
    data::Table<data::JCCOST>& lines = company.program.session().access<data::JCCOST>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    // The key field is set after clear(), and the fetch then looks the row up by that key.
    lines.rec().PrimaryRecordID = 1;
    ASSERT_EQ(lines.fetch(data::JCCOST::KeyPrimaryRecordID), 0);
    EXPECT_EQ(lines.rec().Description, "SITE WORK - LABOR");
}

TEST_F(CapitalizationCallTest, TheCapitalsModeChangesTheJobGroupsTablesAndNothingElse)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun ran = run(capitalsCall());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_EQ(changed.count("JCHEADER"), 1u) << differencesText(changed);
    EXPECT_EQ(changed.count("JCCOST"), 1u) << differencesText(changed);
    // JCHEADER and JCCOST had to change, as checked above. JCCODE may change but need not: erasing
    // a name that is absent does nothing. Whatever is left in the map is a table outside the
    // group.
    for (const char* table : {"JCHEADER", "JCCODE", "JCCOST"})
        changed.erase(table);
    // Comparing the text with an empty string, and not just the map's size, makes a failure print
    // which tables differ.
    EXPECT_EQ(differencesText(changed), "");
}

TEST_F(CapitalizationCallTest, TheMixedCaseGLGroupKeepsTheConsolidationCodeAndChangesOnlyItsTables)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun ran = run(driverCall("0", "CAPGLMASTER=1"));
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_EQ(changed.count("GLGROUP"), 1u) << differencesText(changed);
    // GLMASTER is allowed to change without being required to, while GLGROUP was required above.
    for (const char* table : {"GLGROUP", "GLMASTER"})
        changed.erase(table);
    EXPECT_EQ(differencesText(changed), "");

    data::Table<data::GLGROUP>& lines = company.program.session().access<data::GLGROUP>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    lines.rec().GroupID = 42;
    ASSERT_EQ(lines.fetch(data::GLGROUP::KeyGroupID), 0);
    EXPECT_EQ(lines.rec().Description, "Consolidated Job Income");
    EXPECT_EQ(lines.rec().Text42, "All Departments");
    // The department code and the type must keep their capitals while the two texts of the same
    // row are converted; "CON" must not become "Con".
    EXPECT_EQ(lines.rec().Department, "CON");
    EXPECT_EQ(lines.rec().Type, "T");
}

// Where the capitals mode is killed, and what the company holds afterwards: the group as it was
// before, as the finished run leaves it, or (where the kill may fall either side of the commit)
// one of the two.
enum class KilledState { Start, Finished };

// The point is handed to the kill plan as it stands; the expected state selects which comparison
// the test makes afterwards.
struct CapitalsKillCase {
    const char* point;
    KilledState expected;
};

// Inherits the company, the work folder and the call builders. The tests of the base fixture are
// not run again for each kill point.
class CapitalizationKillTest : public CapitalizationCallTest,
                               public ::testing::WithParamInterface<CapitalsKillCase> {};

TEST_P(CapitalizationKillTest, AKilledGroupIsAllConvertedOrAllAsBefore)
{
    // The finished state: the same run to its end on a second demonstration company.
    HostTestProgram finishedCompany;
    {
        std::vector<std::string> finishedCall = capitalsCall();
        // Replaces the value after "--data" so that this run converts the second company. The
        // window script stays in the first company's folder, which is harmless as it holds button
        // presses and no data.
        finishedCall[1] = finishedCompany.dataFolder().string();
        const testsupport::ProgramRun ran = run(finishedCall);
        ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    }
    const testsupport::Dump finished = dumpRows(programs(), finishedCompany.dataFolder(), work.path() / "finished");
    ASSERT_EQ(finished.run.exitCode, 0) << finished.run.output;

    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     capitalsCall(),
                                     GetParam().point,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    // Shows that the run really died at the kill point. Without it, a run that ended early by
    // itself and changed nothing could pass as a clean return to the start.
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    // A different, ordinary call on the same data folder must end normally after the kill, so the
    // company has to be usable again and not merely unchanged.
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;

    if (GetParam().expected == KilledState::Start) {
        EXPECT_EQ(differencesText(outcome.changed), "");
    } else {
        const std::vector<std::string> noDays;
        // The two sides come from different companies, so each dump is normalised with its own
        // data folder before they are compared.
        const std::map<std::string, std::string> fromFinished =
            differences(testsupport::normalised(finished.rows, finishedCompany.dataFolder(), noDays),
                        testsupport::normalised(outcome.after.rows, company.dataFolder(), noDays),
                        testsupport::killedRunLogAndStation());
        EXPECT_EQ(differencesText(fromFinished), "");
        // Guards against an empty success: if the call converted nothing on either company, the
        // two would match just as well.
        EXPECT_NE(differencesText(outcome.changed), "") << "the group was converted";
    }
}

// At the three update points the whole group must be as before, so a change already made to one
// table must not survive a kill at another. After "committed:company" the rows must equal the
// finished run's.
INSTANTIATE_TEST_SUITE_P(KillPoints, CapitalizationKillTest,
                         ::testing::Values(CapitalsKillCase{"update:JCHEADER:1", KilledState::Start},
                                           CapitalsKillCase{"update:JCCODE:1", KilledState::Start},
                                           CapitalsKillCase{"update:JCCOST:1", KilledState::Start},
                                           CapitalsKillCase{"committed:company", KilledState::Finished}));

// Needs no second company, because the rows after the kill are compared with those of the same
// company before it.
TEST_F(CapitalizationCallTest, KilledInsideAGroupLeavesItsTablesAsTheyWere)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     capitalsCall(),
                                     "update:JCCOST:1",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
}

} // namespace capitalization_call_test
} // namespace corlane::host
