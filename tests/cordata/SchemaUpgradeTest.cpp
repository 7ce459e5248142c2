// Creating the SQL tables from the declarations and upgrading a company in place when the
// declarations grow; refusing what would lose data.

#include "TableShape.h"
#include "TestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Schema.h"
#include "cordata/SqlFunctions.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <list>

namespace corlane::data::testing::schema_upgrade_test {
namespace {

// Declaration A of a small table, and declaration B: a new field, a new key, a wider name and
// one more decimal place.
struct ITEMS_A {
    struct Record {
        std::int32_t ID = 0;
        Decimal Price;     // decimal 9 2
        String<10> Name;
    };
    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = tableShape<R>("ITEMS", "ITM");
            t.fields = {
                {.name = "ID", .type = FieldType::Long, .member = memberOf<&R::ID>},
                {.name = "Price", .type = FieldType::Decimal, .digits = 9, .places = 2, .member = memberOf<&R::Price>},
                {.name = "Name", .type = FieldType::String, .width = 10, .member = memberOf<&R::Name>},
            };
            t.keys = {{.name = "KeyID", .unique = true, .components = {{0, false}}}};
            return t;
        }();
        return table;
    }
};

struct ITEMS_B {
    struct Record {
        std::int32_t ID = 0;
        Decimal Price;     // decimal 10 3
        String<20> Name;
        std::int16_t Qty = 0;
    };
    static constexpr int KeyID = 0;
    static constexpr int KeyName = 1;
    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = tableShape<R>("ITEMS", "ITM");
            t.fields = {
                {.name = "ID", .type = FieldType::Long, .member = memberOf<&R::ID>},
                {.name = "Price", .type = FieldType::Decimal, .digits = 10, .places = 3, .member = memberOf<&R::Price>},
                {.name = "Name", .type = FieldType::String, .width = 20, .member = memberOf<&R::Name>},
                {.name = "Qty", .type = FieldType::Short, .member = memberOf<&R::Qty>},
            };
            t.keys = {{.name = "KeyID", .unique = true, .components = {{0, false}}},
                      {.name = "KeyName", .caseInsensitive = true, .components = {{2, false}}}};
            return t;
        }();
        return table;
    }
};

class SchemaUpgrade : public ::testing::Test {
protected:
    SchemaUpgrade() : company_({&ITEMS_A::def()}) {}

