#pragma once
// The machine's memory figures in the form of the Windows memory status record, which the run
// log and the posting log quote. The runtime context answers them (RuntimeContext::memoryStatus),
// so that a test fixes them as it fixes the clock.

#include <cstdint>

namespace corlane {

struct MemoryStatusRecord {
    std::uint32_t Length = 32;
    std::uint32_t MemoryLoad = 0;    // percent of physical memory in use
    std::uint64_t TotalPhys = 0;     // bytes
    std::uint64_t AvailPhys = 0;
    std::uint64_t TotalPageFile = 0;
    std::uint64_t AvailPageFile = 0;
    std::uint64_t TotalVirtual = 0;
    std::uint64_t AvailVirtual = 0;
};

// The machine's memory now, from the kernel's figures: load in percent, physical memory, and
// swap as the page file. Zeros where the system answers nothing.
MemoryStatusRecord systemMemoryStatus();

} // namespace corlane
