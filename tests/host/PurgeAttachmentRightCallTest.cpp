// The right to remove attachments in the history purge, through `corlane ... call PURGEHISTORY`
// on the demonstration company: a ledger purge that would remove attachment rows asks the right
// before its commit and, without it, leaves every table as it was and ends with status 3; the
// attachment step a committed purge still owes never stops the opening of the company by a user
// who may not remove attachments, and is finished by the next user who may.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PURGEFILE.h"
#include "cordata/tables/USERFILE.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace purge_attachment_right_call_test {

using testing::HostTestProgram;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

testsupport::ProgramRun runCorlane(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), programs().corlane.string());
    return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
}

// The README's ledger purge through the second fiscal period, its two questions answered.
std::vector<std::string> ledgerPurgeCall(const HostTestProgram& company)
{
    const std::filesystem::path script = company.folder.path() / "purge.txt";
    std::ofstream(script) << "set FILETOPURGE \"General Ledger\"\nset FPTO 2\npress PROCEED\nclose\n";
    return {"--data",   company.dataFolder().string(), "--user", "DEM", "call",     "PURGEHISTORY",
            "--answer", "1",                           "--answer", "1", "--window-script", script.string()};
}

void setMayEditAttachments(HostTestProgram& company, std::uint8_t may)
{
    data::Table<data::USERFILE>& users = company.program.session().access<data::USERFILE>();
    ASSERT_EQ(users.open(), 0);
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.fetch(data::USERFILE::KeyUserID), 0);
    users.rec().EditAttachments = may;
    ASSERT_EQ(users.update(), 0);
}

// An attachment row on every journal line of the first two periods, so that whatever lines the
// purge takes, it removes attachment rows with them. Answers their ids.
std::vector<std::int32_t> attachToEarlyLines(HostTestProgram& company)
{
    data::Session& session = company.program.session();
    std::vector<std::int32_t> lines;
    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    EXPECT_EQ(journal.open(), 0);
    journal.setStored();
    while (journal.tryNext() == 0)
        if (journal.rec().FiscalPeriod.toInt() <= 2)
            lines.push_back(journal.rec().RecordID);
    std::vector<std::int32_t> ids;
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    EXPECT_EQ(images.open(), 0);
    for (const std::int32_t line : lines) {
        images.clear();
        EXPECT_EQ(images.primeAutoInc(), 0);
        images.rec().Type = "GLTrans";
        images.rec().NumericID = line;
        images.rec().Filename = (company.dataFolder() / ("Line " + std::to_string(line) + ".pdf")).string();
        EXPECT_EQ(images.insert(), 0);
        ids.push_back(images.rec().RecordID);
    }
    return ids;
}

bool hasImage(HostTestProgram& company, std::int32_t id)
{
    data::Table<data::IMAGES>& images = company.program.session().access<data::IMAGES>();
    EXPECT_EQ(images.open(), 0);
    images.clear();
    images.rec().RecordID = id;
    return images.tryFetch(data::IMAGES::KeyRecordID) == 0;
}

std::vector<std::string> owedSteps(HostTestProgram& company)
{
    std::vector<std::string> kinds;
    data::Table<data::PURGEFILE>& steps = company.program.session().access<data::PURGEFILE>();
    EXPECT_EQ(steps.open(), 0);
    steps.setStored();
    while (steps.tryNext() == 0)
        kinds.push_back(std::string(steps.rec().Kind.clip()) + " " + std::string(steps.rec().FinalFile.clip()));
    return kinds;
}

TEST(PurgeAttachmentRightCallTest, ALedgerPurgeIsRefusedBeforeItsCommitWhenTheUserMayNotRemoveItsAttachments)
{
    HostTestProgram company;
    const std::vector<std::int32_t> attached = attachToEarlyLines(company);
    ASSERT_FALSE(attached.empty());
    setMayEditAttachments(company, 0);
    const std::filesystem::path before = company.folder.path() / "before";
    const std::filesystem::path after = company.folder.path() / "after";
    const testsupport::Dump old = testsupport::dumpRows(programs(), company.dataFolder(), before);
    ASSERT_EQ(old.run.exitCode, 0) << old.run.output;

    const testsupport::ProgramRun refused = runCorlane(ledgerPurgeCall(company));
    EXPECT_EQ(refused.exitCode, ExitNotFinished) << refused.output;
    EXPECT_NE(refused.output.find("User DEM is not allowed to remove attachments."), std::string::npos)
        << refused.output;
    // Refused before the question that commits it.
    EXPECT_EQ(refused.output.find("Confirm Purge Completion"), std::string::npos) << refused.output;
    const testsupport::Dump now = testsupport::dumpRows(programs(), company.dataFolder(), after);
    ASSERT_EQ(now.run.exitCode, 0) << now.run.output;
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(old.rows, now.rows, {})), "");
    for (const auto& entry : std::filesystem::directory_iterator(company.dataFolder()))
        EXPECT_NE(entry.path().extension(), ".arc") << entry.path();

    // With the right the same purge commits and takes attachment rows with its lines.
    setMayEditAttachments(company, 1);
    const testsupport::ProgramRun purged = runCorlane(ledgerPurgeCall(company));
    ASSERT_EQ(purged.exitCode, ExitDone) << purged.output;
    std::size_t removed = 0;
    for (const std::int32_t id : attached)
        removed += hasImage(company, id) ? 0 : 1;
    EXPECT_GT(removed, 0u);
    EXPECT_EQ(owedSteps(company), std::vector<std::string>{});
}

TEST(PurgeAttachmentRightCallTest, AnOwedAttachmentStepWaitsForAUserWhoMayRemoveAttachmentsAndStopsNoOpening)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    // As a purge killed after its commit leaves it: the attachment row gone, its document owed.
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    ASSERT_EQ(images.open(), 0);
    images.setStored();
    ASSERT_EQ(images.tryNext(), 0) << "the demonstration company has an attachment";
    const std::int32_t image = images.rec().RecordID;
    const std::string file = std::string(images.rec().Filename.clip());
    ASSERT_EQ(images.remove(), 0);
    data::Table<data::PURGEFILE>& steps = session.access<data::PURGEFILE>();
    ASSERT_EQ(steps.open(), 0);
    steps.clear();
    ASSERT_EQ(steps.primeAutoInc(), 0);
    steps.rec().Kind = "I";
    steps.rec().ImageID = image;
    steps.rec().FinalFile = file;
    ASSERT_EQ(steps.insert(), 0);

    for (const char* user : {"PAT", "CAR"}) {
        const testsupport::ProgramRun opened =
            runCorlane({"--data", company.dataFolder().string(), "--user", user, "call", "EDITACCOUNTNUM", "1000"});
        EXPECT_EQ(opened.signal, 0) << user << opened.output;
        EXPECT_EQ(opened.exitCode, ExitDone) << user << opened.output;
        EXPECT_NE(opened.output.find("The attachment " + file +
                                     " leaves its archive when a user who may remove attachments opens the company."),
                  std::string::npos)
            << user << opened.output;
        EXPECT_EQ(opened.output.find("Message:"), std::string::npos) << user << opened.output;
        EXPECT_EQ(owedSteps(company), std::vector<std::string>{"I " + file}) << user;
    }
    const testsupport::ProgramRun finished =
        runCorlane({"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"});
    EXPECT_EQ(finished.exitCode, ExitDone) << finished.output;
    EXPECT_EQ(finished.output.find("leaves its archive"), std::string::npos) << finished.output;
    EXPECT_EQ(owedSteps(company), std::vector<std::string>{});
}

} // namespace purge_attachment_right_call_test
} // namespace corlane::host
