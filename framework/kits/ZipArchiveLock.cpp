#include "framework/kits/ZipArchiveLock.h"

#include "runtime/SharedFileModes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane::kits {

std::filesystem::path zipArchiveLockFile(const std::filesystem::path& archive)
{
    std::filesystem::path lockFile = archive;
    lockFile += ".lock";
    return lockFile;
}

int takeZipArchiveLock(const std::filesystem::path& archive, std::string& errorText)
{
    const std::filesystem::path lockFile = zipArchiveLockFile(archive);
    // Every station of the office takes the lock: the file is the group's too, whatever the umask.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, SharedFileMode);
    if (fd >= 0)
        (void)::fchmod(fd, SharedFileMode); // a lock that is only the owner's still locks
    else if (errno == EEXIST)
        fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        errorText = lockFile.string() + ": " + std::strerror(errno);
        return -1;
    }
    int locking = 0;
    do {
        locking = ::flock(fd, LOCK_EX);
    } while (locking != 0 && errno == EINTR);
    if (locking != 0) {
        errorText = lockFile.string() + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

void releaseZipArchiveLock(int& fd)
{
    if (fd < 0)
        return;
    ::close(fd); // closing the only descriptor of the open file releases its flock
    fd = -1;
}

} // namespace corlane::kits
