// The server's own check of a table's indexes in the key check: an index really damaged on the
// server's disk is found and mended by building the keys again, and an index the server cannot
// check is never taken for sound. The tests run a cluster of their own, which they stop to
// change an index's file.

#include "TestCompany.h"
#include "TestTables.h"

#include "cordata/KeyMaintenance.h"
#include "cordata/Schema.h"
#include "cordata/Transaction.h"
#include "support/ThrowawayCluster.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::data::testing::server_key_check_test {
namespace {

// Runs SQL on the server as `connection`; answers the first value of the result, if any.
std::string onServer(const std::string& connection, const std::string& sql)
{
    PGconn* server = PQconnectdb(connection.c_str());
    PGresult* result = PQexec(server, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    const std::string value = status == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    const std::string message = PQerrorMessage(server);
    PQclear(result);
    PQfinish(server);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(sql + ": " + message);
    return value;
}

// Swaps the first two entries of the one leaf page of a small B-tree index (block 1, after the
// metapage; a rightmost page has no high key), as a torn write might leave them. Pages carry
// no checksums unless the cluster was made with them, so the server reads the page as it is.
void swapFirstTwoEntries(const std::filesystem::path& indexFile)
{
    constexpr std::streamoff PageSize = 8192;
    constexpr std::streamoff FirstLinePointer = 24; // after the page header
    if (std::filesystem::file_size(indexFile) != 2 * PageSize)
        throw std::runtime_error(indexFile.string() + " is not a metapage and one leaf page");
    std::fstream file(indexFile, std::ios::in | std::ios::out | std::ios::binary);
    std::array<char, 8> pointers{};
    file.seekg(PageSize + FirstLinePointer);
    file.read(pointers.data(), pointers.size());
    std::swap_ranges(pointers.begin(), pointers.begin() + 4, pointers.begin() + 4);
    file.seekp(PageSize + FirstLinePointer);
    file.write(pointers.data(), pointers.size());
    if (!file.flush())
        throw std::runtime_error("cannot write " + indexFile.string());
}

class ServerKeyCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cluster_ = std::make_unique<testsupport::ThrowawayCluster>(); }
    static void TearDownTestSuite() { cluster_.reset(); }

    // A company whose stores are database `database` on the cluster, opened as `role`.
    void open(const std::string& database, const std::string& role)
    {
        folders_ = {root_.path() / "data", root_.path() / "control", root_.path() / "user",
                    cluster_->connection() + " dbname=" + database + " user=" + role};
        std::filesystem::create_directories(folders_.data);
        std::filesystem::create_directories(folders_.control);
        reopen();
    }
    void reopen()
    {
        session_.reset();
        std::string errorText;
        ASSERT_EQ(Company::open(folders_, {&PEOPLE::def(), &LINES::def()}, company_, errorText), 0) << errorText;
        session_ = std::make_unique<Session>(*company_, globals_, context_, errors_);
        ASSERT_EQ(people().open(), 0);
    }
    void close()
    {
        session_.reset();
        company_.reset();
    }

    Table<PEOPLE>& people() { return session_->access<PEOPLE>(); }
    void addPeople(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            people().clear();
            people().rec().Name = name;
            ASSERT_EQ(people().primeAutoInc(), 0);
            ASSERT_EQ(people().insert(), 0);
        }
    }
    std::vector<std::string> namesByKey()
    {
        std::vector<std::string> names;
        EXPECT_EQ(people().setFirst(PEOPLE::KeyName), 0);
        while (people().tryNext() == 0)
            names.push_back(people().rec().Name.str());
        return names;
    }
    std::vector<std::string> problems()
    {
        std::vector<std::string> found;
        EXPECT_EQ(checkKeys(*session_, PEOPLE::def(), found), 0);
        return found;
    }
    bool damaged(int key)
    {
        bool result = false;
        EXPECT_EQ(keysDamaged(*session_, PEOPLE::def(), key, result), 0);
        return result;
    }
    void buildKeys()
    {
        Transaction transaction(*session_);
        ASSERT_EQ(transaction.begin(0, {&PEOPLE::def()}), 0);
        ASSERT_EQ(data::buildKeys(*session_, PEOPLE::def()), 0);
        ASSERT_EQ(transaction.commit(), 0);
    }

    static std::unique_ptr<testsupport::ThrowawayCluster> cluster_;
    testsupport::TempFolder root_;
    CompanyFolders folders_;
    ScriptedMessagePort port_;
    FixedRuntimeContext context_{port_};
    Globals globals_;
    RecordingErrorHandler errors_;
    std::unique_ptr<Company> company_;
    std::unique_ptr<Session> session_;
};

