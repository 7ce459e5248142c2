/*
 * Brings a SQLite store in line with the declared tables, or refuses when that needs a migration.
 * planFor() reads the store into a Snapshot and lets a Planner turn the differences into ordered
 * SQL steps; apply() runs the steps and then rewrites the metadata of the tables that changed.
 * Planning only reads, so applySchema() plans once to learn whether there is work, then plans
 * again and applies inside one write transaction. Errors travel as a code, zero for none, with
 * `errorText` for the reader.
 */
#include "cordata/Schema.h"

#include "cordata/ColumnLayout.h"
#include "cordata/ErrorCodes.h"
#include "cordata/KeyTerms.h"
#include "cordata/SqlFunctions.h"
#include "cordata/SqliteStatement.h"
#include "cordata/Store.h"

#include <map>
#include <mutex>
#include <set>

namespace corlane::data {

namespace schema_detail {
namespace {

// A column as the metadata table describes it, which is how it was declared when that table's rows
// were last written. Planner::compare() uses digits and places for decimals and width for strings.
struct StoredColumn {
    std::string type;
    int digits = 0;
    int places = 0;
    int width = 0;
};

// What the store holds now.
struct Snapshot {
    // When false, `columns` stays empty and planFor() starts its plan by creating the metadata
    // table.
    bool hasMetadata = false;
    std::set<std::string> tables;
    std::map<std::string, std::map<std::string, StoredColumn>> columns; // table → column → meta
    struct Index {
        std::string table;
        std::string sql;
    };
    std::map<std::string, Index> indexes; // by index name
    std::map<std::string, std::set<std::string>> tableColumns; // table → the columns it has
};

// One step of an upgrade. A step with a `refusal` is a count query: any row it counts refuses
// the upgrade with that text.
struct Step {
    std::string sql;
    std::string refusal;
    std::string failure; // prefix of the text when the statement itself fails
};

// The steps run in the order they stand here, and the metadata is written after the last of them.
// The table pointers are borrowed from the caller's list and must outlive the plan.
struct Plan {
    std::vector<Step> steps;
    std::vector<const TableDef*> metadataFor; // tables whose metadata rows are written anew
    bool empty() const { return steps.empty() && metadataFor.empty(); }
};

// NULL reads as an empty string. The text is copied because SQLite's pointer is good only until
// the statement moves on.
std::string text(sqlite3_stmt* statement, int column)
{
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? reinterpret_cast<const char*>(value) : "";
}

// Only prepares the statement; the caller steps through it. Callers test the answer as a
// condition, so ErrorCode::Ok has to be zero.
int query(SqliteStore& store, const char* sql, SqliteStatement& statement, std::string& errorText)
{
    const int rc = statement.prepare(store.handle(), sql);
    if (rc != SQLITE_OK) {
        errorText = store.describe(rc);
        return SqliteStore::codeOf(rc);
    }
    return ErrorCode::Ok;
}

int readSnapshot(SqliteStore& store, Snapshot& snapshot, std::string& errorText)
{
    snapshot = Snapshot{};
    SqliteStatement objects;
    if (const int code = query(store, "SELECT type, name, tbl_name, sql FROM sqlite_master",
                               objects, errorText))
        return code;
    int rc;
    while ((rc = sqlite3_step(objects)) == SQLITE_ROW) {
        const std::string type = text(objects, 0);
        const std::string name = text(objects, 1);
        if (type == "table") {
            snapshot.tables.insert(name);
            if (name == MetadataTable)
                snapshot.hasMetadata = true;
        } else if (type == "index" && sqlite3_column_type(objects, 3) != SQLITE_NULL) {
            // An index that SQLite makes itself for a PRIMARY KEY or UNIQUE constraint, as for
            // corlane_columns, has no SQL text and cannot be dropped, so it is left out.
            snapshot.indexes[name] = {text(objects, 2), text(objects, 3)};
        }
    }
    if (rc != SQLITE_DONE) {
        errorText = store.describe(rc);
        return SqliteStore::codeOf(rc);
    }

    // The columns as the tables have them: the folded columns are no fields of the metadata.
    SqliteStatement columns;
    if (const int code = query(store,
                               "SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                               "WHERE m.type = 'table'",
                               columns, errorText))
        return code;
    while ((rc = sqlite3_step(columns)) == SQLITE_ROW)
        snapshot.tableColumns[text(columns, 0)].insert(text(columns, 1));
    if (rc != SQLITE_DONE) {
        errorText = store.describe(rc);
        return SqliteStore::codeOf(rc);
    }
    // The query below could not even be prepared without its table, and a new store is no error.
    if (!snapshot.hasMetadata)
        return ErrorCode::Ok;

    SqliteStatement metadata;
    if (const int code = query(store,
                               "SELECT tbl, col, type, digits, places, width FROM corlane_columns",
                               metadata, errorText))
        return code;
    while ((rc = sqlite3_step(metadata)) == SQLITE_ROW) {
        StoredColumn column;
        column.type = text(metadata, 2);
        column.digits = sqlite3_column_int(metadata, 3);
        column.places = sqlite3_column_int(metadata, 4);
        column.width = sqlite3_column_int(metadata, 5);
        snapshot.columns[text(metadata, 0)][text(metadata, 1)] = column;
    }
    if (rc != SQLITE_DONE) {
        errorText = store.describe(rc);
        return SqliteStore::codeOf(rc);
    }
    return ErrorCode::Ok;
}

// Built as text, so no integer type limits it: 2 gives "100". The exponent must not be negative,
// as the cast would turn it into an enormous length.
std::string power10(int exponent)
{
    return "1" + std::string(static_cast<std::size_t>(exponent), '0');
}

// The result is compared letter by letter with the text SQLite kept from building the index. Any
// change to the wording here, even a space, makes every store rebuild its indexes at the next
// applySchema().
std::string indexSql(const TableDef& table, const std::vector<KeyTerm>& terms, int key)
{
    const KeyDef& keyDef = table.keys[static_cast<std::size_t>(key)];
    std::string sql = keyDef.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    sql += quoted(indexNameOf(table, key)) + " ON " + quoted(table.name) + " (";
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0)
            sql += ", ";
        sql += terms[i].expression;
        if (terms[i].descending)
            sql += " DESC";
    }
    return sql + ")";
}

// The default is needed for more than new rows: SQLite refuses to add a NOT NULL column to an
// existing table unless it has a default that is not NULL, and the rows already there take that
// default.
std::string columnDefinition(const Column& column)
{
    return quoted(column.name) + " " + std::string(sqlTypeOf(column.storage)) + " NOT NULL DEFAULT "
           + std::string(sqlDefaultOf(column.storage));
}

std::string foldedColumnDefinition(const Column& column)
{
    return quoted(foldedColumnName(column.name)) + " TEXT NOT NULL DEFAULT ''";
}

// The text of a scaled integer column as a plain decimal with `places` places.
std::string scaledToText(const std::string& column, int places)
{
    // Without places there is no point to write, and the general form below would leave one at the
    // end.
    if (places == 0)
        return "CAST(" + column + " AS TEXT)";
    // With two places, -5 becomes "-0.05": the sign is written apart because 5 / 100 is 0 and
    // could not carry it, and the remainder 5 is put behind "00" and cut to its last two
    // characters, "05". In the same way 1250 becomes "12.50".
    const std::string scale = power10(places);
    return "(CASE WHEN " + column + " < 0 THEN '-' ELSE '' END || (abs(" + column + ") / " + scale
           + ") || '.' || substr('" + std::string(static_cast<std::size_t>(places), '0')
           + "' || (abs(" + column + ") % " + scale + "), -" + std::to_string(places) + "))";
}

// Plans one table per call and appends to a plan shared by all of them. The snapshot is not
// updated as steps are added, so later decisions must allow for earlier steps themselves, as
// `rebuildKeys` does.
class Planner {
public:
    Planner(const Snapshot& snapshot, Plan& plan, std::string& errorText)
        : snapshot_(snapshot), plan_(plan), errorText_(errorText) {}

