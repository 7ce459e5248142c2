#pragma once
// The PostgreSQL server a test run puts its companies on. CORLANE_TEST_SERVER names the folder of
// the throwaway cluster that ctest starts (tests/support/pg-cluster), whose file "connection"
// holds the libpq connection string; when
// it is set, every test company is a database of its own on that server, copied from a template
// made once per set of tables and run. A server that cannot be reached fails the test; it is
// never skipped.

#include <libpq-fe.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace corlane::testsupport {

inline std::string testServer()
{
    const char* folder = std::getenv("CORLANE_TEST_SERVER");
    if (folder == nullptr || *folder == '\0')
        return "";
    std::ifstream file(std::string(folder) + "/connection");
    std::string connection;
    if (!std::getline(file, connection) || connection.empty())
        throw std::runtime_error(std::string("no test server runs in ") + folder
                                 + " (tests/support/pg-cluster start it)");
    return connection;
}

// The connection string of database `name` on the test server.
inline std::string testDatabase(const std::string& name)
{
    return testServer() + " dbname=" + name;
}

// Runs SQL on a connection of its own to the server as `connection` says; throws with the
// server's message on failure. Answers the first value of the result, if any.
inline std::string onServer(const std::string& connection, const std::string& sql)
{
    PGconn* server = PQconnectdb(connection.c_str());
    if (PQstatus(server) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(server);
        PQfinish(server);
        throw std::runtime_error("the server cannot be reached (" + connection + "): " + message);
    }
    PGresult* result = PQexec(server, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    std::string value;
    if (status == PGRES_TUPLES_OK && PQntuples(result) > 0)
        value = PQgetvalue(result, 0, 0);
    const std::string message = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(server);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("the server refuses " + sql + ": " + message);
    return value;
}

// Runs SQL in the test server's maintenance database, as onServer() does.
inline std::string onTestServer(const std::string& sql)
{
    return onServer(testServer(), sql);
}

// A database on the test server copied from template `templateName`, which `make(connection)`
// fills the first time any test process asks for it; dropped when the object goes.
class TestDatabase {
public:
    TestDatabase(const std::string& templateName, const std::function<void(const std::string&)>& make)
    {
        ensureTemplate(templateName, make);
        static int made = 0;
        name_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(++made);
        onTestServer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        onTestServer("CREATE DATABASE " + name_ + " TEMPLATE " + templateName);
    }
    ~TestDatabase()
    {
        try {
            onTestServer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        } catch (const std::exception&) {
            // The cluster goes at the end of the run with everything in it.
        }
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& name() const { return name_; }
    std::string connection() const { return testDatabase(name_); }

private:
    static void ensureTemplate(const std::string& name, const std::function<void(const std::string&)>& make)
    {
        // One process makes each template; the others wait for it on the server's lock.
        PGconn* connection = PQconnectdb(testServer().c_str());
        if (PQstatus(connection) != CONNECTION_OK) {
            const std::string message = PQerrorMessage(connection);
            PQfinish(connection);
            throw std::runtime_error("the test server cannot be reached (" + testServer() + "): " + message);
        }
        const auto run = [&](const std::string& sql) {
            PGresult* result = PQexec(connection, sql.c_str());
            const ExecStatusType status = PQresultStatus(result);
            const std::string value = status == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
            const std::string message = PQresultErrorMessage(result);
            PQclear(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
                PQfinish(connection);
                throw std::runtime_error("the test server refuses " + sql + ": " + message);
            }
            return value;
        };
        run("SELECT pg_advisory_lock(hashtext('" + name + "'))");
        if (run("SELECT count(*) FROM pg_database WHERE datname = '" + name + "'") == "0") {
            const std::string building = name + "_building";
            run("DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");
            run("CREATE DATABASE " + building);
            try {
                make(testDatabase(building));
            } catch (...) {
                PQfinish(connection);
                throw;
            }
            run("ALTER DATABASE " + building + " RENAME TO " + name);
        }
        run("SELECT pg_advisory_unlock(hashtext('" + name + "'))");
        PQfinish(connection);
    }

    std::string name_;
};

// Another station's transaction on the tables of one schema of a company on the test server,
// held until the object goes: the other programs may read them, not write them.
class HeldSchema {
public:
    HeldSchema(const std::string& database, const std::string& schema) : connection_(PQconnectdb(database.c_str()))
    {
        const std::string sql =
            "BEGIN; DO $hold$ DECLARE tables text; BEGIN "
            "SELECT string_agg(format('%I.%I', schemaname, tablename), ', ') INTO tables FROM pg_tables "
            "WHERE schemaname = '" + schema + "'; EXECUTE 'LOCK TABLE ' || tables || ' IN EXCLUSIVE MODE'; END $hold$";
        PGresult* result = PQexec(connection_, sql.c_str());
        held_ = PQresultStatus(result) == PGRES_COMMAND_OK;
        message_ = PQresultErrorMessage(result);
        PQclear(result);
    }
    ~HeldSchema() { PQfinish(connection_); }
    HeldSchema(const HeldSchema&) = delete;
    HeldSchema& operator=(const HeldSchema&) = delete;

    bool held() const { return held_; }
    const std::string& message() const { return message_; }

private:
    PGconn* connection_;
    bool held_ = false;
    std::string message_;
};

// A name for the template of a set of tables: the same set, the same name, in every process.
inline std::string templateNameOf(const std::string& key)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return "template_" + std::to_string(hash % 1000000000000ULL);
}

} // namespace corlane::testsupport
