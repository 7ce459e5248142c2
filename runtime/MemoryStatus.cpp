#include "runtime/MemoryStatus.h"

#include <sys/sysinfo.h>

namespace corlane {

MemoryStatusRecord systemMemoryStatus()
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

} // namespace corlane
