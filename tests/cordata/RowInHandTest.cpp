// The row a table manager holds from its last read or write, inside the session's own
// transaction: a fetch of it again and an update that changes nothing, both of which may be
// answered without the store. Each test writes the row by some other way in between and checks
// that the later read or write still sees the store as it is.

#include "TestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corlane::data::testing::row_in_hand_test {
namespace {

// Another program on the same company: its own connections and session.
struct Station {
    explicit Station(const CompanyFolders& folders)
    {
        std::string errorText;
        code = Company::open(folders, company, errorText);
        if (code == 0)
            session = std::make_unique<Session>(*company, globals, context, errors);
    }
    Table<GLTRANS>& gl() { return session->access<GLTRANS>(); }

    int code = 0;
    ScriptedMessagePort port;
    FixedRuntimeContext context{port};
    Globals globals;
    RecordingErrorHandler errors;
    std::unique_ptr<Company> company;
    std::unique_ptr<Session> session;
};

class RowInHand : public ::testing::Test {
protected:
    RowInHand() : company_({&GLTRANS::def(), &GLTRANSALIAS::def()})
    {
        EXPECT_EQ(gl().open(), 0);
        EXPECT_EQ(alias().open(), 0);
        for (int id = 1; id <= 9; ++id) {
            gl().clear();
            gl().rec().RecordID = id;
            gl().rec().JournalNo = 5; // one key value for all: walks read them in pages
            gl().rec().Description = "line " + std::to_string(id);
            gl().rec().Amount = Decimal::fromScaled(id * 100, 2);
            EXPECT_EQ(gl().tryInsert(), 0);
        }
    }
    Session& session() { return company_.session(); }
    Table<GLTRANS>& gl() { return session().access<GLTRANS>(); }
    Table<GLTRANSALIAS>& alias() { return session().access<GLTRANSALIAS>(); }

    int begin() { return session().logout(5, {&GLTRANS::def()}); }
    int fetchLine(int id)
    {
        gl().clear();
        gl().rec().RecordID = id;
        return gl().tryFetch(GLTRANS::KeyRecordID);
    }
    int fetchAlias(int id)
    {
        alias().clear();
        alias().rec().RecordID = id;
        return alias().tryFetch(GLTRANSALIAS::KeyRecordID);
    }
    // The row as a session of its own reads it.
    std::string storedDescription(int id)
    {
        std::unique_ptr<Session> other = company_.newSession();
        Table<GLTRANS>& fresh = other->access<GLTRANS>();
        if (fresh.tryOpen() != 0)
            return "(not open)";
        fresh.rec().RecordID = id;
        if (const int code = fresh.tryFetch(GLTRANS::KeyRecordID))
            return "(error " + std::to_string(code) + ")";
        return std::string(fresh.rec().Description.clip());
    }

    TestCompany company_;
};

TEST_F(RowInHand, AFetchAgainSeesAChangeMadeThroughAnAliasMeanwhile)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(3), 0);
    ASSERT_EQ(fetchAlias(3), 0);
    alias().rec().Description = "changed through the alias";
    ASSERT_EQ(alias().tryUpdate(), 0);
    ASSERT_EQ(fetchLine(3), 0);
    EXPECT_EQ(gl().rec().Description, "changed through the alias");
    ASSERT_EQ(session().commit(), 0);
}

TEST_F(RowInHand, AFetchOrAnUnchangedUpdateFindsARowRemovedThroughAnAliasMissing)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(3), 0);
    ASSERT_EQ(fetchAlias(3), 0);
    ASSERT_EQ(alias().tryRemove(), 0);
    EXPECT_EQ(gl().tryUpdate(), ErrorCode::RecordNotFound) << "nothing changed, yet the row is gone";
    EXPECT_EQ(fetchLine(3), ErrorCode::RecordNotFound);
    ASSERT_EQ(session().commit(), 0);
}

