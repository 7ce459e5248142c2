// Two programs on one company, which share only its stores (the files, or the server when the
// run has one): a transaction held by one keeps the other waiting and then refused, rows of the
// journal store outlive a rollback, and a program killed in the middle of a transaction leaves
// nothing of it behind.

#include "TestCompany.h"
#include "support/ChildProcess.h"

#include "cordata/ErrorCodes.h"
#include "cordata/SqlFunctions.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLTRANS.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace corlane::data::testing::multi_process_test {
namespace {

using testsupport::exitStatus;
using testsupport::Pipe;
using testsupport::spawn;

// One program's view of the company: its own Company, connections and session.
struct Station {
    explicit Station(const CompanyFolders& folders)
    {
        std::string errorText;
        code = Company::open(folders, company, errorText);
        // The session is built only on an open company; after a failed open it stays null and code
        // tells why.
        if (code == 0)
            session = std::make_unique<Session>(*company, globals, context, errors);
    }
    // Dereferences the session, so it may be called only when code is 0. The children test code
    // first in their condition chains for this reason.
    Table<GLTRANS>& gl() { return session->access<GLTRANS>(); }
    Table<CONVERTLOG>& log() { return session->access<CONVERTLOG>(); }

    int code = 0;
    ScriptedMessagePort port;
    FixedRuntimeContext context{port};
    Globals globals;
    RecordingErrorHandler errors;
    std::unique_ptr<Company> company;
    // Declared last because it is built from the company, globals, context and errors above.
    // Members are destroyed in reverse order, so the session goes first, while everything it was
    // given still exists.
    std::unique_ptr<Session> session;
};

// Inserts one line under an id the caller chooses and returns the insert's code, 0 on success. It
// neither begins nor ends a transaction; that stays with the caller.
int addLine(Station& station, int id)
{
    station.gl().clear();
    station.gl().rec().RecordID = id;
    station.gl().rec().Amount = *Decimal::parse("1.00");
    return station.gl().tryInsert();
}

int addLog(Station& station, std::string_view text)
{
    station.log().clear();
    station.log().rec().Error = text;
    // The log row's id comes from the table rather than the caller. If no id can be had, its code
    // is returned and nothing is inserted.
    if (const int code = station.log().tryPrimeAutoInc())
        return code;
    return station.log().tryInsert();
}

class MultiProcess : public ::testing::Test {
protected:
    MultiProcess()
    {
        folders_ = {root_.path() / "data", root_.path() / "control", root_.path() / "user"};
        std::filesystem::create_directories(folders_.data);
        std::filesystem::create_directories(folders_.control);
        // With a test server the company lives in a database of its own and folders_.database
        // names it. Without one that string stays empty, which the kill test later uses to tell
        // whether there is a file to inspect.
        if (!testsupport::testServer().empty()) {
            database_ = std::make_unique<testsupport::TestDatabase>(
                serverTemplate(allTables()),
                [](const std::string& database) { makeServerCompany(allTables(), database); });
            folders_.database = database_->connection();
        }
        // A local, so it is destroyed when the constructor ends: the parent holds no open company
        // when a test spawns its child.
        Station creator(folders_); // the stores exist before any child opens them
        EXPECT_EQ(creator.code, 0);
    }

