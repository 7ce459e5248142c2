// Key upkeep: rows and key entries counted apart, damaged indexes found by their count or by the
// integrity check, and keys built again inside the session's transaction.

#include "PeopleAndLinesTest.h"

#include "cordata/ErrorCodes.h"
#include "cordata/KeyMaintenance.h"
#include "cordata/Schema.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "support/IndexDamage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace corlane::data::testing::key_maintenance_test {
namespace {

class KeyMaintenanceTest : public PeopleAndLinesTest {
protected:
    // Record numbers come from primeAutoInc, called after clear() so that the buffer keeps the
    // number until the insert. In a fresh company they run 1, 2, 3 in the order of the names, and
    // a later test relies on "ann" being 1.
    void addPeople(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            people().clear();
            person().Name = name;
            ASSERT_EQ(people().primeAutoInc(), 0);
            ASSERT_EQ(people().insert(), 0);
        }
    }

    // Two people are added behind the back of the index of `key`, with the folded text of their
    // names as the data layer writes it.
    void damage(int key)
    {
        // The store is changed while the company is closed, and the reopening gives a new session,
        // so the table has to be opened again at the end. The numbers 101 and 102 keep clear of
        // those given by addPeople.
        company_.close();
        testsupport::damageIndex(company_.folders().data / Company::CompanyFile, indexNameOf(PEOPLE::def(), key),
                                 "INSERT INTO PEOPLE(RecordID, Name, \"Name$upper\") "
                                 "VALUES (101, 'zoe', 'ZOE'), (102, 'Yann', 'YANN')");
        std::string errorText;
        ASSERT_EQ(company_.reopen({&PEOPLE::def(), &LINES::def()}, errorText), 0) << errorText;
        ASSERT_EQ(people().open(), 0);
    }

    std::int64_t rows()
    {
        // No count can be -1, so a call that returns 0 without setting its result does not pass
        // unnoticed.
        std::int64_t count = -1;
        EXPECT_EQ(countRows(session(), PEOPLE::def(), count), 0);
        return count;
    }

    std::int64_t entries(int key)
    {
        std::int64_t count = -1;
        EXPECT_EQ(countKeyEntries(session(), PEOPLE::def(), key, count), 0);
        return count;
    }

    bool damaged(int key)
    {
        bool result = false;
        EXPECT_EQ(keysDamaged(session(), PEOPLE::def(), key, result), 0);
        return result;
    }

    // Gives the findings for the whole table, one text each; an empty list means that the check
    // found nothing.
    std::vector<std::string> problems()
    {
        std::vector<std::string> found;
        EXPECT_EQ(checkKeys(session(), PEOPLE::def(), found), 0);
        return found;
    }

    // The names in the order of the case-insensitive key.
    std::set<std::string> namesByKey()
    {
        // The set sorts by its own comparison, in which "Bob" comes before "ann", and not by the
        // key. It tells which names the key reaches, not in which order; a test of the order has
        // to collect the rows in a vector.
        std::set<std::string> names;
        EXPECT_EQ(people().setFirst(PEOPLE::KeyName), 0);
        while (people().tryNext() == 0)
            names.insert(person().Name.str());
        return names;
    }
};

TEST_F(KeyMaintenanceTest, SoundKeysListEveryRow)
{
    addPeople({"ann", "Bob", "cy"});

    EXPECT_EQ(rows(), 3);
    // The count is taken both through the free function and through the table manager, and the two
    // must agree for each key.
    for (int key : {PEOPLE::KeyRecordID, PEOPLE::KeyName, PEOPLE::KeyAmount}) {
        EXPECT_EQ(entries(key), 3) << key;
        EXPECT_EQ(people().keyEntries(key), 3) << key;
        EXPECT_FALSE(damaged(key)) << key;
    }
    EXPECT_TRUE(problems().empty());
}

// The parameter is the number of the key whose index is damaged, so each of the three keys takes
// its turn while the other two stay sound.
class DamagedKeyTest : public KeyMaintenanceTest, public ::testing::WithParamInterface<int> {};

