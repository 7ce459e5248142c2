/*
 * Rebuilds a fixed set of tables from their current declarations while holding the company
 * exclusively. Each table has its own transaction: the old table is renamed to a saved copy, a new
 * one is created, and the rows are copied across with their row ids. Rows refused because of
 * colliding keys are found by comparing row ids and reported together at the end. A table that
 * fails is rolled back alone, and the run goes on with the next one.
 */
#include "cormisc/support/DataFileRecreation.h"

#include "cordata/ColumnLayout.h"
#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/Schema.h"
#include "cordata/Session.h"
#include "cordata/SqlStatement.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/MessagePort.h"

#include <sqlite3.h>

#include <mutex>

namespace corlane::cormisc {

namespace {

constexpr const char* RecreationCaption = "Recreate Data Files";

// The name is returned unquoted; callers quote the whole of it before putting it into a statement.
std::string savedTableName(const data::TableDef& table)
{
    return std::string(table.storedName()) + "_Saved";
}

// Every column of the declaration, its folded texts included, as one list.
std::string recreatedColumnList(const data::TableDef& table)
{
    const data::ColumnLayout layout = data::layoutOf(table);
    // The row id is copied explicitly so that a row keeps it in the new table; rowsNotCarried
    // depends on that to tell which rows are absent.
    std::string list = "rowid";
    for (const data::Column& column : layout.columns) {
        list += ", " + data::quoted(column.name);
        if (column.folded)
            list += ", " + data::quoted(data::foldedColumnName(column.name));
    }
    return list;
}

// Reduces a store result to 0 or the general database error, so the steps can be chained on one
// code while `why` carries the text.
int recreationExecute(data::StoreConnection& store, const std::string& sql, std::string& why)
{
    return store.execute(sql.c_str(), why) == SQLITE_OK ? 0 : data::ErrorCode::DatabaseError;
}

// The saved copy's rows the new table did not take, by row id and first field.
int rowsNotCarried(data::StoreConnection& store, const data::TableDef& table, std::vector<std::string>& rows,
                   std::string& why)
{
    const data::ColumnLayout layout = data::layoutOf(table);
    const std::string first = layout.columns.front().name;
    const std::string saved = data::quoted(savedTableName(table));
    data::SqlStatement select;
    int rc = select.prepare(store, "SELECT rowid, " + data::quoted(first) + " FROM " + saved +
                                       " WHERE rowid NOT IN (SELECT rowid FROM " + data::quoted(table.storedName()) +
                                       ") ORDER BY rowid");
    // A successful prepare enters the loop and each further row keeps it going. Only SQLITE_DONE
    // means the list is complete; another result, a failed prepare included, is reported as an
    // error.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = select.step();
        if (rc != SQLITE_ROW)
            break;
        rows.push_back(std::string(table.messageName) + " row " + std::to_string(select.columnInt64(0)) + " (" + first +
                       " " + std::string(select.columnText(1)) + ")");
    }
    if (rc != SQLITE_DONE) {
        why = store.describe(rc);
        return data::ErrorCode::DatabaseError;
    }
    return 0;
}

int countRows(data::StoreConnection& store, const data::TableDef& table, std::int64_t& rows, std::string& why)
{
    data::SqlStatement count;
    int rc = count.prepare(store, "SELECT count(*) FROM " + data::quoted(table.storedName()));
    if (rc == SQLITE_OK)
        rc = count.step();
    // A count yields one row even for an empty table, so anything but a row here is a failure.
    if (rc != SQLITE_ROW) {
        why = store.describe(rc);
        return data::ErrorCode::DatabaseError;
    }
    rows = count.columnInt64(0);
    return 0;
}

// The steps of one table inside its transaction; the caller holds the store's mutex.
int recreateInTransaction(data::StoreConnection& store, const data::TableDef& table, TableRecreation& result,
                          std::string& why)
{
    const std::string name = data::quoted(table.storedName());
    const std::string saved = data::quoted(savedTableName(table));
    // A copy left by an earlier run would block the rename, so only the latest saved copy is kept.
    // Each later step runs only while the code is 0, which leaves `why` with the text of the first
    // failure.
    int code = recreationExecute(store, "DROP TABLE IF EXISTS " + saved, why);
    // The indexes keep their names when the table is renamed: they go, so the new table's can be
    // made; the saved copy needs none.
    for (std::size_t key = 0; code == 0 && key < table.keys.size(); ++key)
        code = recreationExecute(store,
                                 "DROP INDEX IF EXISTS " + data::quoted(data::indexNameOf(table, static_cast<int>(key))),
                                 why);
    if (code == 0)
        code = recreationExecute(store, "ALTER TABLE " + name + " RENAME TO " + saved, why);
    if (code == 0)
        code = data::createDeclaredTable(store, table, why);
    // The same names are used on both sides of the insert, so values are matched by column and not
    // by position. If rows 4 and 9 share a unique key, row 4 goes in and row 9 stays only in the
    // saved copy. The conflict clause passes over key collisions; other errors still fail the
    // step.
    const std::string columns = recreatedColumnList(table);
    // The first of rows whose keys collide is kept.
    if (code == 0)
        code = recreationExecute(store,
                                 "INSERT INTO " + name + " (" + columns + ") SELECT " + columns + " FROM " + saved +
                                     " WHERE true ORDER BY rowid ON CONFLICT DO NOTHING",
                                 why);
    // Inserting explicit row ids does not advance a Postgres sequence, so later inserts would
    // collide with the copied rows. With 120 as the highest id the next one handed out is 121, and
    // an empty table starts at 1; the false argument makes the value itself the next to be used.
    if (code == 0 && store.backend() == data::StoreBackend::Postgres)
        code = recreationExecute(store,
                                 "SELECT setval(pg_get_serial_sequence('" + name + "', 'rowid'), COALESCE(MAX(rowid), 0) + "
                                 "1, false) FROM " + name,
                                 why);
    if (code == 0)
        code = rowsNotCarried(store, table, result.notCarried, why);
    if (code == 0)
        code = countRows(store, table, result.rows, why);
    // Reached when all the statements have succeeded but the caller has not yet committed.
    if (code == 0)
        data::faultAtStep("TableRecreated");
    return code;
}

void tellRecreation(data::Session& session, std::string text)
{
    Message message;
    message.text = std::move(text);
    session.context().messages().ask(message);
}

// The transaction belongs to this one table, so tables finished earlier stay recreated when this
// one fails.
TableRecreation recreateOneTable(data::Session& session, const data::TableDef& table)
{
    TableRecreation result;
    result.table = &table;
    UtilityTransaction transaction(session, RecreationCaption);
    if (!transaction.begin({&table}))
        return result;
    data::StoreConnection& store = session.company().store(table.store);
    std::string why;
    int code = 0;
    {
        // The mutex covers the statements only; it is released before a message is shown or the
        // commit is made.
        std::lock_guard lock(store.mutex());
        code = recreateInTransaction(store, table, result, why);
    }
    if (code != 0) {
        // Leaving the scope rolls the table back to what it was.
        result.notCarried.clear();
        tellRecreation(session, why + " Creating " + std::string(table.messageName));
        return result;
    }
    if (!transaction.commit())
        return result;
    // Counted only after the commit has succeeded, so a table that was rolled back does not appear
    // as written.
    ++store.writeCount(table.storedName());
    result.recreated = true;
    return result;
}

} // namespace

