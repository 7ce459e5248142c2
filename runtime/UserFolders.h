#pragma once
// The folders of the user running the program.

#include <filesystem>

namespace corlane {

// The user's application-data folder: $XDG_DATA_HOME, else ~/.local/share; blank when neither
// is known.
std::filesystem::path userAppDataFolder();

} // namespace corlane