TEST_F(RowInHand, AFetchAfterARollbackReadsTheRowAsTheRollbackLeftIt)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(4), 0);
    gl().rec().Description = "undone";
    ASSERT_EQ(gl().tryUpdate(), 0);
    ASSERT_EQ(session().rollback(), 0);

    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(4), 0);
    EXPECT_EQ(gl().rec().Description, "line 4");
    ASSERT_EQ(session().commit(), 0);
    ASSERT_EQ(fetchLine(4), 0);
    EXPECT_EQ(gl().rec().Description, "line 4") << "outside a transaction too";
}

// Between two transactions of this session another program may write anything: what this
// session read in the first is no longer known to be the row.
TEST_F(RowInHand, WhatAnotherProgramWroteBetweenTwoTransactionsIsSeen)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(2), 0);
    ASSERT_EQ(fetchAlias(6), 0);
    ASSERT_EQ(session().commit(), 0);

    Station station(company_.folders());
    ASSERT_EQ(station.code, 0);
    ASSERT_EQ(station.gl().tryOpen(), 0);
    station.gl().rec().RecordID = 2;
    ASSERT_EQ(station.gl().tryFetch(GLTRANS::KeyRecordID), 0);
    station.gl().rec().Description = "changed by the other program";
    ASSERT_EQ(station.gl().tryUpdate(), 0);
    station.gl().rec().RecordID = 6;
    ASSERT_EQ(station.gl().tryFetch(GLTRANS::KeyRecordID), 0);
    ASSERT_EQ(station.gl().tryRemove(), 0);

    ASSERT_EQ(begin(), 0);
    EXPECT_EQ(fetchLine(2), 0);
    EXPECT_EQ(gl().rec().Description, "changed by the other program");
    EXPECT_EQ(alias().tryUpdate(), ErrorCode::RecordNotFound) << "row 6, unchanged in hand, is gone";
    ASSERT_EQ(session().commit(), 0);
}

// Updates of one row one after another in a transaction: each writes what differs from the
// one before it, a value set back included, and an update that changes nothing leaves the
// buffer as a write would (decimals at their places).
TEST_F(RowInHand, EachOfSeveralUpdatesOfOneRowIsWritten)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(5), 0);
    gl().rec().Description = "first";
    ASSERT_EQ(gl().tryUpdate(), 0);
    gl().rec().Description = "line 5";
    ASSERT_EQ(gl().tryUpdate(), 0);
    EXPECT_EQ(storedDescription(5), "line 5");
    gl().rec().Amount = *Decimal::parse("5.004");
    ASSERT_EQ(gl().tryUpdate(), 0);
    EXPECT_EQ(gl().rec().Amount, Decimal::fromScaled(500, 2)) << "nothing changed, and the buffer is as stored";
    ASSERT_EQ(fetchLine(5), 0);
    gl().rec().Description = "last";
    ASSERT_EQ(gl().tryUpdate(), 0);
    ASSERT_EQ(session().commit(), 0);
    EXPECT_EQ(storedDescription(5), "last");

    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(5), 0);
    gl().rec().Description = "line 5";
    ASSERT_EQ(gl().tryUpdate(), 0);
    ASSERT_EQ(session().commit(), 0);
    EXPECT_EQ(storedDescription(5), "line 5");
}

// Updates of one row through many more sets of changed columns than the manager keeps statements
// for, each set met twice: whichever statement writes a set, every value reaches the store, and a
// fetch of the row in hand answers the last values written.
TEST_F(RowInHand, UpdatesThroughManySetsOfChangedColumnsStoreEveryValue)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(4), 0);
    auto& line = gl().rec();
    for (int pass = 0; pass < 2; ++pass) {
        for (int set = 1; set < 32; ++set) {
            const int value = pass * 100 + set;
            if (set & 1)
                line.Description = "set " + std::to_string(value);
            if (set & 2)
                line.Amount = Decimal::fromScaled(value, 2);
            if (set & 4)
                line.Posted = static_cast<std::uint8_t>(value);
            if (set & 8)
                line.CheckNo = std::to_string(value);
            if (set & 16)
                line.GroupID = static_cast<std::int16_t>(-value);
            ASSERT_EQ(gl().tryUpdate(), 0) << value;
        }
    }
    // The values of each column's last set: Description 131, Amount 131, Posted 131, CheckNo 131
    // and GroupID 131 (every column is in set 31).
    const auto expectLastValues = [&](const char* when) {
        EXPECT_EQ(line.Description, "set 131") << when;
        EXPECT_EQ(line.Amount, Decimal::fromScaled(131, 2)) << when;
        EXPECT_EQ(line.Posted, 131) << when;
        EXPECT_EQ(line.CheckNo, "131") << when;
        EXPECT_EQ(line.GroupID, -131) << when;
    };
    ASSERT_EQ(fetchLine(4), 0);
    expectLastValues("the row in hand");
    EXPECT_EQ(storedDescription(4), "set 131");
    ASSERT_EQ(session().commit(), 0);
    ASSERT_EQ(fetchLine(4), 0);
    expectLastValues("read from the store");
}

