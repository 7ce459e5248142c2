// The auto-increment key primed again and again inside one transaction: a prime answers the
// highest value among the rows as the store holds them at that moment, plus one, however those
// rows came to be there (this manager's inserts with the primed value or another, an alias's
// writes, an update or removal, another session's or another program's rows between
// transactions). Each value is checked against a prime by a session of its own, which reads the
// store afresh.

#include "PeopleAndLinesTest.h"

#include "cordata/ErrorCodes.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

namespace corlane::data::testing::auto_increment_test {
namespace {

// The lines under a second name: its writes are writes to LINES by another table manager.
struct LINESALIAS {
    using Record = LINES::Record;
    static constexpr int KeyBatchLine = LINES::KeyBatchLine;
    static const TableDef& def()
    {
        static const TableDef table = [] {
            TableDef t = LINES::def();
            t.name = "LINESALIAS";
            t.aliasOf = "LINES";
            return t;
        }();
        return table;
    }
};

class AutoIncrement : public ::testing::Test {
protected:
    AutoIncrement() : company_({&PEOPLE::def(), &LINES::def(), &LINESALIAS::def()})
    {
        EXPECT_EQ(lines().open(), 0);
        EXPECT_EQ(alias().open(), 0);
    }
    Session& session() { return company_.session(); }
    Table<LINES>& lines() { return session().access<LINES>(); }
    Table<LINESALIAS>& alias() { return session().access<LINESALIAS>(); }
    int begin() { return session().logout(5, {&LINES::def()}); }

    // The line number a prime gives in the batch.
    int primed(int batch)
    {
        lines().clear();
        lines().rec().BatchID = batch;
        if (const int code = lines().tryPrimeAutoInc())
            return -code;
        return lines().rec().LineNo;
    }
    // The line number a session that knows nothing of the table primes in the batch.
    int primedAfresh(int batch)
    {
        std::unique_ptr<Session> other = company_.newSession();
        Table<LINES>& fresh = other->access<LINES>();
        if (fresh.tryOpen() != 0)
            return -1;
        fresh.rec().BatchID = batch;
        if (const int code = fresh.tryPrimeAutoInc())
            return -code;
        return fresh.rec().LineNo;
    }
    // Primes a line of the batch and adds it; answers its number.
    int addPrimed(int batch, const char* text = "primed")
    {
        const int number = primed(batch);
        lines().rec().Text = text;
        if (const int code = lines().tryInsert())
            return -code;
        return number;
    }
    template <class T>
    int addLine(Table<T>& table, int batch, int number)
    {
        table.clear();
        table.rec().BatchID = batch;
        table.rec().LineNo = number;
        table.rec().Text = "given";
        return table.tryInsert();
    }
    int fetchLine(int batch, int number)
    {
        lines().clear();
        lines().rec().BatchID = batch;
        lines().rec().LineNo = number;
        return lines().tryFetch(LINES::KeyBatchLine);
    }

