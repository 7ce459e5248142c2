// The support toolbox through `corlane ... call SUPPORTDOCPRINT` on the demonstration company: a
// window script presses a repair button, the repair fixes the demonstration's case and a second
// run finds none; killed inside the repair, the company reopens as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/NOTES.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace support_toolbox_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

// Drives the built corlane program as a separate process and judges a repair by comparing row
// dumps of the company taken around it. The fixture's call helpers write a window script to disk
// and return the argument list that plays it; run() puts the program path in front, while the kill
// tests hand the bare list to killAndReopen(). A repair test dumps, repairs, dumps again, compares
// table by table, runs the integrity test and then repairs a second time. The first dump has to
// come before the first run, or there is nothing to compare with.
const testsupport::Programs& programs()
{
    // Both paths hang on CORLANE_BUILD_DIR, a string the build must define, so the tests run the
    // programs of that build tree. The static local is built once, on the first call, which makes
    // the returned reference good for the rest of the run.
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

class SupportToolboxCallTest : public ::testing::Test {
protected:
    // Button 38 pressed, its question answered "&Yes" and its completion box closed.
    std::vector<std::string> notesRepairCall() const
    {
        const std::filesystem::path script = company.folder.path() / "toolbox.txt";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the program is started to read the script. A second call within one test opens
        // the same name, truncates it and writes the same steps again.
        std::ofstream(script) << "press BUTTON38\npress Close\n";
        // The two answers are used in turn: the first is the "&Yes" to the question, the second
        // closes the completion box.
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "SUPPORTDOCPRINT",
                "--answer", "1", "--answer", "1", "--window-script", script.string()};
    }
    // Button 46 pressed and its question answered "&Yes"; it ends without a message.
    std::vector<std::string> billingCodeRepairCall() const
    {
        const std::filesystem::path script = company.folder.path() / "billing.txt";
        std::ofstream(script) << "press BUTTON46\npress Close\n";
        // Only one answer is listed, since this repair shows no completion box that a second one
        // would close.
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "SUPPORTDOCPRINT",
                "--answer", "1", "--window-script", script.string()};
    }
    // Button 50 pressed, its question answered "&Yes" and its completion box closed.
    std::vector<std::string> accountResetCall() const
    {
        const std::filesystem::path script = company.folder.path() / "accounts.txt";
        std::ofstream(script) << "press BUTTON50\npress Close\n";
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "SUPPORTDOCPRINT",
                "--answer", "1", "--answer", "1", "--window-script", script.string()};
    }
    // Button 44 pressed, "XX" entered in "Repair Cost Code Fields" to be stripped from the end
    // and "&Proceed" pressed; the completion box closed.
    std::vector<std::string> costCodeStripCall() const
    {
        const std::filesystem::path script = company.folder.path() / "strip.txt";
        // The steps for the StripCostCodes window stand under their own window line, after the
        // toolbox's press Close. The field must be set and the radio button pressed before
        // PROCEED, which starts the repair with those choices.
        std::ofstream(script) << "press BUTTON44\npress Close\nwindow StripCostCodes\nset MOD:StripString XX\n"
                                 "press MOD:StripType:RADIO2\npress PROCEED\n";
        // The one answer is for the completion box. The go-ahead is given by the script's PROCEED
        // and so takes no answer here.
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "SUPPORTDOCPRINT",
                "--answer", "1", "--window-script", script.string()};
    }
    // Button 5 pressed: the ledger list declined, the job-cost list run (a call shows no preview).
    std::vector<std::string> jobCostListCall() const
    {
        const std::filesystem::path script = company.folder.path() / "jobcost.txt";
        std::ofstream(script) << "press BUTTON5\npress Close\n";
        // Order matters: 2 declines the ledger list, asked about first, and 1 accepts the job-cost
        // list. Swapped, the call would run the other list.
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "SUPPORTDOCPRINT",
                "--answer", "2", "--answer", "1", "--window-script", script.string()};
    }
    // The data integrity test, which tells what it found in one message: none is answered.
    void expectIntegrityTestFindsNothing() const
    {
        // The exit code is checked along with the text, because a run that broke off early would
        // also print no "Message:".
        const testsupport::ProgramRun integrity =
            run({"--data", company.dataFolder().string(), "--user", "DEM", "call", "DATAINTEGRITYPROGRESS"});
        EXPECT_EQ(integrity.exitCode, ExitDone) << integrity.output;
        EXPECT_EQ(integrity.output.find("Message:"), std::string::npos) << integrity.output;
    }
    // Takes the arguments by value, so putting the program path in front leaves the caller's list
    // alone. Callers must pass the list without the program, starting at "--data".
    testsupport::ProgramRun run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), programs().corlane.string());
        return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    }

    // googletest builds a new fixture object for each test, so a repair made through one test's
    // company is not carried by this member into the next.
    HostTestProgram company;
    // Holds the dumps, each under a name of its own ("before", "after", "again"), and serves the
    // kill tests as their work folder.
    testsupport::TempFolder work;
};

