// Writing some fields of the current row (tryUpdateFields) or of many rows at once, with the
// same values (tryUpdateFieldsOfRows) or each with its own (tryUpdateFieldsOfEachRow): only
// those columns reach the store, a row read in part by a narrowed walk may be written so, and
// the walk goes on over every row once.

#include "PeopleAndLinesTest.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace corlane::data::testing::update_fields_test {
namespace {

constexpr int Rows = 150; // many pages of a walk

void fillStoredPerson(PEOPLE::Record& person, int id)
{
    person.RecordID = id;
    person.Name = "name" + std::to_string(id);
    person.Amount = Decimal::fromScaled(id * 100, 2);
    person.Born = makeDate(1, 1, 1900 + id % 97);
    person.Score = id + 0.5;
    for (std::size_t element = 0; element < person.Figures.size(); ++element)
        person.Figures[element] = Decimal::fromScaled(id * 10 + static_cast<int>(element), 2);
    person.Wide = Decimal::fromScaled(id * 7, 4);
}

class UpdateFields : public PeopleAndLinesTest {
protected:
    UpdateFields()
    {
        for (int id = 1; id <= Rows; ++id) {
            people().clear();
            fillStoredPerson(person(), id);
            EXPECT_EQ(people().insert(), 0);
        }
    }
    ~UpdateFields() override { disarmFault(); }

    // Row `id` as another station reads it, whole.
    PEOPLE::Record theirRow(int id)
    {
        if (!other_) {
            other_ = company_.newSession();
            EXPECT_EQ(other_->access<PEOPLE>().open(), 0);
        }
        Table<PEOPLE>& theirs = other_->access<PEOPLE>();
        theirs.clear();
        theirs.rec().RecordID = id;
        EXPECT_EQ(theirs.fetch(PEOPLE::KeyRecordID), 0) << "row " << id;
        return theirs.rec();
    }

    // The row ids of the rows `ids` names, each read by this session.
    std::vector<std::int64_t> rowIdsOf(const std::vector<int>& ids)
    {
        std::vector<std::int64_t> rowIds;
        for (const int id : ids) {
            people().clear();
            person().RecordID = id;
            EXPECT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
            rowIds.push_back(people().rowId());
        }
        return rowIds;
    }

    // Every row as another station reads it.
    std::vector<PEOPLE::Record> theirRows()
    {
        std::vector<PEOPLE::Record> rows;
        for (int id = 1; id <= Rows; ++id)
            rows.push_back(theirRow(id));
        return rows;
    }

