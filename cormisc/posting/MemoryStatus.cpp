#include "cormisc/posting/MemoryStatus.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>

#include <ctime>

namespace corlane::cormisc {

namespace {
// An object of this library whose address tells dladdr which file holds the library's code.
const int libraryAnchor = 0;
} // namespace

MemoryStatusRecord currentMemoryStatus()
{
    MemoryStatusRecord status;
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
        return status;
    const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    status.TotalPhys = static_cast<std::uint64_t>(info.totalram) * unit;
    // Buffers are memory the kernel gives back on demand, as Windows counts its cache.
    status.AvailPhys = (static_cast<std::uint64_t>(info.freeram) + info.bufferram) * unit;
    status.TotalPageFile = static_cast<std::uint64_t>(info.totalswap) * unit;
    status.AvailPageFile = static_cast<std::uint64_t>(info.freeswap) * unit;
    if (status.TotalPhys > 0 && status.AvailPhys <= status.TotalPhys)
        status.MemoryLoad = static_cast<std::uint32_t>(
            (status.TotalPhys - status.AvailPhys) * 100 / status.TotalPhys);
    return status;
}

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
