// Walks in key order: directions and case rule, positioning, partial keys, stored order, and
// walks that change the rows they walk.

#include "PeopleAndLinesTest.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <variant>
#include <string>
#include <vector>

namespace corlane::data::testing::table_walk_test {
namespace {

class TableWalk : public PeopleAndLinesTest {
protected:
    void addPerson(int id, std::string_view name, int bornYear, int amount = 0)
    {
        people().clear();
        person().RecordID = id;
        person().Name = name;
        person().Born = makeDate(1, 1, bornYear);
        person().Amount = amount;
        ASSERT_EQ(people().insert(), 0);
    }
    void addLine(int batch, std::string_view text)
    {
        lines().clear();
        lines().rec().BatchID = batch;
        lines().rec().Text = text;
        ASSERT_EQ(lines().primeAutoInc(), 0);
        ASSERT_EQ(lines().insert(), 0);
    }
    // The ids the walk gives, in order, until it answers 33.
    std::vector<int> walk(bool forward = true)
    {
        std::vector<int> ids;
        while ((forward ? people().next() : people().previous()) == 0)
            ids.push_back(person().RecordID);
        EXPECT_EQ(session().errorCode(), ErrorCode::RecordNotAvailable);
        return ids;
    }
};

class NamedPeople : public TableWalk {
protected:
    NamedPeople()
    {
        addPerson(1, "bob", 1990);
        addPerson(2, "Alice", 2000);
        addPerson(3, "alice", 1980);
        addPerson(4, "BOB", 2001);
        addPerson(5, "carl", 1970);
        addPerson(6, "Bob", 1990); // the same key as 1: row order decides
    }
};

TEST_F(NamedPeople, AKeyOrdersIgnoringCaseAndHonoursADescendingComponent)
{
    ASSERT_EQ(people().setFirst(PEOPLE::KeyName), 0);
    EXPECT_EQ(walk(), (std::vector<int>{2, 3, 4, 1, 6, 5}));
    ASSERT_EQ(people().setFirst(PEOPLE::KeyName), 0);
    EXPECT_EQ(walk(false), (std::vector<int>{5, 6, 1, 4, 3, 2}));
}

TEST_F(NamedPeople, SetPositionsAtTheBuffersKeyValues)
{
    const struct {
        const char* name;
        int year;
        std::vector<int> forward;  // next() from there
        std::vector<int> backward; // previous() from there
    } cases[] = {
        {"BOB", 1995, {1, 6, 5}, {4, 3, 2}}, // Born descends: 2001 comes before 1995
        {"bob", 1990, {1, 6, 5}, {6, 1, 4, 3, 2}},
        {"b", 3000, {4, 1, 6, 5}, {3, 2}},
        {"zed", 2000, {}, {5, 6, 1, 4, 3, 2}},
        {"", 2000, {2, 3, 4, 1, 6, 5}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.year));
        people().clear();
        person().Name = c.name;
        person().Born = makeDate(1, 1, c.year);
        ASSERT_EQ(people().set(PEOPLE::KeyName), 0);
        EXPECT_EQ(walk(), c.forward);
        people().clear();
        person().Name = c.name;
        person().Born = makeDate(1, 1, c.year);
        ASSERT_EQ(people().set(PEOPLE::KeyName), 0);
        EXPECT_EQ(walk(false), c.backward);
    }
}

// Counting a partial key gives as many rows as the walk over it, under the key's case rule, and
// leaves the buffer as it was.
TEST_F(NamedPeople, APartialKeyCountsTheRowsItsWalkGives)
{
    struct Case {
        const char* name;
        int bornYear;
        int components;
        std::int64_t rows;
    };
    for (const Case& c : {Case{"bob", 1990, 1, 3}, Case{"BOB", 1990, 2, 2},
                          Case{"alice", 1980, 2, 1}, Case{"dora", 1990, 1, 0}}) {
        people().clear();
        person().Name = c.name;
        person().Born = makeDate(1, 1, c.bornYear);
        EXPECT_EQ(people().prefixEntries(PEOPLE::KeyName, c.components), c.rows) << c.name << " " << c.components;
        EXPECT_EQ(session().errorCode(), ErrorCode::Ok);
        EXPECT_EQ(person().Name.str(), c.name);
        ASSERT_EQ(people().setPrefix(PEOPLE::KeyName, c.components), 0);
        EXPECT_EQ(static_cast<std::int64_t>(walk().size()), c.rows) << c.name << " " << c.components;
    }
    // A length that no walk takes is refused alike.
    for (const int components : {0, 3}) {
        EXPECT_EQ(people().prefixEntries(PEOPLE::KeyName, components), 0);
        EXPECT_EQ(session().errorCode(), ErrorCode::InvalidRecordDeclaration);
        EXPECT_EQ(people().setPrefix(PEOPLE::KeyName, components), ErrorCode::InvalidRecordDeclaration);
    }
}

TEST_F(NamedPeople, AFetchByACaseInsensitiveKeyIgnoresCase)
{
    people().clear();
    person().Name = "ALICE";
    person().Born = makeDate(1, 1, 1980);
    ASSERT_EQ(people().fetch(PEOPLE::KeyName), 0);
    EXPECT_EQ(person().RecordID, 3);
    EXPECT_EQ(person().Name, "alice");
}

TEST_F(NamedPeople, PreviousAfterNextReadsTheRowBeforeTheCurrentOne)
{
    ASSERT_EQ(people().setFirst(PEOPLE::KeyName), 0);
    ASSERT_EQ(people().next(), 0);
    ASSERT_EQ(people().next(), 0);
    ASSERT_EQ(people().next(), 0);
    EXPECT_EQ(person().RecordID, 4);
    ASSERT_EQ(people().previous(), 0);
    EXPECT_EQ(person().RecordID, 3);
    ASSERT_EQ(people().next(), 0);
    EXPECT_EQ(person().RecordID, 4);
}

TEST_F(NamedPeople, LastReadsTheRowWithTheHighestKey)
{
    ASSERT_EQ(people().last(PEOPLE::KeyRecordID), 0);
    EXPECT_EQ(person().RecordID, 6);
    ASSERT_EQ(people().previous(), 0);
    EXPECT_EQ(person().RecordID, 5);
    ASSERT_EQ(people().last(PEOPLE::KeyName), 0);
    EXPECT_EQ(person().RecordID, 5);
}

TEST_F(NamedPeople, TheEndOfAWalkLeavesTheBufferWithTheLastRow)
{
    ASSERT_EQ(people().setLast(PEOPLE::KeyRecordID), 0);
    EXPECT_EQ(people().next(), ErrorCode::RecordNotAvailable);
    ASSERT_EQ(people().previous(), 0);
    EXPECT_EQ(people().next(), ErrorCode::RecordNotAvailable);
    EXPECT_EQ(person().RecordID, 6);
    EXPECT_EQ(session().errorText(), "Record Not Available");
    EXPECT_TRUE(company_.errors.reports.empty()) << "the end of a walk is no failure to show";
}

TEST_F(NamedPeople, StoredOrderIsTheOrderRowsWereAdded)
{
    ASSERT_EQ(people().setStored(), 0);
    EXPECT_EQ(walk(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// A case-insensitive key folds accented letters as the runtime's UPPER does, not only ASCII
// ones: "é" and "É" sort and fetch as one letter.
TEST_F(TableWalk, ACaseInsensitiveKeyFoldsAccentedLettersAsUpperDoes)
{
    addPerson(1, "Éb", 2000);
    addPerson(2, "éa", 2000);
    addPerson(3, "Zoë", 2000);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyName), 0);
    EXPECT_EQ(walk(), (std::vector<int>{3, 2, 1})); // ZOË, ÉA, ÉB

    const struct {
        const char* name;
        int id;
    } fetches[] = {{"ÉA", 2}, {"éB", 1}, {"ZOË", 3}};
    for (const auto& f : fetches) {
        SCOPED_TRACE(f.name);
        people().clear();
        person().Name = f.name;
        person().Born = makeDate(1, 1, 2000);
        ASSERT_EQ(people().fetch(PEOPLE::KeyName), 0);
        EXPECT_EQ(person().RecordID, f.id);
    }

    people().clear();
    person().Name = "éB";
    person().Born = makeDate(1, 1, 2000);
    ASSERT_EQ(people().set(PEOPLE::KeyName), 0);
    EXPECT_EQ(walk(), (std::vector<int>{1}));
}

TEST_F(TableWalk, APartialKeyWalkStopsAtTheEndOfItsPrefixAndKeepsTheBuffer)
{
    for (int batch : {1, 2, 2, 3, 2, 1})
        addLine(batch, "b" + std::to_string(batch));
    lines().clear();
    lines().rec().BatchID = 2;
    ASSERT_EQ(lines().setPrefix(LINES::KeyBatchLine, 1), 0);
    std::vector<int> seen;
    while (lines().next() == 0)
        seen.push_back(lines().rec().BatchID * 10 + lines().rec().LineNo);
    EXPECT_EQ(seen, (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(lines().rec().BatchID, 2);
    EXPECT_EQ(lines().rec().LineNo, 3);

    lines().clear();
    lines().rec().BatchID = 1;
    ASSERT_EQ(lines().setPrefix(LINES::KeyBatchLine, 1), 0);
    ASSERT_EQ(lines().previous(), 0);
    EXPECT_EQ(lines().rec().LineNo, 2) << "previous() starts at the last row of the prefix";

    lines().clear();
    lines().rec().BatchID = 9;
    ASSERT_EQ(lines().setPrefix(LINES::KeyBatchLine, 1), 0);
    EXPECT_EQ(lines().next(), ErrorCode::RecordNotAvailable);
}

// Enough rows that a walk crosses several pages.
constexpr int ManyRows = 300;

// Rows of few key values, so that many rows share the whole key and a page ends inside such a run
// of equal values as often as between values.
TEST_F(TableWalk, AWalkOverManyEqualKeyValuesGivesEveryRowOnceInKeyThenRowOrder)
{
    const std::vector<std::string> names{"ann", "Bob", "ANN", "cy", "bob"};
    const std::vector<int> years{1990, 1970, 1980};
    struct Row {
        std::string folded;
        int born;
        int id;
    };
    std::vector<Row> rows;
    for (int id = 1; id <= ManyRows; ++id) {
        const std::string& name = names[static_cast<std::size_t>(id * 7 % 5)];
        const int born = years[static_cast<std::size_t>(id * 11 % 3)];
        addPerson(id, name, born);
        std::string folded = name;
        for (char& letter : folded)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        rows.push_back({folded, born, id});
    }
    // Name ignoring case, then the year born latest first, then the order the rows were added.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.folded != b.folded)
            return a.folded < b.folded;
        if (a.born != b.born)
            return a.born > b.born;
        return a.id < b.id;
    });
    std::vector<int> forward;
    for (const Row& row : rows)
        forward.push_back(row.id);
    const std::vector<int> backward(forward.rbegin(), forward.rend());

    ASSERT_EQ(people().setFirst(PEOPLE::KeyName), 0);
    EXPECT_EQ(walk(), forward);
    ASSERT_EQ(people().setLast(PEOPLE::KeyName), 0);
    EXPECT_EQ(walk(false), backward);

    // From the key values of a row in the middle: that value's rows, then every later one.
    people().clear();
    person().Name = "bob";
    person().Born = makeDate(1, 1, 1980);
    ASSERT_EQ(people().set(PEOPLE::KeyName), 0);
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [](const Row& row) { return row.folded == "BOB" && row.born <= 1980; });
    std::vector<int> fromMiddle;
    for (auto row = first; row != rows.end(); ++row)
        fromMiddle.push_back(row->id);
    EXPECT_EQ(walk(), fromMiddle);

    // Within one name only.
    people().clear();
    person().Name = "Ann";
    ASSERT_EQ(people().setPrefix(PEOPLE::KeyName, 1), 0);
    std::vector<int> anns;
    for (const Row& row : rows)
        if (row.folded == "ANN")
            anns.push_back(row.id);
    std::vector<int> seen;
    while (people().next() == 0)
        seen.push_back(person().RecordID);
    EXPECT_EQ(seen, anns);
}

TEST_F(TableWalk, AWalkThatMovesEachRowLaterInItsKeyVisitsEveryRowOnce)
{
    for (int id = 1; id <= ManyRows; ++id)
        addPerson(id, "p", 2000, id);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyAmount), 0);
    std::map<int, int> visits;
    while (people().next() == 0) {
        ++visits[person().RecordID];
        person().Amount += 100000; // past every row not yet walked
        ASSERT_EQ(people().update(), 0);
    }
    EXPECT_EQ(visits.size(), static_cast<std::size_t>(ManyRows));
    for (const auto& [id, count] : visits)
        EXPECT_EQ(count, 1) << "row " << id;
}

