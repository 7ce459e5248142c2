// Without a display the program draws offscreen instead of failing to start or waiting for a
// user who cannot see it.

#include "host/DisplayPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {
namespace {

// Sets the display variables for one case and puts the test process's own back afterwards.
class DisplayEnvironment {
public:
    // A null argument removes the variable for the case, while "" leaves it set but empty. The
    // object must outlive whatever reads the variables, since its destructor puts the old values
    // back.
    DisplayEnvironment(const char* platform, const char* display, const char* wayland)
    {
        put("QT_QPA_PLATFORM", platform);
        put("DISPLAY", display);
        put("WAYLAND_DISPLAY", wayland);
    }
    ~DisplayEnvironment()
    {
        // An empty optional marks a variable that was absent before, so it is unset again instead
        // of being left as an empty string.
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    // A copy would run the restore a second time, possibly in the middle of a later case.
    DisplayEnvironment(const DisplayEnvironment&) = delete;
    DisplayEnvironment& operator=(const DisplayEnvironment&) = delete;

private:
    void put(const std::string& name, const char* value)
    {
        // The old value is copied into saved_ before setenv or unsetenv runs, because either may
        // invalidate the pointer getenv returned.
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct PlatformCase {
    const char* platform; // QT_QPA_PLATFORM before, null: unset
    const char* display;
    const char* wayland;
    const char* platformAfter; // null: still unset
    bool visible;
};

class DisplayPlatformTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(DisplayPlatformTest, ChoosesOffscreenOnlyWhenNothingNamesADisplay)
{
    const PlatformCase& c = GetParam();
    // Named so that it lives to the end of the test; a temporary would restore the variables
    // before the call below.
    DisplayEnvironment environment(c.platform, c.display, c.wayland);

    EXPECT_EQ(chooseDisplayPlatform(), c.visible);

    const char* after = std::getenv("QT_QPA_PLATFORM");
    if (c.platformAfter == nullptr) {
        EXPECT_EQ(after, nullptr);
    } else {
        EXPECT_STREQ(after, c.platformAfter);
    }
}

// Empty display names count as none, so the second case goes offscreen like the first. A platform
// already named is kept: "xcb" without a display still gives true, and "offscreen" gives false
// despite ":0".
INSTANTIATE_TEST_SUITE_P(Cases, DisplayPlatformTest,
                         ::testing::Values(PlatformCase{nullptr, nullptr, nullptr, "offscreen", false},
                                           PlatformCase{nullptr, "", "", "offscreen", false},
                                           PlatformCase{nullptr, ":0", nullptr, nullptr, true},
                                           PlatformCase{nullptr, nullptr, "wayland-0", nullptr, true},
                                           PlatformCase{"offscreen", ":0", nullptr, "offscreen", false},
                                           PlatformCase{"xcb", nullptr, nullptr, "xcb", true}));

} // namespace
} // namespace corlane::host