// The list is built once and the returned reference stays valid; its order is the order of
// recreation and of the progress shown.
const std::vector<const data::TableDef*>& recreatedTables()
{
    static const std::vector<const data::TableDef*> tables{&data::APINVPMT::def(), &data::APVENDOR::def(),
                                                           &data::APINV::def(),    &data::APDETAIL::def(),
                                                           &data::APDETPMT::def(), &data::APHIST::def()};
    return tables;
}

std::vector<TableRecreation> recreateDataFiles(data::Session& session, const RecreationProgress& progress)
{
    std::vector<TableRecreation> results;
    // Without the exclusive lock nothing is touched and the result is empty.
    if (!session.company().tryLockExclusive()) {
        Message busy;
        busy.caption = RecreationCaption;
        busy.icon = MessageIcon::Exclamation;
        busy.text = "The data files cannot be recreated while another station has this company open.|Please make "
                    "sure no other terminals are currently accessing data files for this company.";
        session.context().messages().ask(busy);
        return results;
    }
    const std::vector<const data::TableDef*>& tables = recreatedTables();
    if (openUtilityTables(session, tables)) {
        // With six tables the progress runs 0, 16, 33, 50, 66 and 83 percent by integer division,
        // and 100 follows after the loop. The callback may be empty, hence the test before each
        // call.
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (progress)
                progress("Recreating " + std::string(tables[i]->messageName),
                         static_cast<int>(100 * i / tables.size()));
            results.push_back(recreateOneTable(session, *tables[i]));
        }
    }
    // Released by hand, also when the tables could not be opened, so a new early return above
    // would have to release it too. It comes before the closing messages so that other stations
    // need not wait for them to be answered.
    session.company().unlockExclusive();
    if (progress)
        progress("", 100);
    // The refused rows of all tables are joined into one message, each with a leading "|", and
    // nothing is shown when there are none.
    std::string notCarried;
    for (const TableRecreation& table : results)
        for (const std::string& row : table.notCarried)
            notCarried += "|" + row;
    if (!notCarried.empty()) {
        Message kept;
        kept.caption = RecreationCaption;
        kept.icon = MessageIcon::Exclamation;
        kept.text = "These rows could not be added again and remain in the saved copies:" + notCarried;
        session.context().messages().ask(kept);
    }
    Message done;
    done.text = "Process Complete";
    done.buttons = "OK";
    session.context().messages().ask(done);
    return results;
}

} // namespace corlane::cormisc
