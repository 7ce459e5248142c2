// Removing many rows at once (tryRemoveRows): the rows named go and no other does, whether they
// fill several statements or a few; a row the store refuses, a failure of the storage and a row
// another station removed each say how far the removal got, and a refused row is told as when
// it was removed alone.

#include "PeopleAndLinesTest.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/StoreConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace corlane::data::testing::remove_rows_test {
namespace {

constexpr int Rows = 250; // three statements of a removal

class RemoveRows : public PeopleAndLinesTest {
protected:
    ~RemoveRows() override { disarmFault(); }

    // Rows base+1 ... base+Rows; answers their row ids, in their order.
    std::vector<std::int64_t> fill(int base)
    {
        std::vector<std::int64_t> rowIds;
        for (int id = base + 1; id <= base + Rows; ++id) {
            people().clear();
            person().RecordID = id;
            person().Name = "name" + std::to_string(id);
            EXPECT_EQ(people().insert(), 0);
            rowIds.push_back(people().rowId());
        }
        return rowIds;
    }

    // The record ids of every row, as another station reads them.
    std::vector<int> theirIds()
    {
        if (!other_) {
            other_ = company_.newSession();
            EXPECT_EQ(other_->access<PEOPLE>().open(), 0);
        }
        Table<PEOPLE>& theirs = other_->access<PEOPLE>();
        std::vector<int> ids;
        theirs.clear();
        EXPECT_EQ(theirs.setFirst(PEOPLE::KeyRecordID), 0);
        while (theirs.tryNext() == 0)
            ids.push_back(theirs.rec().RecordID);
        return ids;
    }

    void execute(const std::string& sql)
    {
        StoreConnection& store = company_.company().store(Store::Company);
        const std::lock_guard lock(store.mutex());
        std::string errorText;
        ASSERT_EQ(store.execute(sql.c_str(), errorText), 0) << errorText;
    }

    // The store refuses to remove the row of record id `id`.
    void refuseRemoving(int id)
    {
        const std::string value = std::to_string(id);
        if (company_.company().store(Store::Company).backend() == StoreBackend::Postgres) {
            execute("CREATE FUNCTION refuse_person() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF OLD.\"RecordID\" = " +
                    value + " THEN RAISE EXCEPTION 'the row stays'; END IF; RETURN OLD; END $$");
            execute("CREATE TRIGGER refuse_person BEFORE DELETE ON \"PEOPLE\" FOR EACH ROW EXECUTE FUNCTION "
                    "refuse_person()");
        } else {
            execute("CREATE TRIGGER refuse_person BEFORE DELETE ON \"PEOPLE\" WHEN OLD.\"RecordID\" = " + value +
                    " BEGIN SELECT RAISE(ABORT, 'the row stays'); END");
        }
    }

    std::unique_ptr<Session> other_;
};

// The ids base+1 ... base+Rows but those at the places `removed` names (from 0).
std::vector<int> idsLeft(int base, const std::vector<std::size_t>& removed)
{
    std::vector<int> ids;
    for (int id = base + 1; id <= base + Rows; ++id)
        if (std::find(removed.begin(), removed.end(), static_cast<std::size_t>(id - base - 1)) == removed.end())
            ids.push_back(id);
    return ids;
}

// Every row named goes, and no other, whether the rows fill several statements, end one exactly,
// or are a few out of order; the current row, when among them, is no longer current.
TEST_F(RemoveRows, TheRowsNamedGoAndNoOtherDoes)
{
    const auto places = [](std::size_t first, std::size_t last, std::size_t step) {
        std::vector<std::size_t> chosen;
        for (std::size_t at = first; at <= last; at += step)
            chosen.push_back(at);
        return chosen;
    };
    const struct {
        const char* name;
        std::vector<std::size_t> places;
    } cases[] = {
        {"one row", {7}},
        {"a few rows out of order", {190, 3, 41}},
        {"one statement exactly", places(0, 99, 1)},
        {"one row past a statement", places(0, 100, 1)},
        {"every row", places(0, Rows - 1, 1)},
        {"every third row", places(1, Rows - 1, 3)},
        {"no row", {}},
    };
    int base = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base += 1000;
        const std::vector<std::int64_t> rowIds = fill(base);
        std::vector<std::int64_t> named;
        for (const std::size_t at : c.places)
            named.push_back(rowIds[at]);
        std::size_t removed = 99;
        ASSERT_EQ(people().manager().tryRemoveRows(named, removed), 0);
        EXPECT_EQ(removed, named.size());
        std::vector<int> left;
        for (const int id : theirIds())
            if (id > base && id <= base + Rows)
                left.push_back(id);
        EXPECT_EQ(left, idsLeft(base, c.places));
        // The last row inserted was current: removed, it cannot be written.
        const bool lastRemoved = std::find(c.places.begin(), c.places.end(), Rows - 1) != c.places.end();
        EXPECT_EQ(people().tryUpdate(), lastRemoved ? ErrorCode::RecordNotAvailable : ErrorCode::Ok);
    }
}

// A row the store refuses, a failure of the storage at the Nth delete and a row another station
// removed: `removed` says how many rows went from the first, the refused row answers what it
// answers when removed alone, and the rows a removal did not reach are left.
TEST_F(RemoveRows, ARowThatCannotBeRemovedSaysHowFarTheRemovalGot)
{
    const struct {
        const char* name;
        std::function<void(int base)> prepare;
        int expected; // 0: what the refused row answers alone
        std::size_t removed;
        std::size_t leftFrom; // the rows from this place on are left
    } cases[] = {
        {"a row the store refuses", [this](int base) { refuseRemoving(base + 137); }, 0, 136, 136},
        {"a failure of the storage",
         [](int) {
             Fault fault;
             fault.operation = FaultOperation::Delete;
             fault.table = "PEOPLE";
             fault.nth = 157;
             armFault(fault);
         },
         ErrorCode::DatabaseError, 156, 156},
        // The second statement's other rows go with it; the third is not run.
        {"a row another station removed",
         [this](int base) {
             theirIds();
             Table<PEOPLE>& theirs = other_->access<PEOPLE>();
             theirs.clear();
             theirs.rec().RecordID = base + 150;
             ASSERT_EQ(theirs.fetch(PEOPLE::KeyRecordID), 0);
             ASSERT_EQ(theirs.remove(), 0);
         },
         ErrorCode::RecordNotFound, 100, 200},
    };
    int base = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base += 1000;
        const std::vector<std::int64_t> rowIds = fill(base);
        c.prepare(base);
        std::size_t removed = 0;
        const int code = people().manager().tryRemoveRows(rowIds, removed);
        const std::string text = session().errorText();
        disarmFault();
        EXPECT_EQ(removed, c.removed);
        if (c.expected != 0) {
            EXPECT_EQ(code, c.expected);
        } else {
            EXPECT_NE(code, 0);
            people().clear();
            person().RecordID = base + 137;
            ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
            EXPECT_EQ(people().tryRemove(), code);
            EXPECT_EQ(session().errorText(), text);
        }
        std::vector<int> left;
        for (const int id : theirIds())
            if (id > base && id <= base + Rows)
                left.push_back(id);
        std::vector<int> expectedLeft;
        for (int id = base + 1 + static_cast<int>(c.leftFrom); id <= base + Rows; ++id)
            expectedLeft.push_back(id);
        EXPECT_EQ(left, expectedLeft);
    }
}

} // namespace
} // namespace corlane::data::testing::remove_rows_test
