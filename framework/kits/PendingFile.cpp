#include "framework/kits/PendingFile.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane::kits {

namespace {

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

mode_t modeFor(const std::filesystem::path& target)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    return defaultFileMode();
}

} // namespace

PendingFile::PendingFile(std::filesystem::path target) : target_(std::move(target)) {}

PendingFile::~PendingFile()
{
    abandon();
}

int PendingFile::create()
{
    abandon();
    const std::filesystem::path folder =
        target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    std::string name = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    temporary_ = std::move(name);
    if (::fchmod(fd, modeFor(target_)) != 0) {
        const int error = errno;
        ::close(fd);
        abandon();
        return error;
    }
    stream_ = ::fdopen(fd, "wb");
    if (stream_ == nullptr) {
        const int error = errno;
        ::close(fd);
        abandon();
        return error;
    }
    return 0;
}

int PendingFile::commit()
{
    if (stream_ == nullptr)
        return EBADF;
    int error = 0;
    if (std::fflush(stream_) != 0 || ::fsync(::fileno(stream_)) != 0)
        error = errno;
    if (std::fclose(stream_) != 0 && error == 0)
        error = errno;
    stream_ = nullptr;
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        abandon();
        return error;
    }
    temporary_.clear();
    return 0;
}

void PendingFile::abandon()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

} // namespace corlane::kits
