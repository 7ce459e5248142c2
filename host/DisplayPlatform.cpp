#include "host/DisplayPlatform.h"

#include <cstdlib>
#include <string_view>

namespace corlane::host {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool chooseDisplayPlatform()
{
    if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        // Should even this fail, Qt finds no display and says so itself.
        if (::setenv("QT_QPA_PLATFORM", "offscreen", 1) != 0)
            return false;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform == nullptr || !std::string_view(platform).starts_with("offscreen");
}

bool chooseOffscreenPlatform()
{
    return ::setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;
}

} // namespace corlane::host
