// The merge utility on a company kept on a PostgreSQL server, driven through `corlane --data DIR
// --user DEM call MERGERECORDS`, with the server stopped while it commits the merge: the call ends
// with status 3, telling in the user's words that whether the merge was saved is not known; once
// the server runs again the company holds every row as it was before (the server did not keep
// the merge), and the same merge then goes through. The server is a cluster of the test's own
// (support/ThrowawayCluster.h), since the run's shared cluster cannot be stopped.

#include "cordata/Company.h"
#include "host/CommandLine.h"
#include "runtime/IniFile.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/ThrowawayCluster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace corlane::host {
namespace server_stopped_merge_call_test {

namespace fs = std::filesystem;

using testsupport::onServer;

constexpr const char* DatabaseName = "corlane_merge";

class ServerStoppedMergeCallTest : public ::testing::Test {
protected:
    ServerStoppedMergeCallTest()
    {
        onServer(cluster.connection(), std::string("CREATE DATABASE ") + DatabaseName);
        fs::create_directories(data());
        if (!IniFile(data() / data::Company::ServerFile)
                 .set(data::Company::ServerSection, data::Company::ServerDatabaseKey, database()))
            throw std::runtime_error("the data folder cannot name the server");
        const testsupport::ProgramRun demo = testsupport::runProgram(
            {testsupport::builtPrograms().corlane.string(), "--demo", data().string()}, testsupport::harmlessEnvironment());
        EXPECT_EQ(demo.exitCode, 0) << demo.output;
        std::ofstream(folder.path() / "merge.txt")
            << "set MERGETYPE Merge Two Jobs\nset JOBONE 2701\nset JOBTWO 2791\npress PROCEED\nclose\n";
    }

    fs::path data() const { return folder.path() / "company"; }
    std::string database() const { return cluster.connection() + " dbname=" + DatabaseName; }

    // Job 2791 merged into job 2701, every question answered Yes or OK.
    testsupport::ProgramRun merge()
    {
        return testsupport::runProgram({testsupport::builtPrograms().corlane.string(), "--data", data().string(), "--user", "DEM",
                                        "call", "MERGERECORDS", "--answer", "1", "--answer", "1", "--answer", "1",
                                        "--window-script", (folder.path() / "merge.txt").string()},
                                       testsupport::harmlessEnvironment());
    }

    testsupport::RowsDump dump(const char* name)
    {
        const testsupport::Dump rows = testsupport::dumpRows(testsupport::builtPrograms(), data(), folder.path() / name);
        EXPECT_EQ(rows.run.exitCode, 0) << rows.run.output;
        return rows.rows;
    }

    std::string jobsNamed2791() const
    {
        return onServer(database(), "SELECT count(*) FROM company.\"JCHEADER\" WHERE trim(\"JobID\") = '2791'");
    }

    testsupport::ThrowawayCluster cluster;
    testsupport::TempFolder folder;
};

TEST_F(ServerStoppedMergeCallTest, TheServerStoppedAtTheMergesCommitEndsTheCallWithStatus3AndNothingHalfWritten)
{
    ASSERT_EQ(jobsNamed2791(), "1");
    // The merge deletes the job it merges: at the commit, that delete's deferred check waits
    // (a minute at most), and the server is stopped while it does.
    onServer(database(), "CREATE FUNCTION company.held_commit() RETURNS trigger LANGUAGE plpgsql AS "
                         "$$ BEGIN PERFORM pg_sleep(60); RETURN NULL; END $$");
    onServer(database(), "CREATE CONSTRAINT TRIGGER held_commit AFTER DELETE ON company.\"JCHEADER\" "
                         "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION company.held_commit()");
    const testsupport::RowsDump before = dump("before");
    // The dump reads the server's rows, the job the merge deletes among them.
    ASSERT_NE(before.count("JCHEADER"), 0U);
    ASSERT_NE(before.at("JCHEADER").find("|2791"), std::string::npos) << before.at("JCHEADER");
    ASSERT_FALSE(fs::exists(data() / "Corlane.sqlite"));

    // Another station's view of the server: once the merge's session waits in its commit, the
    // server is stopped. A merge that never gets there ends by itself (the wait is bounded).
    std::atomic<bool> stopped = false;
    std::atomic<bool> callEnded = false;
    std::string stopFailure;
    std::thread stopper([&] {
        try {
            while (!callEnded) {
                if (onServer(database(), std::string("SELECT count(*) FROM pg_stat_activity WHERE datname = '")
                                             + DatabaseName + "' AND wait_event = 'PgSleep'")
                    == "1") {
                    cluster.halt();
                    stopped = true;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            stopFailure = "the merge ended without waiting in its commit";
        } catch (const std::exception& error) {
            stopFailure = error.what();
        }
    });
    const testsupport::ProgramRun run = merge();
    callEnded = true;
    stopper.join();
    ASSERT_TRUE(stopped) << stopFailure << "\n" << run.output;

    EXPECT_EQ(run.exitCode, ExitNotFinished) << run.output;
    EXPECT_EQ(run.signal, 0) << run.output;
    // Whether the server kept the merge cannot be known here: the user is told so, in words of
    // his own, never that nothing was changed.
    EXPECT_NE(run.output.find("corlane: MERGERECORDS did not end well: Merge Records: Whether the changes were saved "
                              "is not known: the connection to the database server was lost while they were being "
                              "committed. Look at the records this changes once the server can be reached again, "
                              "before you run it again.\n"),
              std::string::npos)
        << run.output;
    for (const char* libraryText : {"Nothing was changed", "server closed the connection", "\t", "Committing"})
        EXPECT_EQ(run.output.find(libraryText), std::string::npos) << libraryText << "\n" << run.output;
    EXPECT_EQ(run.output.find("ran to its end"), std::string::npos) << run.output;

    cluster.resume();
    // The call's station row and the backups' own definitions aside, every row is as it was.
    const testsupport::LeftOut station{{}, {"NETUSER", "BACKUPS"}};
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(before, dump("after"), station)), "");
    EXPECT_EQ(jobsNamed2791(), "1");

    // With the server running and nothing holding its commit, the same merge goes through.
    onServer(database(), "DROP TRIGGER held_commit ON company.\"JCHEADER\"");
    const testsupport::ProgramRun again = merge();
    EXPECT_EQ(again.exitCode, ExitDone) << again.output;
    EXPECT_EQ(jobsNamed2791(), "0");
}

} // namespace server_stopped_merge_call_test
} // namespace corlane::host
