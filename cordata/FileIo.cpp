#include "cordata/FileIo.h"

#include "cordata/ErrorCodes.h"
#include "runtime/DescriptorIo.h"
#include "runtime/FileReplacement.h"

#include <cerrno>

namespace corlane::data {

int fileErrorCode(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return ErrorCode::FileNotFound;
    case ENOTDIR: return ErrorCode::PathNotFound;
    case EMFILE:
    case ENFILE: return ErrorCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
    case EBUSY: return ErrorCode::AccessDenied;
    case ENOMEM: return ErrorCode::InsufficientMemory;
    default: return ErrorCode::DatabaseError;
    }
}

int fileErrorCode(std::error_code error)
{
    return error ? fileErrorCode(error.value()) : ErrorCode::Ok;
}

int writeAll(int fd, std::string_view bytes)
{
    return fileErrorCode(corlane::writeAll(fd, bytes));
}

int readAll(int fd, std::string& bytes)
{
    return fileErrorCode(corlane::readAll(fd, bytes));
}

int replaceFile(const std::filesystem::path& target,
                const std::function<int(int fd)>& writeContents, std::optional<mode_t> mode)
{
    FileReplacement replacement(target);
    // The temporary file is made in the target's folder: "no such file" then means the folder.
    if (const std::error_code error = replacement.create(mode))
        return error.value() == ENOENT ? ErrorCode::PathNotFound : fileErrorCode(error);
    if (const int code = writeContents(replacement.descriptor()))
        return code;
    return fileErrorCode(replacement.commit());
}

} // namespace corlane::data
