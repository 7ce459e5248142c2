#include "runtime/LockedRewrite.h"

#include "runtime/DescriptorIo.h"
#include "runtime/FileReplacement.h"
#include "runtime/SharedFileModes.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane {
namespace locked_rewrite_internals {
namespace {

std::error_code lastSystemError() { return {errno, std::generic_category()}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_); // the lock's file is only read: its close cannot lose a write
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens (creating when missing) the file and takes the writers' lock on it. The lock belongs to
// the file's inode: when another writer renamed a new file into place while this one waited,
// the lock taken is on the old file, so the path is opened again.
std::error_code lockForWriting(const std::filesystem::path& path, FileDescriptor& locked) {
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
        if (fd.get() < 0 && errno == ENOENT) {
            // A file made here is the owner's and the office group's, whatever the umask.
            fd = FileDescriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, SharedFileMode));
            if (fd.get() >= 0 && ::fchmod(fd.get(), SharedFileMode) != 0) {
                return lastSystemError();
            }
            if (fd.get() < 0 && errno == EEXIST) {
                continue; // another writer made it first: open it as it is
            }
        }
        if (fd.get() < 0) {
            return lastSystemError();
        }
        int locking;
        do {
            locking = ::flock(fd.get(), LOCK_EX);
        } while (locking != 0 && errno == EINTR);
        if (locking != 0) {
            return lastSystemError();
        }
        struct stat held {};
        struct stat current {};
        if (::fstat(fd.get(), &held) != 0) {
            return lastSystemError();
        }
        if (::stat(path.c_str(), &current) == 0 && current.st_dev == held.st_dev &&
            current.st_ino == held.st_ino) {
            locked = std::move(fd);
            return {};
        }
    }
    return std::make_error_code(std::errc::resource_unavailable_try_again);
}

// Writes the new contents through a temporary file that takes the old file's permissions.
std::error_code replaceContents(const std::filesystem::path& target, int lockedFd,
                                std::string_view bytes) {
    struct stat old {};
    if (::fstat(lockedFd, &old) != 0) {
        return lastSystemError();
    }
    FileReplacement replacement(target);
    if (auto error = replacement.create(old.st_mode & 07777)) {
        return error;
    }
    if (auto error = writeAll(replacement.descriptor(), bytes)) {
        return error;
    }
    return replacement.commit();
}

} // namespace
} // namespace locked_rewrite_internals

std::error_code rewriteLocked(const std::filesystem::path& path,
                              const std::function<bool(std::string& contents)>& change) {
    using namespace locked_rewrite_internals;
    std::error_code missing;
    if (!std::filesystem::exists(path, missing) && !missing) {
        std::string empty;
        if (!change(empty)) {
            return {}; // nothing to change in a file that is not there: do not create it
        }
    }
    FileDescriptor locked;
    if (auto error = lockForWriting(path, locked)) {
        return error;
    }
    std::string contents;
    if (auto error = readAll(locked.get(), contents)) {
        return error;
    }
    if (!change(contents)) {
        return {};
    }
    return replaceContents(path, locked.get(), contents);
}

} // namespace corlane