    // For a table the store already has, the steps come in a fixed order: new columns, folded
    // columns, dropped indexes if the keys are rebuilt, conversions, then indexes, and last the
    // folded columns that are no longer used. False means refused, with the reason in the error
    // text.
    bool table(const TableDef& table)
    {
        const ColumnLayout layout = layoutOf(table);
        for (const Column& column : layout.columns) {
            std::string lower;
            // SQLite matches column names without regard to ASCII case, so "RowId" has to be
            // caught as well as "rowid".
            for (const char c : column.name)
                lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            // A column with one of these names would hide SQLite's own row id under that name.
            if (lower == "rowid" || lower == "oid" || lower == "_rowid_")
                return refuse(table, column.name, "the name is reserved for the row id");
            if (isFoldedColumnName(column.name))
                return refuse(table, column.name, "the name is reserved for the folded text of a key");
        }
        // The terms of all keys are worked out before any step is added for this table, so a key
        // that cannot be expressed stops the table here.
        std::vector<std::vector<KeyTerm>> keyTerms(table.keys.size());
        for (std::size_t key = 0; key < table.keys.size(); ++key)
            if (!keyTermsOf(table, layout, static_cast<int>(key), keyTerms[key], errorText_))
                return false;

        const std::string name(table.name);
        if (snapshot_.tables.count(name) == 0)
            return create(table, layout, keyTerms);

        bool rebuildKeys = false;
        bool changed = false;
        const auto stored = snapshot_.columns.find(name);
        // Static, so that the reference below can stand for an empty map without copying either
        // one.
        static const std::map<std::string, StoredColumn> none;
        const auto& storedColumns = stored == snapshot_.columns.end() ? none : stored->second;
        // A stored field that is gone from the declaration is refused and not dropped, since
        // dropping it would lose its values. A renamed field ends here too: its old name is no
        // longer declared.
        for (const auto& [columnName, meta] : storedColumns) {
            bool declared = false;
            for (const Column& column : layout.columns)
                declared = declared || column.name == columnName;
            if (!declared)
                return refuse(table, columnName, "the field is no longer declared");
        }
        // Kept apart from the plan for now: whether the indexes must be dropped ahead of the
        // conversions is known only when every column has been compared.
        std::vector<Step> conversions;
        for (const Column& column : layout.columns) {
            const auto found = storedColumns.find(column.name);
            if (found == storedColumns.end()) {
                add("ALTER TABLE " + quoted(name) + " ADD COLUMN " + columnDefinition(column));
                changed = true;
                continue;
            }
            bool columnChanged = false;
            if (!compare(table, column, found->second, conversions, rebuildKeys, columnChanged))
                return false;
            changed = changed || columnChanged;
        }
        static const std::set<std::string> noColumns;
        const auto foundColumns = snapshot_.tableColumns.find(name);
        const std::set<std::string>& tableColumns =
            foundColumns == snapshot_.tableColumns.end() ? noColumns : foundColumns->second;
        // Comes before the indexes are built, because a case-insensitive key reads the folded
        // columns, and they must exist and be filled by then.
        addFoldedColumns(table, layout, tableColumns);
        // SQLite refuses to drop a column that an index uses, so all indexes of the table go
        // before the conversions run. The loop further down builds the declared ones again.
        if (rebuildKeys)
            for (const auto& [indexName, index] : snapshot_.indexes)
                if (index.table == name)
                    add("DROP INDEX " + quoted(indexName));
        for (Step& step : conversions)
            plan_.steps.push_back(std::move(step));

        std::set<std::string> declaredIndexes;
        for (std::size_t key = 0; key < table.keys.size(); ++key) {
            const std::string indexName = indexNameOf(table, static_cast<int>(key));
            declaredIndexes.insert(indexName);
            const std::string sql = indexSql(table, keyTerms[key], static_cast<int>(key));
            const auto existing = snapshot_.indexes.find(indexName);
            // After a rebuild the snapshot still lists the indexes just dropped. Treating them as
            // absent keeps them from being dropped a second time.
            const bool present = existing != snapshot_.indexes.end() && !rebuildKeys;
            // An index stored with any other text is built anew: another expression (such as
            // SQLite's upper(), which a case-insensitive key once used), order or uniqueness.
            if (present && existing->second.sql == sql)
                continue;
            if (present)
                add("DROP INDEX " + quoted(indexName));
            addIndex(table, static_cast<int>(key), sql);
        }
        // A key taken out of the declaration must stop enforcing its uniqueness.
        if (!rebuildKeys)
            for (const auto& [indexName, index] : snapshot_.indexes)
                if (index.table == name && declaredIndexes.count(indexName) == 0)
                    add("DROP INDEX " + quoted(indexName));
        // Folded text no key reads any more; the indexes that read it are gone by now.
        for (const std::string& column : tableColumns)
            if (isFoldedColumnName(column) && !foldedIn(layout, column))
                add("ALTER TABLE " + quoted(name) + " DROP COLUMN " + quoted(column));
        // A change to the keys alone does not set `changed`: the metadata describes fields only
        // and stays as it is.
        if (changed || storedColumns.empty())
            plan_.metadataFor.push_back(&table);
        return true;
    }

private:
    bool create(const TableDef& table, const ColumnLayout& layout,
                const std::vector<std::vector<KeyTerm>>& keyTerms)
    {
        // SQLite has no table without columns, so this is refused with a clear text before any SQL
        // is made.
        if (layout.columns.empty())
            return refuse(table, "", "the declaration has no field to store");
        std::string sql = "CREATE TABLE " + quoted(table.name) + " (";
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            if (i > 0)
                sql += ", ";
            sql += columnDefinition(layout.columns[i]);
        }
        // A new table has its folded columns from the start, and with no rows in it there is
        // nothing to fill.
        for (const int column : layout.folded)
            sql += ", " + foldedColumnDefinition(layout.columns[static_cast<std::size_t>(column)]);
        add(sql + ")");
        for (std::size_t key = 0; key < table.keys.size(); ++key)
            addIndex(table, static_cast<int>(key), indexSql(table, keyTerms[key], static_cast<int>(key)));
        plan_.metadataFor.push_back(&table);
        return true;
    }

