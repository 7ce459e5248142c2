#pragma once
// Permissions in tests: the mode bits of a file or folder, and the process's umask set for the
// length of a scope (the umask is the process's own, so a test puts it back when it ends).

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

namespace corlane::testsupport {

// The permission bits of the file or folder; 07777 when it cannot be read.
inline mode_t modeOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return 07777;
    return status.st_mode & 07777;
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

} // namespace corlane::testsupport