TEST_F(TableWalk, AWalkThatMovesRowsBackwardsInItsKeyVisitsEveryRowOnce)
{
    for (int id = 1; id <= ManyRows; ++id)
        addPerson(id, "p", 2000, id);
    ASSERT_EQ(people().setLast(PEOPLE::KeyAmount), 0);
    std::map<int, int> visits;
    while (people().previous() == 0) {
        ++visits[person().RecordID];
        person().Amount -= 100000;
        ASSERT_EQ(people().update(), 0);
    }
    EXPECT_EQ(visits.size(), static_cast<std::size_t>(ManyRows));
    for (const auto& [id, count] : visits)
        EXPECT_EQ(count, 1) << "row " << id;
}

// Inside the session's transaction, where the row a walk gives is known as stored: each row is
// written twice, once with a change and once back as it was, some unchanged, and now and then
// another row is fetched and changed in the middle of the walk. Every row is given once, in key
// order across the pages, and the store ends with each row's last values.
TEST_F(TableWalk, AWalkAcrossPagesWritingRowsAsItGoesStoresTheLastValueOfEach)
{
    for (int id = 1; id <= ManyRows; ++id)
        addPerson(id, "p" + std::to_string(id), 2000, id);
    ASSERT_EQ(session().logout(5, {&PEOPLE::def()}), 0);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyAmount), 0);
    std::vector<int> seen;
    while (people().next() == 0) {
        const int id = person().RecordID;
        seen.push_back(id);
        if (id % 7 == 0) {
            ASSERT_EQ(people().update(), 0); // nothing changed
            continue;
        }
        person().Name = "changed";
        person().Score = id;
        person().Born = makeDate(6, 30, 2024); // the value the row before took
        ASSERT_EQ(people().update(), 0);
        person().Name = "p" + std::to_string(id); // back as it was
        ASSERT_EQ(people().update(), 0);
        if (id % 10 == 0 && id + 25 <= ManyRows) {
            people().clear();
            person().RecordID = id + 25;
            ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
            person().Figures[1] = id;
            ASSERT_EQ(people().update(), 0);
        }
    }
    ASSERT_EQ(session().commit(), 0);
    std::vector<int> all(ManyRows);
    for (int id = 1; id <= ManyRows; ++id)
        all[static_cast<std::size_t>(id - 1)] = id;
    EXPECT_EQ(seen, all);

    auto other = company_.newSession();
    Table<PEOPLE>& theirs = other->access<PEOPLE>();
    ASSERT_EQ(theirs.open(), 0);
    ASSERT_EQ(theirs.setFirst(PEOPLE::KeyRecordID), 0);
    int read = 0;
    while (theirs.next() == 0) {
        const int id = theirs.rec().RecordID;
        ++read;
        EXPECT_EQ(theirs.rec().Name, "p" + std::to_string(id));
        EXPECT_EQ(theirs.rec().Score, id % 7 == 0 ? 0.0 : id) << "row " << id;
        EXPECT_EQ(theirs.rec().Born, id % 7 == 0 ? makeDate(1, 1, 2000) : makeDate(6, 30, 2024)) << "row " << id;
        const int fetchedBy = id - 25;
        const bool changedInPassing = fetchedBy >= 1 && fetchedBy % 10 == 0 && fetchedBy % 7 != 0;
        EXPECT_EQ(theirs.rec().Figures[1], Decimal::fromScaled(changedInPassing ? fetchedBy * 100 : 0, 2)) << "row " << id;
        EXPECT_EQ(theirs.rec().Amount, Decimal::fromScaled(id * 100, 2));
    }
    EXPECT_EQ(read, ManyRows);
}

