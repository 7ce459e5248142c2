/*
 * Reads the environment anew on each call; a variable set to an empty string counts the same as an
 * unset one.
 */
#include "runtime/UserFolders.h"

#include <cstdlib>

namespace corlane {

std::filesystem::path userAppDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
        return data;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share";
    return {};
}

} // namespace corlane
