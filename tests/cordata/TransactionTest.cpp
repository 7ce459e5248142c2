// The transaction of a run: what it holds, what outlives its rollback, and the transaction
// object that rolls back unless committed.

#include "TestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Transaction.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLTRANS.h"

#include <gtest/gtest.h>

namespace corlane::data::testing::transaction_test {
namespace {

// Opens one table from each of three stores, so that the tests can tell which of them a rollback
// reaches. The constructor uses EXPECT because googletest's ASSERT macros cannot be used in
// constructors.
class Transactions : public ::testing::Test {
protected:
    Transactions()
    {
        EXPECT_EQ(gl().open(), 0);
        EXPECT_EQ(log().open(), 0);
        EXPECT_EQ(control().open(), 0);
    }
    Session& session() { return company_.session(); }
    Table<GLTRANS>& gl() { return session().access<GLTRANS>(); }
    Table<CONVERTLOG>& log() { return session().access<CONVERTLOG>(); }
    Table<CONTROL>& control() { return session().access<CONTROL>(); }

    // The caller chooses the id, which lets a test provoke a duplicate key. Clearing first keeps
    // values of the previous row out of the new one, and the inserted row becomes the current one.
    int addLine(int id)
    {
        gl().clear();
        gl().rec().RecordID = id;
        gl().rec().Amount = *Decimal::parse("10.00");
        return gl().insert();
    }
    int addLog(std::string_view text)
    {
        log().clear();
        log().rec().Error = text;
        // The log's key comes from the table itself; if priming fails, its code is returned and
        // nothing is inserted.
        if (const int code = log().primeAutoInc())
            return code;
        return log().insert();
    }