    // False means the change is refused. Otherwise `changed` asks for new metadata, `rebuildKeys`
    // asks for the indexes to be dropped first, and the statements that convert stored values go
    // to `conversions`.
    bool compare(const TableDef& table, const Column& column, const StoredColumn& stored,
                 std::vector<Step>& conversions, bool& rebuildKeys, bool& changed)
    {
        const std::string type(typeNameOf(column.type));
        if (stored.type != type)
            return refuse(table, column.name, "its type changed from " + stored.type + " to " + type);
        if (column.type == FieldType::String) {
            if (column.width < stored.width)
                return refuse(table, column.name, "it is narrower than stored ("
                              + std::to_string(column.width) + " < " + std::to_string(stored.width) + ")");
            // A wider string needs no statement on the table, just its new width in the metadata.
            changed = column.width != stored.width;
            return true;
        }
        if (column.type != FieldType::Decimal)
            return true;
        if (column.places < stored.places)
            return refuse(table, column.name, "it has fewer places than stored ("
                          + std::to_string(column.places) + " < " + std::to_string(stored.places) + ")");
        if (column.digits < stored.digits)
            return refuse(table, column.name, "it has fewer digits than stored ("
                          + std::to_string(column.digits) + " < " + std::to_string(stored.digits) + ")");
        if (column.digits == stored.digits && column.places == stored.places)
            return true;
        // Holds even if no step follows: going from 9 to 11 digits with the same places, both
        // scaled, changes nothing but the metadata, which later comparisons start from.
        changed = true;
        const std::string tableName = quoted(table.name);
        const std::string name = quoted(column.name);
        // Never negative, since fewer places were refused above.
        const int morePlaces = column.places - stored.places;
        // The metadata keeps no storage form, so the old one is worked out from the stored digits.
        // Changing MaxScaledDigits would make existing columns be judged wrongly here.
        const bool wasScaled = stored.digits <= MaxScaledDigits;
        const bool isScaled = column.storage == Storage::ScaledDecimal;
        if (wasScaled && isScaled) {
            if (morePlaces > 0) {
                // The whole part loses room when places grow faster than digits: every stored
                // value must still fit.
                const int room = column.digits - morePlaces;
                // From 7 digits with 2 places to 8 with 4, `morePlaces` is 2 and `room` is 6. A
                // stored 999999 (9999.99) becomes 99999900 and fits in eight digits; 1000000
                // (10000.00) would need nine, so the count finds it and the upgrade is refused.
                conversions.push_back({"SELECT count(*) FROM " + tableName + " WHERE abs(" + name
                                           + ") >= " + power10(room),
                                       refusalText(table, column.name,
                                                   "a stored value does not fit "
                                                   + std::to_string(column.digits) + " digits with "
                                                   + std::to_string(column.places) + " places"),
                                       ""});
                conversions.push_back({"UPDATE " + tableName + " SET " + name + " = " + name + " * "
                                           + power10(morePlaces), "", ""});
            }
            return true;
        }
        if (wasScaled && !isScaled) {
            // SQLite cannot change a column's type: a text column takes the values, then the
            // name. Indexes on the table are rebuilt after.
            rebuildKeys = true;
            const std::string temporary = quoted(column.name + "__text");
            conversions.push_back({"ALTER TABLE " + tableName + " ADD COLUMN " + temporary
                                       + " TEXT NOT NULL DEFAULT '0'", "", ""});
            conversions.push_back({"UPDATE " + tableName + " SET " + temporary + " = "
                                       + scaledToText(name, stored.places), "", ""});
            // The old column has to go before its name is free for the new one. The converted
            // column ends up last in the table, so its position there no longer follows the
            // declaration.
            conversions.push_back({"ALTER TABLE " + tableName + " DROP COLUMN " + name, "", ""});
            conversions.push_back({"ALTER TABLE " + tableName + " RENAME COLUMN " + temporary
                                       + " TO " + name, "", ""});
            return true;
        }
        // Text stays text; the whole part must not lose room.
        if (column.digits - column.places < stored.digits - stored.places)
            return refuse(table, column.name, "its whole part is narrower than stored");
        return true;
    }

