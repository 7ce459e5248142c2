#include "cormisc/support/BackupTableReader.h"

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"
#include "cordata/Company.h"
#include "cordata/CompanyPaths.h"
#include "cordata/Globals.h"
#include "cordata/SqlStatement.h"
#include "cordata/SqliteStore.h"
#include "cordata/TableSql.h"
#include "cordata/tables/BACKUPS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/backup/RestoreSources.h"
#include "cormisc/backup/StoreReload.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

void addBackupFolder(std::vector<fs::path>& folders, const fs::path& folder)
{
    if (folder.empty())
        return;
    for (const fs::path& known : folders)
        if (backup::sameFolder(known, folder))
            return;
    folders.push_back(folder);
}

// The basic utility's folder, then the enhanced definitions' folders, in record order.
std::vector<fs::path> backupFoldersOfCompany(data::Session& session)
{
    std::vector<fs::path> folders;
    data::Table<data::SYSTEMS>& setup = session.access<data::SYSTEMS>();
    if (setup.tryOpen() == 0) {
        setup.clear();
        if (setup.setStored() == 0 && setup.tryNext() == 0 && !clip(setup.rec().BackupDataPath.str()).empty())
            addBackupFolder(folders, data::companyPathOf(session, clip(setup.rec().BackupDataPath.str())));
    }
    data::Table<data::BACKUPS>& definitions = session.access<data::BACKUPS>();
    if (definitions.tryOpen() == 0) {
        definitions.clear();
        if (definitions.setStored() == 0)
            while (definitions.tryNext() == 0)
                if (!clip(definitions.rec().Directory.str()).empty())
                    addBackupFolder(folders, data::companyPathOf(session, clip(definitions.rec().Directory.str())));
    }
    return folders;
}

// The generation's company store as a file of the work folder.
bool stageBackupCompanyStore(const BackupGeneration& generation, RunWorkFolder& work, fs::path& staged,
                             std::string& why)
{
    staged = work.file(data::Company::CompanyFile);
    if (staged.empty()) {
        why = "No work folder can be made.";
        return false;
    }
    if (!generation.storeFile.empty()) {
        std::error_code error;
        if (!fs::copy_file(generation.storeFile, staged, fs::copy_options::overwrite_existing, error)) {
            why = generation.storeFile.string() + ": " + (error ? error.message() : "not copied");
            return false;
        }
        return true;
    }
    if (generation.compressed) {
        kits::ZipArchive zip;
        const fs::path archive = generation.source / backup::archiveName(generation.generation);
        if (zip.open(archive, kits::ZipOpenMode::Read) != 0 ||
            zip.extract(data::Company::CompanyFile, staged.parent_path()) != 0) {
            why = archive.filename().string() + ": " + zip.lastError();
            return false;
        }
        return true;
    }
    const fs::path copy =
        generation.source / backup::plainCopyName(data::Company::CompanyFile, generation.generation);
    std::error_code error;
    if (!fs::copy_file(copy, staged, fs::copy_options::overwrite_existing, error)) {
        why = copy.filename().string() + ": " + (error ? error.message() : "not copied");
        return false;
    }
    return true;
}

// Whether the file holds the table; read-only, before anything upgrades the file.
bool backupStoreHoldsTable(const fs::path& file, const data::TableDef& table, bool& holds)
{
    sqlite3* db = nullptr;
    bool read = false;
    holds = false;
    if (backup::openSnapshotReadOnly(file, &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string name(table.storedName());
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            holds = sqlite3_column_int(statement, 0) == 1;
            read = true;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return read;
}

int readStagedTableRows(data::SqliteStore& staged, const data::TableDef& table,
                        const std::function<void(const void*)>& row, std::string& why)
{
    const data::ColumnLayout layout = data::layoutOf(table);
    std::scoped_lock lock(staged.mutex());
    data::SqlStatement select;
    int rc = select.prepare(staged, data::TableSql::walk(table, layout, {}, 0, true, data::WalkBound::None));
    if (rc == SQLITE_OK)
        rc = select.bindInt64(2, -1);
    if (rc != SQLITE_OK) {
        why = staged.describe(rc);
        return rc;
    }
    std::vector<data::Cell> cells(layout.columns.size());
    std::unique_ptr<void, void (*)(void*)> record(table.newRecord(), table.deleteRecord);
    while ((rc = select.step()) == SQLITE_ROW) {
        data::readRow(select, layout, cells.data());
        table.clearRecord(record.get());
        if (data::storeRow(cells.data(), layout, record.get()) != -1) {
            why = "A row of " + std::string(table.messageName) + " cannot be read.";
            return SQLITE_CORRUPT;
        }
        row(record.get());
    }
    if (rc != SQLITE_DONE) {
        why = staged.describe(rc);
        return rc;
    }
    return SQLITE_OK;
}

} // namespace

std::vector<BackupGeneration> companyBackupGenerations(data::Session& session)
{
    std::vector<BackupGeneration> generations;
    const fs::path dataFolder = clip(session.globals().DATAPATH.str());
    std::vector<fs::path> folders = backupFoldersOfCompany(session);
    const fs::path safety = backup::safetyFolder(dataFolder);
    for (std::size_t i = 0; i < folders.size(); ++i)
        for (const backup::RestoreQEntry& entry : backup::findGenerations(session, folders[i]))
            generations.push_back({folders[i], entry.Generation, entry.BackupType == "Compressed", entry});
    bool safetyListed = false;
    for (const fs::path& folder : folders)
        safetyListed = safetyListed || backup::sameFolder(folder, safety);
    if (!safetyListed)
        for (backup::RestoreQEntry entry : backup::findGenerations(session, safety)) {
            entry.SafetyBackup = true;
            entry.Description = "Safety Backup";
            generations.push_back({safety, entry.Generation, entry.BackupType == "Compressed", entry});
        }
    return generations;
}

BackupTableRead readBackupTableRows(data::Session& session, const BackupGeneration& generation,
                                    const data::TableDef& table, const std::function<void(const void*)>& row,
                                    std::string& why)
{
    RunWorkFolder work;
    fs::path staged;
    if (!stageBackupCompanyStore(generation, work, staged, why))
        return BackupTableRead::Unreadable;
    bool holds = false;
    if (!backupStoreHoldsTable(staged, table, holds)) {
        why = staged.filename().string() + ": not a data file";
        return BackupTableRead::Unreadable;
    }
    if (!holds)
        return BackupTableRead::NoTable;
    if (const std::string problems = backup::integrityProblems(staged); !problems.empty()) {
        why = problems;
        return BackupTableRead::Unreadable;
    }
    // An older generation is brought up to the program's tables first, so its rows read into
    // today's record.
    std::unique_ptr<data::SqliteStore> store;
    if (backup::openStagedStore(session.company(), data::Store::Company, staged, store, why) != 0)
        return BackupTableRead::Unreadable;
    return readStagedTableRows(*store, table, row, why) == SQLITE_OK ? BackupTableRead::Read
                                                                     : BackupTableRead::Unreadable;
}

bool tellBackupTableRead(data::Session& session, BackupTableRead read, const char* fileLabel)
{
    if (read == BackupTableRead::Read)
        return true;
    Message message;
    message.icon = MessageIcon::Information;
    if (read == BackupTableRead::NoTable) {
        message.caption = "Incorrect Filename";
        message.text = std::string("Please select a backup that holds '") + fileLabel + "'.";
    } else {
        message.caption = "Unable to Copy File";
        message.text = "An error has occurred while attempting to copy the |selected file. This process will be "
                       "terminated.";
    }
    session.context().messages().ask(message);
    return false;
}

} // namespace corlane::cormisc
