#pragma once
// Permissions in tests: the mode bits of a file or folder, and the process's umask set for the
// length of a scope (the umask is the process's own, so a test puts it back when it ends).

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::testsupport {

// The permission bits of the file or folder; 07777 when it cannot be read.
inline mode_t modeOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return 07777;
    return status.st_mode & 07777;
}

// Every file and folder under a company's data folder (the folder itself included unless
// `withFolder` is false) whose mode is not the company's, as "0644 Import/Jobs.csv": folders
// 0770, files 0660, the card-number key its owner's alone (0600). None when all hold.
inline std::vector<std::string> notTheCompanysModes(const std::filesystem::path& data, bool withFolder = true)
{
    std::vector<std::string> wrong;
    const auto check = [&](const std::filesystem::path& path, bool isFolder) {
        const std::string name = path.lexically_relative(data).string();
        const mode_t wanted = isFolder ? 0770 : name == "CardNumber.key" ? 0600 : 0660;
        if (const mode_t mode = modeOf(path); mode != wanted) {
            char shown[8];
            std::snprintf(shown, sizeof shown, "%04o", static_cast<unsigned>(mode));
            wrong.push_back(std::string(shown) + " " + name);
        }
    };
    if (withFolder)
        check(data, true);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (!entry.is_symlink())
            check(entry.path(), entry.is_directory());
    std::sort(wrong.begin(), wrong.end());
    return wrong;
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
