#include "runtime/SharedFileModes.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace corlane {

std::error_code setMode(const std::filesystem::path& path, mode_t mode)
{
    if (::chmod(path.c_str(), mode) != 0)
        return {errno, std::generic_category()};
    return {};
}

std::error_code createSharedFolders(const std::filesystem::path& folder)
{
    // The missing folders from the top down, so that each is made in a folder that exists.
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        if (std::filesystem::exists(at, error))
            break;
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (::mkdir(at->c_str(), SharedFolderMode) != 0) {
            const int failure = errno;
            if (failure == EEXIST && std::filesystem::is_directory(*at, error))
                continue; // made by another process meanwhile: its mode is its own
            return {failure, std::generic_category()};
        }
        if (const std::error_code changed = setMode(*at, SharedFolderMode))
            return changed;
    }
    if (!std::filesystem::is_directory(folder, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

} // namespace corlane