    // The folded columns the table lacks, filled from the rows it holds: a key that became
    // case-insensitive, or a store made when such keys were indexes on an expression.
    void addFoldedColumns(const TableDef& table, const ColumnLayout& layout,
                          const std::set<std::string>& tableColumns)
    {
        // Collects one assignment per missing column, so that a single UPDATE, placed after all
        // the ALTER TABLE steps, fills them together.
        std::string fill;
        for (const int index : layout.folded) {
            const Column& column = layout.columns[static_cast<std::size_t>(index)];
            if (tableColumns.count(foldedColumnName(column.name)) != 0)
                continue;
            add("ALTER TABLE " + quoted(table.name) + " ADD COLUMN " + foldedColumnDefinition(column));
            fill += (fill.empty() ? "" : ", ") + quoted(foldedColumnName(column.name)) + " = "
                    + upperCased(quoted(column.name));
        }
        if (!fill.empty())
            add("UPDATE " + quoted(table.name) + " SET " + fill);
    }

    // Compares against the folded columns that the present keys need; a name that is not among
    // them is left over from an earlier declaration.
    static bool foldedIn(const ColumnLayout& layout, const std::string& name)
    {
        for (const int column : layout.folded)
            if (foldedColumnName(layout.columns[static_cast<std::size_t>(column)].name) == name)
                return true;
        return false;
    }

