#pragma once
// The "Recent Backups" section of CNSetup.ini: five slots per company ("NAME Backup 1" ... 5),
// each "DAY CLOCK Folder: FOLDER". A backup refreshes the slot of its folder in place, else
// takes the first empty slot ("NF"), else replaces the oldest.

#include "runtime/Dates.h"
#include "runtime/IniFile.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::backup {

inline constexpr const char* RecentBackupsSection = "Recent Backups";
inline constexpr int RecentBackupSlots = 5;

// "ACME Backup 3"
std::string recentBackupKey(std::string_view companyName, int slot);

// Records a backup of `companyName` to `folder` at `day` and `clock`; answers the slot written
// (1 to 5), 0 when the file could not be written.
int recordRecentBackup(IniFile& ini, std::string_view companyName, Date day, Time clock, std::string_view folder);

} // namespace corlane::cormisc::backup