TEST_F(SupportToolboxCallTest, TheNotesRepairFixesTheDemonstrationNoteAndASecondRunFindsNone)
{
    // Taken before the repair as the base of the comparison. The assert stops the test if the dump
    // failed, since differences against incomplete rows would prove nothing.
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = run(notesRepairCall());
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    EXPECT_NE(first.output.find("The program repaired 1 note records."), std::string::npos) << first.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // The map is keyed by table name. One entry in all, together with one entry for NOTES, means
    // that NOTES changed and no other compared table did.
    EXPECT_EQ(changed.size(), 1u) << differencesText(changed);
    EXPECT_EQ(changed.count("NOTES"), 1u) << differencesText(changed);
    expectIntegrityTestFindsNothing();

    // The repair ran in another process; here the test's own session reads the row back, to check
    // the repaired values and not merely that something changed.
    data::Table<data::NOTES>& notes = company.program.session().access<data::NOTES>();
    ASSERT_EQ(notes.open(), 0);
    notes.clear();
    // The key goes into the record after clear() and before fetch(), which looks the row up by
    // KeyRecordID; a result of 0 means it was found.
    notes.rec().RecordID = 9101;
    ASSERT_EQ(notes.fetch(data::NOTES::KeyRecordID), 0);
    EXPECT_EQ(notes.rec().Filename, "EQHeader");
    EXPECT_EQ(notes.rec().EntityID, "EX-220");

    const testsupport::ProgramRun second = run(notesRepairCall());
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    EXPECT_NE(second.output.find("The program repaired 0 note records."), std::string::npos) << second.output;
}

// Stops the repair at an update of NOTES, the table the completed repair changes, then opens the
// company with another call and expects the rows of the first dump.
TEST_F(SupportToolboxCallTest, KilledInsideTheRepairLeavesTheCompanyAsItWas)
{
    // The members are given by position: the argument list after the work folder is the run to be
    // killed, the one after the kill point is the ordinary call that reopens the company.
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     notesRepairCall(),
                                     "update:NOTES:1",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    // SIGKILL cannot be caught, so the process gets no chance to tidy up. The check also shows
    // that the kill point was reached: a run that passed it by would have ended by itself, without
    // this signal.
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_TRUE(outcome.changed.empty()) << differencesText(outcome.changed);
}

// The demonstration's billing cost codes carry no phase id: the repair gives each that of the
// phase it points to, and a second run writes nothing.
TEST_F(SupportToolboxCallTest, TheBillingCodeRepairGivesTheDemonstrationCodesTheirPhaseAndASecondRunFindsNone)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = run(billingCodeRepairCall());
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // This repair reports no count, so the dumps are the evidence that it did anything.
    EXPECT_EQ(changed.size(), 1u) << differencesText(changed);
    EXPECT_EQ(changed.count("JCBILLCODE"), 1u) << differencesText(changed);
    expectIntegrityTestFindsNothing();

    data::Table<data::JCBILLCODE>& codes = company.program.session().access<data::JCBILLCODE>();
    ASSERT_EQ(codes.open(), 0);
    codes.clear();
    codes.rec().RecordID = 1;
    ASSERT_EQ(codes.fetch(data::JCBILLCODE::KeyRecordID), 0);
    EXPECT_EQ(codes.rec().PhaseID, "100");

    const testsupport::ProgramRun second = run(billingCodeRepairCall());
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    const testsupport::Dump again = dumpRows(programs(), company.dataFolder(), work.path() / "again");
    // Compared with the dump after the first run, not with the one before it, which would still
    // show the first repair's own changes.
    const std::map<std::string, std::string> unchanged =
        differences(after.rows, again.rows, testsupport::killedRunLogAndStation());
    EXPECT_TRUE(unchanged.empty()) << differencesText(unchanged);
}