// A row a walk gives takes the place of the row read before it, and the page reads later rows
// over what it gets back: rows of long and empty texts, photos and wide decimals alternate, and
// each row given must hold only its own values, forwards and backwards across the pages, with a
// fetch of another row (which takes the stored row's place too) between the walks.
TEST_F(TableWalk, EveryRowAWalkGivesHoldsItsOwnValuesAcrossPagesAndDirections)
{
    const auto nameOf = [](int id) { return id % 3 == 0 ? std::string() : std::string(static_cast<std::size_t>(id % 19 + 1), static_cast<char>('a' + id % 26)); };
    const auto photoOf = [](int id) { return id % 4 == 0 ? Blob() : Blob(static_cast<std::size_t>(id % 40 + 20), static_cast<char>(id % 251)); };
    const int rows = 40;
    for (int id = 1; id <= rows; ++id) {
        people().clear();
        person().RecordID = id;
        person().Name = nameOf(id);
        person().Amount = Decimal::fromScaled(id % 2 == 0 ? id * 101 : 0, 2);
        person().Born = id % 5 == 0 ? 0 : makeDate(1, 1, 1950 + id);
        person().Score = id % 2 == 0 ? 0.0 : id + 0.5;
        person().Figures[static_cast<std::size_t>(id % 3)] = Decimal::fromScaled(id, 2);
        person().Photo = photoOf(id);
        person().Wide = id % 6 == 0 ? Decimal() : Decimal::fromScaled(id * 1000003LL, 4);
        ASSERT_EQ(people().insert(), 0);
    }
    const auto expectOwnValues = [&](int id) {
        EXPECT_EQ(person().Name, nameOf(id)) << "row " << id;
        EXPECT_EQ(person().Amount, Decimal::fromScaled(id % 2 == 0 ? id * 101 : 0, 2)) << "row " << id;
        EXPECT_EQ(person().Born, id % 5 == 0 ? 0 : makeDate(1, 1, 1950 + id)) << "row " << id;
        EXPECT_EQ(person().Score, id % 2 == 0 ? 0.0 : id + 0.5) << "row " << id;
        for (int element = 0; element < 3; ++element)
            EXPECT_EQ(person().Figures[static_cast<std::size_t>(element)],
                      element == id % 3 ? Decimal::fromScaled(id, 2) : Decimal()) << "row " << id;
        EXPECT_EQ(person().Photo, photoOf(id)) << "row " << id;
        EXPECT_EQ(person().Wide, id % 6 == 0 ? Decimal() : Decimal::fromScaled(id * 1000003LL, 4)) << "row " << id;
    };
    for (const bool forward : {true, false, true}) {
        ASSERT_EQ(forward ? people().setFirst(PEOPLE::KeyRecordID) : people().setLast(PEOPLE::KeyRecordID), 0);
        int given = 0;
        while ((forward ? people().next() : people().previous()) == 0) {
            ++given;
            const int id = person().RecordID;
            EXPECT_EQ(id, forward ? given : rows + 1 - given);
            expectOwnValues(id);
        }
        EXPECT_EQ(given, rows);
        people().clear();
        person().RecordID = 7;
        ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
        expectOwnValues(7);
    }
}