    void addItem(int id, const char* price, std::string_view name)
    {
        Table<ITEMS_A>& items = company_.session().access<ITEMS_A>();
        ASSERT_EQ(items.open(), 0);
        items.clear();
        items.rec().ID = id;
        items.rec().Price = *Decimal::parse(price);
        items.rec().Name = name;
        ASSERT_EQ(items.insert(), 0);
    }
    int reopen(const TableDef& table)
    {
        return company_.reopen({&table}, errorText_);
    }
    // A changed declaration that lives as long as the company that uses it.
    const TableDef& declare(TableDef table) { return declarations_.emplace_back(std::move(table)); }
    // Runs SQL on the company store through a connection of its own, as another program would;
    // `withOurFunctions` as an earlier build of ours would, which built indexes on them.
    void runOnTheStore(const char* sql, bool withOurFunctions = false)
    {
        sqlite3* db = nullptr;
        const std::string file = (company_.folders().data / Company::CompanyFile).string();
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        if (withOurFunctions) {
            ASSERT_EQ(registerSqlFunctions(db), SQLITE_OK);
        }
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The first column of what a query answers, each row's value as text.
    std::vector<std::string> queryTheStore(const char* sql)
    {
        sqlite3* db = nullptr;
        const std::string file = (company_.folders().data / Company::CompanyFile).string();
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK
            && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return values;
    }
    // The CREATE INDEX text the store keeps for an index; empty when there is none.
    std::string storedIndexSql(const std::string& index)
    {
        sqlite3* db = nullptr;
        const std::string file = (company_.folders().data / Company::CompanyFile).string();
        std::string sql;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK
            && sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?1", -1, &statement,
                                  nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, index.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return sql;
    }

    std::list<TableDef> declarations_;
    TestCompany company_;
    std::string errorText_;
};

TEST_F(SchemaUpgrade, AddedFieldKeyAndPlaceKeepEveryRowAndItsValues)
{
    addItem(1, "12.34", "pear");
    addItem(2, "-0.05", "Apple");
    addItem(3, "9999999.99", "banana");
    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;

    Table<ITEMS_B>& items = company_.session().access<ITEMS_B>();
    ASSERT_EQ(items.open(), 0);
    EXPECT_EQ(items.records(), 3);
    const struct {
        int id;
        const char* price;
        const char* name;
    } expected[] = {{2, "-0.05", "Apple"}, {3, "9999999.99", "banana"}, {1, "12.34", "pear"}};
    ASSERT_EQ(items.setFirst(ITEMS_B::KeyName), 0); // the new key orders ignoring case
    for (const auto& e : expected) {
        ASSERT_EQ(items.next(), 0);
        EXPECT_EQ(items.rec().ID, e.id);
        EXPECT_EQ(items.rec().Price, *Decimal::parse(e.price));
        EXPECT_EQ(items.rec().Price.places(), 3);
        EXPECT_EQ(items.rec().Name, e.name);
        EXPECT_EQ(items.rec().Qty, 0);
    }
    EXPECT_EQ(items.next(), ErrorCode::RecordNotAvailable);

    // The new place is usable and the wider name keeps its characters.
    items.clear();
    items.rec().ID = 4;
    items.rec().Price = *Decimal::parse("1.125");
    items.rec().Name = "a name of twenty chr";
    items.rec().Qty = 7;
    ASSERT_EQ(items.insert(), 0);
    items.clear();
    items.rec().ID = 4;
    ASSERT_EQ(items.fetch(ITEMS_B::KeyID), 0);
    EXPECT_EQ(items.rec().Price, *Decimal::parse("1.125"));
    EXPECT_EQ(items.rec().Name, "a name of twenty chr");

    // Opening again with B finds nothing to do.
    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;
}

// Declaration C: B's table with a status that rows stored before it take as 1 (active).
struct ITEMS_C {
    struct Record {
        std::int32_t ID = 0;
        Decimal Price;
        String<20> Name;
        std::int16_t Qty = 0;
        std::uint8_t Active = 0;
    };
    static constexpr int KeyID = 0;
    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = tableShape<R>("ITEMS", "ITM");
            t.fields = {
                {.name = "ID", .type = FieldType::Long, .member = memberOf<&R::ID>},
                {.name = "Price", .type = FieldType::Decimal, .digits = 10, .places = 3, .member = memberOf<&R::Price>},
                {.name = "Name", .type = FieldType::String, .width = 20, .member = memberOf<&R::Name>},
                {.name = "Qty", .type = FieldType::Short, .member = memberOf<&R::Qty>},
                {.name = "Active", .type = FieldType::Byte, .member = memberOf<&R::Active>, .upgradeValue = 1},
            };
            t.keys = {{.name = "KeyID", .unique = true, .components = {{0, false}}}};
            return t;
        }();
        return table;
    }
};

TEST_F(SchemaUpgrade, RowsStoredBeforeAStatusFieldTakeItsUpgradeValueAndNewRowsTheirOwn)
{
    addItem(1, "1.00", "pear");
    addItem(2, "2.00", "apple");
    ASSERT_EQ(reopen(ITEMS_C::def()), 0) << errorText_;

    Table<ITEMS_C>& items = company_.session().access<ITEMS_C>();
    ASSERT_EQ(items.open(), 0);
    items.clear();
    items.rec().ID = 3;
    items.rec().Active = 0;
    ASSERT_EQ(items.insert(), 0);
    for (const auto& [id, active] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 0}}) {
        items.clear();
        items.rec().ID = id;
        ASSERT_EQ(items.fetch(ITEMS_C::KeyID), 0);
        EXPECT_EQ(items.rec().Active, active) << id;
    }
    // Opening again changes nothing: the stored rows keep what they hold.
    ASSERT_EQ(reopen(ITEMS_C::def()), 0) << errorText_;
    Table<ITEMS_C>& reopened = company_.session().access<ITEMS_C>();
    ASSERT_EQ(reopened.open(), 0);
    reopened.clear();
    reopened.rec().ID = 3;
    ASSERT_EQ(reopened.fetch(ITEMS_C::KeyID), 0);
    EXPECT_EQ(reopened.rec().Active, 0);
}

