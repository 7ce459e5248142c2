#include "runtime/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane {
namespace file_replace_internals {
namespace {

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

// The mode a file created with 0666 gets under the process's umask. The umask is read from
// /proc rather than through umask(), which would change it for every thread for a moment.
mode_t defaultFileMode()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(0666 & ~std::stoi(line.substr(6), nullptr, 8));
    }
    return 0644;
}

mode_t modeFor(const std::filesystem::path& target, std::optional<mode_t> mode)
{
    if (mode)
        return *mode;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    return defaultFileMode();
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

} // namespace
} // namespace file_replace_internals

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {}

FileReplacement::~FileReplacement()
{
    abandon();
}

std::error_code FileReplacement::create(std::optional<mode_t> mode)
{
    using namespace file_replace_internals;
    abandon();
    std::string name = (folderOf(target_) / ("." + target_.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return lastSystemError();
    fd_ = fd;
    temporary_ = std::move(name);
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
    if (const std::error_code closing = closeTemporary(); !error)
        error = closing;
    if (!error && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = lastSystemError();
    if (error) {
        abandon();
        return error;
    }
    temporary_.clear();
    flushFolder(folderOf(target_));
    return {};
}

void FileReplacement::abandon()
{
    closeTemporary();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

} // namespace corlane
