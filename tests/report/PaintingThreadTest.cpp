// Paintings run on kept threads: one after another on the same thread, which keeps what it bound
// of the fonts; several at once each on a thread of its own; a painting that throws leaves its
// thread to paint the next.
#include "framework/report/PaintingThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

using namespace corlane::report;

std::thread::id threadOfAPainting() {
    std::thread::id ran;
    PaintingThread painting([&ran] { ran = std::this_thread::get_id(); });
    painting.wait();
    return ran;
}

// The next painting starts as soon as the one before is waited for: the thread must be free by
// then, every time.
TEST(PaintingThreadTest, PaintingsOneAfterAnotherRunOnOneKeptThreadApartFromTheCaller) {
    const std::thread::id first = threadOfAPainting();
    EXPECT_NE(first, std::this_thread::get_id());
    for (int painting = 2; painting <= 200; ++painting)
        ASSERT_EQ(threadOfAPainting(), first) << "painting " << painting;
}

// The first painting waits for the second to run: on one thread they could never both end.
TEST(PaintingThreadTest, PaintingsAtOnceRunEachOnAThreadOfItsOwn) {
    std::promise<std::thread::id> secondRan;
    std::shared_future<std::thread::id> second = secondRan.get_future().share();
    std::thread::id first;
    bool secondSeen = false;
    PaintingThread waiting([&] {
        first = std::this_thread::get_id();
        secondSeen = second.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    });
    PaintingThread running([&] { secondRan.set_value(std::this_thread::get_id()); });
    waiting.wait();
    running.wait();
    ASSERT_TRUE(secondSeen);
    EXPECT_NE(first, second.get());
}

TEST(PaintingThreadTest, APaintingThatThrowsEndsAndLeavesItsThreadToPaintTheNext) {
    const std::thread::id kept = threadOfAPainting();
    {
        PaintingThread failing([] { throw std::runtime_error("a page could not be painted"); });
        EXPECT_TRUE(failing.waitable());
        failing.wait();
        EXPECT_FALSE(failing.waitable());
    }
    EXPECT_EQ(threadOfAPainting(), kept);
}

// A painting not waited for is waited for as its owner goes: what it uses is still there.
TEST(PaintingThreadTest, APaintingIsWaitedForWhenItsOwnerGoes) {
    int painted = 0;
    {
        PaintingThread painting([&painted] {
            std::this_thread::yield();
            painted = 1;
        });
    }
    EXPECT_EQ(painted, 1);
}

} // namespace