    // A step without a refusal or failure text: if it fails, runStep() passes on the store's own
    // code and message.
    void add(std::string sql) { plan_.steps.push_back({std::move(sql), "", ""}); }

    // Building a unique index fails when stored rows already share a key. The prefix names the
    // table and the key, and through it runStep() reports the failure as a fault of the
    // declaration.
    void addIndex(const TableDef& table, int key, std::string sql)
    {
        plan_.steps.push_back(
            {std::move(sql), "",
             "Table " + std::string(table.name) + ", key "
                 + std::string(table.keys[static_cast<std::size_t>(key)].name)
                 + ": the index cannot be built; a migration is needed: "});
    }

    // Apart from refuse() because a count step carries its text along and shows it only if the
    // count finds rows. An empty `field` gives a text about the table as a whole.
    static std::string refusalText(const TableDef& table, const std::string& field,
                                   const std::string& why)
    {
        std::string text = "Table " + std::string(table.name);
        if (!field.empty())
            text += ", field " + field;
        return text + ": " + why + "; a migration is needed";
    }

    // Always answers false, so callers can return it directly. Steps already added do no harm, as
    // planFor() then reports an error and its plan is not applied.
    bool refuse(const TableDef& table, const std::string& field, const std::string& why)
    {
        errorText_ = refusalText(table, field, why);
        return false;
    }