std::unique_ptr<testsupport::ThrowawayCluster> ServerKeyCheck::cluster_;

TEST_F(ServerKeyCheck, AnIndexDamagedOnDiskIsFoundByTheServersCheckAndMendedByBuildingTheKeys)
{
    onServer(cluster_->connection(), "CREATE DATABASE damaged");
    open("damaged", "corlane");
    addPeople({"ann", "Bob", "cy", "dan", "eve"});
    EXPECT_TRUE(problems().empty());
    const std::filesystem::path indexFile =
        cluster_->dataFolder()
        / onServer(cluster_->connection() + " dbname=damaged",
                   "SELECT pg_relation_filepath('company.\"" + indexNameOf(PEOPLE::def(), PEOPLE::KeyName) + "\"')");
    close();

    cluster_->halt();
    swapFirstTwoEntries(indexFile);
    cluster_->resume();
    reopen();

    // Every row is still listed once: the counts cannot tell, only the server's check.
    EXPECT_EQ(people().keyEntries(PEOPLE::KeyName), 5);
    EXPECT_EQ(problems(), (std::vector<std::string>{"item order invariant violated for index \"PEOPLE_KeyName\""}));
    EXPECT_TRUE(damaged(PEOPLE::KeyName));
    EXPECT_TRUE(damaged(PEOPLE::KeyRecordID)) << "a sound key of a table with a damaged index";
    EXPECT_TRUE(damaged(PEOPLE::KeyAmount));

    buildKeys();

    EXPECT_TRUE(problems().empty());
    EXPECT_FALSE(damaged(PEOPLE::KeyName));
    EXPECT_EQ(namesByKey(), (std::vector<std::string>{"ann", "Bob", "cy", "dan", "eve"}));
}

// A role that may neither create the amcheck extension nor run it once the administrator has:
// each index of the table says so, and its keys count as damaged, so building them again is what
// the key check asks for.
TEST_F(ServerKeyCheck, AnIndexTheServerCannotCheckIsNeverTakenForSound)
{
    const struct {
        const char* database;
        bool installed;
        const char* reason;
    } cases[] = {
        {"clerk_bare", false, "permission denied to create extension \"amcheck\""},
        {"clerk_installed", true, "permission denied for function bt_index_check"},
    };
    onServer(cluster_->connection(), "CREATE ROLE clerk LOGIN");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.database);
        onServer(cluster_->connection(), std::string("CREATE DATABASE ") + c.database + " OWNER clerk");
        if (c.installed)
            onServer(cluster_->connection() + " dbname=" + c.database, "CREATE EXTENSION amcheck SCHEMA public");
        open(c.database, "clerk");
        addPeople({"ann", "Bob"});

        std::vector<std::string> expected;
        for (const char* index : {"PEOPLE_KeyAmount", "PEOPLE_KeyName", "PEOPLE_KeyRecordID"})
            expected.push_back(std::string("the server cannot check index ") + index + ": " + c.reason);
        EXPECT_EQ(problems(), expected);
        EXPECT_TRUE(damaged(PEOPLE::KeyRecordID));
        // Inside a transaction the refused check leaves the transaction going.
        Transaction transaction(*session_);
        ASSERT_EQ(transaction.begin(0, {&PEOPLE::def()}), 0);
        EXPECT_EQ(problems(), expected);
        ASSERT_EQ(data::buildKeys(*session_, PEOPLE::def()), 0);
        addPeople({"cy"});
        ASSERT_EQ(transaction.commit(), 0);
        EXPECT_EQ(namesByKey(), (std::vector<std::string>{"ann", "Bob", "cy"}));
        close();
    }
}

} // namespace
} // namespace corlane::data::testing::server_key_check_test
