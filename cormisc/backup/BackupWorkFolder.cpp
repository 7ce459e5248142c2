#include "cormisc/backup/BackupWorkFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace corlane::cormisc::backup {

namespace fs = std::filesystem;

BackupWorkFolder::~BackupWorkFolder()
{
    std::error_code ignored;
    if (!path_.empty())
        fs::remove_all(path_, ignored);
    // The lock goes last: until the folder is gone, no other run may take it for abandoned.
    if (ownerFd_ >= 0)
        ::close(ownerFd_);
}

bool BackupWorkFolder::make(const fs::path& destination, std::string& why)
{
    std::string pattern = (destination / (std::string(BackupWorkPrefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        why = "Cannot make a work folder in " + destination.string() + ": " + std::strerror(errno);
        return false;
    }
    path_ = pattern;
    const fs::path owner = path_ / BackupWorkOwner;
    ownerFd_ = ::open(owner.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (ownerFd_ < 0 || ::flock(ownerFd_, LOCK_EX | LOCK_NB) != 0) {
        why = "Cannot lock the work folder " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

namespace {

// Whether no living run holds the folder: its owner's lock can be taken. A folder without an
// owner file is one whose run is still between making it and locking it, or one that was never
// ours: either way it stays.
bool abandonedBackupFolder(const fs::path& folder)
{
    const fs::path owner = folder / BackupWorkOwner;
    const int fd = ::open(owner.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace

int removeAbandonedBackupFolders(const fs::path& destination)
{
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator it(destination, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->path().filename().string().rfind(BackupWorkPrefix, 0) == 0 && it->is_directory(kind))
            folders.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& folder : folders) {
        if (!abandonedBackupFolder(folder))
            continue;
        std::error_code ignored;
        if (fs::remove_all(folder, ignored) > 0 && !ignored)
            ++removed;
    }
    return removed;
}

} // namespace corlane::cormisc::backup