TEST_F(TableWalk, AWalkThatDeletesEachRowItReadsVisitsThemAll)
{
    for (int id = 1; id <= ManyRows; ++id)
        addPerson(id, "p", 2000, id % 7);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyAmount), 0);
    int visited = 0;
    while (people().next() == 0) {
        ++visited;
        ASSERT_EQ(people().remove(), 0);
    }
    EXPECT_EQ(visited, ManyRows);
    EXPECT_EQ(people().records(), 0);
}

TEST_F(TableWalk, AWalkReadsOnAfterAnotherSessionChangesTheTable)
{
    for (int id = 1; id <= 10; ++id)
        addPerson(id, "p", 2000, id * 10);
    auto other = company_.newSession();
    Table<PEOPLE>& theirs = other->access<PEOPLE>();
    ASSERT_EQ(theirs.open(), 0);

    ASSERT_EQ(people().setFirst(PEOPLE::KeyAmount), 0);
    ASSERT_EQ(people().next(), 0); // amount 10; the page holds the rows up to 40
    theirs.clear();
    theirs.rec().RecordID = 2;
    ASSERT_EQ(theirs.fetch(PEOPLE::KeyRecordID), 0);
    ASSERT_EQ(theirs.remove(), 0);   // amount 20 goes
    theirs.clear();
    theirs.rec().RecordID = 11;
    theirs.rec().Amount = 15;
    ASSERT_EQ(theirs.insert(), 0);   // amount 15 comes

    std::vector<int> ids;
    while (people().next() == 0)
        ids.push_back(person().RecordID);
    EXPECT_EQ(ids, (std::vector<int>{11, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(TableWalk, AFetchDuringAWalkDoesNotMoveTheWalk)
{
    for (int id = 1; id <= 5; ++id)
        addPerson(id, "p", 2000, id);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyAmount), 0);
    ASSERT_EQ(people().next(), 0);
    ASSERT_EQ(people().next(), 0);
    people().clear();
    person().RecordID = 5;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    person().Amount = 50;
    ASSERT_EQ(people().update(), 0);
    ASSERT_EQ(people().next(), 0);
    EXPECT_EQ(person().RecordID, 3);
}

// ---- narrowed walks ------------------------------------------------------------------------

// Every field of a record as text, a decimal with its places, each element of an array apart.
std::vector<std::string> fieldTexts(const PEOPLE::Record& record)
{
    std::vector<std::string> texts;
    for (const FieldDef& field : PEOPLE::def().fields) {
        if (field.gap)
            continue;
        for (int element = 0; element < std::max(1, field.dim); ++element) {
            const FieldValue value = readField(field, &record, element);
            const std::string text = std::holds_alternative<Decimal>(value)
                                         ? std::get<Decimal>(value).toString() + "/" + std::to_string(std::get<Decimal>(value).places())
                                         : toText(value);
            texts.push_back(std::string(field.name) + "=" + text);
        }
    }
    return texts;
}

// A row whose fields all differ from a cleared one's.
void fillPerson(PEOPLE::Record& person, int id)
{
    person.RecordID = id;
    person.Name = std::string(static_cast<std::size_t>(id % 17 + 1), static_cast<char>('a' + id % 26));
    person.Amount = Decimal::fromScaled(id * 101, 2);
    person.Born = makeDate(1, 1, 1900 + id % 97);
    person.Score = id + 0.25;
    for (std::size_t element = 0; element < person.Figures.size(); ++element)
        person.Figures[element] = Decimal::fromScaled(id * 10 + static_cast<int>(element) + 1, 2);
    person.Photo = Blob(static_cast<std::size_t>(id % 30 + 1), static_cast<char>(id % 251));
    person.Wide = Decimal::fromScaled(id * 1000003LL, 4);
}

class NarrowWalk : public TableWalk {
protected:
    static constexpr int Rows = 150; // pages of 4, 8, 16, 32 and 64 rows, and more
    NarrowWalk()
    {
        for (int id = 1; id <= Rows; ++id) {
            people().clear();
            fillPerson(person(), id);
            EXPECT_EQ(people().insert(), 0);
        }
    }
    // The rows of a whole walk by the key, in its order.
    std::vector<PEOPLE::Record> wholeRows(int key, bool forward)
    {
        std::vector<PEOPLE::Record> rows;
        EXPECT_EQ(forward ? people().setFirst(key) : people().setLast(key), 0);
        while ((forward ? people().next() : people().previous()) == 0)
            rows.push_back(person());
        return rows;
    }
};

// The walk gives the rows of a whole walk in the same order, each with the fields asked for and
// the key's as stored and every other field as a cleared record has it, whatever the buffer held
// before; across many pages, in both directions.
TEST_F(NarrowWalk, ARowHoldsTheFieldsAskedForAndTheKeysAndTheOthersCleared)
{
    const struct {
        int key;
        bool forward;
        std::vector<int> fields; // indexes into PEOPLE's fields
        std::vector<const char*> read; // the fields the rows then hold
    } cases[] = {
        {PEOPLE::KeyRecordID, true, {2, 5}, {"RecordID", "Amount", "Figures"}},
        {PEOPLE::KeyName, false, {7, 8}, {"Name", "Born", "Photo", "Wide"}},
        {PEOPLE::KeyAmount, true, {}, {"Amount"}},
        {PEOPLE::KeyName, true, {1, 4, 6}, {"Name", "Born", "Score"}}, // 6 is a gap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + (c.forward ? " forward" : " backward"));
        const std::vector<PEOPLE::Record> whole = wholeRows(c.key, c.forward);
        ASSERT_EQ(whole.size(), static_cast<std::size_t>(Rows));
        fillPerson(person(), 999); // nothing of it may stay
        ASSERT_EQ(c.forward ? people().setFirst(c.key) : people().setLast(c.key), 0);
        ASSERT_EQ(people().narrowWalk(c.fields), 0);
        std::size_t given = 0;
        while ((c.forward ? people().next() : people().previous()) == 0) {
            ASSERT_LT(given, whole.size());
            PEOPLE::Record expected;
            for (const char* name : c.read) {
                const FieldDef& field = PEOPLE::def().fields[static_cast<std::size_t>(PEOPLE::def().fieldIndex(name))];
                for (int element = 0; element < std::max(1, field.dim); ++element)
                    writeField(field, &expected, element, readField(field, &whole[given], element));
            }
            EXPECT_EQ(fieldTexts(person()), fieldTexts(expected)) << "row " << given;
            ++given;
        }
        EXPECT_EQ(session().errorCode(), ErrorCode::RecordNotAvailable);
        EXPECT_EQ(given, whole.size());
    }
}

// A narrowed walk under a key prefix: every row holds the prefix's fields as the store holds
// them, also after the caller changed them in the buffer between rows and after other walks left
// their rows in the pages; a case-insensitive term gives each row its own letters; the same
// fields narrowed under another prefix, or none, give every row its own key.
TEST_F(TableWalk, ANarrowedWalkUnderAPrefixGivesEachRowThePrefixAsStored)
{
    for (int line = 0; line < 9; ++line)
        addLine(1 + line % 2, "t" + std::to_string(line));
    addPerson(1, "bob", 1990);
    addPerson(4, "BOB", 2001);
    addPerson(6, "Bob", 1990);
    addPerson(7, "carl", 1970);
    const std::vector<int> text = {2};
    const struct {
        int prefix; // 0: the whole key from its start
        std::vector<std::string> rows; // "batch/line text"
    } walks[] = {
        {1, {"2/1 t1", "2/2 t3", "2/3 t5", "2/4 t7"}},
        {0, {"1/1 t0", "1/2 t2", "1/3 t4", "1/4 t6", "1/5 t8", "2/1 t1", "2/2 t3", "2/3 t5", "2/4 t7"}},
        {1, {"2/1 t1", "2/2 t3", "2/3 t5", "2/4 t7"}},
    };
    for (const auto& w : walks) {
        SCOPED_TRACE("prefix " + std::to_string(w.prefix));
        lines().clear();
        lines().rec().BatchID = 2;
        ASSERT_EQ(w.prefix == 0 ? lines().setFirst(LINES::KeyBatchLine) : lines().setPrefix(LINES::KeyBatchLine, 1), 0);
        ASSERT_EQ(lines().narrowWalk(text), 0);
        std::vector<std::string> given;
        while (lines().next() == 0) {
            given.push_back(std::to_string(lines().rec().BatchID) + "/" + std::to_string(lines().rec().LineNo) + " " +
                            lines().rec().Text.str());
            lines().rec().BatchID = 99; // the next row holds its own
            lines().rec().LineNo = 99;
        }
        EXPECT_EQ(given, w.rows);
    }
    people().clear();
    person().Name = "BOB";
    ASSERT_EQ(people().setPrefix(PEOPLE::KeyName, 1), 0);
    ASSERT_EQ(people().narrowWalk(std::vector<int>{0}), 0);
    std::vector<std::string> names;
    while (people().next() == 0) {
        names.push_back(std::to_string(person().RecordID) + " " + person().Name.str());
        person().Name = "x";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"4 BOB", "1 bob", "6 Bob"}));
}

