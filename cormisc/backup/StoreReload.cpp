#include "cormisc/backup/StoreReload.h"

#include "cordata/ColumnLayout.h"
#include "cordata/Company.h"
#include "cordata/Schema.h"
#include "cordata/SqlStatement.h"
#include "cordata/SqliteStore.h"

#include <mutex>

namespace corlane::cormisc::backup {

int openStagedStore(data::Company& company, data::Store kind, const std::filesystem::path& file,
                    std::unique_ptr<data::SqliteStore>& staged, std::string& errorText)
{
    if (const int code = data::SqliteStore::open(file, kind, data::StoreConnection::DefaultBusyTimeoutMs, staged,
                                                 errorText, false))
        return code;
    return data::applySchema(*staged, storeTables(company, kind), errorText);
}

int replaceTableRows(data::StoreConnection& store, data::SqliteStore& staged,
                     const std::vector<const data::TableDef*>& tables, const RowCopied& copied,
                     std::string& errorText)
{
    std::scoped_lock lock(store.mutex(), staged.mutex());
    for (const data::TableDef* table : tables) {
        const std::string name = data::quoted(table->storedName());
        if (const int rc = store.execute(("DELETE FROM " + name).c_str(), errorText); rc != SQLITE_OK)
            return rc;
        if (const int rc = copyTableRows(staged, store, *table, copied, errorText); rc != SQLITE_OK)
            return rc;
        // The row ids came along; a server's own numbering goes on after the highest of them.
        if (store.backend() == data::StoreBackend::Postgres) {
            const std::string reseed = "SELECT setval(pg_get_serial_sequence('" + name + "', 'rowid'), "
                                       "COALESCE(MAX(rowid), 0) + 1, false) FROM " + name;
            data::SqlStatement statement;
            int rc = statement.prepare(store, reseed);
            if (rc == SQLITE_OK)
                rc = statement.step();
            if (rc != SQLITE_ROW) {
                errorText = store.describe(rc);
                return rc;
            }
        }
        ++store.writeCount(table->storedName());
    }
    return SQLITE_OK;
}

} // namespace corlane::cormisc::backup