    const Snapshot& snapshot_;
    Plan& plan_;
    std::string& errorText_;
};

int planFor(SqliteStore& store, const std::vector<const TableDef*>& tables, Plan& plan,
            std::string& errorText)
{
    Snapshot snapshot;
    if (const int code = readSnapshot(store, snapshot, errorText))
        return code;
    // Whatever the caller's plan held is discarded, which matters for applySchema(): it passes the
    // same plan twice, and the steps of the first round must not remain.
    plan = Plan{};
    // Comes first, as writeMetadata() needs the table once the steps are done. It also makes the
    // plan of a new store non-empty, even with no tables to create.
    if (!snapshot.hasMetadata)
        plan.steps.push_back({"CREATE TABLE corlane_columns (tbl TEXT NOT NULL, col TEXT NOT NULL, "
                              "type TEXT NOT NULL, digits INTEGER NOT NULL, places INTEGER NOT NULL, "
                              "width INTEGER NOT NULL, PRIMARY KEY (tbl, col))",
                              "", ""});
    Planner planner(snapshot, plan, errorText);
    for (const TableDef* table : tables) {
        // Tables of another kind of store are left to a call for that store. An alias is skipped
        // as well, since it names another table and gets none of its own.
        if (table->store != store.kind() || !table->aliasOf.empty())
            continue;
        if (!planner.table(*table))
            return ErrorCode::InvalidRecordDeclaration;
    }
    return ErrorCode::Ok;
}

// Runs either kind of step. Without a refusal the SQL is simply executed; with one it is a count,
// and a result above zero refuses the upgrade without changing anything.
int runStep(SqliteStore& store, const Step& step, std::string& errorText)
{
    if (step.refusal.empty()) {
        std::string message;
        const int code = store.execute(step.sql.c_str(), message);
        if (code != ErrorCode::Ok) {
            // The prefix also decides the code: with one, whatever the store answered becomes
            // InvalidRecordDeclaration and its message follows the prefix; without one, both pass
            // through unchanged.
            errorText = step.failure.empty() ? message : step.failure + message;
            return step.failure.empty() ? code : ErrorCode::InvalidRecordDeclaration;
        }
        return ErrorCode::Ok;
    }
    SqliteStatement count;
    int rc = count.prepare(store.handle(), step.sql);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(count);
    // A count query always yields a row, so any other answer, from preparing or from stepping, is
    // an error.
    if (rc != SQLITE_ROW) {
        errorText = store.describe(rc);
        return SqliteStore::codeOf(rc);
    }
    if (sqlite3_column_int64(count, 0) > 0) {
        errorText = step.refusal;
        return ErrorCode::InvalidRecordDeclaration;
    }
    return ErrorCode::Ok;
}