// Walks narrowed one after another on the same table, alike or not, by the same key or
// another, with a whole walk between: each gives what it asked for and its own key's fields.
TEST_F(NarrowWalk, EachOfManyNarrowedWalksHoldsItsOwnFieldsAndKey)
{
    const struct {
        int key;
        std::vector<int> fields; // empty with `whole`: a walk not narrowed
        bool whole;
        std::vector<const char*> read;
    } steps[] = {
        {PEOPLE::KeyRecordID, {2}, false, {"RecordID", "Amount"}},
        {PEOPLE::KeyRecordID, {2}, false, {"RecordID", "Amount"}},
        {PEOPLE::KeyName, {2}, false, {"Name", "Born", "Amount"}},
        {PEOPLE::KeyName, {}, true, {}},
        {PEOPLE::KeyName, {2}, false, {"Name", "Born", "Amount"}},
        {PEOPLE::KeyName, {2, 5}, false, {"Name", "Born", "Amount", "Figures"}},
        {PEOPLE::KeyName, {2}, false, {"Name", "Born", "Amount"}},
    };
    const std::vector<PEOPLE::Record> byId = wholeRows(PEOPLE::KeyRecordID, true);
    const std::vector<PEOPLE::Record> byName = wholeRows(PEOPLE::KeyName, true);
    int step = 0;
    for (const auto& c : steps) {
        SCOPED_TRACE("step " + std::to_string(++step));
        const std::vector<PEOPLE::Record>& whole = c.key == PEOPLE::KeyName ? byName : byId;
        ASSERT_EQ(people().setFirst(c.key), 0);
        if (!c.whole) {
            ASSERT_EQ(people().narrowWalk(c.fields), 0);
        }
        std::size_t given = 0;
        while (people().next() == 0) {
            ASSERT_LT(given, whole.size());
            PEOPLE::Record expected = whole[given];
            if (!c.whole) {
                expected = PEOPLE::Record{};
                for (const char* name : c.read) {
                    const FieldDef& field =
                        PEOPLE::def().fields[static_cast<std::size_t>(PEOPLE::def().fieldIndex(name))];
                    for (int element = 0; element < std::max(1, field.dim); ++element)
                        writeField(field, &expected, element, readField(field, &whole[given], element));
                }
            }
            EXPECT_EQ(fieldTexts(person()), fieldTexts(expected)) << "row " << given;
            ++given;
        }
        EXPECT_EQ(given, whole.size());
    }
}