    TestCompany company_;
};

TEST_F(Transactions, ARollbackUndoesTheCompanyStoreButKeepsTheJournalStore)
{
    // Both tables are listed, so the log rows survive because of the store they belong to, not
    // because they were left out. The writes alternate to show that neither store disturbs the
    // other.
    ASSERT_EQ(session().logout(5, {&GLTRANS::def(), &CONVERTLOG::def()}), 0);
    ASSERT_EQ(addLine(1), 0);
    ASSERT_EQ(addLog("0001 header"), 0);
    ASSERT_EQ(addLine(2), 0);
    ASSERT_EQ(addLog("0002 error"), 0);
    ASSERT_EQ(session().rollback(), 0);
    EXPECT_EQ(gl().records(), 0);
    EXPECT_EQ(log().records(), 2);
}

TEST_F(Transactions, ACommitKeepsEverything)
{
    ASSERT_EQ(session().logout(5, {&GLTRANS::def()}), 0);
    ASSERT_EQ(addLine(1), 0);
    ASSERT_EQ(session().commit(), 0);
    EXPECT_FALSE(session().transactionActive());
    EXPECT_EQ(gl().records(), 1);
}

TEST_F(Transactions, AWriteRefusedInsideATransactionLeavesTheRestOfItToGoOn)
{
    ASSERT_EQ(session().logout(5, {&GLTRANS::def()}), 0);
    ASSERT_EQ(addLine(1), 0);
    ASSERT_EQ(addLine(2), 0);
    gl().rec().RecordID = 1; // the current row is 2
    EXPECT_EQ(gl().tryUpdate(), ErrorCode::DuplicateKey);
    // The buffer still holds id 1 from the refused update, so the insert collides with the same
    // row.
    EXPECT_EQ(gl().tryInsert(), ErrorCode::DuplicateKey);
    ASSERT_EQ(addLine(3), 0);
    ASSERT_EQ(session().commit(), 0);
    // Rows 1, 2 and 3: neither refusal added a row or ended the transaction.
    EXPECT_EQ(gl().records(), 3);
    gl().clear();
    gl().rec().RecordID = 2;
    EXPECT_EQ(gl().tryFetch(GLTRANS::KeyRecordID), 0) << "the refused update changed nothing";
}

TEST_F(Transactions, TheInstallationStoreJoinsOnlyWhenOneOfItsTablesIsListed)
{
    ASSERT_EQ(session().logout(5, {&GLTRANS::def()}), 0);
    control().clear();
    control().rec().SYSTEMPASSWORD = "outside";
    ASSERT_EQ(control().insert(), 0);
    ASSERT_EQ(session().rollback(), 0);
    // The insert happened while the transaction was active, yet the rollback did not reach it.
    EXPECT_EQ(control().records(), 1) << "not listed: written on its own";

    ASSERT_EQ(session().logout(5, {&GLTRANS::def(), &CONTROL::def()}), 0);
    control().clear();
    control().rec().SYSTEMPASSWORD = "inside";
    ASSERT_EQ(control().insert(), 0);
    ASSERT_EQ(session().rollback(), 0);
    // The count is still the 1 left by the first round; 2 would mean that the second insert had
    // outlived the rollback.
    EXPECT_EQ(control().records(), 1) << "listed: undone with the run";
}

// The inner braces matter: the destructor at their end does the rollback. In the second block it
// runs after a commit and must undo nothing. Id 1 can be used again there only because the first
// insert was undone.
TEST_F(Transactions, ATransactionObjectRollsBackUnlessCommitted)
{
    {
        Transaction transaction(session());
        ASSERT_EQ(transaction.begin(5, {&GLTRANS::def()}), 0);
        ASSERT_EQ(addLine(1), 0);
    }
    EXPECT_FALSE(session().transactionActive());
    EXPECT_EQ(gl().records(), 0);
    {
        Transaction transaction(session());
        ASSERT_EQ(transaction.begin(5, {&GLTRANS::def()}), 0);
        ASSERT_EQ(addLine(1), 0);
        ASSERT_EQ(transaction.commit(), 0);
    }
    EXPECT_EQ(gl().records(), 1);
}

// The other session holds the table, so begin fails and this object owns no transaction. Its
// destructor then has nothing to roll back and must leave the other session's transaction open,
// which the commit at the end confirms.
TEST_F(Transactions, ATransactionObjectThatCouldNotBeginLeavesTheOtherAlone)
{
    auto other = company_.newSession();
    ASSERT_EQ(other->logout(1, {&GLTRANS::def()}), 0);
    {
        Transaction transaction(session());
        EXPECT_EQ(transaction.begin(1, {&GLTRANS::def()}), ErrorCode::FileLocked);
        EXPECT_FALSE(transaction.active());
    }
    EXPECT_TRUE(other->transactionActive());
    EXPECT_EQ(other->commit(), 0);
}

// A posting puts its bank file in place once its commit has returned: by then the commit of the
// stores it wrote must be on the disk, not only in the write-ahead log's cache.
TEST_F(Transactions, ACommitOfTheCompanyAndJournalStoresIsOnTheDiskWhenItReturns)
{
    // The company as the program opens it (the test companies leave durable commits off).
    CompanyFolders folders = company_.folders();
    folders.durableCommits = true;
    // The fixture's company is closed before the same folders are opened again with the changed
    // setting.
    company_.close();
    std::unique_ptr<Company> company;
    std::string errorText;
    // Must stop the test on failure, since the loop below uses the company.
    ASSERT_EQ(Company::open(folders, company, errorText), 0) << errorText;
    // Each store has a connection with a setting of its own, so both are asked. This checks the
    // setting that makes a commit wait for the disk, not the disk writes themselves.
    for (const Store kind : {Store::Company, Store::Journal}) {
        StoreConnection& store = company->store(kind);
        SCOPED_TRACE(store.location());
        EXPECT_EQ(store.commitSyncSetting(), store.backend() == StoreBackend::Sqlite ? "2" : "on")
            << "SQLite's synchronous=FULL, the server's synchronous_commit=on";
    }
}

} // namespace
} // namespace corlane::data::testing::transaction_test
