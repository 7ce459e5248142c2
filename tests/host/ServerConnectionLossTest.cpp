// A posting on the PostgreSQL server whose connection goes away: the server's session ended while
// the run waits for the user's Finish, while it writes, and while it commits. The user is told in
// words whether the posting was saved, and how to find out when that cannot be known, never by
// the data layer's codes; `corlane call` ends with the status of a posting that was not saved, or
// of a call that did not run to its end when the outcome is not known. A case of the server's run
// (Postgres.*).

#include "cordata/Company.h"
#include "cordata/PgStore.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/WindowScript.h"
#include "framework/core/WindowEnvironment.h"
#include "host/CallCommand.h"
#include "host/CallMessagePort.h"
#include "HostTestProgram.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

constexpr const char* NotSaved =
    "The posting was not saved: the connection to the database server was lost before it was committed.";

// A message port that does something first when a message holds a text: the server going away
// at the moment the run asks its question.
class ActingPort : public MessagePort {
public:
    explicit ActingPort(MessagePort& answering) : answering_(answering) {}

    void before(std::string text, std::function<void()> action)
    {
        text_ = std::move(text);
        action_ = std::move(action);
    }

    int ask(const Message& message) override
    {
        if (action_ && (message.text.find(text_) != std::string::npos || message.caption == text_))
            std::exchange(action_, {})();
        return answering_.ask(message);
    }

private:
    MessagePort& answering_;
    std::string text_;
    std::function<void()> action_;
};

// Runs SQL on a connection of its own to the company's database; answers the first value.
std::string onCompanyDatabase(const std::string& connection, const std::string& sql)
{
    PGconn* server = PQconnectdb(connection.c_str());
    PGresult* result = PQexec(server, sql.c_str());
    const std::string value =
        PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    const std::string error = PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK
                                  ? ""
                                  : PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(server);
    EXPECT_EQ(error, "") << sql;
    return value;
}

class ServerConnectionLossTest : public ::testing::Test {
protected:
    // Finish, and OK to every message after it, unless a case answers otherwise.
    explicit ServerConnectionLossTest(std::vector<int> answers = {1, 1, 1, 1, 1, 1})
        : messages(std::move(answers), out)
    {
    }

    void SetUp() override
    {
        if (!test.database)
            GTEST_SKIP() << "a case of the server's run (Postgres.*)";
        // As `corlane call` runs without a display: a window nobody can work ends the call.
        addUnattendedWindows(noWindows);
        test.program.environment().setScript(&noWindows);
    }

    // The process on the server that serves one of the program's stores.
    int backendOf(data::Store kind)
    {
        auto& store = dynamic_cast<data::PgStore&>(test.program.session().company().store(kind));
        return PQbackendPID(store.handle());
    }

    // Ends the server's session of each store given, and waits until it has ended.
    void endSessionsOf(const std::vector<data::Store>& kinds)
    {
        for (const data::Store kind : kinds)
            EXPECT_EQ(onCompanyDatabase(test.database->connection(),
                                        "SELECT pg_terminate_backend(" + std::to_string(backendOf(kind)) + ", 30000)"),
                      "t");
    }

    // The rows of GLTRANS as a fresh connection sees them: what the server keeps.
    std::string journalRowsOnTheServer()
    {
        return onCompanyDatabase(test.database->connection(), "SELECT count(*) FROM company.\"GLTRANS\"");
    }

    ExitStatus post(const CallRequest& request) { return runCall(test.program, request, out, errors); }

    std::string printed() const { return out.str() + errors.str(); }

    // Nothing of the data layer's codes reaches the user.
    void expectNoInternalCodes()
    {
        for (const char* code : {"Database Error", "Error90", "Error122", "Error123", "RollbackCommit", "SQLSTATE"})
            EXPECT_EQ(out.str().find(code), std::string::npos) << code << " in\n" << printed();
    }

    std::ostringstream out;
    std::ostringstream errors;
    CallMessagePort messages;
    ActingPort port{messages};
    HostTestProgram test{&port};
    fw::WindowScript noWindows;
};

// The demonstration's general journal batch, posted by a program.
const CallRequest JournalPosting{"POSTINGCONTROL", {{"POSTTYPE", "24"}}, {1}, {}};

