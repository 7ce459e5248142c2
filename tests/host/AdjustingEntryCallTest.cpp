// OVCreateAdjustment called by name on the demonstration company (`corlane --data DIR call
// OVCreateAdjustment D 2000 APTrade 125.50 2` with a window script that names the offset account
// and proceeds): one general-journal group with two balancing lines lands in batch 1, and a run
// killed before its commit leaves the company as it was.

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "host/CommandLine.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace adjusting_entry_call_test {

using testing::HostTestProgram;

// Both paths start from the build directory compiled into the test. The static is filled on the
// first call and lives until the program ends, so the returned reference stays valid.
const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

class AdjustingEntryCallTest : public ::testing::Test {
protected:
    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // script is complete on the disk before a test starts a run that reads it.
    AdjustingEntryCallTest()
    {
        std::ofstream(script.path() / "adjust.txt") << "set LOC:OFFSETACCOUNT 1000\npress Proceed\n";
    }

    // One argument list serves both the plain runs and the killed ones, so they make the same
    // entry. D, 2000 and 125.50 give the debit line; the offset account 1000 comes from the window
    // script and takes the credit.
    std::vector<std::string> adjustmentCall() const
    {
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "OVCreateAdjustment", "D", "2000",
                "APTrade", "125.50", "2", "--window-script", (script.path() / "adjust.txt").string(), "--answer", "1"};
    }

    // Finds the groups by their description, since the number a new group gets is not known
    // beforehand. Records are copied into the result because each tryNext refills the table's one
    // record.
    std::vector<data::GLTRANSGROUP::Record> adjustments()
    {
        std::vector<data::GLTRANSGROUP::Record> found;
        data::Table<data::GLTRANSGROUP>& groups = company.program.session().access<data::GLTRANSGROUP>();
        EXPECT_EQ(groups.tryOpen(), 0);
        groups.clear();
        int code = groups.setStored();
        // Any code other than 0 ends the walk, the end of the table and a failed read alike, and a
        // failed setStored skips it. The callers' expected contents are what would show a walk cut
        // short.
        while (code == 0 && (code = groups.tryNext()) == 0)
            if (groups.rec().Description.str() == cormisc::AdjustmentDescription)
                found.push_back(groups.rec());
        return found;
    }

    testsupport::TempFolder script;
    HostTestProgram company;
};

TEST_F(AdjustingEntryCallTest, PlacesOneBalancedGroupInTheBatch)
{
    QStringList arguments;
    for (const std::string& argument : adjustmentCall())
        arguments << QString::fromStdString(argument);
    // The run is a process of its own and has ended before the tables are read here through the
    // test's session.
    const auto [status, output] = testing::runCorlane(arguments);
    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("Transaction Group Created"), std::string::npos) << output;

    const std::vector<data::GLTRANSGROUP::Record> groups = adjustments();
    // Stops the test here unless exactly one group was made, because the lines below index the
    // first one.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].BatchID.str(), "1");
    EXPECT_EQ(groups[0].JournalID.str(), "G/J");
    EXPECT_EQ(groups[0].Debits.toString(2), "125.50");
    EXPECT_EQ(groups[0].Credits.toString(2), "125.50");

    data::Table<data::GLTRANSB>& lines = company.program.session().access<data::GLTRANSB>();
    ASSERT_EQ(lines.tryOpen(), 0);
    lines.clear();
    // The group number must be in the record before setPrefix, which takes the key value to match
    // from there.
    lines.rec().GroupID = groups[0].GroupID;
    ASSERT_EQ(lines.setPrefix(data::GLTRANSB::KeyGroupID, 1), 0);
    std::vector<std::string> written;
    while (lines.tryNext() == 0)
        written.push_back(lines.rec().AccountNumber.str() + " " + lines.rec().CreditDebit.str() + " " +
                          lines.rec().Amount.toString(2));
    // The whole list is compared in key order, so a missing line, a third line or a credit ahead
    // of its debit fails.
    EXPECT_EQ(written, (std::vector<std::string>{"2000 D 125.50", "1000 C 125.50"}));
}

TEST_F(AdjustingEntryCallTest, TheGeneralJournalPostingPostsTheEntryToTheLedger)
{
    QStringList arguments;
    for (const std::string& argument : adjustmentCall())
        arguments << QString::fromStdString(argument);
    // The entry has to be in the batch before the second process can post it, so a failure here
    // ends the test.
    ASSERT_EQ(testing::runCorlane(arguments).first, ExitDone);
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "POSTINGCONTROL",
         "--set", "POSTTYPE=24", "--tag", "1", "--answer", "1"});
    ASSERT_EQ(status, ExitDone) << output;

    data::Table<data::GLTRANS>& lines = company.program.session().access<data::GLTRANS>();
    ASSERT_EQ(lines.tryOpen(), 0);
    lines.clear();
    std::vector<std::string> posted;
    int code = lines.setStored();
    // The ledger already holds the demonstration's own lines, so the walk keeps just those with
    // the adjustment's description.
    while (code == 0 && (code = lines.tryNext()) == 0)
        if (lines.rec().Description.str() == cormisc::AdjustmentDescription)
            posted.push_back(lines.rec().AccountNumber.str() + " " + lines.rec().CreditDebit.str() + " " +
                             lines.rec().Amount.toString(2));
    EXPECT_EQ(posted, (std::vector<std::string>{"2000 D 125.50", "1000 C 125.50"})) << output;
}

TEST_F(AdjustingEntryCallTest, ARunKilledBeforeItsCommitLeavesTheCompanyAsItWas)
{
    testsupport::TempFolder work;
    // The first point falls at the second line's insert, when the debit could stand without its
    // credit; the second falls at the commit, with both lines written.
    for (const char* point : {"insert:GLTRANSB:2", "commit"}) {
        // Both points use the same company folder. That works only because a killed run must leave
        // nothing behind for the next one to find.
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(
            {programs(), company.dataFolder(), work.path(), adjustmentCall(), point,
             {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
             testsupport::killedRunLogAndStation()});
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // Shows that the point was reached: a run that never came to it would end by itself,
        // without the signal.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << "\n" << outcome.killed.output;
        ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
        EXPECT_EQ(testsupport::differencesText(outcome.changed), "") << point;
    }
}

} // namespace adjusting_entry_call_test
} // namespace corlane::host
