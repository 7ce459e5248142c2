#pragma once
// What the program information tells of the computer: the operating system's name, the
// processor, the memory and the size and free space of the drive that holds a folder. Each
// answers a blank text or zeros when the system does not tell.

#include <cstdint>
#include <filesystem>
#include <string>

namespace corlane::cormisc {

// PRETTY_NAME of an os-release file ("Debian GNU/Linux 12 (bookworm)"); the first of
// /etc/os-release and /usr/lib/os-release that exists when none is named.
std::string operatingSystemName(const std::filesystem::path& osRelease = {});

// PROCESSOR_IDENTIFIER when the environment has it, else the first "model name" of
// /proc/cpuinfo.
std::string processorName();

struct MemoryFigures {
    std::uint64_t totalBytes = 0;
    std::uint64_t usedBytes = 0; // neither free nor buffers
};
MemoryFigures memoryFigures();

struct DriveFigures {
    std::uint64_t sizeBytes = 0;
    std::uint64_t freeBytes = 0; // what an ordinary user may still write
};
// The drive (file system) of `folder`, read where it lies: the current folder never changes.
DriveFigures driveFigures(const std::filesystem::path& folder);

} // namespace corlane::cormisc