TEST_P(DamagedKeyTest, IsFoundByItsCountAndTheCheckAndBuiltAgain)
{
    const int key = GetParam();
    const std::string index = indexNameOf(PEOPLE::def(), key);
    addPeople({"ann", "Bob", "cy"});
    damage(key);

    // The rows are counted in the table, whichever index a plain count would read.
    EXPECT_EQ(rows(), 5);
    // Three entries against five rows: the two people added by damage() are in the table but
    // missing from this index.
    EXPECT_EQ(entries(key), 3);
    EXPECT_EQ(people().keyEntries(key), 3);
    // The other indexes took in the two added rows, so the damage is confined to one key.
    for (int other : {PEOPLE::KeyRecordID, PEOPLE::KeyName, PEOPLE::KeyAmount}) {
        if (other != key) {
            EXPECT_EQ(entries(other), 5) << other;
        }
    }
    const std::vector<std::string> found = problems();
    // Without this check an empty list would pass the loop below, which asks that each finding
    // name the damaged index.
    ASSERT_FALSE(found.empty());
    for (const std::string& problem : found)
        EXPECT_NE(problem.find(index), std::string::npos) << problem;
    EXPECT_TRUE(damaged(key));
    // A sound key of a table with a damaged index: the check finds the damage all the same.
    const int sound = key == PEOPLE::KeyRecordID ? PEOPLE::KeyAmount : PEOPLE::KeyRecordID;
    // The count alone would not give this away, since the sound key has 5 entries for 5 rows. The
    // answer therefore covers the table and not just the key asked about.
    EXPECT_TRUE(damaged(sound));

    // Only inside the session's transaction.
    EXPECT_EQ(buildKeys(session(), PEOPLE::def()), ErrorCode::NoLogoutActive);
    // The same call that was just refused with NoLogoutActive succeeds once a transaction that
    // names the table has begun. The keys are read again only after the commit.
    Transaction transaction(session());
    ASSERT_EQ(transaction.begin(0, {&PEOPLE::def()}), 0);
    ASSERT_EQ(buildKeys(session(), PEOPLE::def()), 0);
    ASSERT_EQ(transaction.commit(), 0);

    EXPECT_EQ(entries(key), 5);
    EXPECT_FALSE(damaged(key));
    EXPECT_TRUE(problems().empty());
    EXPECT_EQ(namesByKey(), (std::set<std::string>{"ann", "Bob", "cy", "zoe", "Yann"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedKeyTest,
                         ::testing::Values(PEOPLE::KeyRecordID, PEOPLE::KeyName, PEOPLE::KeyAmount),
                         [](const ::testing::TestParamInfo<int>& key) {
                             // The cases are named after the key, so a failure shows at once which
                             // index was damaged. GoogleTest accepts only letters, digits and
                             // underscores here, which the key names satisfy.
                             return std::string(PEOPLE::def().keys[static_cast<std::size_t>(key.param)].name);
                         });

TEST_F(KeyMaintenanceTest, ABuildThatIsRolledBackLeavesTheDamage)
{
    addPeople({"ann", "Bob", "cy"});
    damage(PEOPLE::KeyName);

    {
        // The block ends without a commit, so the transaction is rolled back as it leaves scope.
        // The count after it has to be back at 3, although the build itself returned 0.
        Transaction transaction(session());
        ASSERT_EQ(transaction.begin(0, {&PEOPLE::def()}), 0);
        ASSERT_EQ(buildKeys(session(), PEOPLE::def()), 0);
    }

    EXPECT_EQ(entries(PEOPLE::KeyName), 3);
}

// Rows written by a tool that knows nothing of folded text: a name changed and a row added
// without it. The case-insensitive key cannot find them until its keys are built again.
TEST_F(KeyMaintenanceTest, FoldedTextLeftBehindByAnotherToolIsFoundAndBuiltAgain)
{
    addPeople({"ann", "Bob", "cy"});
    company_.close();
    // The raw connection is a temporary and is gone at the end of this statement, before the
    // company is opened again. The statements leave Name$upper alone: row 1 keeps the folded text
    // of "ann", and row 101 gets none.
    testsupport::RawStoreConnection(company_.folders().data / Company::CompanyFile)
        .execute("UPDATE PEOPLE SET Name = 'zed' WHERE RecordID = 1; "
                 "INSERT INTO PEOPLE(RecordID, Name) VALUES (101, 'éva')");
    std::string errorText;
    ASSERT_EQ(company_.reopen({&PEOPLE::def(), &LINES::def()}, errorText), 0) << errorText;
    ASSERT_EQ(people().open(), 0);
    // Gives the record number found under a name, or 0 when there is none; no row in this test has
    // the number 0.
    const auto idNamed = [this](const char* name) {
        people().clear();
        person().Name = name;
        return people().tryFetch(PEOPLE::KeyName) == 0 ? person().RecordID : 0;
    };

    // Both rows count as one finding: row 1, whose folded text no longer fits "zed", and row 101,
    // which has none.
    EXPECT_EQ(problems(), (std::vector<std::string>{"2 rows with out-of-date folded text of Name in PEOPLE_KeyName"}));
    EXPECT_TRUE(damaged(PEOPLE::KeyName));
    // As with a damaged index, a fault in the name key is also reported when the record key is
    // asked about.
    EXPECT_TRUE(damaged(PEOPLE::KeyRecordID));
    EXPECT_EQ(idNamed("ZED"), 0);

    Transaction transaction(session());
    ASSERT_EQ(transaction.begin(0, {&PEOPLE::def()}), 0);
    ASSERT_EQ(buildKeys(session(), PEOPLE::def()), 0);
    ASSERT_EQ(transaction.commit(), 0);

    EXPECT_TRUE(problems().empty());
    EXPECT_FALSE(damaged(PEOPLE::KeyName));
    EXPECT_EQ(idNamed("ZED"), 1);
    EXPECT_EQ(idNamed("ÉVA"), 101);
    // The old name must be gone as well: a build that only added the missing text would leave row
    // 1 reachable under "ANN".
    EXPECT_EQ(idNamed("ANN"), 0);
    std::vector<std::int32_t> order;
    ASSERT_EQ(people().setFirst(PEOPLE::KeyName), 0);
    while (people().tryNext() == 0)
        order.push_back(person().RecordID);
    // The folded names sort as BOB, CY, ZED, ÉVA. The accented letter comes last because its bytes
    // lie above those of the plain letters.
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 3, 1, 101}));
}

