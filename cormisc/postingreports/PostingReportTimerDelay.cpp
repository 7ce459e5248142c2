#include "cormisc/postingreports/PostingReportTimerDelay.h"

#include "cordata/Globals.h"
#include "runtime/IniFile.h"

#include <filesystem>

namespace corlane::cormisc {

namespace {

constexpr int UsualPostingReportTimerDelay = 10;

} // namespace

int loadPostingReportTimerDelay(const data::Globals& globals, int fewest)
{
    IniFile settings(std::filesystem::path(globals.INIPATH.str()) / "CNSetup.ini");
    const long stored = settings.getInt("Darnmoor Corlane", "PostingReportTimerDelay", 0);
    if (stored > 0 && stored >= fewest)
        return static_cast<int>(stored > 65535 ? 65535 : stored);
    // A settings file that cannot be written keeps the usual delay for this report all the same.
    (void)settings.set("Darnmoor Corlane", "PostingReportTimerDelay", UsualPostingReportTimerDelay);
    return UsualPostingReportTimerDelay;
}

} // namespace corlane::cormisc