    TestCompany company_;
};

TEST_F(AutoIncrement, EachPrimeInATransactionCountsEveryRowWrittenBeforeIt)
{
    ASSERT_EQ(begin(), 0);
    EXPECT_EQ(addPrimed(1), 1);
    EXPECT_EQ(addPrimed(1), 2);
    EXPECT_EQ(addPrimed(2), 1) << "another batch counts on its own";
    EXPECT_EQ(addPrimed(1), 3);

    // Primed, then the buffer's batch changed before the insert: batch 1 gains no row.
    ASSERT_EQ(primed(1), 4);
    lines().rec().BatchID = 2;
    ASSERT_EQ(lines().tryInsert(), 0);
    EXPECT_EQ(lines().rec().LineNo, 4);
    EXPECT_EQ(primed(1), 4);
    EXPECT_EQ(primed(2), 5);

    // A number given rather than primed, past the highest.
    ASSERT_EQ(addLine(lines(), 1, 10), 0);
    EXPECT_EQ(primed(1), 11);
    EXPECT_EQ(primedAfresh(1), 11);

    // The same table written through an alias.
    alias().clear();
    alias().rec().BatchID = 1;
    ASSERT_EQ(alias().tryPrimeAutoInc(), 0);
    EXPECT_EQ(alias().rec().LineNo, 11);
    ASSERT_EQ(alias().tryInsert(), 0);
    EXPECT_EQ(primed(1), 12);
    ASSERT_EQ(addLine(alias(), 1, 20), 0);
    EXPECT_EQ(primed(1), 21);

    // The highest row removed, then another moved up by an update.
    ASSERT_EQ(fetchLine(1, 20), 0);
    ASSERT_EQ(lines().tryRemove(), 0);
    EXPECT_EQ(primed(1), 12);
    ASSERT_EQ(fetchLine(1, 2), 0);
    lines().rec().LineNo = 30;
    ASSERT_EQ(lines().tryUpdate(), 0);
    EXPECT_EQ(primed(1), 31);
    EXPECT_EQ(addPrimed(1), 31);
    EXPECT_EQ(primed(1), primedAfresh(1));
    EXPECT_EQ(primed(2), primedAfresh(2));
    ASSERT_EQ(session().commit(), 0);
    EXPECT_EQ(lines().records(), 8);
}

// A row numbered below the lowest the batch has, in a batch with no rows yet: the next prime
// follows that row, not 1.
TEST_F(AutoIncrement, APrimeAfterANegativeFirstRowFollowsIt)
{
    ASSERT_EQ(begin(), 0);
    EXPECT_EQ(primed(7), 1);
    ASSERT_EQ(addLine(lines(), 7, -5), 0);
    EXPECT_EQ(primed(7), -4);
    EXPECT_EQ(primedAfresh(7), -4);
    ASSERT_EQ(session().commit(), 0);
}

TEST_F(AutoIncrement, APrimeAfterARollbackDoesNotCountTheRowsItUndid)
{
    ASSERT_EQ(begin(), 0);
    for (int line = 1; line <= 5; ++line)
        ASSERT_EQ(addPrimed(3), line);
    ASSERT_EQ(session().rollback(), 0);
    ASSERT_EQ(begin(), 0);
    EXPECT_EQ(addPrimed(3), 1);
    ASSERT_EQ(session().commit(), 0);
}

// Between two transactions of this session, another session of the program and another
// program add lines: the first prime of the next transaction numbers after theirs.
TEST_F(AutoIncrement, APrimeInTheNextTransactionCountsRowsOthersAddedBetween)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(addPrimed(1), 1);
    ASSERT_EQ(addPrimed(1), 2);
    ASSERT_EQ(session().commit(), 0);

    std::unique_ptr<Session> other = company_.newSession();
    Table<LINES>& theirs = other->access<LINES>();
    ASSERT_EQ(theirs.tryOpen(), 0);
    ASSERT_EQ(addLine(theirs, 1, 3), 0);

    ASSERT_EQ(begin(), 0);
    EXPECT_EQ(addPrimed(1), 4);
    ASSERT_EQ(session().commit(), 0);

    if (!testsupport::testServer().empty())
        return; // another program writing by SQL: a SQLite store's file only
    sqlite3* program = nullptr;
    const std::string file = (company_.folders().data / Company::CompanyFile).string();
    ASSERT_EQ(sqlite3_open(file.c_str(), &program), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(program, "INSERT INTO \"LINES\" (\"BatchID\", \"LineNo\", \"Text\") VALUES (1, 5, 'sql')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(program);

    ASSERT_EQ(begin(), 0);
    EXPECT_EQ(addPrimed(1), 6);
    ASSERT_EQ(session().commit(), 0);
    EXPECT_EQ(primedAfresh(1), 7);
}

// Outside a transaction another program may add a row at any moment: each prime asks the store.
TEST_F(AutoIncrement, OutsideATransactionEachPrimeSeesTheRowsAnotherSessionAdded)
{
    std::unique_ptr<Session> other = company_.newSession();
    Table<LINES>& theirs = other->access<LINES>();
    ASSERT_EQ(theirs.tryOpen(), 0);
    EXPECT_EQ(addPrimed(4), 1);
    ASSERT_EQ(addLine(theirs, 4, 2), 0);
    EXPECT_EQ(addPrimed(4), 3);
    ASSERT_EQ(addLine(theirs, 4, 4), 0);
    EXPECT_EQ(primed(4), 5);
}

} // namespace
} // namespace corlane::data::testing::auto_increment_test
