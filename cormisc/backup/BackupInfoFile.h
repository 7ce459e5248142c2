#pragma once
// "BackupInfo.tps" in the data folder: an INI file (the name notwithstanding) rewritten before
// every backup so that each generation carries who took it and when: section "Data Backup
// Information", keys "Date" (the day number), "Time" (the clock value) and "User".

#include "runtime/Dates.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::cormisc::backup {

// Writes the file whole; false with the reason in `why`.
bool writeBackupInfo(const std::filesystem::path& dataFolder, Date day, Time clock, std::string_view user,
                     std::string& why);

} // namespace corlane::cormisc::backup
