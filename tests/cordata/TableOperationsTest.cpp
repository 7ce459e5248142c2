// Table operations on hand-written declarations: values kept exactly, keys, fetch, insert,
// update, remove, auto-increment, and the errors each answers.

#include "PeopleAndLinesTest.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"

#include <gtest/gtest.h>

namespace corlane::data::testing::table_operations_test {
namespace {

class TableOperations : public PeopleAndLinesTest {
protected:
    int addPerson(int id, std::string_view name, const char* amount = "0")
    {
        people().clear();
        person().RecordID = id;
        person().Name = name;
        person().Amount = *Decimal::parse(amount);
        return people().insert();
    }
};

TEST_F(TableOperations, EveryKindOfFieldComesBackAsItWasStored)
{
    people().clear();
    person().RecordID = 7;
    person().Name = "Ann Example";
    person().Amount = *Decimal::parse("-1234567.89");
    person().Born = makeDate(2, 29, 2024);
    person().Score = 0.1 + 0.2;
    person().Figures = {*Decimal::parse("1.5"), *Decimal::parse("-99999.99"), Decimal(0)};
    person().Photo = std::string("\0\x01\xff bytes", 9);
    person().Wide = *Decimal::parse("123456789012345678901.2345");
    ASSERT_EQ(people().insert(), 0);

    people().clear();
    person().RecordID = 7;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    EXPECT_EQ(person().Name, "Ann Example");
    EXPECT_EQ(person().Amount, *Decimal::parse("-1234567.89"));
    EXPECT_EQ(person().Born, makeDate(2, 29, 2024));
    EXPECT_EQ(person().Score, 0.1 + 0.2);
    EXPECT_EQ(person().Figures[0], *Decimal::parse("1.5"));
    EXPECT_EQ(person().Figures[1], *Decimal::parse("-99999.99"));
    EXPECT_EQ(person().Photo, std::string("\0\x01\xff bytes", 9));
    EXPECT_EQ(person().Wide, *Decimal::parse("123456789012345678901.2345"));
}

TEST_F(TableOperations, DecimalsWithMorePlacesThanTheFieldAreRoundedHalfAwayFromZero)
{
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {
        {"1.2345", "1.23"}, {"1.235", "1.24"}, {"-1.235", "-1.24"}, {"0.005", "0.01"},
        {"-0.004", "0"},    {"9999999.994", "9999999.99"},
        // fewer places than the field's: scaled up as they are
        {"12", "12.00"},    {"-7.5", "-7.50"},  {"9999999", "9999999.00"}, {"-9999999.9", "-9999999.90"},
        {"0", "0"},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ASSERT_EQ(addPerson(++id, "x", c.given), 0);
        people().clear();
        person().RecordID = id;
        ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
        EXPECT_EQ(person().Amount, *Decimal::parse(c.stored));
    }
}

TEST_F(TableOperations, AValueTooWideForItsFieldIsRefusedAndNothingIsWritten)
{
    for (const char* tooWide : {"10000000", "-9999999.995", "123456789", "-10000000.0", "99999999999999999999"}) {
        SCOPED_TRACE(tooWide);
        EXPECT_EQ(addPerson(1, "x", tooWide), ErrorCode::ValueDoesNotFit);
        EXPECT_EQ(session().errorCode(), ErrorCode::ValueDoesNotFit);
        EXPECT_NE(session().errorText().find("PEOPLE.Amount"), std::string::npos);
    }
    EXPECT_EQ(people().records(), 0);
    ASSERT_FALSE(company_.errors.reports.empty());
    EXPECT_EQ(company_.errors.reports.back().operation, "Inserting");
}

TEST_F(TableOperations, TextLongerThanItsFieldIsStoredCutToTheWidth)
{
    ASSERT_EQ(addPerson(1, "A name much longer than twenty characters"), 0);
    people().clear();
    person().RecordID = 1;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    EXPECT_EQ(person().Name.clip(), "A name much longer t");
}

TEST_F(TableOperations, AFailedFetchLeavesTheBufferAsItWas)
{
    ASSERT_EQ(addPerson(1, "Stored"), 0);
    people().clear();
    person().RecordID = 2;
    person().Name = "Typed in";
    person().Amount = 5;
    EXPECT_EQ(people().tryFetch(PEOPLE::KeyRecordID), ErrorCode::RecordNotFound);
    EXPECT_EQ(session().errorText(), "Record Not Found");
    EXPECT_EQ(person().RecordID, 2);
    EXPECT_EQ(person().Name, "Typed in");
    EXPECT_EQ(person().Amount, Decimal(5));
    EXPECT_TRUE(company_.errors.reports.empty()) << "the returning form shows nothing";

    EXPECT_EQ(people().fetch(PEOPLE::KeyRecordID), ErrorCode::RecordNotFound);
    ASSERT_EQ(company_.errors.reports.size(), 1u);
    EXPECT_EQ(company_.errors.reports[0].operation, "Fetching");
}

TEST_F(TableOperations, ADuplicateUniqueKeyAnswers40AndWritesNothing)
{
    ASSERT_EQ(addPerson(1, "First"), 0);
    EXPECT_EQ(addPerson(1, "Second"), ErrorCode::DuplicateKey);
    EXPECT_EQ(session().errorText(), "Creates Duplicate Key");
    EXPECT_EQ(people().records(), 1);
    ASSERT_EQ(company_.errors.reports.size(), 1u);
    EXPECT_EQ(company_.errors.reports[0].code, ErrorCode::DuplicateKey);
    EXPECT_EQ(company_.errors.reports[0].operation, "Inserting");
}

TEST_F(TableOperations, PrimeAutoIncCountsOnWithinTheLeadingComponents)
{
    const struct {
        int batch;
        int lines;
    } batches[] = {{1, 2}, {2, 3}, {4, 1}};
    for (const auto& b : batches)
        for (int i = 0; i < b.lines; ++i) {
            lines().clear();
            lines().rec().BatchID = b.batch;
            ASSERT_EQ(lines().primeAutoInc(), 0);
            ASSERT_EQ(lines().insert(), 0);
        }
    const struct {
        int batch;
        int next;
    } cases[] = {{1, 3}, {2, 4}, {3, 1}, {4, 2}, {5, 1}};
    for (const auto& c : cases) {
        lines().clear();
        lines().rec().BatchID = c.batch;
        ASSERT_EQ(lines().primeAutoInc(), 0);
        EXPECT_EQ(lines().rec().LineNo, c.next) << "batch " << c.batch;
    }
}

TEST_F(TableOperations, AnInsertWhosePrimedValueWasTakenMeanwhilePrimesAgain)
{
    auto other = company_.newSession();
    Table<LINES>& theirs = other->access<LINES>();
    ASSERT_EQ(theirs.open(), 0);

    lines().clear();
    lines().rec().BatchID = 1;
    ASSERT_EQ(lines().primeAutoInc(), 0); // line 1
    theirs.clear();
    theirs.rec().BatchID = 1;
    ASSERT_EQ(theirs.primeAutoInc(), 0); // line 1 too
    ASSERT_EQ(theirs.insert(), 0);

    ASSERT_EQ(lines().insert(), 0);
    EXPECT_EQ(lines().rec().LineNo, 2);
    EXPECT_EQ(lines().records(), 2);
}

TEST_F(TableOperations, UpdateAndRemoveWorkOnTheRowLastRead)
{
    ASSERT_EQ(addPerson(1, "One"), 0);
    ASSERT_EQ(addPerson(2, "Two"), 0);
    people().clear();
    person().RecordID = 1;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    person().Name = "Uno";
    ASSERT_EQ(people().update(), 0);
    ASSERT_EQ(people().remove(), 0);
    EXPECT_EQ(people().tryUpdate(), ErrorCode::RecordNotAvailable) << "no current row after a remove";

    people().clear();
    person().RecordID = 2;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    person().Name = "Dos";
    ASSERT_EQ(people().update(), 0);
    people().clear();
    person().RecordID = 2;
    ASSERT_EQ(people().fetch(PEOPLE::KeyRecordID), 0);
    EXPECT_EQ(person().Name, "Dos");
    EXPECT_EQ(people().records(), 1);
}

TEST_F(TableOperations, AnUpdateThatWouldDuplicateAUniqueKeyIsRefused)
{
    ASSERT_EQ(addPerson(1, "One"), 0);
    ASSERT_EQ(addPerson(2, "Two"), 0);
    person().RecordID = 1; // the current row is 2
    EXPECT_EQ(people().tryUpdate(), ErrorCode::DuplicateKey);
    people().clear();
    person().RecordID = 2;
    EXPECT_EQ(people().tryFetch(PEOPLE::KeyRecordID), 0);
}

TEST_F(TableOperations, OperationsBeforeOpenAnswerFileNotOpen)
{
    auto other = company_.newSession();
    TableManager& manager = other->manager(PEOPLE::def());
    EXPECT_EQ(manager.tryFetch(PEOPLE::KeyRecordID), ErrorCode::FileNotOpen);
    EXPECT_EQ(manager.tryInsert(), ErrorCode::FileNotOpen);
    EXPECT_EQ(manager.set(PEOPLE::KeyName), ErrorCode::FileNotOpen);
    EXPECT_EQ(other->errorText(), "File Not Open");
}

TEST_F(TableOperations, ATableTheCompanyDoesNotHoldDoesNotOpen)
{
    auto other = company_.newSession();
    EXPECT_EQ(other->manager(*findTable("GLTRANS")).tryOpen(), ErrorCode::FileNotFound);
}

TEST_F(TableOperations, RecordsAndKeyEntriesCountTheRows)
{
    for (int id = 1; id <= 5; ++id)
        ASSERT_EQ(addPerson(id, "n"), 0);
    EXPECT_EQ(people().records(), 5);
    EXPECT_EQ(people().keyEntries(PEOPLE::KeyName), 5);
}

TEST(TableAlias, AnAliasReadsAndWritesTheRowsOfItsTableWithItsOwnBuffer)
{
    TestCompany company;
    Table<GLTRANS>& gl = company.session().access<GLTRANS>();
    Table<GLTRANSALIAS>& alias = company.session().access<GLTRANSALIAS>();
    ASSERT_EQ(gl.open(), 0);
    ASSERT_EQ(alias.open(), 0);
    gl.clear();
    gl.rec().RecordID = 1;
    gl.rec().Description = "written through GLTRANS";
    ASSERT_EQ(gl.insert(), 0);

    alias.clear();
    alias.rec().RecordID = 1;
    ASSERT_EQ(alias.fetch(GLTRANSALIAS::KeyRecordID), 0);
    EXPECT_EQ(alias.rec().Description, "written through GLTRANS");
    alias.rec().Description = "changed through the alias";
    ASSERT_EQ(alias.update(), 0);
    EXPECT_EQ(gl.rec().Description, "written through GLTRANS") << "each has its own buffer";

    gl.clear();
    gl.rec().RecordID = 1;
    ASSERT_EQ(gl.fetch(GLTRANS::KeyRecordID), 0);
    EXPECT_EQ(gl.rec().Description, "changed through the alias");
    EXPECT_EQ(alias.records(), 1);
}

} // namespace
} // namespace corlane::data::testing::table_operations_test
