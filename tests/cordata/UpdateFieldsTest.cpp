// Writing some fields of the current row (tryUpdateFields): only those columns reach the store,
// a row read in part by a narrowed walk may be written so, and the walk goes on over every row
// once.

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

    std::unique_ptr<Session> other_;
};

int fieldOf(const char* name) { return PEOPLE::def().fieldIndex(name); }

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

} // namespace
} // namespace corlane::data::testing::update_fields_test