    testsupport::TempFolder root_;
    std::unique_ptr<testsupport::TestDatabase> database_;
    CompanyFolders folders_;
};

TEST_F(MultiProcess, ALogoutWaitsForAnotherProgramsTransactionThenFailsWritingNothing)
{
    Pipe holding;
    Pipe release;
    const pid_t child = spawn([&] {
        Station station(folders_);
        // The order matters: the table is opened, then the transaction taken, then the row
        // written. The parent is signalled only after all of it succeeded, so it surely meets a
        // held transaction.
        if (station.code != 0 || station.gl().tryOpen() != 0
            || station.session->logout(5, {&GLTRANS::def()}) != 0 || addLine(station, 1) != 0)
            return 1;
        holding.signal();
        if (!release.wait())
            return 2;
        return station.session->commit() == 0 ? 0 : 3;
    });
    ASSERT_TRUE(holding.wait());

    Station station(folders_);
    ASSERT_EQ(station.code, 0);
    ASSERT_EQ(station.gl().open(), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(station.session->logout(5, {&GLTRANS::def()}), ErrorCode::FileLocked);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    // Half a second of slack below the 5 asked for absorbs timer differences; an immediate refusal
    // would still fail here.
    EXPECT_GE(waited.count(), 4.5) << "the logout waits its 5 seconds before it gives up";
    EXPECT_NE(station.session->errorText().find("GLTRANS"), std::string::npos);
    // A refused logout must leave no transaction behind, since the same session logs out again
    // below.
    EXPECT_FALSE(station.session->transactionActive());
    EXPECT_EQ(station.gl().records(), 0) << "nothing written, the other's row not yet seen";

    release.signal();
    // Reaping the child first means its commit is finished before the second logout, which then
    // sees row 1 and adds row 2.
    EXPECT_EQ(exitStatus(child), 0);
    ASSERT_EQ(station.session->logout(5, {&GLTRANS::def()}), 0);
    EXPECT_EQ(station.gl().records(), 1);
    EXPECT_EQ(addLine(station, 2), 0);
    EXPECT_EQ(station.session->commit(), 0);
}

TEST_F(MultiProcess, JournalRowsOfARolledBackRunStayForTheOtherPrograms)
{
    const pid_t child = spawn([&] {
        Station station(folders_);
        // Both tables are named in the transaction, so the log rows survive the rollback although
        // CONVERTLOG took part in it.
        if (station.code != 0 || station.gl().tryOpen() != 0 || station.log().tryOpen() != 0
            || station.session->logout(5, {&GLTRANS::def(), &CONVERTLOG::def()}) != 0)
            return 1;
        if (addLog(station, "0001 Start") != 0 || addLine(station, 1) != 0
            || addLog(station, "0002 Error") != 0 || addLine(station, 2) != 0)
            return 2;
        return station.session->rollback() == 0 ? 0 : 3;
    });
    ASSERT_EQ(exitStatus(child), 0);

    Station station(folders_);
    ASSERT_EQ(station.gl().open(), 0);
    ASSERT_EQ(station.log().open(), 0);
    EXPECT_EQ(station.gl().records(), 0);
    ASSERT_EQ(station.log().records(), 2);
    ASSERT_EQ(station.log().setFirst(CONVERTLOG::KeyRecordID), 0);
    ASSERT_EQ(station.log().next(), 0);
    EXPECT_EQ(station.log().rec().Error, "0001 Start");
}

std::string integrityOf(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    // The check reads every index, and case-insensitive keys are indexed on our own function.
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && registerSqlFunctions(db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // Anything short of a result row leaves the answer at "cannot open". SQLite reports "ok"
        // for a sound database and otherwise a description of the first problem.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The text belongs to the statement, so it is copied into answer before this call, and the
        // statement must be finalized before the connection can close. Finalizing null does
        // nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

TEST_F(MultiProcess, AProgramKilledInTheMiddleOfATransactionLeavesNoneOfItsRows)
{
    constexpr int Rows = 10000;
    Pipe halfWay;
    Pipe never; // the child waits on it until it is killed
    const pid_t child = spawn([&] {
        Station station(folders_);
        if (station.code != 0 || station.gl().tryOpen() != 0
            || station.session->logout(5, {&GLTRANS::def()}) != 0)
            return 1;
        for (int id = 1; id <= Rows; ++id) {
            if (addLine(station, id) != 0)
                return 2;
            // The signal comes after row 5000, so at least that many uncommitted rows exist when
            // the parent kills the child.
            if (id == Rows / 2)
                halfWay.signal();
        }
        // If the child finishes all its rows before the signal arrives, it blocks here instead of
        // reaching the commit.
        never.wait();
        return station.session->commit() == 0 ? 0 : 3;
    });
    ASSERT_TRUE(halfWay.wait());
    // SIGKILL cannot be caught, so no destructor or rollback runs in the child.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves the child died by the signal; an early return of 1 or 2 would be a normal exit and
    // fail here.
    ASSERT_TRUE(WIFSIGNALED(status));

    Station station(folders_);
    ASSERT_EQ(station.code, 0);
    ASSERT_EQ(station.gl().open(), 0);
    EXPECT_EQ(station.gl().records(), 0);
    if (folders_.database.empty()) {
        EXPECT_EQ(integrityOf(folders_.data / Company::CompanyFile), "ok");
    }
    ASSERT_EQ(station.session->logout(5, {&GLTRANS::def()}), 0) << "the dead program's lock is gone";
    EXPECT_EQ(station.session->rollback(), 0);
}

} // namespace
} // namespace corlane::data::testing::multi_process_test
