// The demonstration-data randomizer through `corlane ... call RANDOMIZEDATA` on the demonstration
// company: "&Proceed" pressed and "Are you absolutely certain?" answered; the company takes the
// name proposed, no posting log or attachment row and no archive of theirs is left. Killed on the
// way or at its commit, the company is as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/CommandOutput.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace randomize_data_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// The pair is built on the first call and shared by reference afterwards. The first path is the
// program under test, which runs as a process of its own; the kill plan takes both.
const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// The script is written into the given folder before the arguments that name it are returned, so
// the folder must exist and outlast the run. The list leaves out the program's own path: a test
// that starts the program itself puts it in front, while the kill plan takes the list as it is.
std::vector<std::string> randomizeCall(const std::filesystem::path& data, const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "randomize.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child process can read it.
    std::ofstream(script) << "press PROCEED\n";
    return {"--data", data.string(), "--user", "DEM", "call", "RANDOMIZEDATA", "--answer", "1", "--window-script",
            script.string()};
}

// Looks at the folder's direct entries only, not into subfolders, and matches case exactly:
// "PLG1.tps" counts, "plg1.tps" and "PLG1.bak" do not.
int archivesIn(const std::filesystem::path& data)
{
    int archives = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start of the name, so it serves as a prefix
        // test.
        if ((name.rfind("PLG", 0) == 0 || name.rfind("Doc", 0) == 0) && entry.path().extension() == ".tps")
            ++archives;
    }
    return archives;
}

TEST(RandomizeDataCallTest, TheDemonstrationIsRandomizedAndItsLogAndAttachmentsAreGone)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    // The three starting counts must be above zero; otherwise the zero counts after the run would
    // hold even if it had removed nothing.
    ASSERT_GT(session.access<data::POSTLOG>().records(), 0);
    ASSERT_GT(session.access<data::IMAGES>().records(), 0);
    ASSERT_GT(archivesIn(company.dataFolder()), 0);
    std::vector<std::string> arguments = randomizeCall(company.dataFolder(), company.folder.path());
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    EXPECT_NE(ran.output.find("Are you absolutely certain?"), std::string::npos) << ran.output;
    EXPECT_EQ(session.access<data::POSTLOG>().records(), 0);
    EXPECT_EQ(session.access<data::IMAGES>().records(), 0);
    EXPECT_EQ(archivesIn(company.dataFolder()), 0);
    data::Table<data::SYSTEMS>& setup = session.access<data::SYSTEMS>();
    ASSERT_EQ(setup.open(), 0);
    setup.clear();
    ASSERT_EQ(setup.setStored(), 0);
    ASSERT_EQ(setup.next(), 0);
    const std::string name(setup.rec().CompanyName.clip());
    // Cuts at the first space, so exactly one word may stand before the ending: "Acme Company,
    // Inc." leaves " Company, Inc.", while "Acme Valley Company, Inc." leaves " Valley Company,
    // Inc." and fails. A name without a space makes substr throw.
    EXPECT_EQ(name.substr(name.find(' ')), " Company, Inc.") << name;
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    ASSERT_EQ(vendors.open(), 0);
    vendors.clear();
    vendors.rec().VendorID = 1;
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
    // Only the disappearance of the demonstration's name is checked, not the name that takes its
    // place.
    EXPECT_NE(std::string(vendors.rec().VendorName.clip()), "Prairie Ready Mix Concrete");
}

TEST(RandomizeDataCallTest, KilledBeforeItsCommitTheRandomizerLeavesTheCompanyAsItWas)
{
    testsupport::TempFolder work;
    // A point names an operation, a table and which such write to stop at: "update:APVENDOR:2"
    // stops at the second vendor update, when one is already written and has to be undone. The
    // last point stops at the commit itself.
    for (const char* point : {"update:APVENDOR:2", "update:ARSHIPTO:1", "delete:IMAGES:1", "commit:company"}) {
        // Each point gets a new company, so changes left behind by one kill cannot blur the
        // comparison for the next.
        HostTestProgram fresh;
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         randomizeCall(fresh.dataFolder(), fresh.folder.path()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // Shows that the kill point was really reached; a run that ended by itself would not carry
        // this signal.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
        // The archives are files beside the tables, so the comparison of rows says nothing about
        // them and they are counted separately.
        EXPECT_GT(archivesIn(fresh.dataFolder()), 0) << point;
    }
}

} // namespace randomize_data_call_test
} // namespace corlane::host
