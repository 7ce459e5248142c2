#pragma once
// One table of a backup generation, read without touching the company: the generation's copy of
// the company store is taken out of its archive (or copied, for a plain generation) into a
// private work folder and read there, so the generation stays as it was and the company's own
// table is never renamed, replaced or locked. The support tools that repair a table from an
// earlier backup read it this way.

#include "cordata/Dictionary.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cormisc/backup/BackupModule.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

// A generation as the backup utilities write it: an archive "CNBackup.NNN" or the plain copies
// "Corlane.NNN" ... in `source`.
struct BackupGeneration {
    std::filesystem::path source;
    std::string generation; // "001"
    bool compressed = true;
    backup::RestoreQEntry listed; // its date, time, type and description as the lists show them
    // Set: the company store file of another copy of the company (its "Corlane.sqlite"), read
    // in place of a generation.
    std::filesystem::path storeFile;
};

// The generations the company's backups left: those of the basic utility's folder, of every
// enhanced backup definition's folder and of the safety folder, each folder once, newest first
// within a folder.
std::vector<BackupGeneration> companyBackupGenerations(data::Session& session);

enum class BackupTableRead {
    Read,       // every row was handed over
    NoTable,    // the generation's company store holds no such table
    Unreadable, // the generation or its company store cannot be read
};

// Hands each row of `table` in the generation, in stored order, to `row` as a record buffer of
// the table's layout; `why` says what went wrong.
BackupTableRead readBackupTableRows(data::Session& session, const BackupGeneration& generation,
                                    const data::TableDef& table, const std::function<void(const void*)>& row,
                                    std::string& why);

template <class T>
BackupTableRead readBackupTable(data::Session& session, const BackupGeneration& generation,
                                std::vector<typename T::Record>& rows, std::string& why)
{
    rows.clear();
    return readBackupTableRows(session, generation, T::def(),
                               [&rows](const void* record) { rows.push_back(*static_cast<const typename T::Record*>(record)); },
                               why);
}

} // namespace corlane::cormisc

namespace corlane::cormisc {

// Asks the user for a generation; none when the choice was cancelled.
using BackupGenerationPicker = std::function<std::optional<BackupGeneration>(data::Session&)>;

// The rows of `table` in the generation the user picks, for a repair that reads them: false when
// the choice was cancelled or the rows cannot be had, the user told why: "Incorrect Filename"
// when the generation holds no such table (`fileLabel`, "ARInvRec.tps", names it), "Unable to
// Copy File" when it cannot be read.
template <class T>
bool readPickedBackupTable(data::Session& session, const BackupGenerationPicker& pick, const char* fileLabel,
                           std::vector<typename T::Record>& rows);

bool tellBackupTableRead(data::Session& session, BackupTableRead read, const char* fileLabel);

template <class T>
bool readPickedBackupTable(data::Session& session, const BackupGenerationPicker& pick, const char* fileLabel,
                           std::vector<typename T::Record>& rows)
{
    const std::optional<BackupGeneration> generation = pick ? pick(session) : std::nullopt;
    if (!generation)
        return false;
    std::string why;
    return tellBackupTableRead(session, readBackupTable<T>(session, *generation, rows, why), fileLabel);
}

} // namespace corlane::cormisc
