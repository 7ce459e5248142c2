#pragma once
// RecoverBatchFiles' batch side: the unposted batches of AP invoices, AR invoices or payroll
// timesheets put back from their last automatic backup, a pair of one-table SQLite snapshots in
// the data folder ("APInvBBak.tps" and "APDetBBak.tps" ...). The backups are only read (each is
// copied into a private work folder and opened there). A pair with a file missing, unreadable or
// without its table is refused; the user is asked with the backup's date and time; both tables
// are replaced in one transaction (or the "in use" message stops it), and "Process Complete."
// follows the commit only. The restore right is needed.

#include "cordata/Dictionary.h"
#include "runtime/Dates.h"

#include <filesystem>
#include <string>

namespace corlane::data {
class Company;
class Session;
} // namespace corlane::data

namespace corlane::cormisc {

enum class BatchKind { APInvoices, ARInvoices, PRTimesheets };

struct BatchBackupPair {
    const data::TableDef* header;
    const data::TableDef* detail;
    const char* headerBackup; // "APInvBBak.tps"
    const char* detailBackup; // "APDetBBak.tps"
};
BatchBackupPair batchBackupPair(BatchKind kind);

// "AP Invoices were last automatically backed up|on Monday, June 3 at 5:30pm.||Do you wish to
// recover these invoices?"
std::string batchRecoveryQuestion(BatchKind kind, Date date, Time time);

// Restores the pair; true when it was committed. Every refusal and failure is told.
bool recoverBatchFiles(data::Session& session, BatchKind kind);

// Writes one table's rows of the company store into `target` as a snapshot of that one table:
// the writer of the automatic backups, for tests and the demonstration company. 0 or the data
// layer's error code with `errorText`.
int writeBatchBackup(data::Company& company, const data::TableDef& table, const std::filesystem::path& target,
                     std::string& errorText);

} // namespace corlane::cormisc
