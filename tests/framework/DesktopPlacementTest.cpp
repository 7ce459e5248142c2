#include "framework/DesktopPlacement.h"

#include <gtest/gtest.h>

namespace corlane::fw {
namespace {

TEST(DesktopPlacementTest, AWindowIsMovedTheLeastThatShowsAllOfIt)
{
    const QRect desktop(0, 0, 800, 600);
    struct Case {
        QRect frame;
        QPoint place;
    };
    const Case cases[] = {
        {{100, 100, 300, 200}, {100, 100}}, // on the desktop: stays
        {{700, 500, 300, 200}, {500, 400}}, // off the bottom right
        {{-50, -20, 300, 200}, {0, 0}},     // off the top left
        {{1900, 100, 300, 200}, {500, 100}},// on a second screen that is gone
        {{100, 100, 900, 700}, {0, 0}},     // larger than the desktop: its corner on it
    };
    for (const Case& test : cases)
        EXPECT_EQ(placeOnDesktop(test.frame, desktop), test.place) << test.frame.x() << "," << test.frame.y();
}

} // namespace
} // namespace corlane::fw
