#pragma once
// Where the spell checkers of the library's windows work: the spell checker's program folder
// (the folder the program started in), its settings file "sol.ini" there, and the language.

#include <filesystem>
#include <string>

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct SpellSettings {
    std::filesystem::path programFolder;
    std::filesystem::path settingsFile;
    std::string language;
};

// The settings as the library sets them when it loads: the working folder in its full form,
// "sol.ini" in it, and "en_US".
SpellSettings spellSettingsAtLoad();

// Gives the windows the language, and the program folder as their dictionary folder when the
// language's dictionary lies there; otherwise they keep the system's dictionaries, which are
// where the dictionaries of this platform are installed.
void applySpellSettings(const SpellSettings& settings, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
