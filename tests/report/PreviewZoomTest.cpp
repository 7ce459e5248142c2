// The previewer's first zoom from the user's setting.
#include "framework/report/PreviewZoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace corlane::report;

// takePreviewZoom gets the setting by reference and may write to it, so each row checks the
// returned zoom and also what is left in the setting.
TEST(PreviewZoomTest, SettingGivesZoomFlagsAndFit) {
    struct Case {
        std::uint8_t setting;
        int percent;
        int flags;
        PreviewFit fit;
        std::uint8_t settingAfter;
    };
    // 0 and 1 choose a fit and still report 100 percent. 2 is plain 100 percent and is stored back
    // as 100.
    const std::vector<Case> cases = {
        {0, 100, 0, PreviewFit::WholePage, 0},
        {1, 100, 16, PreviewFit::PageWidth, 1},
        {2, 100, 8, PreviewFit::Percent, 100}, // rewritten in the setting itself
        {75, 75, 8, PreviewFit::Percent, 75},
        {255, 255, 8, PreviewFit::Percent, 255},
    };
    for (const auto& [setting, percent, flags, fit, settingAfter] : cases) {
        // The row is const, so the call needs a copy it can change.
        std::uint8_t global = setting;
        const PreviewZoom zoom = takePreviewZoom(global);
        EXPECT_EQ(zoom.percent, percent) << int(setting);
        EXPECT_EQ(zoom.flags, flags) << int(setting);
        EXPECT_EQ(zoom.fit, fit) << int(setting);
        EXPECT_EQ(global, settingAfter) << int(setting);
    }
}

} // namespace
