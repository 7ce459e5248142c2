#include "cordata/KeyMaintenance.h"

#include "cordata/ColumnLayout.h"
#include "cordata/Company.h"
#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/KeyTerms.h"
#include "cordata/Schema.h"
#include "cordata/Session.h"
#include "cordata/SqlFunctions.h"
#include "cordata/SqlStatement.h"
#include "cordata/StoreConnection.h"

#include <mutex>

namespace corlane::data {

namespace key_maintenance_detail {
namespace {

// The table whose rows and indexes `table` reads (the aliased one for an alias) and its store;
// a null store, with the session's error set, when the company holds no such table.
struct KeyedTable {
    const TableDef* table = nullptr;
    StoreConnection* store = nullptr;
};

KeyedTable keyedTableOf(Session& session, const TableDef& table)
{
    Company& company = session.company();
    if (!company.holds(table)) {
        session.fail(ErrorCode::FileNotFound);
        return {};
    }
    const TableDef* stored = company.table(table.storedName());
    return {stored, &company.store(stored->store)};
}

// Runs a query that answers one number.
int countOf(Session& session, StoreConnection& store, const std::string& sql, std::int64_t& count)
{
    count = 0;
    std::lock_guard lock(store.mutex());
    SqlStatement statement;
    int rc = statement.prepare(store, sql);
    if (rc == SQLITE_OK)
        rc = statement.step();
    if (rc != SQLITE_ROW)
        return session.failFromStore(store, rc);
    count = statement.columnInt64(0);
    session.clearError();
    return ErrorCode::Ok;
}

// "\"Name$upper\" <> corlane_upper(\"Name\")": the row keeps folded text of the column that is
// not its text upper-cased, as after a write by a tool that knows nothing of folded text.
std::string foldedTextStale(const Column& column)
{
    return quoted(foldedColumnName(column.name)) + " <> " + upperCased(quoted(column.name));
}

// The indexes of the keys that read the folded text of `column`, separated by commas.
std::string indexesReading(const TableDef& table, const Column& column)
{
    std::string names;
    for (std::size_t key = 0; key < table.keys.size(); ++key) {
        const KeyDef& keyDef = table.keys[key];
        bool reads = false;
        for (const KeyComponent& component : keyDef.components)
            reads = reads || (keyDef.caseInsensitive && component.field == column.field);
        if (reads)
            names += (names.empty() ? "" : ", ") + indexNameOf(table, static_cast<int>(key));
    }
    return names;
}

bool namesAnIndexOf(const TableDef& table, const std::string& problem)
{
    for (std::size_t key = 0; key < table.keys.size(); ++key)
        if (problem.find(indexNameOf(table, static_cast<int>(key))) != std::string::npos)
            return true;
    return false;
}

// What the database's own check of the table finds wrong with its indexes.
int checkIndexes(Session& session, StoreConnection& store, const TableDef& table, std::vector<std::string>& problems)
{
    std::lock_guard lock(store.mutex());
    std::vector<std::string> lines;
    if (const int rc = store.checkTable(std::string(table.name), lines); rc != SQLITE_OK)
        return session.failFromStore(store, rc);
    // Damage of the table's own rows is no matter of its keys.
    for (std::string& line : lines)
        if (namesAnIndexOf(table, line))
            problems.push_back(std::move(line));
    return ErrorCode::Ok;
}

// One text per folded column whose text is out of date in some rows.
int checkFoldedText(Session& session, StoreConnection& store, const TableDef& table,
                    std::vector<std::string>& problems)
{
    const ColumnLayout layout = layoutOf(table);
    for (const int index : layout.folded) {
        const Column& column = layout.columns[static_cast<std::size_t>(index)];
        std::int64_t stale = 0;
        if (const int code = countOf(session, store,
                                     "SELECT count(*) FROM " + quoted(table.name) + " WHERE " + foldedTextStale(column),
                                     stale))
            return code;
        if (stale > 0)
            problems.push_back(std::to_string(stale) + (stale == 1 ? " row" : " rows")
                               + " with out-of-date folded text of " + column.name + " in "
                               + indexesReading(table, column));
    }
    return ErrorCode::Ok;
}

// Makes the folded text of every row its text upper-cased again. The caller holds the store's
// mutex.
int refillFoldedText(Session& session, StoreConnection& store, const TableDef& table)
{
    const ColumnLayout layout = layoutOf(table);
    std::string set;
    std::string where;
    for (const int index : layout.folded) {
        const Column& column = layout.columns[static_cast<std::size_t>(index)];
        set += (set.empty() ? "" : ", ") + quoted(foldedColumnName(column.name)) + " = " + upperCased(quoted(column.name));
        where += (where.empty() ? "" : " OR ") + foldedTextStale(column);
    }
    if (set.empty())
        return ErrorCode::Ok;
    std::string why;
    const std::string sql = "UPDATE " + quoted(table.name) + " SET " + set + " WHERE " + where;
    if (const int code = store.execute(sql.c_str(), why))
        return session.fail(code, why);
    return ErrorCode::Ok;
}

} // namespace
} // namespace key_maintenance_detail

int countRows(Session& session, const TableDef& table, std::int64_t& rows)
{
    rows = 0;
    const key_maintenance_detail::KeyedTable keyed = key_maintenance_detail::keyedTableOf(session, table);
    if (keyed.store == nullptr)
        return session.errorCode();
    return key_maintenance_detail::countOf(session, *keyed.store,
                                           keyed.store->countRowsSql(std::string(keyed.table->name)), rows);
}

int countKeyEntries(Session& session, const TableDef& table, int key, std::int64_t& entries)
{
    entries = 0;
    if (key < 0 || key >= static_cast<int>(table.keys.size()))
        return session.fail(ErrorCode::InvalidRecordDeclaration);
    const key_maintenance_detail::KeyedTable keyed = key_maintenance_detail::keyedTableOf(session, table);
    if (keyed.store == nullptr)
        return session.errorCode();
    std::vector<KeyTerm> terms;
    std::string why;
    if (!keyTermsOf(*keyed.table, layoutOf(*keyed.table), key, terms, why))
        return session.fail(ErrorCode::InvalidRecordDeclaration, why);
    std::string order;
    for (const KeyTerm& term : terms)
        order += (order.empty() ? "" : ", ") + term.expression + (term.descending ? " DESC" : "");
    return key_maintenance_detail::countOf(
        session, *keyed.store,
        keyed.store->countIndexEntriesSql(std::string(keyed.table->name), indexNameOf(*keyed.table, key), order),
        entries);
}

int checkKeys(Session& session, const TableDef& table, std::vector<std::string>& problems)
{
    problems.clear();
    const key_maintenance_detail::KeyedTable keyed = key_maintenance_detail::keyedTableOf(session, table);
    if (keyed.store == nullptr)
        return session.errorCode();
    if (const int code = key_maintenance_detail::checkIndexes(session, *keyed.store, *keyed.table, problems))
        return code;
    if (const int code = key_maintenance_detail::checkFoldedText(session, *keyed.store, *keyed.table, problems))
        return code;
    session.clearError();
    return ErrorCode::Ok;
}

int keysDamaged(Session& session, const TableDef& table, int key, bool& damaged, KeyCheck check)
{
    damaged = false;
    std::int64_t rows = 0;
    std::int64_t entries = 0;
    if (const int code = countRows(session, table, rows))
        return code;
    if (const int code = countKeyEntries(session, table, key, entries))
        return code;
    if (rows != entries) {
        damaged = true;
        return ErrorCode::Ok;
    }
    if (check == KeyCheck::Counts)
        return ErrorCode::Ok;
    std::vector<std::string> problems;
    if (const int code = checkKeys(session, table, problems))
        return code;
    damaged = !problems.empty();
    return ErrorCode::Ok;
}

int buildKeys(Session& session, const TableDef& table)
{
    const key_maintenance_detail::KeyedTable keyed = key_maintenance_detail::keyedTableOf(session, table);
    if (keyed.store == nullptr)
        return session.errorCode();
    StoreConnection& store = *keyed.store;
    std::lock_guard lock(store.mutex());
    if (!session.transactionActive() || !store.writableBy(&session))
        return session.fail(ErrorCode::NoLogoutActive, "the keys of " + std::string(keyed.table->name)
                                                           + " are built only inside the session's transaction");
    std::string why;
    const std::string sql = store.reindexSql(std::string(keyed.table->name));
    if (const int code = store.execute(sql.c_str(), why))
        return session.fail(code, why);
    // Then the folded text: a row can be rewritten only once every index lists it, and its
    // keys' entries move with it.
    if (const int code = key_maintenance_detail::refillFoldedText(session, store, *keyed.table))
        return code;
    // Rows the table managers hold or know of may have changed their folded text.
    ++store.writeCount(keyed.table->storedName());
    session.clearError();
    return ErrorCode::Ok;
}

} // namespace corlane::data
