// The record merge through `corlane ... call` on the demonstration company: the ready-mix
// supplier's second vendor number is merged into the first by a window script, after which no
// row names it; killed in the middle, the merge leaves the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/CONTACT.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PHONE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace merge_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// Built at the first call and kept for the rest of the run. Both paths start at the build folder,
// which the build passes in as a string constant, so the programs have to be built before these
// tests run.
const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// The first test merges inside this fixture's company. The kill test uses a fresh company for each
// point and takes only the script file from this one's folder.
class MergeCallTest : public ::testing::Test {
protected:
    // Vendor 91 into vendor 1: the two entries filled, "&Proceed" pressed, the question and the
    // end message answered.
    std::vector<std::string> mergeCall() const
    {
        // The file is written anew at each call. The stream is a temporary that closes at the end
        // of its statement, so the script is complete on disk before another process reads it.
        const std::filesystem::path script = company.folder.path() / "merge.txt";
        std::ofstream(script) << "set VENDORONE 1\nset VENDORTWO 91\n"
                                 "press PROCEED\nclose\n";
        // The data folder has to stay the second argument, because the kill test replaces it by
        // its position. The program's own path is left out, as the kill plan receives the programs
        // separately.
        return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "MERGERECORDS", "--answer", "1",
                "--answer", "1", "--window-script", script.string()};
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

// Runs the merge as a process of its own, then reads the tables through this process's session, so
// the checks see what was stored and not what the merge held in memory.
TEST_F(MergeCallTest, TheSecondVendorNumberIsMergedAndNoRowNamesIt)
{
    std::vector<std::string> arguments = mergeCall();
    // Running a program directly needs its path in front of the arguments.
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    // The checks on the rows say nothing about a merge that did not finish, so the test stops here
    // with the program's output.
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;

    data::Session& session = company.program.session();
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    ASSERT_EQ(vendors.open(), 0);
    // The record is emptied before each key is set, so no field of an earlier read takes part in
    // the search.
    vendors.clear();
    vendors.rec().VendorID = 91;
    // A result other than 0 is the wanted one here: no vendor has this number any more. For vendor
    // 1 below, 0 is required.
    EXPECT_NE(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0) << "vendor 91 is gone";
    vendors.clear();
    vendors.rec().VendorID = 1;
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
    EXPECT_EQ(vendors.rec().VendorName.clip(), "Prairie Ready Mix Concrete");
    std::vector<std::string> contacts;
    data::Table<data::CONTACT>& people = session.access<data::CONTACT>();
    ASSERT_EQ(people.open(), 0);
    // Starts ahead of the first row in stored order. The loop then takes every row until a read no
    // longer returns 0.
    ASSERT_EQ(people.setStored(), 0);
    // Each contact is either collected for vendor 1 or checked not to belong to vendor 91, so one
    // pass over the table answers both questions.
    while (people.tryNext() == 0)
        if (people.rec().VendorID == 1)
            contacts.push_back(std::string(people.rec().LastName.clip()));
        else
            EXPECT_NE(people.rec().VendorID, 91);
    EXPECT_NE(std::find(contacts.begin(), contacts.end(), "Dietz"), contacts.end())
        << "the credit manager now under vendor 1";
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    ASSERT_EQ(notes.open(), 0);
    notes.clear();
    notes.rec().RecordID = 740;
    ASSERT_EQ(notes.fetch(data::NOTES::KeyRecordID), 0);
    // A note holds its owner's number as text, so the merge has to rewrite 91 to "1" here as well
    // as in the numeric vendor fields.
    EXPECT_EQ(notes.rec().EntityID.clip(), "1");
    data::Table<data::PHONE>& phones = session.access<data::PHONE>();
    ASSERT_EQ(phones.open(), 0);
    ASSERT_EQ(phones.setStored(), 0);
    while (phones.tryNext() == 0)
        EXPECT_NE(phones.rec().VendorID, 91);
}

// The points lie at the first change of a contact, at the removal of the second vendor and at the
// commit, so the run is cut off with little, with much and with all of its work done.
TEST_F(MergeCallTest, KilledInTheMiddleTheMergeLeavesTheCompanyAsItWas)
{
    for (const char* point : {"update:CONTACT:1", "delete:APVENDOR:1", "commit:company"}) {
        // Each point gets a company of its own, so what one killed run leaves cannot affect the
        // next.
        HostTestProgram fresh;
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         [&] {
                                             std::vector<std::string> arguments = mergeCall();
                                             // The call was made for the fixture's company, and
                                             // its second argument is the data folder. Without
                                             // this change the merge would run on one company
                                             // while the harness compared another.
                                             arguments[1] = fresh.dataFolder().string();
                                             return arguments;
                                         }(),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        // Without a good reading from before the run there is nothing to compare the later rows
        // with.
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // Also proves that the point was reached: a merge that never came to it would have ended
        // by itself, without the signal.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        // The company must not only hold its old rows but also open again for an ordinary call
        // after the kill.
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

} // namespace merge_call_test
} // namespace corlane::host