TEST_F(KeyMaintenanceTest, ATableTheCompanyDoesNotHoldIsNotFound)
{
    std::int64_t count = -1;
    // The fixture's company holds only PEOPLE and LINES. A table that is absent and a key number
    // that PEOPLE does not have, here 7, give different codes.
    EXPECT_EQ(countRows(session(), GLTRANS::def(), count), ErrorCode::FileNotFound);
    EXPECT_EQ(countKeyEntries(session(), PEOPLE::def(), 7, count), ErrorCode::InvalidRecordDeclaration);
    bool result = true;
    EXPECT_EQ(keysDamaged(session(), GLTRANS::def(), GLTRANS::KeyRecordID, result), ErrorCode::FileNotFound);
    // The failure is also kept in the session, for callers that look there and not at the returned
    // code.
    EXPECT_EQ(session().errorCode(), ErrorCode::FileNotFound);
}

TEST(KeyMaintenanceAliasTest, AnAliasCountsTheEntriesOfItsTablesKey)
{
    TestCompany company({&GLTRANS::def(), &GLTRANSALIAS::def()});
    Table<GLTRANS>& journal = company.session().access<GLTRANS>();
    ASSERT_EQ(journal.open(), 0);
    for (std::int32_t id : {1, 2}) {
        journal.clear();
        journal.rec().RecordID = id;
        ASSERT_EQ(journal.insert(), 0);
    }
    Table<GLTRANSALIAS>& alias = company.session().access<GLTRANSALIAS>();
    ASSERT_EQ(alias.open(), 0);

    // Both rows were inserted through the journal and none through the alias, so the 2 can only
    // come from the index of the shared table.
    EXPECT_EQ(alias.keyEntries(GLTRANSALIAS::KeyRecordID), 2);
    // Starts as true, so the false expected below must have been written by the call.
    bool result = true;
    EXPECT_EQ(keysDamaged(company.session(), GLTRANSALIAS::def(), GLTRANSALIAS::KeyRecordID, result), 0);
    EXPECT_FALSE(result);
}

} // namespace
} // namespace corlane::data::testing::key_maintenance_test
