#pragma once
// The permissions of what the program creates for a company: the stores, the archives, the bank
// files and the folders that hold them carry account numbers, bank data and card data, so other
// users of the machine get no access at all; an office shares them through the owner's group.
// The modes are set explicitly after each file or folder is made, so the process's umask
// changes nothing (an umask of 077 would lock the office's group out, one of 0 let the world in).

#include <sys/types.h>

#include <filesystem>
#include <system_error>

namespace corlane {

inline constexpr mode_t SharedFileMode = 0660;   // the owner and the office's group read and write
inline constexpr mode_t SharedFolderMode = 0770; // the owner and the office's group list and enter
inline constexpr mode_t OwnerOnlyFileMode = 0600; // secrets and work files: the owner alone

// Creates `folder` and every missing folder above it; each folder made here gets
// SharedFolderMode, a folder that existed keeps its own. No error when it exists already.
std::error_code createSharedFolders(const std::filesystem::path& folder);

// Gives the file or folder `mode`, whatever the umask left it.
std::error_code setMode(const std::filesystem::path& path, mode_t mode);

} // namespace corlane
