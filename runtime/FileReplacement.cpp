#include "runtime/FileReplacement.h"

#include "runtime/SharedFileModes.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane {
namespace file_replace_internals {
namespace {

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

mode_t modeFor(const std::filesystem::path& target, std::optional<mode_t> mode)
{
    if (mode)
        return *mode;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    return SharedFileMode;
}

std::filesystem::path folderOf(const std::filesystem::path& target)
{
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// Makes a rename in the folder durable. The new contents are in place already, so a folder that
// cannot be flushed (some file systems refuse) does not fail the write.
void flushFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr std::string_view StagedMark = ".staged-";
constexpr std::size_t UniqueLength = 6; // the characters mkostemp puts for "XXXXXX"

bool isUniquePart(std::string_view text)
{
    if (text.size() != UniqueLength)
        return false;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            return false;
    return true;
}

// Whether `name` is a temporary file of a replacement: "." + target + ".staged-" + six
// characters; with `target` given, also the form without the mark that earlier versions wrote
// (".Jobs.csv.Ab12Cd"), which only that target's name makes safe to tell.
bool isStagedName(std::string_view name, std::string_view target)
{
    if (name.size() < 1 + UniqueLength || name.front() != '.')
        return false;
    const std::string_view unique = name.substr(name.size() - UniqueLength);
    if (!isUniquePart(unique))
        return false;
    const std::string_view front = name.substr(1, name.size() - 1 - UniqueLength);
    if (front.size() > StagedMark.size() && front.substr(front.size() - StagedMark.size()) == StagedMark) {
        const std::string_view of = front.substr(0, front.size() - StagedMark.size());
        return target.empty() || of == target;
    }
    return !target.empty() && front.size() == target.size() + 1 && front.substr(0, target.size()) == target &&
           front.back() == '.';
}

// Removes the file when no writer holds its lock and the name still names the file locked.
bool removeIfAbandoned(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    const bool abandoned = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                           ::lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                           named.st_ino == opened.st_ino && ::unlink(file.c_str()) == 0;
    ::close(fd);
    return abandoned;
}

int removeAbandoned(const std::filesystem::path& folder, std::string_view target)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (isStagedName(it->path().filename().string(), target) && removeIfAbandoned(it->path()))
            ++removed;
    return removed;
}

// Whether the locked descriptor is still the file of that name: one removed between its
// creation and its lock is none to write into.
bool stillNamed(int fd, const std::string& name)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

} // namespace
} // namespace file_replace_internals

int removeAbandonedReplacementsIn(const std::filesystem::path& folder)
{
    return file_replace_internals::removeAbandoned(folder, {});
}

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {}

FileReplacement::~FileReplacement()
{
    abandon();
}

std::error_code FileReplacement::create(std::optional<mode_t> mode)
{
    using namespace file_replace_internals;
    abandon();
    const std::string targetName = target_.filename().string();
    removeAbandoned(folderOf(target_), targetName);
    // The file is locked as soon as it is made. Another process's sweep can take the lock first
    // or remove the file in the moment between: another name is then taken.
    for (int attempt = 0; fd_ < 0; ++attempt) {
        std::string name =
            (folderOf(target_) / ("." + targetName + std::string(StagedMark) + "XXXXXX")).string();
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return lastSystemError();
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, name)) {
            fd_ = fd;
            temporary_ = std::move(name);
            break;
        }
        const std::error_code error = lastSystemError();
        ::close(fd);
        if (attempt == 3)
            return error ? error : std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    if (::fchmod(fd_, modeFor(target_, mode)) != 0) {
        const std::error_code error = lastSystemError();
        abandon();
        return error;
    }
    return {};
}

std::FILE* FileReplacement::stream()
{
    if (stream_ == nullptr && fd_ >= 0)
        stream_ = ::fdopen(fd_, "wb");
    return stream_;
}

// Closes the temporary file, through its stream when one was opened; the error of the close is
// a write error.
std::error_code FileReplacement::closeTemporary()
{
    using namespace file_replace_internals;
    std::error_code error;
    if (stream_ != nullptr) {
        if (std::fclose(stream_) != 0)
            error = lastSystemError();
    } else if (fd_ >= 0 && ::close(fd_) != 0) {
        error = lastSystemError();
    }
    stream_ = nullptr;
    fd_ = -1;
    return error;
}

std::error_code FileReplacement::commit()
{
    using namespace file_replace_internals;
    if (fd_ < 0)
        return std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code error;
    if (stream_ != nullptr && std::fflush(stream_) != 0)
        error = lastSystemError();
    if (!error && ::fsync(fd_) != 0)
        error = lastSystemError();
    // The file stays open, and so locked, until it has its place: a sweep must not take it
    // for the leftover of a killed writer.
    if (!error && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = lastSystemError();
    if (error) {
        abandon();
        return error;
    }
    temporary_.clear();
    closeTemporary(); // flushed to the disk already: a close cannot lose the contents
    flushFolder(folderOf(target_));
    return {};
}

void FileReplacement::abandon()
{
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str()); // while it is still locked
        temporary_.clear();
    }
    closeTemporary();
}

} // namespace corlane
