/*
 * Asks Linux for the facts the program information shows: text files and an environment variable
 * for the names, two system calls for the memory and the drive. The functions share no state. A
 * source that cannot be read gives an empty text or zeros instead of an error.
 */
#include "cormisc/utilities/logtools/SystemFacts.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace corlane::cormisc {

namespace {

std::string systemFactsUnquoted(std::string value)
{
    // Only a matching pair goes: "Debian" in quotes loses both, while a value of one lone quote
    // stays, because a pair needs two characters.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string systemFactsTrimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

std::string operatingSystemName(const std::filesystem::path& osRelease)
{
    std::ifstream in;
    if (!osRelease.empty())
        in.open(osRelease);
    else
        for (const char* candidate : {"/etc/os-release", "/usr/lib/os-release"}) {
            in.open(candidate);
            if (in)
                break;
            // A failed open leaves the stream's fail bit set; it is cleared before the next
            // candidate is tried.
            in.clear();
        }
    for (std::string line; std::getline(in, line);)
        if (line.rfind("PRETTY_NAME=", 0) == 0)
            return systemFactsUnquoted(systemFactsTrimmed(std::string_view(line).substr(12)));
    return {};
}

std::string processorName()
{
    if (const char* named = std::getenv("PROCESSOR_IDENTIFIER"); named != nullptr && *named != '\0')
        return named;
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("model name", 0) == 0)
            if (const std::size_t colon = line.find(':'); colon != std::string::npos)
                return systemFactsTrimmed(std::string_view(line).substr(colon + 1));
    return {};
}

MemoryFigures memoryFigures()
{
    struct sysinfo info {};
    if (::sysinfo(&info) != 0)
        return {};
    // The counts are in units of mem_unit bytes; they are widened to 64 bits before the product so
    // that it cannot wrap at 32.
    const std::uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
    MemoryFigures figures;
    figures.totalBytes = static_cast<std::uint64_t>(info.totalram) * unit;
    // Cached file pages are in neither count, so they show as used.
    const std::uint64_t idle = (static_cast<std::uint64_t>(info.freeram) + info.bufferram) * unit;
    figures.usedBytes = idle < figures.totalBytes ? figures.totalBytes - idle : 0;
    return figures;
}

DriveFigures driveFigures(const std::filesystem::path& folder)
{
    struct statvfs drive {};
    if (folder.empty() || ::statvfs(folder.c_str(), &drive) != 0)
        return {};
    // Both counts are in f_frsize units: 1000 blocks of 4096 give 4,096,000 bytes.
    const std::uint64_t unit = drive.f_frsize != 0 ? drive.f_frsize : drive.f_bsize;
    return {static_cast<std::uint64_t>(drive.f_blocks) * unit, static_cast<std::uint64_t>(drive.f_bavail) * unit};
}

} // namespace corlane::cormisc
