// Utilities made to fail through `corlane --data DIR --user ID call NAME` on a fresh
// demonstration company: another station holds the company's tables or has the company open, a
// write or a commit fails (CORLANE_TEST_FAULT), a backup to restore is damaged, or the user lacks
// the right. Each is told in a message; the call ends with status 3, names the failure in the
// words of that message and prints no run to its end; and every row is as it was before.

#include "host/CommandLine.h"
#include "host/HostProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {
namespace failure_ends_call_test {

namespace fs = std::filesystem;

// Each case runs the real program as a child process on a demonstration company built for that
// case alone in a temporary folder. The test makes and spoils a backup if the case asks for one,
// writes the window script, dumps the rows, puts the obstacle in place from this process, runs the
// call, lifts the obstacle and dumps the rows again. That order matters: what the preparation
// writes belongs to the first dump, and neither dump runs while a lock is held. The table in
// failureCases() supplies the arguments, the obstacle and the words expected; the fixture and the
// two station classes do the work.
const testsupport::Programs& programs()
{
    // Built on the first call and kept for the whole run, so the reference handed out stays valid
    // for every case.
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// What stands in the way of the call.
enum class Hold {
    // The failure then comes from the case's fault, its damaged backup, the user's rights or the
    // arguments themselves.
    Nothing,
    Tables,  // another station holds the company's tables in a transaction of its own
    Company, // another station has the company open
};

// The cases fill this by position, so the order of the fields is part of the table. A case that
// needs a fault must also spell out the user and the hold before it, even when they equal the
// defaults; a new field belongs at the end.
struct FailureCase {
    const char* name;
    std::vector<std::string> call; // after "call"; SCRIPT stands for the window script's file
    std::string script;            // the window script; empty: none
    const char* told;              // how the call's last line names the failure
    // The cases about a missing right to restore give "CAR" instead.
    const char* user = "DEM";
    Hold hold = Hold::Nothing;
    const char* fault = "";        // CORLANE_TEST_FAULT for the call
    bool backUpFirst = false;      // a backup to restore is made before the rows are read
    // Left empty, the backup is used as it was made; the test checks for that before it calls the
    // function.
    std::function<void(const fs::path& archive)> spoil = {}; // done to that backup
};

// GoogleTest finds this overload through the type's namespace and shows the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

// Another station of the company, in this process.
class OtherStation {
public:
    // An ASSERT macro cannot be used in a constructor, so a failed open is only recorded here, and
    // opened_ keeps the later steps from using a session that did not open.
    explicit OtherStation(const fs::path& data) : program_(globals_, {messages_, dialogs_, desktop_})
    {
        std::string errorText;
        opened_ = program_.open({data, {}}, false, errorText, "DEM") == 0;
        EXPECT_TRUE(opened_) << errorText;
    }
    // Takes the ledger into a transaction, which holds the company store, till the end.
    void holdTables()
    {
        ASSERT_TRUE(opened_);
        // The transaction is still open when this returns; it lasts until the destructor rolls it
        // back.
        ASSERT_EQ(program_.session().logout(0, {&data::GLTRANS::def()}), 0);
    }
    // Rolling back leaves the other station without a trace in the rows, so the comparison sees
    // only what the call did. The check for an active transaction covers a station that never took
    // the tables or failed to.
    ~OtherStation()
    {
        if (opened_ && program_.session().transactionActive())
            program_.session().rollback();
    }

private:
    ScriptedMessagePort messages_;
    fw::ScriptedDialogPort dialogs_;
    fw::ScriptedDesktopOpener desktop_;
    data::Globals globals_;
    // Must stay below the ports and the globals it is constructed with: members are built from top
    // to bottom and destroyed in reverse, so those exist for the program's whole life.
    HostProgram program_;
    bool opened_ = false;
};

// A station that has the company open holds its lock file shared.
class OpenCompany {
public:
    // Without O_CREAT the lock file must already be there, which proves that the right file is
    // locked. O_CLOEXEC matters because a flock lock belongs to the open file: a descriptor
    // inherited by the started program would keep the lock alive from inside it.
    explicit OpenCompany(const fs::path& data) : file_(::open((data / "Corlane.lock").c_str(), O_RDWR | O_CLOEXEC))
    {
        EXPECT_GE(file_, 0);
        // A shared lock admits other shared holders but refuses an exclusive one. LOCK_NB makes a
        // conflict fail at once instead of hanging the test.
        EXPECT_EQ(::flock(file_, LOCK_SH | LOCK_NB), 0);
    }
    // Closing the only descriptor of the open file also gives up the lock, so no explicit unlock
    // is needed.
    ~OpenCompany()
    {
        if (file_ >= 0)
            ::close(file_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    OpenCompany(const OpenCompany&) = delete;
    OpenCompany& operator=(const OpenCompany&) = delete;

private:
    int file_;
};

// GoogleTest constructs a new fixture for each case, so no case sees the locks, backups or rows of
// the one before.
class FailureEndsCallTest : public ::testing::TestWithParam<FailureCase> {
protected:
    FailureEndsCallTest()
    {
        const testsupport::ProgramRun demo = testsupport::runProgram(
            {programs().corlane.string(), "--demo", data().string()}, testsupport::harmlessEnvironment());
        EXPECT_EQ(demo.exitCode, 0) << demo.output;
    }

    // A folder below the temporary one, so that the script and the dumps lie beside the company's
    // data and not among them.
    fs::path data() const { return folder.path() / "company"; }

    testsupport::ProgramRun call(const std::string& user, std::vector<std::string> arguments, const char* fault)
    {
        // The case table exists before any temporary folder does, so the script's path can only be
        // filled in here: an argument that is exactly SCRIPT becomes the path of script.txt, and
        // all others pass unchanged.
        std::vector<std::string> command{programs().corlane.string(), "--data", data().string(), "--user", user,
                                         "call"};
        for (const std::string& argument : arguments)
            command.push_back(argument == "SCRIPT" ? (folder.path() / "script.txt").string() : argument);
        // The fault reaches this one child only. An empty text gives the variable an empty value,
        // as for the backup made in preparation.
        return testsupport::runProgram(command, {std::string("CORLANE_TEST_FAULT=") + fault,
                                                 "QT_QPA_PLATFORM=offscreen"});
    }

    // The name is that of the dump's own place in the temporary folder, so two dumps in one case
    // need different names. The method returns a value, which rules out ASSERT here.
    testsupport::RowsDump dump(const char* name)
    {
        const testsupport::Dump rows = testsupport::dumpRows(programs(), data(), folder.path() / name);
        EXPECT_EQ(rows.run.exitCode, 0) << rows.run.output;
        return rows.rows;
    }

    testsupport::TempFolder folder;
};

// Backup and restore differ in JOBFIELD, B or R, and name the same BACKUPS row, so the restore
// works with the definition under which the backup was made.
const std::vector<std::string> backUp{"BACKUPENHANCED", "--set", "JOBFIELD=B", "--row", "BACKUPS:1", "--answer", "1"};
const std::vector<std::string> restore{"BACKUPENHANCED", "--set", "JOBFIELD=R", "--row", "BACKUPS:1",
                                       "--answer", "1", "--answer", "1", "--answer", "1"};
const std::vector<std::string> purge{"PURGEHISTORY", "--answer", "1", "--answer", "1", "--answer", "1",
                                     "--window-script", "SCRIPT"};
const std::vector<std::string> merge{"MERGERECORDS", "--answer", "1", "--answer", "1", "--answer", "1",
                                     "--window-script", "SCRIPT"};
const std::vector<std::string> toolbox{"SUPPORTDOCPRINT", "--answer", "1", "--answer", "1", "--answer", "1",
                                       "--window-script", "SCRIPT"};
const char* const purgeScript = "set FILETOPURGE \"General Ledger\"\nset FPTO 2\npress PROCEED\nclose\n";
const char* const mergeScript = "set MERGETYPE Merge Two Jobs\nset JOBONE 2701\nset JOBTWO 2791\npress PROCEED\nclose\n";

// The archive rewritten without a member, or with the member's bytes in its place.
void replaceMember(const fs::path& archive, const char* member, const char* bytes)
{
    // Update mode keeps the other members. The old member is removed before the new bytes are
    // added, so its name never stands twice; a null pointer stops after the removal, while an
    // empty text would still add a member.
    kits::ZipArchive zip;
    ASSERT_EQ(zip.open(archive, kits::ZipOpenMode::Update), 0);
    ASSERT_EQ(zip.remove(member), 0);
    if (bytes != nullptr) {
        ASSERT_EQ(zip.addBytes(member, bytes), 0);
    }
    // Checked as well, so that a rewrite failing at the close cannot pass for a spoiled archive.
    ASSERT_EQ(zip.close(), 0);
}

// The common shape of the restore cases: the user stays DEM, nothing is held, and the same last
// line is expected. The later fields are set by name, which avoids spelling out the defaults in
// between. A case that differs changes its copy afterwards.
FailureCase restoreOf(const char* name, std::function<void(const fs::path&)> spoil, const char* fault = "")
{
    FailureCase c{name, restore, "",
                  "BACKUPENHANCED did not end well: RESTORE NOT SUCCESSFUL: The restore process was NOT successful."};
    c.fault = fault;
    c.backUpFirst = true;
    c.spoil = std::move(spoil);
    return c;
}

const std::vector<FailureCase>& failureCases()
{
    // A lambda called on the spot lets the list be filled step by step and still be constant, and
    // it runs only once.
    static const std::vector<FailureCase> cases = [] {
        // The expected text is looked for as a part of the output, so it may stop in mid-message
        // where the rest varies. Both "did not end well" and "failed" occur as openings; the exit
        // status is the same for both.
        std::vector<FailureCase> all{
            {"PurgeUnderAnotherStationsLock", purge, purgeScript,
             "PURGEHISTORY did not end well: File Access Denied: Corlane could not gain exclusive access",
             "DEM", Hold::Tables},
            {"PurgeUndoneAfterAFailedWrite", purge, purgeScript,
             "PURGEHISTORY did not end well: General Ledger Purge: Database Error", "DEM", Hold::Nothing,
             "update:GLFISCAL:1"},
            {"MergeUnderAnotherStationsLock", merge, mergeScript,
             "MERGERECORDS did not end well: Files in Use: One or more data files", "DEM", Hold::Tables},
            {"MergeAfterAFailedCommit", merge, mergeScript,
             "MERGERECORDS did not end well: Merge Records: Database Error: disk I/O error (Corlane.sqlite) Committing", "DEM",
             Hold::Nothing, "commit:company"},
            {"MergeAfterAFailedDelete", merge, mergeScript, "MERGERECORDS did not end well: Merge Records: Database Error",
             "DEM", Hold::Nothing, "delete:JCHEADER:1"},
            {"OffsettingInvoicesUnderAnotherStationsLock", toolbox, "press BUTTON8\npress Close\n",
             "SUPPORTDOCPRINT did not end well: 8. Remove Offsetting AP Invoices from Aging: Another station is using",
             "DEM", Hold::Tables},
            {"OffsettingInvoicesAfterAFailedCommit", toolbox, "press BUTTON8\npress Close\n",
             "SUPPORTDOCPRINT did not end well: 8. Remove Offsetting AP Invoices from Aging: Database Error", "DEM",
             Hold::Nothing, "commit:company"},
            {"AccountNumberLengthUnderAnotherStationsLock", toolbox, "press BUTTON52\npress Close\n",
             "SUPPORTDOCPRINT did not end well: 52. Check Integrity of GL Account Number Length: Another station",
             "DEM", Hold::Tables},
            {"AccountNumberLengthAfterAFailedCommit", toolbox, "press BUTTON52\npress Close\n",
             "SUPPORTDOCPRINT did not end well: 52. Check Integrity of GL Account Number Length: Database Error",
             "DEM", Hold::Nothing, "commit:company"},
            {"BackupUnderAnotherStationsLock", backUp, "",
             "BACKUPENHANCED did not end well: Insufficient File Access: The Systems.tps file could not be logged out.",
             "DEM", Hold::Tables},
            {"BackupAfterAFailedCommit", backUp, "", "BACKUPENHANCED failed: Backup Failed: ", "DEM",
             Hold::Nothing, "commit:company"},
            {"RandomizeDataRefusedWithoutTheRestoreRight", {"RANDOMIZEDATA", "--answer", "1", "--window-script", "SCRIPT"},
             "press PROCEED\n", "RANDOMIZEDATA did not end well: Randomize Data: You do not have the right to restore data.",
             "CAR"},
            {"MergeBackedUpNotesRefusedWithoutTheRestoreRight",
             {"MERGEBACKEDUPNOTES", "--answer", "1", "--answer", "1", "--window-script", "SCRIPT"},
             "window SelectBackupGeneration\nselect List 1\npress Select\n",
             "MERGEBACKEDUPNOTES did not end well: 55. Merge Backed Up Notes File: You do not have the right", "CAR"},
            {"ToolboxRefusedWithoutTheRestoreRight", toolbox, "press BUTTON8\npress Close\n",
             "SUPPORTDOCPRINT did not end well: Support for Version 3.2 - 11.0: You do not have the right", "CAR"},
            {"MailProgramNotSetUp", {"SENDVIAEMAILCLIENT", "ann@x.com", "Ann Lee", "--answer", "1"}, "",
             "SENDVIAEMAILCLIENT failed: Error Encountered: No e-mail program is set up"},
            {"ReconciliationFileOfNoCheckPosting", {"EXPORTACCOUNTRECONCILIATION", "--tag", "999999", "--answer", "1"},
             "", "EXPORTACCOUNTRECONCILIATION failed: No Such Posting: Posting log row 999999 is not a check posting"},
        };
        // The backup is left whole here, so the failed commit alone makes the restore fail, once
        // for each of the two stores.
        all.push_back(restoreOf("RestoreAfterAFailedCommitOfTheCompany", {}, "commit:company"));
        all.push_back(restoreOf("RestoreAfterAFailedCommitOfTheJournal", {}, "commit:journal"));
        all.push_back(restoreOf("RestoreOfAnArchiveWithDamagedBytes", [](const fs::path& a) {
            // Damages the second quarter and keeps the length: in an archive of 4000 bytes, those
            // at 1000 to 1999. XOR with a value other than zero changes every byte it touches.
            std::string bytes = testsupport::readBytes(a);
            for (std::size_t i = bytes.size() / 4; i < bytes.size() / 2; ++i)
                bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
            testsupport::writeBytes(a, bytes);
        }));
        all.push_back(restoreOf("RestoreOfAnArchiveCutShort", [](const fs::path& a) {
            // A zip archive keeps its directory at the end, so the half that remains has lost it.
            fs::resize_file(a, fs::file_size(a) / 2);
        }));
        all.push_back(restoreOf("RestoreOfAnEmptyArchive", [](const fs::path& a) { testsupport::writeBytes(a, ""); }));
        all.push_back(restoreOf("RestoreOfATextInPlaceOfTheArchive", [](const fs::path& a) {
            testsupport::writeBytes(a, "not an archive\n");
        }));
        // Still a readable archive, so the restore has to notice the missing member itself. The
        // name must match the member's exactly, or the removal fails the case.
        all.push_back(restoreOf("RestoreOfAnArchiveWithoutItsJournal", [](const fs::path& a) {
            replaceMember(a, "Journal.sqlite", nullptr);
        }));
        all.push_back(restoreOf("RestoreOfAnArchiveWithoutItsCompanyStore", [](const fs::path& a) {
            replaceMember(a, "Corlane.sqlite", nullptr);
        }));
        // The member is there under its right name, so a check of names alone would let it
        // through.
        all.push_back(restoreOf("RestoreOfAnArchiveWhoseCompanyStoreIsNoDatabase", [](const fs::path& a) {
            replaceMember(a, "Corlane.sqlite", "these bytes are no database");
        }));
        // The archive is whole and only the shared lock stands in the way, so the message differs
        // from that of the other restores and is replaced.
        FailureCase live = restoreOf("RestoreWithAnotherStationOnTheCompany", {});
        live.hold = Hold::Company;
        live.told = "BACKUPENHANCED did not end well: Restore Failed: The Corlane.sqlite file is in use";
        all.push_back(live);
        return all;
    }();
    return cases;
}

TEST_P(FailureEndsCallTest, TheCallEndsWithStatus3NamingTheFailureAndNothingChanged)
{
    const FailureCase& c = GetParam();
    if (c.backUpFirst) {
        // Made by DEM without a fault, whatever the case says, since user and fault are meant for
        // the call under test.
        const testsupport::ProgramRun made = call("DEM", backUp, "");
        ASSERT_EQ(made.exitCode, ExitDone) << made.output;
    }
    if (c.spoil)
        c.spoil(data() / "Backups" / "CNBackup.001");
    // The stream is a temporary that is closed at the end of the statement, so the whole script is
    // on disk before the program reads it.
    if (!c.script.empty())
        std::ofstream(folder.path() / "script.txt") << c.script;
    const testsupport::RowsDump before = dump("before");

    // Declared outside the block so that the result outlives the locks, which end with the block.
    testsupport::ProgramRun run;
    {
        std::unique_ptr<OtherStation> station;
        std::unique_ptr<OpenCompany> open;
        if (c.hold == Hold::Tables) {
            station = std::make_unique<OtherStation>(data());
            station->holdTables();
        }
        if (c.hold == Hold::Company)
            open = std::make_unique<OpenCompany>(data());
        run = call(c.user, c.call, c.fault);
    }
    EXPECT_EQ(run.exitCode, ExitNotFinished) << run.output;
    // The program must have ended by itself; a crash would show as a signal.
    EXPECT_EQ(run.signal, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("corlane: ") + c.told), std::string::npos) << c.told << "\n" << run.output;
    EXPECT_EQ(run.output.find("ran to its end"), std::string::npos) << run.output;
    // The call's station row and the backups' own definitions aside, every row is as it was.
    const testsupport::LeftOut station{{}, {"NETUSER", "BACKUPS"}};
    // The second dump is taken here, after the block has released the locks. Any row that differs
    // is named in the text, so an empty text means no difference.
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(before, dump("after"), station)), "");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FailureEndsCallTest, ::testing::ValuesIn(failureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& item) { return std::string(item.param.name); });

} // namespace failure_ends_call_test
} // namespace corlane::host