// A field the walk leaves out that the caller changed after a row, or that a fetch of a whole
// row filled, is cleared again by the next row, for every kind of field; rows the caller only
// read need no clear, and the rows stay right either way.
TEST_F(NarrowWalk, AFieldLeftOutThatChangedBetweenRowsIsClearedByTheNextRow)
{
    const struct {
        const char* name;
        void (*change)(Table<PEOPLE>&);
    } changes[] = {
        {"nothing", [](Table<PEOPLE>&) {}},
        {"a text", [](Table<PEOPLE>& people) { people.rec().Name = "x"; }},
        {"a date", [](Table<PEOPLE>& people) { people.rec().Born = makeDate(2, 3, 2004); }},
        {"a real", [](Table<PEOPLE>& people) { people.rec().Score = 1.5; }},
        {"a real of minus zero", [](Table<PEOPLE>& people) { people.rec().Score = -0.0; }},
        {"an array element", [](Table<PEOPLE>& people) { people.rec().Figures[2] = Decimal::fromScaled(7, 2); }},
        {"a zero of two places", [](Table<PEOPLE>& people) { people.rec().Figures[0] = Decimal::fromScaled(0, 2); }},
        {"a blob", [](Table<PEOPLE>& people) { people.rec().Photo = Blob(3, 'p'); }},
        {"a wide decimal", [](Table<PEOPLE>& people) { people.rec().Wide = Decimal::fromScaled(-12345, 4); }},
        {"a whole row fetched", [](Table<PEOPLE>& people) {
             people.clear();
             people.rec().RecordID = 77;
             ASSERT_EQ(people.tryFetch(PEOPLE::KeyRecordID), 0);
         }},
    };
    const std::vector<PEOPLE::Record> whole = wholeRows(PEOPLE::KeyRecordID, true);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyRecordID), 0);
    const int fields[] = {2}; // Amount; RecordID as the key's
    ASSERT_EQ(people().narrowWalk(fields), 0);
    std::size_t given = 0;
    while (people().tryNext() == 0) {
        ASSERT_LT(given, whole.size());
        PEOPLE::Record expected;
        expected.RecordID = whole[given].RecordID;
        expected.Amount = whole[given].Amount;
        const auto& before = changes[(given + std::size(changes) - 1) % std::size(changes)];
        EXPECT_EQ(fieldTexts(person()), fieldTexts(expected)) << "row " << given << " after " << before.name;
        EXPECT_FALSE(std::signbit(person().Score)) << "row " << given << " after " << before.name;
        changes[given % std::size(changes)].change(people());
        ++given;
    }
    EXPECT_EQ(given, whole.size());
}

