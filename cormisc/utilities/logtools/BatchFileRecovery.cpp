/*
 * Replaces the rows of a header table and its detail table with those of two backup files, and
 * also writes such one-table files. recoverBatchFiles() works from cheap checks to costly ones:
 * the right, the presence and soundness of the files, the user's answer, then staged copies of
 * both backups. Only when both copies are open does it take the tables and start the transaction,
 * so a refusal up to that point has changed no row. batchBackupPair() ties a batch kind to its
 * tables and file names, and the other steps work from that pair.
 */
#include "cormisc/utilities/logtools/BatchFileRecovery.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/SqliteStore.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/backup/StoreReload.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <ctime>
#include <memory>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

bool batchTimesheets(BatchKind kind)
{
    return kind == BatchKind::PRTimesheets;
}

void batchRecoveryMessage(data::Session& session, const char* caption, std::string text, MessageIcon icon)
{
    Message message;
    message.caption = caption;
    message.text = std::move(text);
    message.icon = icon;
    session.context().messages().ask(message);
}

// Whether the file is a sound SQLite file that holds the table; opened read-only.
bool batchBackupHoldsTable(const fs::path& file, const data::TableDef& table)
{
    sqlite3* db = nullptr;
    bool holds = false;
    if (cormisc::backup::openSnapshotReadOnly(file, &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The bound text must be a null-terminated string that outlives the call, hence the local
        // copy; SQLITE_TRANSIENT makes SQLite take its own copy as well.
        const std::string name(table.storedName());
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            holds = sqlite3_column_int(statement, 0) == 1;
        // Finalizing a null statement does nothing, so this also covers a prepare that failed.
        sqlite3_finalize(statement);
    }
    // SQLite can hand out a handle even when opening fails, so the close stands outside the
    // success branch; closing a null handle does nothing.
    sqlite3_close(db);
    // The integrity check opens the file by its path, after the handle above is closed, and runs
    // only if the table was found.
    return holds && cormisc::backup::integrityProblems(file).empty();
}

// The backup's last-written date and time, in the machine's local time.
bool batchBackupWritten(const fs::path& file, Date& date, Time& time)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return false;
    const std::time_t stamp = status.st_mtime;
    std::tm local{};
    if (localtime_r(&stamp, &local) == nullptr)
        return false;
    // tm_mon counts from 0 and tm_year from 1900, so 5 and 127 become June 2027.
    date = makeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    time = makeTime(local.tm_hour, local.tm_min, local.tm_sec);
    return true;
}

// Copies one backup into the work folder and opens the copy as a staged store, so the backup
// itself is never the file opened as a store. Returns 0, or an error code with the reason in
// `why`. The header and detail backups have different file names, so both copies fit in the same
// folder.
int stageBatchBackup(data::Session& session, RunWorkFolder& work, const fs::path& backup,
                     std::unique_ptr<data::SqliteStore>& staged, std::string& why)
{
    const fs::path copy = work.file(backup.filename().string());
    std::error_code error;
    // An empty path means the work folder gave no place for the copy; `error` is then still clear,
    // which selects the "no work folder" text.
    if (copy.empty() || !fs::copy_file(backup, copy, fs::copy_options::overwrite_existing, error)) {
        why = error ? error.message() : "no work folder";
        return 90;
    }
    return cormisc::backup::openStagedStore(session.company(), data::Store::Company, copy, staged, why);
}

} // namespace

BatchBackupPair batchBackupPair(BatchKind kind)
{
    switch (kind) {
    case BatchKind::APInvoices:
        return {&data::APINVB::def(), &data::APDETB::def(), "APInvBBak.tps", "APDetBBak.tps"};
    case BatchKind::ARInvoices:
        return {&data::ARINVB::def(), &data::ARDETB::def(), "ARInvBBak.tps", "ARDetBBak.tps"};
    case BatchKind::PRTimesheets:
        // Timesheets leave the switch and get the pair returned below it, so the function has a
        // return value on every path.
        break;
    }
    return {&data::PRTIMHD::def(), &data::PRTIMDET::def(), "PRTimHdBak.tps", "PRTimDetBak.tps"};
}