// A renamed field ("was Name") keeps the rows' values under its new name, its key follows it,
// and a company already renamed opens unchanged.
TEST_F(SchemaUpgrade, ARenamedFieldKeepsItsValuesUnderTheNewName)
{
    addItem(1, "1.00", "pear");
    addItem(2, "2.00", "apple");
    TableDef renamed = ITEMS_A::def();
    renamed.fields[2].name = "Title";
    renamed.fields[2].formerName = "Name";
    renamed.keys.push_back({.name = "KeyTitle", .components = {{2, false}}});
    const TableDef& declaration = declare(renamed);

    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_EQ(reopen(declaration), 0) << errorText_;
        EXPECT_EQ(queryTheStore("SELECT name FROM pragma_table_info('ITEMS')"),
                  (std::vector<std::string>{"ID", "Price", "Title"}));
        EXPECT_EQ(queryTheStore("SELECT col FROM corlane_columns WHERE tbl = 'ITEMS' ORDER BY col"),
                  (std::vector<std::string>{"ID", "Price", "Title"}));
        EXPECT_EQ(queryTheStore("SELECT Title FROM ITEMS INDEXED BY ITEMS_KeyTitle ORDER BY Title"),
                  (std::vector<std::string>{"apple", "pear"}));
    }
}

TEST_F(SchemaUpgrade, ChangesThatCouldLoseDataAreRefusedNamingTableAndField)
{
    addItem(1, "12.34", "pear");
    struct Change {
        const char* what;
        void (*apply)(TableDef&);
        const char* field;
    };
    const Change changes[] = {
        {"a field gone", [](TableDef& t) { t.fields.pop_back(); }, "Name"},
        {"a type changed", [](TableDef& t) { t.fields[1].type = FieldType::Real; }, "Price"},
        {"fewer places", [](TableDef& t) { t.fields[1].places = 1; }, "Price"},
        {"fewer digits", [](TableDef& t) { t.fields[1].digits = 8; }, "Price"},
        {"a narrower string", [](TableDef& t) { t.fields[2].width = 5; }, "Name"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        TableDef changed = ITEMS_A::def();
        change.apply(changed);
        EXPECT_EQ(reopen(declare(changed)), ErrorCode::InvalidRecordDeclaration);
        EXPECT_NE(errorText_.find("ITEMS"), std::string::npos) << errorText_;
        EXPECT_NE(errorText_.find(change.field), std::string::npos) << errorText_;
        EXPECT_NE(errorText_.find("migration"), std::string::npos) << errorText_;
    }
    ASSERT_EQ(reopen(ITEMS_A::def()), 0) << "a refusal changes nothing: " << errorText_;
    Table<ITEMS_A>& items = company_.session().access<ITEMS_A>();
    ASSERT_EQ(items.open(), 0);
    items.clear();
    items.rec().ID = 1;
    ASSERT_EQ(items.fetch(0), 0);
    EXPECT_EQ(items.rec().Price, *Decimal::parse("12.34"));
}

TEST_F(SchemaUpgrade, MorePlacesAreRefusedWhenAStoredValueNoLongerFits)
{
    addItem(1, "9999999.99", "big");
    TableDef morePlaces = ITEMS_A::def();
    morePlaces.fields[1].places = 3; // decimal 9 3: at most 999999.999
    EXPECT_EQ(reopen(declare(morePlaces)), ErrorCode::InvalidRecordDeclaration);
    EXPECT_NE(errorText_.find("Price"), std::string::npos) << errorText_;
    ASSERT_EQ(reopen(ITEMS_A::def()), 0) << errorText_;
}

TEST_F(SchemaUpgrade, MoreDigitsPastEighteenTurnTheColumnIntoText)
{
    addItem(1, "-1234567.89", "a");
    addItem(2, "0.07", "b");
    TableDef widened = ITEMS_A::def();
    widened.fields[1].digits = 25;
    const TableDef& wide = declare(widened);
    ASSERT_EQ(reopen(wide), 0) << errorText_;
    TableManager& items = company_.session().manager(wide);
    ASSERT_EQ(items.open(), 0);
    auto& record = *static_cast<ITEMS_A::Record*>(items.record());
    const struct {
        int id;
        const char* price;
    } expected[] = {{1, "-1234567.89"}, {2, "0.07"}};
    for (const auto& e : expected) {
        items.clear();
        record.ID = e.id;
        ASSERT_EQ(items.fetch(0), 0);
        EXPECT_EQ(record.Price, *Decimal::parse(e.price));
    }
    record.ID = 3;
    record.Price = *Decimal::parse("12345678901234567890123.45");
    ASSERT_EQ(items.insert(), 0);
    items.clear();
    record.ID = 3;
    ASSERT_EQ(items.fetch(0), 0);
    EXPECT_EQ(record.Price, *Decimal::parse("12345678901234567890123.45"));
}

TEST_F(SchemaUpgrade, AUniqueKeyOverDuplicateValuesIsRefusedNamingTheKey)
{
    addItem(1, "1", "same");
    addItem(2, "2", "same");
    TableDef withKey = ITEMS_A::def();
    withKey.keys.push_back({.name = "KeyName", .unique = true, .components = {{2, false}}});
    EXPECT_EQ(reopen(declare(withKey)), ErrorCode::InvalidRecordDeclaration);
    EXPECT_NE(errorText_.find("KeyName"), std::string::npos) << errorText_;
}

// Also with a case-insensitive key, whose folded column and index must count as up to date.
TEST_F(SchemaUpgrade, AnUpToDateStoreOpensWhileAnotherConnectionIsWriting)
{
    addItem(1, "1", "Éa");
    for (const TableDef* table : {&ITEMS_A::def(), &ITEMS_B::def()}) {
        SCOPED_TRACE(table->fields.size());
        ASSERT_EQ(reopen(*table), 0) << errorText_;
        sqlite3* other = nullptr;
        const std::string file = (company_.folders().data / Company::CompanyFile).string();
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::unique_ptr<Company> second;
        std::string errorText;
        EXPECT_EQ(Company::open(company_.folders(), {table}, second, errorText, 0), 0) << errorText;
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
}

TEST_F(SchemaUpgrade, KeysBecomeIndexesOrderedAsDeclared)
{
    TableDef withKey = ITEMS_A::def();
    withKey.keys.push_back({.name = "KeyNamePrice", .caseInsensitive = true,
                            .components = {{2, false}, {1, true}}});
    ASSERT_EQ(reopen(declare(withKey)), 0) << errorText_;
    EXPECT_EQ(storedIndexSql("ITEMS_KeyNamePrice"),
              "CREATE INDEX \"ITEMS_KeyNamePrice\" ON \"ITEMS\" (\"Name$upper\", \"Price\" DESC)");
}

// A case-insensitive key indexed on SQLite's upper(), which folds ASCII letters only, is an
// index whose expression changed: opening rebuilds it, and the key then finds accented names
// whatever their case.
TEST_F(SchemaUpgrade, AKeyIndexedOnAnOldExpressionIsRebuiltWhenTheStoreOpens)
{
    addItem(1, "1", "éclair");
    addItem(2, "2", "Zoë");
    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;
    company_.close();
    runOnTheStore("DROP INDEX \"ITEMS_KeyName\"; CREATE INDEX \"ITEMS_KeyName\" ON \"ITEMS\" (upper(\"Name\"))");

    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;
    EXPECT_EQ(storedIndexSql("ITEMS_KeyName"), "CREATE INDEX \"ITEMS_KeyName\" ON \"ITEMS\" (\"Name$upper\")");
    Table<ITEMS_B>& items = company_.session().access<ITEMS_B>();
    ASSERT_EQ(items.open(), 0);
    items.clear();
    items.rec().Name = "ÉCLAIR";
    ASSERT_EQ(items.fetch(ITEMS_B::KeyName), 0);
    EXPECT_EQ(items.rec().ID, 1);
    items.clear();
    items.rec().Name = "zoË";
    ASSERT_EQ(items.fetch(ITEMS_B::KeyName), 0);
    EXPECT_EQ(items.rec().ID, 2);
}

// A store made when case-insensitive keys were indexes on our own function corlane_upper(...),
// which no other SQLite program can check or reload: opening it adds the folded column, fills it
// from the rows and builds the key's index on it.
TEST_F(SchemaUpgrade, AStoreWithKeysIndexedOnOurFunctionUpgradesToFoldedText)
{
    addItem(1, "1", "éclair");
    addItem(2, "2", "Zoë");
    addItem(3, "3", "apple");
    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;
    company_.close();
    runOnTheStore("DROP INDEX \"ITEMS_KeyName\"; ALTER TABLE \"ITEMS\" DROP COLUMN \"Name$upper\"; "
                  "CREATE INDEX \"ITEMS_KeyName\" ON \"ITEMS\" (corlane_upper(\"Name\"))",
                  true);
    ASSERT_EQ(queryTheStore("SELECT name FROM pragma_table_info('ITEMS')"),
              (std::vector<std::string>{"ID", "Price", "Name", "Qty"}));

    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;
    EXPECT_EQ(storedIndexSql("ITEMS_KeyName"), "CREATE INDEX \"ITEMS_KeyName\" ON \"ITEMS\" (\"Name$upper\")");
    EXPECT_EQ(queryTheStore("SELECT \"Name$upper\" FROM ITEMS ORDER BY ID"),
              (std::vector<std::string>{"ÉCLAIR", "ZOË", "APPLE"}));
    const testsupport::ProgramRun check = testsupport::runProgram(
        {"sqlite3", (company_.folders().data / Company::CompanyFile).string(), "PRAGMA integrity_check"});
    EXPECT_EQ(check.output, "ok\n");

    Table<ITEMS_B>& items = company_.session().access<ITEMS_B>();
    ASSERT_EQ(items.open(), 0);
    std::vector<std::int32_t> order;
    ASSERT_EQ(items.setFirst(ITEMS_B::KeyName), 0);
    while (items.tryNext() == 0)
        order.push_back(items.rec().ID);
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 2, 1}));
    items.clear();
    items.rec().Name = "ÉCLAIR";
    ASSERT_EQ(items.fetch(ITEMS_B::KeyName), 0);
    EXPECT_EQ(items.rec().ID, 1);

    // Opening again finds nothing to do.
    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;
    EXPECT_EQ(storedIndexSql("ITEMS_KeyName"), "CREATE INDEX \"ITEMS_KeyName\" ON \"ITEMS\" (\"Name$upper\")");
}