// A row read in part is never written: an update or a delete is refused and the row stays as
// stored, until a row is read whole again (a fetch, a walk set afresh) or added.
TEST_F(NarrowWalk, AWriteOfARowReadInPartIsRefusedUntilARowIsReadWhole)
{
    PEOPLE::Record stored;
    fillPerson(stored, 3);
    const struct {
        const char* name;
        void (*readWhole)(Table<PEOPLE>&); // then the write goes through; none: still refused
    } cases[] = {
        {"nothing read since", nullptr},
        {"a fetch", [](Table<PEOPLE>& people) {
             people.clear();
             people.rec().RecordID = 3;
             ASSERT_EQ(people.tryFetch(PEOPLE::KeyRecordID), 0);
         }},
        {"a whole walk", [](Table<PEOPLE>& people) {
             ASSERT_EQ(people.setFirst(PEOPLE::KeyRecordID), 0);
             for (int id = 1; id <= 3; ++id)
                 ASSERT_EQ(people.tryNext(), 0);
         }},
        {"a failed fetch", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(people().setFirst(PEOPLE::KeyRecordID), 0);
        const int fields[] = {2};
        ASSERT_EQ(people().narrowWalk(fields), 0);
        for (int id = 1; id <= 3; ++id)
            ASSERT_EQ(people().tryNext(), 0);
        ASSERT_EQ(person().RecordID, 3);
        ASSERT_NE(people().rowId(), 0);
        if (std::string(c.name) == "a failed fetch") {
            people().clear();
            person().RecordID = 9999;
            ASSERT_EQ(people().tryFetch(PEOPLE::KeyRecordID), ErrorCode::RecordNotFound);
        } else if (c.readWhole != nullptr) {
            c.readWhole(people());
        }
        person().Amount = Decimal::fromScaled(123456, 2);
        if (c.readWhole == nullptr) {
            EXPECT_EQ(people().tryUpdate(), ErrorCode::RecordNotAvailable);
            EXPECT_EQ(people().tryRemove(), ErrorCode::RecordNotAvailable);
            EXPECT_EQ(people().records(), Rows);
        } else {
            ASSERT_EQ(people().tryUpdate(), 0);
        }
        auto other = company_.newSession();
        Table<PEOPLE>& theirs = other->access<PEOPLE>();
        ASSERT_EQ(theirs.open(), 0);
        theirs.clear();
        theirs.rec().RecordID = 3;
        ASSERT_EQ(theirs.fetch(PEOPLE::KeyRecordID), 0);
        PEOPLE::Record expected = stored;
        if (c.readWhole != nullptr)
            expected.Amount = Decimal::fromScaled(123456, 2);
        EXPECT_EQ(fieldTexts(theirs.rec()), fieldTexts(expected));
        if (c.readWhole != nullptr) {
            // Back as it was, for the next case.
            theirs.rec().Amount = stored.Amount;
            ASSERT_EQ(theirs.update(), 0);
        }
    }
    // A row added after a narrowed read is written as any other.
    ASSERT_EQ(people().setFirst(PEOPLE::KeyRecordID), 0);
    const int fields[] = {1};
    ASSERT_EQ(people().narrowWalk(fields), 0);
    ASSERT_EQ(people().tryNext(), 0);
    people().clear();
    fillPerson(person(), Rows + 1);
    ASSERT_EQ(people().tryInsert(), 0);
    person().Score = 7.5;
    EXPECT_EQ(people().tryUpdate(), 0);
}

// Rows changed between two pages of a narrowed walk, by another session and by this one (a row
// fetched whole and written), are read as they are now when the walk reads on.
TEST_F(NarrowWalk, AWriteBetweenTwoPagesIsSeenWhenTheWalkReadsOn)
{
    auto other = company_.newSession();
    Table<PEOPLE>& theirs = other->access<PEOPLE>();
    ASSERT_EQ(theirs.open(), 0);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyRecordID), 0);
    const int fields[] = {2};
    ASSERT_EQ(people().narrowWalk(fields), 0);
    for (int id = 1; id <= 4; ++id) // the first page
        ASSERT_EQ(people().next(), 0);
    theirs.clear();
    theirs.rec().RecordID = 5;
    ASSERT_EQ(theirs.fetch(PEOPLE::KeyRecordID), 0);
    theirs.rec().Amount = Decimal::fromScaled(55, 2);
    ASSERT_EQ(theirs.update(), 0);
    theirs.clear();
    theirs.rec().RecordID = 6;
    ASSERT_EQ(theirs.fetch(PEOPLE::KeyRecordID), 0);
    ASSERT_EQ(theirs.remove(), 0);
    ASSERT_EQ(people().next(), 0);
    EXPECT_EQ(person().RecordID, 5);
    EXPECT_EQ(person().Amount, Decimal::fromScaled(55, 2));
    EXPECT_EQ(person().Score, 0.0);

    // Row 5 stands in a page of 8 rows (5 to 13, 6 gone); row 12 changes in the middle of it.
    Table<PEOPLE>& same = people();
    same.clear();
    same.rec().RecordID = 12;
    ASSERT_EQ(same.fetch(PEOPLE::KeyRecordID), 0);
    same.rec().Amount = Decimal::fromScaled(1212, 2);
    ASSERT_EQ(same.update(), 0);
    std::vector<int> ids;
    std::string amountOf12;
    while (people().next() == 0) {
        ids.push_back(person().RecordID);
        if (person().RecordID == 12)
            amountOf12 = person().Amount.toString(2);
        EXPECT_TRUE(person().Name.empty()) << person().RecordID;
    }
    EXPECT_EQ(amountOf12, "12.12");
    std::vector<int> expected;
    for (int id = 7; id <= Rows; ++id)
        expected.push_back(id);
    EXPECT_EQ(ids, expected);
}