std::string batchRecoveryQuestion(BatchKind kind, Date date, Time time)
{
    static const std::array<const char*, 7> weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    static const std::array<const char*, 12> months{"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};
    const char* lead = kind == BatchKind::APInvoices   ? "AP Invoices were last automatically backed up|on "
                       : kind == BatchKind::ARInvoices ? "AR Invoices were last automatically backed up|on "
                                                       : "PR Timesheets were last automatically backed up|on ";
    // The 24-hour time is turned into a 12-hour clock: 17:30 gives "5:30pm", 0:05 gives "12:05am"
    // and 12:00 gives "12:00pm". The remainder 0 is shown as 12, and minutes below 10 get a
    // leading zero.
    const int hours = hoursOf(time);
    const int minutes = minutesOf(time);
    const std::string clock = std::to_string(hours % 12 == 0 ? 12 : hours % 12) + ":" + (minutes < 10 ? "0" : "") +
                              std::to_string(minutes) + (hours < 12 ? "am" : "pm");
    // Months count from 1 and the array from 0, hence the minus one; weekdayOf() is used below as
    // a direct index, with 0 for Sunday.
    const std::string day = std::string(months[static_cast<std::size_t>(monthOf(date) - 1)]) + " " +
                            std::to_string(dayOf(date));
    return std::string(lead) + weekdays[static_cast<std::size_t>(weekdayOf(date))] + ", " + day + " at " + clock +
           ".||" + (batchTimesheets(kind) ? "Do you wish to recover these timesheets?" : "Do you wish to recover these invoices?");
}

bool recoverBatchFiles(data::Session& session, BatchKind kind)
{
    const char* caption = batchTimesheets(kind) ? "Recover Timesheets?" : "Recover Invoices?";
    if (!userMayRestore(session, caption))
        return false;
    const BatchBackupPair pair = batchBackupPair(kind);
    const fs::path folder = clip(session.globals().DATAPATH.str());
    const fs::path headerBackup = folder / pair.headerBackup;
    const fs::path detailBackup = folder / pair.detailBackup;
    std::error_code error;
    // A missing header file is taken to mean that there is no backup at all; a missing detail file
    // beside an existing header is reported below as an incomplete pair.
    if (!fs::is_regular_file(headerBackup, error)) {
        batchRecoveryMessage(session, "No Backup Found",
                             batchTimesheets(kind) ? "No backup of unposted timesheets was found. |Recovery is not possible."
                                                   : "No backup of unposted invoices was found. |Recovery is not possible.",
                             MessageIcon::Information);
        return false;
    }
    Date date = 0;
    Time time = 0;
    // The tests run left to right and stop at the first failure. Date and time are filled by the
    // last one, from the header file alone, and that moment stands for the whole pair in the
    // question.
    if (!fs::is_regular_file(detailBackup, error) || !batchBackupHoldsTable(headerBackup, *pair.header) ||
        !batchBackupHoldsTable(detailBackup, *pair.detail) || !batchBackupWritten(headerBackup, date, time)) {
        batchRecoveryMessage(session, "Backup Incomplete",
                             "The backup is incomplete or cannot be read:|" + headerBackup.string() + "|" +
                                 detailBackup.string() + "||Nothing was recovered.",
                             MessageIcon::Exclamation);
        return false;
    }
    Message question;
    question.caption = caption;
    question.text = batchRecoveryQuestion(kind, date, time);
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    // The answer is the number of the button counted from 1, so only "&Yes" goes on.
    if (session.context().messages().ask(question) != 1)
        return false;
    // Declared ahead of the staged stores, because locals are destroyed in reverse order: the
    // stores that use the copies go before the folder object does.
    RunWorkFolder work;
    std::unique_ptr<data::SqliteStore> stagedHeader;
    std::unique_ptr<data::SqliteStore> stagedDetail;
    std::string why;
    // Both backups are staged before any table is touched, so an unreadable detail file is found
    // while the header rows are still in place.
    int code = stageBatchBackup(session, work, headerBackup, stagedHeader, why);
    if (code == 0)
        code = stageBatchBackup(session, work, detailBackup, stagedDetail, why);
    if (code != 0) {
        batchRecoveryMessage(session, caption, "The backup cannot be read: " + why + "||Nothing was recovered.",
                             MessageIcon::Exclamation);
        return false;
    }
    const std::vector<const data::TableDef*> tables{pair.header, pair.detail};
    UtilityTransaction transaction(session, caption);
    if (!openUtilityTables(session, tables) || !transaction.begin(tables))
        return false;
    data::StoreConnection& store = session.company().store(data::Store::Company);
    // The detail rows are replaced only if the header rows were. Both replacements lie in the one
    // transaction, so a failure in the second also undoes the first and no header is left with
    // another batch's details.
    int rc = cormisc::backup::replaceTableRows(store, *stagedHeader, {pair.header}, {}, why);
    if (rc == SQLITE_OK)
        rc = cormisc::backup::replaceTableRows(store, *stagedDetail, {pair.detail}, {}, why);
    if (rc != SQLITE_OK) {
        // Leaving the scope rolls the transaction back.
        batchRecoveryMessage(session, caption, why + "||Nothing was recovered.", MessageIcon::Exclamation);
        return false;
    }
    if (!transaction.commit())
        return false;
    batchRecoveryMessage(session, "Finished", "Process Complete.", MessageIcon::Tick);
    return true;
}

int writeBatchBackup(data::Company& company, const data::TableDef& table, const fs::path& target, std::string& errorText)
{
    std::error_code ignored;
    // An earlier backup is removed first, so the new snapshot does not start from a file that
    // holds old rows.
    fs::remove(target, ignored);
    std::unique_ptr<data::SqliteStore> staged;
    if (const int code = cormisc::backup::openStagedStore(company, data::Store::Company, target, staged, errorText))
        return code;
    data::StoreConnection& store = company.store(data::Store::Company);
    // Both stores stay locked while the rows are copied; scoped_lock takes the two mutexes without
    // risk of deadlock, in whatever order another thread asks for them.
    std::scoped_lock lock(store.mutex(), staged->mutex());
    // An SQLite failure is returned as the general code 90, not as SQLite's own number, which
    // callers could mistake for a data layer code.
    return cormisc::backup::copyTableRows(store, *staged, table, {}, errorText) == SQLITE_OK ? 0 : 90;
}

} // namespace corlane::cormisc
