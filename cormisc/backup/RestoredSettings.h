#pragma once
// The company's settings loaded again from the restored setup record, and the code the restore
// leaves for the main program in TIMERBYTE: 5 when the settings were reloaded, 4 when the
// restored data have another revision level than the program (or the setup record cannot be
// read), in which case the user is told and the utility closes.

#include "cormisc/backup/BackupRun.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::backup {

inline constexpr std::uint8_t TimerSettingsReloaded = 5;
inline constexpr std::uint8_t TimerRevisionMismatch = 4;
inline constexpr std::uint8_t TimerBeforeRestore = 9;

// Reloads the settings; answers true when the utility's window stays open (no mismatch).
// `destination` receives SYS:BackupDataPath (BACKUPDESTINATION).
bool reloadRestoredSettings(data::Session& session, BackupUtility utility, std::string& destination);

// The notice of a revision mismatch, for the utility.
std::string revisionNotice(data::Session& session, BackupUtility utility);

} // namespace corlane::cormisc::backup