TEST_F(ServerConnectionLossTest, LostWhileTheRunWaitsForFinishTheUserIsToldThePostingWasNotSaved)
{
    const std::string before = journalRowsOnTheServer();
    port.before("process is completed.", [this] { endSessionsOf({data::Store::Company}); });

    const ExitStatus status = post(JournalPosting);

    EXPECT_EQ(status, ExitPostingUndone) << printed();
    EXPECT_NE(out.str().find(std::string("  ") + NotSaved + "\n"), std::string::npos) << printed();
    EXPECT_NE(out.str().find(std::string("POSTINGCONTROL ran to its end.\n") + NotSaved + "\n"), std::string::npos)
        << printed();
    expectNoInternalCodes();
    EXPECT_EQ(journalRowsOnTheServer(), before);
}

TEST_F(ServerConnectionLossTest, TheWholeServerGoneWhileTheRunWaitsIsToldInTheSameWords)
{
    const std::string before = journalRowsOnTheServer();
    port.before("process is completed.", [this] {
        endSessionsOf({data::Store::Company, data::Store::Journal, data::Store::Installation});
    });

    const ExitStatus status = post(JournalPosting);

    EXPECT_EQ(status, ExitPostingUndone) << printed();
    EXPECT_NE(out.str().find(NotSaved), std::string::npos) << printed();
    expectNoInternalCodes();
    EXPECT_EQ(journalRowsOnTheServer(), before);
}

// The demonstration's payroll batch, with a FUTA rate below the states' credit, logs a warning
// while it writes, and the exceptions window shows it: the server's session ends there, and the
// run goes on writing to nowhere.
class ServerConnectionLossWhileWritingTest : public ServerConnectionLossTest {
protected:
    ServerConnectionLossWhileWritingTest() : ServerConnectionLossTest({2, 1, 1, 1, 1, 1, 1, 1, 1, 1}) {} // Continue, then OK
};

TEST_F(ServerConnectionLossWhileWritingTest, TheRunEndsWithoutAQuestionAndTheUserIsToldThePostingWasNotSaved)
{
    onCompanyDatabase(test.database->connection(), "UPDATE company.\"PRTAXYR\" SET \"FUTARate\" = 600");
    const std::string before = journalRowsOnTheServer();
    port.before("Posting Exceptions", [this] { endSessionsOf({data::Store::Company}); });

    const ExitStatus status = post({"POSTINGCONTROL", {{"POSTTYPE", "21"}}, {1}, {}});

    EXPECT_EQ(status, ExitPostingUndone) << printed();
    EXPECT_NE(out.str().find(std::string("  ") + NotSaved + "\n"), std::string::npos) << printed();
    EXPECT_EQ(out.str().find("Buttons: Finish | Undo"), std::string::npos) << "nothing is left to finish\n"
                                                                         << printed();
    EXPECT_EQ(journalRowsOnTheServer(), before);
}

// The commit itself is under way when the server's session ends: a trigger that runs at the
// commit holds it until the session is ended from outside. Whether the server kept the posting
// cannot be known from here, and the user is told so, and where to look.
TEST_F(ServerConnectionLossTest, LostWhileTheCommitIsUnderWayTheUserIsToldItIsNotKnownAndWhereToLook)
{
    const std::string connection = test.database->connection();
    onCompanyDatabase(connection,
                      "CREATE FUNCTION company.held_commit() RETURNS trigger LANGUAGE plpgsql AS "
                      "$$ BEGIN PERFORM pg_sleep(120); RETURN NULL; END $$");
    onCompanyDatabase(connection, "CREATE CONSTRAINT TRIGGER held_commit AFTER UPDATE ON company.\"SYSTEMS\" "
                                  "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION company.held_commit()");
    const int backend = backendOf(data::Store::Company);
    std::atomic<bool> ended = false;
    // Another station's view of the server: once the run's session waits in the commit's
    // trigger, it is ended.
    std::thread ender([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string waiting = onCompanyDatabase(
                connection, "SELECT count(*) FROM pg_stat_activity WHERE pid = " + std::to_string(backend) +
                                " AND wait_event = 'PgSleep'");
            if (waiting == "1") {
                ended = onCompanyDatabase(connection, "SELECT pg_terminate_backend(" + std::to_string(backend) +
                                                          ", 30000)") == "t";
                return;
            }
            std::this_thread::yield();
        }
    });

    const ExitStatus status = post(JournalPosting);
    ender.join();

    ASSERT_TRUE(ended) << printed();
    EXPECT_EQ(status, ExitNotFinished) << printed();
    EXPECT_NE(out.str().find("  Whether the posting was saved is not known: the connection to the database server "
                             "was lost while it was being committed.\n"),
              std::string::npos)
        << printed();
    EXPECT_NE(out.str().find("posting log"), std::string::npos) << printed();
    expectNoInternalCodes();
}

} // namespace
} // namespace corlane::host
