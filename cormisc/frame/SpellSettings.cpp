/*
 * Derives the spell checker's folder, settings path and language from the working folder, and
 * later passes the language and perhaps the folder to the windows. File system errors are taken as
 * codes and lead to a fallback.
 */
#include "cormisc/frame/SpellSettings.h"

#include "framework/core/WindowEnvironment.h"

#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

SpellSettings spellSettingsAtLoad()
{
    // Should the working folder be gone, the relative names still reach whatever it is then.
    std::error_code error;
    fs::path folder = fs::current_path(error);
    if (!error) {
        fs::path full = fs::weakly_canonical(folder, error);
        // When the full form cannot be resolved, the working folder is used as it was reported.
        folder = error ? folder : full;
    } else {
        folder = ".";
    }
    // Must be built before the return, which moves the folder away.
    fs::path settingsFile = folder / "sol.ini";
    return {std::move(folder), std::move(settingsFile), "en_US"};
}

void applySpellSettings(const SpellSettings& settings, fw::WindowEnvironment& environment)
{
    environment.setSpellLanguage(settings.language);
    std::error_code error;
    // For "en_US" this looks for "en_US.dic"; a check that fails counts as no dictionary.
    if (fs::is_regular_file(settings.programFolder / (settings.language + ".dic"), error))
        environment.setSpellFolder(settings.programFolder);
}

} // namespace corlane::cormisc
