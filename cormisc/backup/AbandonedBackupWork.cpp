/*
 * Gathers the folders a company backs up into, from the path given and the BACKUPS table, then has
 * abandoned work folders removed from those that exist and adds up the counts.
 */
#include "cormisc/backup/AbandonedBackupWork.h"

#include "cordata/CompanyPaths.h"
#include "cordata/Session.h"
#include "cordata/tables/BACKUPS.h"
#include "cormisc/backup/BackupWorkFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace corlane::cormisc::backup {

namespace fs = std::filesystem;

namespace {

// The folders the company backs up into, as full places, each once.
std::vector<fs::path> backupDestinationsOf(data::Session& session, std::string_view backupDataPath)
{
    // The given path goes in first, so it is still handled when the table cannot be opened.
    std::vector<std::string> stored{std::string(backupDataPath)};
    data::Table<data::BACKUPS>& table = session.access<data::BACKUPS>();
    if (table.tryOpen() == 0) {
        table.clear();
        if (table.set(data::BACKUPS::KEYRECORDID) == 0)
            while (table.tryNext() == 0)
                stored.push_back(table.rec().Directory.str());
        table.clear();
    }
    std::vector<fs::path> places;
    for (const std::string& folder : stored) {
        const fs::path place = data::companyPathOf(session, folder);
        // Compared after resolving, so two rows naming one directory give one place; an empty
        // result is dropped.
        if (!place.empty() && std::find(places.begin(), places.end(), place) == places.end())
            places.push_back(place);
    }
    return places;
}

} // namespace

int removeAbandonedBackupWork(data::Session& session, std::string_view backupDataPath)
{
    int removed = 0;
    for (const fs::path& destination : backupDestinationsOf(session, backupDataPath)) {
        std::error_code error;
        // With the error code, a missing or unreachable folder answers false instead of throwing,
        // and the remaining destinations still get their turn.
        if (fs::is_directory(destination, error))
            removed += removeAbandonedBackupFolders(destination);
    }
    return removed;
}

} // namespace corlane::cormisc::backup