// A key that no longer ignores case reads the column itself: its folded column goes, after the
// index that read it.
TEST_F(SchemaUpgrade, AKeyThatNoLongerIgnoresCaseDropsItsFoldedColumn)
{
    addItem(1, "1", "b");
    addItem(2, "2", "A");
    ASSERT_EQ(reopen(ITEMS_B::def()), 0) << errorText_;
    TableDef caseSensitive = ITEMS_B::def();
    caseSensitive.keys[ITEMS_B::KeyName].caseInsensitive = false;

    ASSERT_EQ(reopen(declare(caseSensitive)), 0) << errorText_;
    EXPECT_EQ(queryTheStore("SELECT name FROM pragma_table_info('ITEMS')"),
              (std::vector<std::string>{"ID", "Price", "Name", "Qty"}));
    EXPECT_EQ(storedIndexSql("ITEMS_KeyName"), "CREATE INDEX \"ITEMS_KeyName\" ON \"ITEMS\" (\"Name\")");
    EXPECT_EQ(queryTheStore("SELECT Name FROM ITEMS ORDER BY ID"), (std::vector<std::string>{"b", "A"}));
}

// The upgrade is one transaction: when the key's new index cannot be built, the folded column
// added before it goes too and the store keeps its old index. Here an index on SQLite's upper(),
// which folds ASCII only, holds "été" and "ÉTÉ" apart, but as one key they are the same name.
TEST_F(SchemaUpgrade, AnUpgradeThatCannotFinishLeavesTheStoreAsItWas)
{
    addItem(1, "1", "été");
    addItem(2, "2", "ÉTÉ");
    company_.close();
    const char* oldIndex = "CREATE UNIQUE INDEX \"ITEMS_KeyName\" ON \"ITEMS\" (upper(\"Name\"))";
    runOnTheStore(oldIndex);
    TableDef uniqueNames = ITEMS_A::def();
    uniqueNames.keys.push_back({.name = "KeyName", .unique = true, .caseInsensitive = true,
                                .components = {{2, false}}});

    EXPECT_EQ(reopen(declare(uniqueNames)), ErrorCode::InvalidRecordDeclaration);
    EXPECT_EQ(errorText_, "Table ITEMS, key KeyName: the index cannot be built; a migration is needed: "
                          "UNIQUE constraint failed: ITEMS.Name$upper");
    EXPECT_EQ(queryTheStore("SELECT name FROM pragma_table_info('ITEMS')"),
              (std::vector<std::string>{"ID", "Price", "Name"}));
    EXPECT_EQ(storedIndexSql("ITEMS_KeyName"), oldIndex);
    EXPECT_EQ(queryTheStore("SELECT Name FROM ITEMS ORDER BY ID"), (std::vector<std::string>{"été", "ÉTÉ"}));
}

} // namespace
} // namespace corlane::data::testing::schema_upgrade_test
