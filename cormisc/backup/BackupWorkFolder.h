#pragma once
// The private folder a backup run works in, inside its destination (".CNBackup-XXXXXX"): the
// snapshots, the archive before it is renamed into place and the plain copies under their work
// names. The run holds a lock on the folder's ".owner" file for as long as it lives, so that a
// folder whose owner is gone (a run killed or the machine stopped) is known by its lock being
// free, and the next run into the same destination removes it. A folder of a run still at work,
// on this machine or another, keeps its lock and is left alone.

#include <filesystem>
#include <string>

namespace corlane::cormisc::backup {

inline constexpr const char* BackupWorkPrefix = ".CNBackup-";
inline constexpr const char* BackupWorkOwner = ".owner";

class BackupWorkFolder {
public:
    BackupWorkFolder() = default;
    ~BackupWorkFolder(); // removes the folder, then lets its lock go
    BackupWorkFolder(const BackupWorkFolder&) = delete;
    BackupWorkFolder& operator=(const BackupWorkFolder&) = delete;

    // Makes a new folder in `destination` and locks it; false with the reason in `why`.
    bool make(const std::filesystem::path& destination, std::string& why);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int ownerFd_ = -1;
};

// Removes the work folders in `destination` that no living run holds; answers how many went.
int removeAbandonedBackupFolders(const std::filesystem::path& destination);

} // namespace corlane::cormisc::backup