// Deletes all rows of the table and inserts one per declared column. The rows could not simply be
// added, because the primary key over tbl and col would reject those already there.
int writeMetadata(SqliteStore& store, const TableDef& table, std::string& errorText)
{
    SqliteStatement remove;
    SqliteStatement insert;
    int rc = remove.prepare(store.handle(), "DELETE FROM corlane_columns WHERE tbl = ?1");
    if (rc == SQLITE_OK)
        rc = insert.prepare(store.handle(), "INSERT INTO corlane_columns "
                                            "(tbl, col, type, digits, places, width) "
                                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (rc != SQLITE_OK) {
        errorText = store.describe(rc);
        return SqliteStore::codeOf(rc);
    }
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, here and below, so the names
    // must stay where they are until the step that uses them has run.
    sqlite3_bind_text(remove, 1, table.name.data(), static_cast<int>(table.name.size()), SQLITE_STATIC);
    if ((rc = sqlite3_step(remove)) != SQLITE_DONE) {
        errorText = store.describe(rc);
        return SqliteStore::codeOf(rc);
    }
    for (const Column& column : layoutOf(table).columns) {
        const std::string_view type = typeNameOf(column.type);
        sqlite3_bind_text(insert, 1, table.name.data(), static_cast<int>(table.name.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, column.name.data(), static_cast<int>(column.name.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, column.digits);
        sqlite3_bind_int(insert, 5, column.places);
        sqlite3_bind_int(insert, 6, column.width);
        if ((rc = sqlite3_step(insert)) != SQLITE_DONE) {
            errorText = store.describe(rc);
            return SqliteStore::codeOf(rc);
        }
        // Makes the statement ready for the next column. A reset keeps the old bindings, but all
        // six are bound anew in each round.
        sqlite3_reset(insert);
    }
    return ErrorCode::Ok;
}

// Stops at the first error and undoes nothing itself; the steps already run are taken back by the
// caller's ROLLBACK.
int apply(SqliteStore& store, const Plan& plan, std::string& errorText)
{
    for (const Step& step : plan.steps)
        if (const int code = runStep(store, step, errorText))
            return code;
    for (const TableDef* table : plan.metadataFor)
        if (const int code = writeMetadata(store, *table, errorText))
            return code;
    return ErrorCode::Ok;
}

} // namespace
} // namespace schema_detail

// Stores are matched by this name. If its form changed, the indexes in existing stores would count
// as undeclared: they would be dropped and built again under the new names.
std::string indexNameOf(const TableDef& table, int key)
{
    return std::string(table.name) + "_"
           + std::string(table.keys[static_cast<std::size_t>(key)].name);
}

int applySchema(SqliteStore& store, const std::vector<const TableDef*>& tables, std::string& errorText)
{
    using namespace schema_detail;
    // Held until the function returns, over both plans and the transaction, so that other users of
    // this store object who take the mutex wait for the whole upgrade.
    std::lock_guard lock(store.mutex());
    // A store that is up to date is only read: opening a company must not wait for a station
    // that holds the store in a long transaction.
    Plan plan;
    if (const int code = planFor(store, tables, plan, errorText))
        return code;
    if (plan.empty())
        return ErrorCode::Ok;

    std::string message;
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so no other connection can change the
    // store between the second plan and the commit. SQLite rolls back CREATE, ALTER and DROP like
    // any other change, which makes the upgrade all or nothing.
    if (const int code = store.execute("BEGIN IMMEDIATE", message)) {
        errorText = "Cannot upgrade " + store.path().string() + ": " + message;
        return code;
    }
    // Another process may have upgraded the store while this one waited.
    int code = planFor(store, tables, plan, errorText);
    if (code == ErrorCode::Ok)
        code = apply(store, plan, errorText);
    // If another process has already done the work, the second plan is empty and this commits a
    // transaction without changes.
    if (code == ErrorCode::Ok)
        code = store.execute("COMMIT", errorText);
    // The text of the rollback goes to `message`, so `errorText` keeps the reason the upgrade
    // failed. A failed COMMIT comes here as well, because it can leave the transaction open.
    if (code != ErrorCode::Ok)
        store.execute("ROLLBACK", message);
    return code;
}

} // namespace corlane::data
