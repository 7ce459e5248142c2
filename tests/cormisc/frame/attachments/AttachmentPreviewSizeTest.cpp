// The size a picture is shown at in the attachments form's preview area.

#include "cormisc/frame/attachments/AttachmentPreviewSize.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

TEST(AttachmentPreviewSize, APictureIsScaledToTheAreaKeepingItsProportions)
{
    const struct {
        PictureSize picture;
        PictureSize area;
        PictureSize shown;
    } cases[] = {
        {{1600, 1200}, {400, 300}, {400, 300}}, // taller: to the height, which fits the width
        {{300, 1200}, {400, 300}, {75, 300}},   // taller: to the height
        {{1600, 300}, {400, 300}, {400, 75}},   // only wider: to the width
        {{2000, 600}, {400, 300}, {400, 120}},  // taller, then still wider
        {{200, 100}, {400, 300}, {200, 100}},   // fits: as it is
        {{400, 300}, {400, 300}, {400, 300}},
        {{0, 0}, {400, 300}, {0, 0}},
    };
    for (const auto& c : cases) {
        const PictureSize shown = attachmentPreviewSize(c.picture, c.area);
        EXPECT_EQ(shown, c.shown) << c.picture.width << "x" << c.picture.height << " shown at " << shown.width
                                  << "x" << shown.height;
    }
}

} // namespace
} // namespace corlane::cormisc