// An update refused for a value that does not fit, after other columns of the row changed: the
// refusal writes nothing, and the next update writes every column changed since the row was read.
TEST_F(RowInHand, AnUpdateRefusedForOneColumnLeavesTheOtherChangesToTheNextUpdate)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(3), 0);
    gl().rec().Description = "changed before the refusal";
    gl().rec().Amount = *Decimal::parse("10000000000000.00"); // 15 digits with 2 places: too wide
    ASSERT_EQ(gl().tryUpdate(), ErrorCode::ValueDoesNotFit);
    EXPECT_EQ(storedDescription(3), "line 3");
    gl().rec().Amount = Decimal::fromScaled(77, 2);
    ASSERT_EQ(gl().tryUpdate(), 0);
    EXPECT_EQ(storedDescription(3), "changed before the refusal");
    ASSERT_EQ(session().commit(), 0);
    ASSERT_EQ(fetchLine(3), 0);
    EXPECT_EQ(gl().rec().Description, "changed before the refusal");
    EXPECT_EQ(gl().rec().Amount, Decimal::fromScaled(77, 2));
}

// Decimals given more places than their column: an update that writes them leaves the buffer
// rounded as stored, whether the rounded value changed the column or not, and the stored row
// holds the rounded values.
TEST_F(RowInHand, AnUpdateLeavesDecimalsOfMorePlacesRoundedAsStored)
{
    struct Case {
        const char* amount;
        const char* description; // nullptr: the description stays
        long long storedCents;
    };
    const Case cases[] = {
        {"8.004", nullptr, 800},            // rounds to the value in hand: nothing to write
        {"8.125", nullptr, 813},            // a new value, rounded half away from zero
        {"-0.005", "negative", -1},         // with a text column changed too
        {"-0.0049", nullptr, 0},
        {"12.5", "fewer places", 1250},     // fewer places than the column's
    };
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(8), 0);
    for (const Case& row : cases) {
        gl().rec().Amount = *Decimal::parse(row.amount);
        if (row.description != nullptr)
            gl().rec().Description = row.description;
        ASSERT_EQ(gl().tryUpdate(), 0) << row.amount;
        EXPECT_EQ(gl().rec().Amount.places(), 2) << row.amount;
        EXPECT_EQ(gl().rec().Amount, Decimal::fromScaled(row.storedCents, 2)) << row.amount;
        ASSERT_EQ(fetchAlias(8), 0);
        EXPECT_EQ(alias().rec().Amount, Decimal::fromScaled(row.storedCents, 2)) << row.amount;
    }
    ASSERT_EQ(session().commit(), 0);
    EXPECT_EQ(storedDescription(8), "fewer places");
}

