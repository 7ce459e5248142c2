/*
 * Checks, with two overlapping runs, that a cancel request calls the handler of each run still
 * registered and that the idle handler fires once, when the last registration goes.
 */
#include "framework/core/RunRegistry.h"

#include <gtest/gtest.h>

#include <optional>

namespace corlane::fw {
namespace {

TEST(RunRegistryTest, ACancelRequestReachesEveryActiveRunAndTheLastOneOutCallsIdle)
{
    RunRegistry runs;
    int idle = 0;
    runs.setIdleHandler([&] { ++idle; });
    int firstCancels = 0;
    int secondCancels = 0;
    std::optional<RunRegistry::Registration> first = runs.enter([&] { ++firstCancels; });
    {
        const RunRegistry::Registration second = runs.enter([&] { ++secondCancels; });
        EXPECT_TRUE(runs.active());
        runs.requestCancel();
    }
    EXPECT_EQ(firstCancels, 1);
    EXPECT_EQ(secondCancels, 1);
    EXPECT_TRUE(runs.active());
    EXPECT_EQ(idle, 0);

    RunRegistry::Registration moved = std::move(*first);
    first.reset();
    EXPECT_TRUE(runs.active()) << "a moved registration still holds the run";
    // Assigning an empty registration over the held one ends the run. The moved-from `first` had
    // none left to end, so idle is reached only here.
    moved = RunRegistry::Registration();
    EXPECT_FALSE(runs.active());
    EXPECT_EQ(idle, 1);
    runs.requestCancel();
    EXPECT_EQ(firstCancels, 1);
}

} // namespace
} // namespace corlane::fw
