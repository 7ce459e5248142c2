#pragma once
// What every benchmark program needs: stopping on a failed step, timing a piece of work, the
// process's peak memory, and a temporary folder for the run's company.

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace corlane::bench {

// A benchmark that cannot do its work has nothing to measure: it says which step failed and stops.
inline void check(bool ok, const std::string& what)
{
    if (!ok) {
        std::fprintf(stderr, "benchmark: %s failed\n", what.c_str());
        std::exit(1);
    }
}

inline double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time this thread spends on `work`, in seconds: on a machine shared with other
// work it moves far less than the time on the clock, since waiting for a processor is not in it.
inline double threadCpuSeconds(const std::function<void()>& work)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
}

// The peak resident memory of this process in KiB (VmHWM) since it started or since the last
// resetPeakMemory().
inline long peakMemoryKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Starts the peak over from what the process holds now.
inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A folder made for one run and removed with everything in it when the run is over.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corlane-bench-XXXXXX").string();
        check(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace corlane::bench
