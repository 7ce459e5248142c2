#include "cormisc/posting/engine/MemoryStatus.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <ctime>

namespace corlane::cormisc {

namespace {
// An object of this library whose address tells dladdr which file holds the library's code.
const int libraryAnchor = 0;
} // namespace

FileStamp libraryFileStamp()
{
    Dl_info info{};
    if (dladdr(&libraryAnchor, &info) == 0 || info.dli_fname == nullptr)
        return {};
    struct stat file {};
    if (stat(info.dli_fname, &file) != 0)
        return {};
    std::tm local{};
    if (localtime_r(&file.st_mtime, &local) == nullptr)
        return {};
    return {makeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900),
            makeTime(local.tm_hour, local.tm_min, local.tm_sec)};
}

} // namespace corlane::cormisc