// A read into a buffer that already holds values close to the row's: each field ends as the row
// has it, decimals at their column's places even where the buffer held the same digits at other
// places, and texts whole where the buffer held a longer or shorter text.
TEST_F(RowInHand, AReadOverABufferOfNearValuesLeavesTheRowsValues)
{
    struct Case {
        const char* amount; // in the buffer before the read
        const char* description;
    };
    const Case cases[] = {
        {"2.00", "line 2"},      // the row's own values
        {"0.200", "line 2"},     // the same digits at three places
        {"200", "line 2 and more"},
        {"2", "line"},
        {"0", ""},
    };
    for (const Case& row : cases) {
        for (const bool walk : {false, true}) {
            gl().clear();
            gl().rec().RecordID = 2;
            gl().rec().Amount = *Decimal::parse(row.amount);
            gl().rec().Description = row.description;
            if (walk) {
                gl().rec().JournalNo = 5;
                ASSERT_EQ(gl().setPrefix(GLTRANS::KeyJournalNo, 1), 0);
                ASSERT_EQ(gl().tryNext(), 0);
                ASSERT_EQ(gl().rec().RecordID, 1);
                gl().rec().Amount = *Decimal::parse(row.amount);
                gl().rec().Description = row.description;
                ASSERT_EQ(gl().tryNext(), 0);
            } else {
                ASSERT_EQ(gl().tryFetch(GLTRANS::KeyRecordID), 0);
            }
            const std::string label = std::string(row.amount) + (walk ? " walked" : " fetched");
            EXPECT_EQ(gl().rec().Amount.places(), 2) << label;
            EXPECT_EQ(gl().rec().Amount.mantissa(), 200) << label;
            EXPECT_EQ(gl().rec().Description.clip(), "line 2") << label;
        }
    }
}

// A walk over more rows than its first page, updating some and changing others through an
// alias as it goes: every fetch of a row walked over answers the row as the store holds it.
TEST_F(RowInHand, RowsWalkedOverAndWrittenMeanwhileAreFetchedAsStored)
{
    ASSERT_EQ(begin(), 0);
    gl().clear();
    gl().rec().JournalNo = 5;
    ASSERT_EQ(gl().setPrefix(GLTRANS::KeyJournalNo, 1), 0);
    int walked = 0;
    while (gl().tryNext() == 0) {
        ++walked;
        const int id = gl().rec().RecordID;
        if (id % 2 == 0) {
            gl().rec().Description = "even " + std::to_string(id);
            ASSERT_EQ(gl().tryUpdate(), 0);
        } else {
            ASSERT_EQ(gl().tryUpdate(), 0); // unchanged
        }
        if (id + 1 <= 9) {
            ASSERT_EQ(fetchAlias(id + 1), 0);
            alias().rec().Amount = Decimal::fromScaled(1, 2);
            ASSERT_EQ(alias().tryUpdate(), 0);
        }
    }
    EXPECT_EQ(walked, 9);
    for (int id = 1; id <= 9; ++id) {
        ASSERT_EQ(fetchLine(id), 0) << id;
        EXPECT_EQ(gl().rec().Description, id % 2 == 0 ? "even " + std::to_string(id) : "line " + std::to_string(id));
        EXPECT_EQ(gl().rec().Amount, Decimal::fromScaled(id == 1 ? 100 : 1, 2)) << id;
        ASSERT_EQ(fetchLine(id), 0) << "the same row again";
        EXPECT_EQ(gl().rec().Amount, Decimal::fromScaled(id == 1 ? 100 : 1, 2)) << id;
    }
    ASSERT_EQ(session().commit(), 0);
}

// A rollback takes back what the manager wrote: setting a column again to the value of the
// undone write, in the next transaction or outside one, must still reach the store.
TEST_F(RowInHand, AValueWrittenAgainAfterARollbackIsStored)
{
    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(6), 0);
    gl().rec().Description = "wanted";
    ASSERT_EQ(gl().tryUpdate(), 0);
    ASSERT_EQ(session().rollback(), 0);
    ASSERT_EQ(storedDescription(6), "line 6");

    gl().rec().Description = "wanted"; // the buffer still holds it; set it again all the same
    ASSERT_EQ(gl().tryUpdate(), 0);
    EXPECT_EQ(storedDescription(6), "wanted") << "outside a transaction";

    ASSERT_EQ(begin(), 0);
    ASSERT_EQ(fetchLine(7), 0);
    gl().rec().Description = "kept";
    ASSERT_EQ(gl().tryUpdate(), 0);
    ASSERT_EQ(session().rollback(), 0);
    ASSERT_EQ(begin(), 0);
    gl().rec().Description = "kept";
    ASSERT_EQ(gl().tryUpdate(), 0);
    ASSERT_EQ(session().commit(), 0);
    EXPECT_EQ(storedDescription(7), "kept") << "in the next transaction";
}

} // namespace
} // namespace corlane::data::testing::row_in_hand_test
