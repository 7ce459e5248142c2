// One format for both backends: a generation of a company in SQLite files restores onto a
// company on the PostgreSQL server (the test company is on the test cluster when the run names
// one), which is then worked on, backed up and restored onto a new company in SQLite files; at
// each step the company holds, row for row, what the generation held.

#include "BackupCompany.h"

#include "cordata/tables/GLTRANS.h"
#include "cormisc/backup/BackupRun.h"
#include "cormisc/backup/RestoreRun.h"

#include <gtest/gtest.h>

#include <memory>

namespace corlane::cormisc::backup {
namespace {

namespace fs = std::filesystem;
using Dump = std::map<std::string, std::string>;
using testing::withoutLog;
using testing::orderedDump;

// A company in SQLite files in its own folder, whatever server the run names.
struct SqliteCompany {
    explicit SqliteCompany(const fs::path& root)
    {
        folders = {root / "data", root / "control", root / "user", ""};
        fs::create_directories(folders.data);
        fs::create_directories(folders.control);
        std::string errorText;
        if (data::Company::open(folders, company, errorText) != 0)
            throw std::runtime_error(errorText);
        globals.DATAPATH = folders.data.string();
        globals.INIPATH = root.string();
        globals.USERID = "DEM";
        globals.GNAME = "Corlane";
        context.setToday(makeDate(3, 15, 2024));
        context.setClock(makeTime(9, 0, 0) + 1);
        session = std::make_unique<data::Session>(*company, globals, context, errors);
    }

    data::CompanyFolders folders;
    std::unique_ptr<data::Company> company;
    ScriptedMessagePort port;
    FixedRuntimeContext context{port};
    data::Globals globals;
    data::testing::RecordingErrorHandler errors;
    std::unique_ptr<data::Session> session;
};


void backUp(data::Session& session, ScriptedMessagePort& port, const fs::path& destination)
{
    fs::create_directories(destination);
    BackupRequest request;
    request.destination = destination;
    request.compressed = true;
    port.expect("Backup Complete", 1);
    BackupRun run(session, request);
    ASSERT_EQ(run.runToEnd(), BackupOutcome::Complete) << run.failure();
}

void restore(data::Session& session, ScriptedMessagePort& port, const fs::path& source)
{
    RestoreRequest request;
    request.source = source;
    request.generation = "001";
    port.expect("Restore Complete", 1);
    RestoreRun run(session, request);
    ASSERT_EQ(run.runToEnd(), RestoreOutcome::Restored) << run.failure();
}

TEST(BackupServerRoundTrip, ASqliteGenerationRestoresOntoTheServerAndBackOntoANewSqliteCompany)
{
    testsupport::TempFolder root;
    SqliteCompany first(root.path() / "first");
    testing::loadDemoRows(*first.session);
    const Dump demo = orderedDump(*first.session);
    backUp(*first.session, first.port, root.path() / "first-backups");

    // The test company: on the server when the run names one.
    data::testing::TestCompany server;
    testing::setUpBackupGlobals(server, root.path());
    restore(server.session(), server.port, root.path() / "first-backups");
    EXPECT_EQ(withoutLog(orderedDump(server.session())), withoutLog(demo));

    // Work on the server: a ledger line changes and one is added with the next row id.
    data::Table<data::GLTRANS>& lines = server.session().access<data::GLTRANS>();
    ASSERT_EQ(lines.open(), 0);
    lines.setStored();
    ASSERT_EQ(lines.next(), 0);
    lines.rec().Description = "posted on the server";
    ASSERT_EQ(lines.update(), 0);
    // The server numbers the new row after the restored ones.
    lines.rec().RecordID = 990001;
    ASSERT_EQ(lines.insert(), 0) << server.session().errorText();
    const Dump worked = orderedDump(server.session());
    ASSERT_NE(withoutLog(worked), withoutLog(demo));
    backUp(server.session(), server.port, root.path() / "server-backups");

    SqliteCompany last(root.path() / "last");
    restore(*last.session, last.port, root.path() / "server-backups");
    EXPECT_EQ(withoutLog(orderedDump(*last.session)), withoutLog(worked));
}

} // namespace
} // namespace corlane::cormisc::backup