    std::unique_ptr<Session> other_;
};

int fieldOf(const char* name) { return PEOPLE::def().fieldIndex(name); }

std::vector<int> idsOf(int first, int last, int step)
{
    std::vector<int> ids;
    for (int id = first; id <= last; id += step)
        ids.push_back(id);
    return ids;
}

// The sets of rows a write of many rows is tried on: several statements, one exactly, a few.
struct RowSet {
    const char* name;
    std::vector<int> ids;
};
const std::vector<RowSet>& rowSets()
{
    static const std::vector<RowSet> sets = {
        {"one row", {7}},
        {"a few rows out of order", {90, 3, 41}},
        {"one statement exactly", idsOf(1, 100, 1)},
        {"one row past a statement", idsOf(1, 101, 1)},
        {"every row", idsOf(1, Rows, 1)},
        {"every third row", idsOf(2, Rows, 3)},
        {"no row", {}},
    };
    return sets;
}

// A narrowed walk by one key writes one field of each row: every row is given once, even where
// the write moves it on in the walked key, and afterwards holds the new value of that field and
// its stored values of every other field, as another station reads it.
TEST_F(UpdateFields, ANarrowedWalkWritesOneFieldOfEveryRowAndLeavesTheOthersAsStored)
{
    const struct {
        const char* name;
        int walkKey;
        const char* field;
        void (*change)(PEOPLE::Record&);
        void (*expect)(PEOPLE::Record&); // the stored row as it should read afterwards
    } cases[] = {
        {"an amount, walked by id", PEOPLE::KeyRecordID, "Amount",
         [](PEOPLE::Record& p) { p.Amount = p.Amount + Decimal(1000); },
         [](PEOPLE::Record& p) { p.Amount = p.Amount + Decimal(1000); }},
        {"an amount raised past the others, walked by that amount", PEOPLE::KeyAmount, "Amount",
         [](PEOPLE::Record& p) { p.Amount = p.Amount + Decimal(100000); },
         [](PEOPLE::Record& p) { p.Amount = p.Amount + Decimal(100000); }},
        {"a case-insensitive key's text", PEOPLE::KeyRecordID, "Name",
         [](PEOPLE::Record& p) { p.Name = "Renamed" + std::to_string(p.RecordID); },
         [](PEOPLE::Record& p) { p.Name = "Renamed" + std::to_string(p.RecordID); }},
        {"an array field", PEOPLE::KeyRecordID, "Figures",
         [](PEOPLE::Record& p) { p.Figures = {Decimal(1), Decimal(2), Decimal(3)}; },
         [](PEOPLE::Record& p) { p.Figures = {Decimal(1), Decimal(2), Decimal(3)}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PEOPLE::Record> before;
        for (int id = 1; id <= Rows; ++id)
            before.push_back(theirRow(id));
        const int fields[] = {fieldOf(c.field)};
        const int read[] = {fieldOf("RecordID"), fieldOf(c.field)};
        ASSERT_EQ(people().setFirst(c.walkKey), 0);
        ASSERT_EQ(people().narrowWalk(read), 0);
        std::vector<int> given;
        while (people().tryNext() == 0) {
            given.push_back(person().RecordID);
            c.change(person());
            ASSERT_EQ(people().tryUpdateFields(fields), 0) << "row " << person().RecordID;
        }
        EXPECT_EQ(session().errorCode(), ErrorCode::RecordNotAvailable);
        ASSERT_EQ(given.size(), static_cast<std::size_t>(Rows));
        std::sort(given.begin(), given.end());
        for (int id = 1; id <= Rows; ++id) {
            EXPECT_EQ(given[static_cast<std::size_t>(id - 1)], id);
            PEOPLE::Record expected = before[static_cast<std::size_t>(id - 1)];
            c.expect(expected);
            const PEOPLE::Record now = theirRow(id);
            EXPECT_EQ(now.Name.str(), expected.Name.str()) << "row " << id;
            EXPECT_EQ(now.Amount, expected.Amount) << "row " << id;
            EXPECT_EQ(now.Born, expected.Born) << "row " << id;
            EXPECT_EQ(now.Score, expected.Score) << "row " << id;
            EXPECT_EQ(now.Figures, expected.Figures) << "row " << id;
            EXPECT_EQ(now.Wide, expected.Wide) << "row " << id;
        }
    }
    // The folded text of a renamed row is found by the case-insensitive key.
    people().clear();
    person().Name = "RENAMED42";
    person().Born = makeDate(1, 1, 1900 + 42 % 97);
    ASSERT_EQ(people().tryFetch(PEOPLE::KeyName), 0);
    EXPECT_EQ(person().RecordID, 42);
}

// A field another station changed after this one read the row keeps its value: only the fields
// named are written.
TEST_F(UpdateFields, AFieldAnotherStationChangedMeanwhileKeepsItsValue)
{
    people().clear();
    person().RecordID = 3;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    PEOPLE::Record theirs = theirRow(3);
    Table<PEOPLE>& their = other_->access<PEOPLE>();
    their.rec().Score = 99.25;
    ASSERT_EQ(their.update(), 0);
    person().Amount = Decimal(77);
    person().Score = 1.0; // not named: not written
    const int fields[] = {fieldOf("Amount")};
    ASSERT_EQ(people().tryUpdateFields(fields), 0);
    theirs = theirRow(3);
    EXPECT_EQ(theirs.Amount, Decimal(77));
    EXPECT_EQ(theirs.Score, 99.25);
}

// What is refused, and leaves the row as stored.
TEST_F(UpdateFields, ABadCallOrAFailedWriteLeavesTheRowAsStored)
{
    const PEOPLE::Record stored = theirRow(5);
    const struct {
        const char* name;
        std::vector<int> fields;
        std::function<void()> prepare; // before the write
        int expected;
    } cases[] = {
        {"no field", {}, nullptr, ErrorCode::InvalidRecordDeclaration},
        {"an index that is no field", {99}, nullptr, ErrorCode::InvalidRecordDeclaration},
        {"a value too wide for its field", {fieldOf("Amount")},
         [this] { person().Amount = Decimal(1000000000); }, ErrorCode::ValueDoesNotFit},
        {"a failure of the storage", {fieldOf("Amount")},
         [] {
             Fault fault;
             fault.operation = FaultOperation::Update;
             fault.table = "PEOPLE";
             armFault(fault);
         },
         ErrorCode::DatabaseError},
        // Last: the row is gone afterwards.
        {"a row another station removed", {fieldOf("Amount")},
         [this] {
             theirRow(5);
             ASSERT_EQ(other_->access<PEOPLE>().remove(), 0);
         },
         ErrorCode::RecordNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        people().clear();
        person().RecordID = 5;
        ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
        person().Amount = Decimal(5555);
        if (c.prepare != nullptr)
            c.prepare();
        EXPECT_EQ(people().tryUpdateFields(c.fields), c.expected);
        EXPECT_EQ(session().errorCode(), c.expected);
        disarmFault();
        people().clear();
        person().RecordID = 5;
        if (c.expected == ErrorCode::RecordNotFound) {
            EXPECT_EQ(people().tryFetch(PEOPLE::KeyRecordID), ErrorCode::RecordNotFound);
            continue;
        }
        const PEOPLE::Record now = theirRow(5);
        EXPECT_EQ(now.Amount, stored.Amount);
        EXPECT_EQ(now.Name.str(), stored.Name.str());
    }
    // Without a current row there is nothing to write.
    auto fresh = company_.newSession();
    ASSERT_EQ(fresh->access<PEOPLE>().open(), 0);
    const int fields[] = {fieldOf("Amount")};
    EXPECT_EQ(fresh->access<PEOPLE>().tryUpdateFields(fields), ErrorCode::RecordNotAvailable);
}

// Many rows at once: every row named, and no other, takes the buffer's values of the fields,
// whether the rows fill several statements, end one exactly or are a few; every other field
// keeps its stored value.
TEST_F(UpdateFields, ManyRowsTakeTheFieldsValuesAndNoOtherRowDoes)
{
    int round = 0;
    for (const RowSet& c : rowSets()) {
        SCOPED_TRACE(c.name);
        ++round;
        const std::vector<PEOPLE::Record> before = theirRows();
        const std::vector<std::int64_t> rowIds = rowIdsOf(c.ids);
        people().clear();
        person().Amount = Decimal(round);
        person().Name = "Round" + std::to_string(round);
        person().Score = -1; // not named: not written
        const int fields[] = {fieldOf("Amount"), fieldOf("Name")};
        ASSERT_EQ(people().tryUpdateFieldsOfRows(fields, rowIds), 0);
        for (int id = 1; id <= Rows; ++id) {
            PEOPLE::Record expected = before[static_cast<std::size_t>(id - 1)];
            if (std::find(c.ids.begin(), c.ids.end(), id) != c.ids.end()) {
                expected.Amount = Decimal(round);
                expected.Name = "Round" + std::to_string(round);
            }
            const PEOPLE::Record now = theirRow(id);
            EXPECT_EQ(now.Amount, expected.Amount) << "row " << id;
            EXPECT_EQ(now.Name.str(), expected.Name.str()) << "row " << id;
            EXPECT_EQ(now.Score, expected.Score) << "row " << id;
            EXPECT_EQ(now.Figures, expected.Figures) << "row " << id;
        }
    }
    // The folded text is written with the text: the case-insensitive key finds the rows.
    people().clear();
    person().Name = "ROUND6";
    person().Born = theirRow(2).Born;
    ASSERT_EQ(people().tryFetch(PEOPLE::KeyName), 0);
    EXPECT_EQ(person().RecordID, 2);
}

// A row removed by another station is reported once the others are written; a failure of the
// storage writes nothing of its statement; a value too wide writes nothing.
TEST_F(UpdateFields, ManyRowsWithARowGoneOrAFailureSayWhatWasNotWritten)
{
    const std::vector<std::int64_t> rowIds = rowIdsOf(idsOf(1, 5, 1));
    const int fields[] = {fieldOf("Amount")};
    const struct {
        const char* name;
        std::function<void()> prepare;
        int expected;
        bool othersWritten;
    } cases[] = {
        {"a value too wide", [this] { person().Amount = Decimal(1000000000); }, ErrorCode::ValueDoesNotFit, false},
        {"a failure of the storage",
         [] {
             Fault fault;
             fault.operation = FaultOperation::Update;
             fault.table = "PEOPLE";
             armFault(fault);
         },
         ErrorCode::DatabaseError, false},
        {"a row another station removed",
         [this] {
             theirRow(3);
             ASSERT_EQ(other_->access<PEOPLE>().remove(), 0);
         },
         ErrorCode::RecordNotFound, true},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        people().clear();
        person().Amount = Decimal(100 + round);
        c.prepare();
        EXPECT_EQ(people().tryUpdateFieldsOfRows(fields, rowIds), c.expected);
        disarmFault();
        for (const int id : {1, 2, 4, 5}) {
            const PEOPLE::Record now = theirRow(id);
            if (c.othersWritten)
                EXPECT_EQ(now.Amount, Decimal(100 + round)) << "row " << id;
            else
                EXPECT_NE(now.Amount, Decimal(100 + round)) << "row " << id;
        }
    }
}

// Many rows each with values of its own: every row named, and no other, takes the values its
// fill gave, whether the rows fill several statements, end one exactly or are a few; every other
// field keeps its stored value.
TEST_F(UpdateFields, ManyRowsTakeEachTheValuesOfItsOwnAndNoOtherRowDoes)
{
    int round = 0;
    for (const RowSet& c : rowSets()) {
        SCOPED_TRACE(c.name);
        ++round;
        const std::vector<PEOPLE::Record> before = theirRows();
        const std::vector<std::int64_t> rowIds = rowIdsOf(c.ids);
        const auto amountOf = [&](int id) { return Decimal(round * 1000 + id); };
        const auto scoreOf = [&](int id) { return round + id * 0.25; };
        people().clear();
        person().Name = "not named"; // not written
        const int fields[] = {fieldOf("Amount"), fieldOf("Score")};
        ASSERT_EQ(people().tryUpdateFieldsOfEachRow(fields, rowIds,
                                                    [&](std::size_t i) {
                                                        const int id = c.ids[i];
                                                        person().Amount = amountOf(id);
                                                        person().Score = scoreOf(id);
                                                    }),
                  0);
        for (int id = 1; id <= Rows; ++id) {
            PEOPLE::Record expected = before[static_cast<std::size_t>(id - 1)];
            if (std::find(c.ids.begin(), c.ids.end(), id) != c.ids.end()) {
                expected.Amount = amountOf(id);
                expected.Score = scoreOf(id);
            }
            const PEOPLE::Record now = theirRow(id);
            EXPECT_EQ(now.Amount, expected.Amount) << "row " << id;
            EXPECT_EQ(now.Score, expected.Score) << "row " << id;
            EXPECT_EQ(now.Name.str(), expected.Name.str()) << "row " << id;
            EXPECT_EQ(now.Figures, expected.Figures) << "row " << id;
        }
    }
}

// A row removed by another station is reported once the others are written; a failure of the
// storage or a value too wide writes nothing of its statement; a field of a case-insensitive key
// is refused and nothing is written.
TEST_F(UpdateFields, ManyRowsOfTheirOwnValuesWithARowGoneOrAFailureSayWhatWasNotWritten)
{
    const std::vector<std::int64_t> rowIds = rowIdsOf(idsOf(1, 5, 1));
    const struct {
        const char* name;
        const char* field;
        std::function<void()> prepare;
        bool tooWide;
        int expected;
        bool othersWritten;
    } cases[] = {
        {"a value too wide", "Amount", [] {}, true, ErrorCode::ValueDoesNotFit, false},
        {"a failure of the storage", "Amount",
         [] {
             Fault fault;
             fault.operation = FaultOperation::Update;
             fault.table = "PEOPLE";
             armFault(fault);
         },
         false, ErrorCode::DatabaseError, false},
        {"a row another station removed", "Amount",
         [this] {
             theirRow(3);
             ASSERT_EQ(other_->access<PEOPLE>().remove(), 0);
         },
         false, ErrorCode::RecordNotFound, true},
        {"a field of a case-insensitive key", "Name", [] {}, false, ErrorCode::InvalidRecordDeclaration, false},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        c.prepare();
        const int fields[] = {fieldOf(c.field)};
        EXPECT_EQ(people().tryUpdateFieldsOfEachRow(fields, rowIds,
                                                    [&](std::size_t i) {
                                                        person().Amount = c.tooWide && i == 3 ? Decimal(1000000000)
                                                                                              : Decimal(100 + round);
                                                        person().Name = "Round" + std::to_string(round);
                                                    }),
                  c.expected);
        disarmFault();
        for (const int id : {1, 2, 4, 5}) {
            const PEOPLE::Record now = theirRow(id);
            if (c.othersWritten)
                EXPECT_EQ(now.Amount, Decimal(100 + round)) << "row " << id;
            else
                EXPECT_NE(now.Amount, Decimal(100 + round)) << "row " << id;
            EXPECT_NE(now.Name.str(), "Round" + std::to_string(round)) << "row " << id;
        }
    }
}

} // namespace
} // namespace corlane::data::testing::update_fields_test
