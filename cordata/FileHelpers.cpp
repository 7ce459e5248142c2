#include "cordata/FileHelpers.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileIo.h"
#include "runtime/SharedFileModes.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace corlane::data {

namespace {

// The file's last change in local time; false when the file cannot be read.
bool modificationTime(const std::filesystem::path& file, std::tm& local, long& nanoseconds)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return false;
    const std::time_t seconds = status.st_mtim.tv_sec;
    nanoseconds = status.st_mtim.tv_nsec;
    return ::localtime_r(&seconds, &local) != nullptr;
}

} // namespace

int fileToBlob(const std::filesystem::path& file, Blob& blob)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fileErrorCode(errno);
    std::string bytes;
    const int code = readAll(fd, bytes);
    ::close(fd);
    if (code == 0)
        blob.swap(bytes);
    return code;
}

int blobToFile(const Blob& blob, const std::filesystem::path& file)
{
    return replaceFile(file, [&blob](int fd) { return writeAll(fd, blob); });
}

Date getFileDate(const std::filesystem::path& file)
{
    std::tm local{};
    long nanoseconds = 0;
    if (!modificationTime(file, local, nanoseconds))
        return 0;
    return makeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

Time getFileTime(const std::filesystem::path& file)
{
    std::tm local{};
    long nanoseconds = 0;
    if (!modificationTime(file, local, nanoseconds))
        return 0;
    // A leap second (tm_sec 60) counts as the last second of its minute.
    const int seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
    return makeTime(local.tm_hour, local.tm_min, seconds,
                    static_cast<int>(nanoseconds / 10'000'000));
}

int createDirectory(const std::filesystem::path& folder)
{
    if (::mkdir(folder.c_str(), SharedFolderMode) == 0)
        return setMode(folder, SharedFolderMode) ? ErrorCode::AccessDenied : 0;
    const int error = errno;
    if (error == EEXIST) {
        struct stat status {};
        const bool isFolder = ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        return isFolder ? 0 : ErrorCode::AccessDenied;
    }
    if (error == ENOENT)
        return ErrorCode::PathNotFound;
    return fileErrorCode(error);
}

} // namespace corlane::data
