#include "runtime/LockedRewrite.h"

#include <cerrno>
#include <random>
#include <sstream>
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
            ::close(fd_); // an error here only concerns a file whose outcome is already decided
        }
    }
    int get() const { return fd_; }
    // Closes now and answers the error of the close, which for a written file is a write error.
    std::error_code close() {
        const int fd = std::exchange(fd_, -1);
        return (fd >= 0 && ::close(fd) != 0) ? lastSystemError() : std::error_code{};
    }

private:
    int fd_;
};

// Opens (creating when missing) the file and takes the writers' lock on it. The lock belongs to
// the file's inode: when another writer renamed a new file into place while this one waited,
// the lock taken is on the old file, so the path is opened again.
std::error_code lockForWriting(const std::filesystem::path& path, FileDescriptor& locked) {
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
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

std::error_code readFrom(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return lastSystemError();
        }
        if (got == 0) {
            return {};
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::error_code writeTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return lastSystemError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// A new file next to the target, with a name no other writer picks.
std::error_code createTemporary(const std::filesystem::path& target, FileDescriptor& file,
                                std::filesystem::path& name) {
    std::random_device entropy;
    constexpr int attempts = 20;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::ostringstream suffix;
        suffix << std::hex << entropy() << entropy();
        const auto hidden = "." + target.filename().string() + "." + suffix.str() + ".tmp";
        name = target.parent_path() / hidden;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            file = FileDescriptor(fd);
            return {};
        }
        if (errno != EEXIST) {
            return lastSystemError();
        }
    }
    return std::make_error_code(std::errc::file_exists);
}

// Writes the bytes to a temporary file that takes the old file's permissions, flushes it to the
// disk and renames it over the target.
std::error_code replaceContents(const std::filesystem::path& target, int lockedFd,
                                std::string_view bytes) {
    struct stat old {};
    if (::fstat(lockedFd, &old) != 0) {
        return lastSystemError();
    }
    FileDescriptor temporary;
    std::filesystem::path temporaryName;
    if (auto error = createTemporary(target, temporary, temporaryName)) {
        return error;
    }
    std::error_code error = writeTo(temporary.get(), bytes);
    if (!error && ::fchmod(temporary.get(), old.st_mode & 07777) != 0) {
        error = lastSystemError();
    }
    if (!error && ::fsync(temporary.get()) != 0) {
        error = lastSystemError();
    }
    if (const auto closing = temporary.close(); !error) {
        error = closing;
    }
    if (!error && ::rename(temporaryName.c_str(), target.c_str()) != 0) {
        error = lastSystemError();
    }
    if (error) {
        ::unlink(temporaryName.c_str()); // the old file stands; the stray copy must not
        return error;
    }
    // Make the rename itself durable. The new contents are already in place, so a folder that
    // cannot be flushed (some file systems refuse) is not reported as a failed write.
    FileDescriptor folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
    return {};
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
    if (auto error = readFrom(locked.get(), contents)) {
        return error;
    }
    if (!change(contents)) {
        return {};
    }
    return replaceContents(path, locked.get(), contents);
}

} // namespace corlane
