#pragma once
// The generations found at a restore source, as the restore lists offer them: each archive
// ("cnbackup.*") and each plain generation ("corlane.*"), dated by its file (a plain generation by
// its copy of "BackupInfo.tps" when it has one), described by the posting log's backup row.

#include "cormisc/backup/BackupModule.h"

#include <filesystem>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::backup {

// The generations of `source`, newest first; with `safetyFolder` (the basic utility) also those
// of the safety folder, after the others, when it is another folder.
std::vector<RestoreQEntry> findGenerations(data::Session& session, const std::filesystem::path& source,
                                           const std::filesystem::path& safety = {});

} // namespace corlane::cormisc::backup