// The demonstration's AR invoices carry no receivable account: the reset gives them their
// customer's or the company's, and a second run finds none.
TEST_F(SupportToolboxCallTest, TheAccountResetFillsTheDemonstrationInvoicesAndASecondRunFindsNone)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = run(accountResetCall());
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    // The count is left open here: the text stops before the number, so the ARINV check below is
    // what shows that invoices were really filled.
    EXPECT_NE(first.output.find("The program has found and fixed "), std::string::npos) << first.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_EQ(changed.count("ARINV"), 1u) << differencesText(changed);
    // ARINV has to change, while APINV and ARRCPT may. A result of ARINV and APINV passes; ARINV
    // and NOTES fails and prints the NOTES difference.
    for (const auto& [table, difference] : changed)
        EXPECT_TRUE(table == "APINV" || table == "ARINV" || table == "ARRCPT") << table << "\n" << difference;
    expectIntegrityTestFindsNothing();

    const testsupport::ProgramRun second = run(accountResetCall());
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    // The 0 must directly follow "fixed ", so a count of 10 would not match. The end of the
    // message is looked for separately, leaving what stands between the two parts open.
    EXPECT_NE(second.output.find("The program has found and fixed 0"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Invoice and Receipt records."), std::string::npos) << second.output;
}

// The kill point lies in ARINV, the one table that the completed reset is required to change.
TEST_F(SupportToolboxCallTest, KilledInsideTheAccountResetLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     accountResetCall(),
                                     "update:ARINV:2",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_TRUE(outcome.changed.empty()) << differencesText(outcome.changed);
}

// The completed repair changes JCBILLCODE alone, so an empty difference here means that no billing
// code kept a phase id from the broken-off run.
TEST_F(SupportToolboxCallTest, KilledInsideTheBillingCodeRepairLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     billingCodeRepairCall(),
                                     "update:JCBILLCODE:2",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_TRUE(outcome.changed.empty()) << differencesText(outcome.changed);
}

// The demonstration's payroll import row carries "XX" after its cost code: button 44 strips it,
// and a second run changes nothing.
TEST_F(SupportToolboxCallTest, TheCostCodeRepairStripsTheDemonstrationImportRowAndASecondRunFindsNone)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = run(costCodeStripCall());
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    // The number is matched with the words around it: "in 1 records." is not found in "in 11
    // records.", so exactly one row must have been stripped.
    EXPECT_NE(first.output.find("The program repaired Cost Code fields in 1 records."), std::string::npos)
        << first.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_EQ(changed.size(), 1u) << differencesText(changed);
    EXPECT_EQ(changed.count("PRIMPORT"), 1u) << differencesText(changed);
    expectIntegrityTestFindsNothing();

    const testsupport::ProgramRun second = run(costCodeStripCall());
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    EXPECT_NE(second.output.find("The program repaired Cost Code fields in 0 records."), std::string::npos)
        << second.output;
}

// Building the plan calls costCodeStripCall(), which writes the script, so the file is in place
// before killAndReopen() starts the program.
TEST_F(SupportToolboxCallTest, KilledInsideTheCostCodeRepairLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     costCodeStripCall(),
                                     "update:PRIMPORT:1",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_TRUE(outcome.changed.empty()) << differencesText(outcome.changed);
}

// The demonstration's striping line of job 9001 lost the cost type of its entry mask: the
// job-cost repair list prints and mends it, and a second run says there is no problem.
TEST_F(SupportToolboxCallTest, TheJobCostRepairListMendsTheDemonstrationMaskAndASecondRunFindsNone)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    const testsupport::ProgramRun first = run(jobCostListCall());
    ASSERT_EQ(first.exitCode, ExitDone) << first.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const std::map<std::string, std::string> changed =
        differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_EQ(changed.size(), 1u) << differencesText(changed);
    EXPECT_EQ(changed.count("JCCOST"), 1u) << differencesText(changed);
    expectIntegrityTestFindsNothing();

    // The second run needs its own argument list: with nothing to mend, the program says so in a
    // message, and a third answer closes it. The script has the same steps as the first.
    const std::filesystem::path script = company.folder.path() / "again.txt";
    std::ofstream(script) << "press BUTTON5\npress Close\n";
    const testsupport::ProgramRun second =
        run({"--data", company.dataFolder().string(), "--user", "DEM", "call", "SUPPORTDOCPRINT", "--answer", "2",
             "--answer", "1", "--answer", "1", "--window-script", script.string()});
    ASSERT_EQ(second.exitCode, ExitDone) << second.output;
    EXPECT_NE(second.output.find("There is no problem with the JCCost Jobs and Cost Codes."), std::string::npos)
        << second.output;
}

// The call declines the ledger list, so the JCCOST update at which the run is killed belongs to
// the job-cost list.
TEST_F(SupportToolboxCallTest, KilledInsideTheJobCostRepairListLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     jobCostListCall(),
                                     "update:JCCOST:1",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_TRUE(outcome.changed.empty()) << differencesText(outcome.changed);
}

} // namespace support_toolbox_call_test
} // namespace corlane::host