// Inside the session's transaction a fetch of the row in hand needs no statement when that row is
// known as stored; a row read in part is not known so: the fetch reads it whole, and an update
// after it writes the one field changed and keeps the others.
TEST_F(NarrowWalk, AFetchOfTheRowReadInPartReadsItWholeInsideATransaction)
{
    ASSERT_EQ(session().logout(5, {&PEOPLE::def()}), 0);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyRecordID), 0);
    const int fields[] = {2};
    ASSERT_EQ(people().narrowWalk(fields), 0);
    for (int id = 1; id <= 3; ++id)
        ASSERT_EQ(people().next(), 0);
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    PEOPLE::Record expected;
    fillPerson(expected, 3);
    EXPECT_EQ(fieldTexts(person()), fieldTexts(expected));
    person().Score = 9.75;
    ASSERT_EQ(people().update(), 0);
    ASSERT_EQ(session().commit(), 0);
    people().clear();
    person().RecordID = 3;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    expected.Score = 9.75;
    EXPECT_EQ(fieldTexts(person()), fieldTexts(expected));
}

TEST_F(NarrowWalk, IsRefusedWithoutAWalkAndForAnIndexThatIsNoField)
{
    const int fields[] = {2};
    EXPECT_EQ(people().narrowWalk(fields), ErrorCode::RecordNotAvailable);
    ASSERT_EQ(people().setFirst(PEOPLE::KeyRecordID), 0);
    for (const int bad : {-1, static_cast<int>(PEOPLE::def().fields.size())}) {
        const int badFields[] = {2, bad};
        EXPECT_EQ(people().narrowWalk(badFields), ErrorCode::InvalidRecordDeclaration) << bad;
    }
}

// A walk told to read whole pages gives every row of the walk as one whose pages grow does, in
// the same order, narrowed or not, in both directions; the next walk set is not told so.
TEST_F(NarrowWalk, AWalkOfWholePagesGivesTheRowsOfAWalkWhosePagesGrow)
{
    EXPECT_EQ(people().readWholePages(), ErrorCode::RecordNotAvailable); // no walk set yet
    const struct {
        int key;
        bool forward;
        bool narrowed;
        std::vector<int> fields;
    } cases[] = {
        {PEOPLE::KeyRecordID, true, true, {2, 5}},
        {PEOPLE::KeyName, false, false, {}},
        {PEOPLE::KeyAmount, true, true, {}},
        {PEOPLE::KeyName, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + (c.forward ? " forward" : " backward"));
        const auto walk = [&](bool wholePages) {
            std::vector<std::vector<std::string>> rows;
            EXPECT_EQ(c.forward ? people().setFirst(c.key) : people().setLast(c.key), 0);
            if (c.narrowed) {
                EXPECT_EQ(people().narrowWalk(c.fields), 0);
            }
            if (wholePages) {
                EXPECT_EQ(people().readWholePages(), 0);
            }
            while ((c.forward ? people().next() : people().previous()) == 0)
                rows.push_back(fieldTexts(person()));
            EXPECT_EQ(session().errorCode(), ErrorCode::RecordNotAvailable);
            return rows;
        };
        const std::vector<std::vector<std::string>> growing = walk(false);
        ASSERT_EQ(growing.size(), static_cast<std::size_t>(Rows));
        EXPECT_EQ(walk(true), growing);
        EXPECT_EQ(walk(false), growing);
    }
}

} // namespace
} // namespace corlane::data::testing::table_walk_test
