#include "cordata/FileIo.h"

#include "cordata/ErrorCodes.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane::data {

namespace {

// The runtime's codes for failures that only files meet.
constexpr int TooManyOpenFiles = 4;
constexpr int OutOfMemory = 8;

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

mode_t modeForReplacement(const std::filesystem::path& target, std::optional<mode_t> mode)
{
    if (mode)
        return *mode;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    return defaultFileMode();
}

} // namespace

int fileErrorCode(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return ErrorCode::FileNotFound;
    case ENOTDIR: return ErrorCode::PathNotFound;
    case EMFILE:
    case ENFILE: return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
    case EBUSY: return ErrorCode::AccessDenied;
    case ENOMEM: return OutOfMemory;
    default: return ErrorCode::DatabaseError;
    }
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorCode(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int replaceFile(const std::filesystem::path& target,
                const std::function<int(int fd)>& writeContents, std::optional<mode_t> mode)
{
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ErrorCode::PathNotFound : fileErrorCode(errno);

    int code = ::fchmod(fd, modeForReplacement(target, mode)) == 0 ? 0 : fileErrorCode(errno);
    if (code == 0)
        code = writeContents(fd);
    if (code == 0 && ::fsync(fd) != 0)
        code = fileErrorCode(errno);
    if (::close(fd) != 0 && code == 0)
        code = fileErrorCode(errno);
    if (code == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        code = fileErrorCode(errno);
    if (code != 0)
        ::unlink(temporary.c_str());
    return code;
}

} // namespace corlane::data
