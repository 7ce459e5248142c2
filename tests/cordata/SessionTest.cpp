// Sessions of one process sharing a company: their own buffers and request codes, the
// transaction of one kept from the writes of another, and an open transaction undone when its
// session closes.

#include "TestCompany.h"
#include "TestTables.h"

#include "cordata/ErrorCodes.h"
#include "cordata/View.h"
#include "cordata/tables/CONVERTLOG.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace corlane::data::testing::session_test {
namespace {

class Sessions : public ::testing::Test {
protected:
    Sessions() : company_({&PEOPLE::def(), &CONVERTLOG::def()}), other_(company_.newSession())
    {
        EXPECT_EQ(mine().open(), 0);
        EXPECT_EQ(theirs().open(), 0);
    }
    Table<PEOPLE>& mine() { return company_.session().access<PEOPLE>(); }
    Table<PEOPLE>& theirs() { return other_->access<PEOPLE>(); }

    static int add(Table<PEOPLE>& people, int id)
    {
        people.clear();
        people.rec().RecordID = id;
        return people.tryInsert();
    }

    TestCompany company_;
    std::unique_ptr<Session> other_;
};

TEST_F(Sessions, EachSessionHasItsOwnBuffersAndRequestCodes)
{
    mine().rec().Name = "mine";
    company_.session().thread().GLOBALREQUEST = InsertRecord;
    EXPECT_EQ(theirs().rec().Name, "");
    EXPECT_EQ(other_->thread().GLOBALREQUEST, 0);
    EXPECT_EQ(&company_.session().rec<PEOPLE>(), &mine().rec());
}

// More tables than the session remembers at once, several of them sharing a place in its memory:
// each table, asked for again in any order, answers the manager and buffer it had first. The
// definitions outlive the session, whose managers refer to them until it closes.
TEST_F(Sessions, EveryTableKeepsItsOwnManagerAmongManyTablesAskedForInTurn)
{
    const std::vector<TableDef> tables(700, PEOPLE::def());
    const std::unique_ptr<Session> session = company_.newSession();
    std::vector<TableManager*> managers;
    for (const TableDef& table : tables)
        managers.push_back(&session->manager(table));
    for (std::size_t round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const std::size_t at = round == 1 ? tables.size() - 1 - i : (i * 13 + round) % tables.size();
            TableManager& manager = session->manager(tables[at]);
            ASSERT_EQ(&manager, managers[at]) << "table " << at << " in round " << round;
            ASSERT_EQ(&manager.def(), &tables[at]);
        }
    // The generated table in between keeps its own too.
    Table<PEOPLE>& people = session->access<PEOPLE>();
    EXPECT_EQ(&session->manager(tables[3]), managers[3]);
    EXPECT_EQ(&session->access<PEOPLE>(), &people);
    EXPECT_EQ(&people.def(), &PEOPLE::def());
}

// Two stations change one row they both read: each writes the fields it changed, so that
// neither change is lost; a field both changed keeps the later one.
TEST_F(Sessions, AnUpdateWritesTheFieldsItChangedAndKeepsAnotherSessionsChangesToTheRest)
{
    ASSERT_EQ(add(mine(), 7), 0);
    mine().rec().RecordID = 7;
    ASSERT_EQ(mine().tryFetch(PEOPLE::KeyRecordID), 0);
    theirs().rec().RecordID = 7;
    ASSERT_EQ(theirs().tryFetch(PEOPLE::KeyRecordID), 0);

    theirs().rec().Name = "changed by them";
    theirs().rec().Score = 2.5;
    ASSERT_EQ(theirs().tryUpdate(), 0);
    mine().rec().Amount = Decimal::fromScaled(12345, 2);
    mine().rec().Score = 9.75;
    ASSERT_EQ(mine().tryUpdate(), 0);

    Table<PEOPLE>& fresh = other_->access<PEOPLE>();
    fresh.rec().RecordID = 7;
    ASSERT_EQ(fresh.tryFetch(PEOPLE::KeyRecordID), 0);
    EXPECT_EQ(fresh.rec().Name, "changed by them");
    EXPECT_EQ(fresh.rec().Amount, Decimal::fromScaled(12345, 2));
    EXPECT_EQ(fresh.rec().Score, 9.75);
}

TEST_F(Sessions, AWriteByAnotherSessionNeverSlipsIntoATransaction)
{
    ASSERT_EQ(company_.session().logout(1, {&PEOPLE::def()}), 0);
    ASSERT_EQ(add(mine(), 1), 0);
    EXPECT_EQ(add(theirs(), 2), ErrorCode::FileLocked);
    EXPECT_EQ(other_->errorCode(), ErrorCode::FileLocked);
    ASSERT_EQ(company_.session().rollback(), 0);
    EXPECT_EQ(theirs().records(), 0);
    EXPECT_EQ(add(theirs(), 2), 0) << "the store is free again";
}

TEST_F(Sessions, ALogoutFailsAtOnceWhileAnotherSessionHoldsTheStore)
{
    ASSERT_EQ(company_.session().logout(1, {&PEOPLE::def()}), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(other_->logout(5, {&PEOPLE::def()}), ErrorCode::FileLocked);
    // Not waiting the 5 seconds is the point: the other session will not let go meanwhile.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_NE(other_->errorText().find("PEOPLE"), std::string::npos) << other_->errorText();
    EXPECT_FALSE(other_->transactionActive());
    ASSERT_EQ(company_.session().commit(), 0);
    EXPECT_EQ(other_->logout(1, {&PEOPLE::def()}), 0);
    EXPECT_EQ(other_->rollback(), 0);
}

TEST_F(Sessions, ANestedLogoutAndAnEndWithoutOneAreErrors)
{
    EXPECT_EQ(company_.session().commit(), ErrorCode::NoLogoutActive);
    EXPECT_EQ(company_.session().rollback(), ErrorCode::NoLogoutActive);
    ASSERT_EQ(company_.session().logout(1, {&PEOPLE::def()}), 0);
    EXPECT_EQ(company_.session().logout(1, {&PEOPLE::def()}), ErrorCode::LogoutAlreadyActive);
    EXPECT_EQ(company_.session().errorText(), "LOGOUT Already Active");
    EXPECT_TRUE(company_.session().transactionActive());
    EXPECT_EQ(company_.session().commit(), 0);
}

TEST_F(Sessions, ClosingASessionWithAnOpenTransactionRollsItBackAndSaysSo)
{
    ASSERT_EQ(other_->logout(1, {&PEOPLE::def()}), 0);
    ASSERT_EQ(add(theirs(), 1), 0);
    other_.reset();
    ASSERT_EQ(company_.log.size(), 1u);
    EXPECT_NE(company_.log[0].find("rolled back"), std::string::npos) << company_.log[0];
    EXPECT_EQ(mine().records(), 0);
    EXPECT_EQ(add(mine(), 1), 0) << "the store is free again";
}

TEST_F(Sessions, TheDefaultErrorHandlerShowsTheErrorTextTheStepAndTheTable)
{
    MessageErrorHandler shown(company_.port);
    Session session(company_.company(), company_.globals, company_.context, shown);
    Table<PEOPLE>& people = session.access<PEOPLE>();
    ASSERT_EQ(people.open(), 0);
    ASSERT_EQ(add(people, 1), 0);
    company_.port.expect("Creates Duplicate Key Inserting People", 1);
    people.clear();
    people.rec().RecordID = 1;
    EXPECT_EQ(people.insert(), ErrorCode::DuplicateKey);
    EXPECT_EQ(company_.port.remaining(), 0u);
}

TEST_F(Sessions, SessionsOnTwoThreadsShareTheCompanysConnections)
{
    constexpr int RowsEach = 300;
    auto work = [](Session& session, int firstId, int& failures) {
        Table<PEOPLE>& people = session.access<PEOPLE>();
        for (int i = 0; i < RowsEach; ++i) {
            people.clear();
            people.rec().RecordID = firstId + i;
            people.rec().Amount = i;
            failures += people.tryInsert() != 0;
            // Read back through a walk while the other thread writes.
            failures += people.set(PEOPLE::KeyAmount) != 0 || people.tryNext() != 0;
        }
    };
    int mineFailed = 0;
    int theirsFailed = 0;
    std::thread first([&] { work(company_.session(), 1, mineFailed); });
    std::thread second([&] { work(*other_, 100001, theirsFailed); });
    first.join();
    second.join();
    EXPECT_EQ(mineFailed, 0);
    EXPECT_EQ(theirsFailed, 0);
    EXPECT_EQ(mine().records(), 2 * RowsEach);
}

// The connection has no lock but the store's: sessions made, used and ended on two threads at
// once, each opening its table again and again, writing, reading by key, by a walk and through a
// view, and closing them (their statements finalized) while the other thread works on.
TEST_F(Sessions, SessionsOnTwoThreadsOpenUseAndCloseTablesAndViewsOnOneConnection)
{
    constexpr int Rounds = 120;
    auto work = [this](int firstId, int& failures) {
        const std::unique_ptr<Session> session = company_.newSession();
        Table<PEOPLE>& people = session->access<PEOPLE>();
        for (int i = 0; i < Rounds; ++i) {
            const int id = firstId + i;
            failures += people.tryOpen() != 0;
            people.clear();
            people.rec().RecordID = id;
            people.rec().Name = "written";
            failures += people.tryInsert() != 0;
            people.rec().RecordID = id;
            failures += people.tryFetch(PEOPLE::KeyRecordID) != 0;
            people.rec().Amount = i;
            failures += people.tryUpdate() != 0;
            failures += people.set(PEOPLE::KeyRecordID) != 0 || people.tryNext() != 0;
            // A second insert of the same id is refused, whatever the other thread does.
            people.rec().RecordID = id;
            failures += people.tryInsert() != ErrorCode::DuplicateKey;
            View view(*session, PEOPLE::def());
            view.setOrder(PEOPLE::KeyRecordID);
            view.setRange({FieldValue{std::int64_t{id}}});
            people.clear();
            failures += view.open() != 0 || view.next() != 0 || people.rec().Amount != Decimal(i)
                        || people.rec().Name != "written";
            view.close();
            people.manager().close();
        }
    };
    int mineFailed = 0;
    int theirsFailed = 0;
    std::thread first([&] { work(1, mineFailed); });
    std::thread second([&] { work(100001, theirsFailed); });
    first.join();
    second.join();
    EXPECT_EQ(mineFailed, 0);
    EXPECT_EQ(theirsFailed, 0);
    EXPECT_EQ(mine().records(), 2 * Rounds);
}

} // namespace
} // namespace corlane::data::testing::session_test
