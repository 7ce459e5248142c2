#pragma once
// The record a restore keeps in the data folder ("RestoreInProgress.ini") from the moment it
// starts to change the company until it is done: its work folder, which holds the company's
// former stores and archives, and the archives it puts in place. A restore cut off (killed, the
// machine stopped) is settled from it at the company's next opening, before anything else reads
// the company: one marked done only loses its work folder; any other is undone, the former
// stores and archives put back. The record is never removed before that.

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::backup {

inline constexpr const char* RestoreRecordName = "RestoreInProgress.ini";
// The former stores in the work folder.
inline constexpr const char* HeldCompanyName = "held-Corlane.sqlite";
inline constexpr const char* HeldJournalName = "held-Journal.sqlite";
inline constexpr const char* HeldFilesFolder = "held-files";

struct RestoreRecord {
    bool done = false;
    std::string stage; // the work folder's name in the data folder
    std::vector<std::string> restored; // archives the restore puts in place
    std::vector<std::string> held;     // present archives kept in the work folder
};

// Writes the record whole; false with the reason.
bool writeRestoreRecord(const std::filesystem::path& dataFolder, const RestoreRecord& record, std::string& why);
bool readRestoreRecord(const std::filesystem::path& dataFolder, RestoreRecord& record);

// Puts the former stores and archives of the record back (the stores in one transaction each).
// False with the reason; the record then stays.
bool undoRestore(data::Session& session, const RestoreRecord& record, std::string& why);

// Settles a restore that was cut off, if the data folder holds the record of one; `note` tells
// the user what was done (empty when there was nothing to settle). A record marked done only
// loses the run's leftovers; any other is undone once the company is this program's alone, for
// which it waits a few seconds (another station opening at the same time). False when it could
// not be settled (`note` says why), the record kept for another try: the company holds part of a
// restore then and must not be worked in.
bool settleCutOffRestore(data::Session& session, std::string& note);

} // namespace corlane::cormisc::backup
