/*
 * Makes a backup of the company store that still holds a note which the live company then loses.
 * The rows are copied into a new database under a work name, the file is renamed to its final
 * name, and only then is the note deleted. That order matters: deleting first would leave the note
 * out of the backup too.
 */
#include "host/demo/DemoSupportBackup.h"

#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FileHelpers.h"
#include "cordata/Session.h"
#include "cordata/SqliteStore.h"
#include "cordata/Table.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/backup/StoreReload.h"
#include "cormisc/backup/StoreSnapshot.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

namespace corlane::host {

namespace {

// The note must already be in the company when this runs, as a failed fetch of it is returned as
// an error.
constexpr std::int32_t DemoDeletedNoteId = 9201;

// Every row of the company store as it stands in the making transaction, into `target`.
int writeDemoCompanyCopy(data::Session& session, const std::filesystem::path& target, std::string& why)
{
    data::Company& company = session.company();
    std::unique_ptr<data::SqliteStore> copy;
    if (const int code = cormisc::backup::openStagedStore(company, data::Store::Company, target, copy, why))
        return code;
    data::StoreConnection& store = company.store(data::Store::Company);
    // Both stores stay locked for the whole copy. Taking the two mutexes in one scoped_lock avoids
    // a deadlock with code that locks them in the other order.
    std::scoped_lock lock(store.mutex(), copy->mutex());
    // All tables go into one transaction. Once rc is not SQLITE_OK the remaining tables and the
    // COMMIT are skipped, so a partial copy is never committed.
    int rc = copy->execute("BEGIN", why);
    for (const data::TableDef* table : cormisc::backup::storeTables(company, data::Store::Company))
        if (rc == SQLITE_OK)
            rc = cormisc::backup::copyTableRows(store, *copy, *table, {}, why);
    if (rc == SQLITE_OK)
        rc = copy->execute("COMMIT", why);
    // SQLite cannot leave WAL mode inside a transaction, so this follows the COMMIT. In DELETE
    // mode the committed rows are all in the main file, which is the only one renamed afterwards.
    if (rc == SQLITE_OK)
        rc = copy->execute("PRAGMA journal_mode=DELETE", why);
    return rc == SQLITE_OK ? 0 : data::ErrorCode::DatabaseError;
}

int removeDemoDeletedNote(data::Session& session)
{
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    if (int code = notes.open())
        return code;
    notes.clear();
    notes.rec().RecordID = DemoDeletedNoteId;
    if (int code = notes.fetch(data::NOTES::KeyRecordID))
        return code;
    return notes.remove();
}

} // namespace

int fillDemoSupportBackup(data::Session& session)
{
    const std::filesystem::path folder = session.company().folders().data / "Archive";
    if (int code = data::createDirectory(folder))
        return session.fail(code, "The folder " + folder.string() + " cannot be made");
    // Written under a work name and put in place whole: a generation is listed once it is there.
    const std::filesystem::path work = folder / "Corlane.work";
    const std::filesystem::path target = folder / "Corlane.001";
    std::string why;
    if (int code = writeDemoCompanyCopy(session, work, why))
        return session.fail(code, "The demonstration's backup " + target.string() + " cannot be written: " + why);
    std::error_code error;
    // The copy's store object has been released by now, as it belonged to the function that wrote
    // it. Both names are in one folder, and an existing Corlane.001 is replaced.
    std::filesystem::rename(work, target, error);
    if (error)
        return session.fail(data::ErrorCode::DatabaseError,
                            "The demonstration's backup " + target.string() + " cannot be put in place: " +
                                error.message());
    return removeDemoDeletedNote(session);
}

} // namespace corlane::host
