// Work run on a worker thread, its answer taken on the caller's thread when the caller's loop
// runs it; one piece of work at a time; no answer once the caller has gone.

#include "framework/kits/BackgroundCall.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace corlane::kits {
namespace {

// The caller's event loop: the answers posted to it, taken one by one.
class PostedCalls {
public:
    BackgroundCall::Deliver deliver()
    {
        return [this](std::function<void()> call) {
            const std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(std::move(call));
            posted_.notify_all();
        };
    }

    std::function<void()> next()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        posted_.wait(lock, [this] { return !calls_.empty(); });
        std::function<void()> call = std::move(calls_.front());
        calls_.pop_front();
        return call;
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};

TEST(BackgroundCallTest, TheWorkRunsBesideTheCallerAndItsAnswerOnTheCallersThread)
{
    PostedCalls loop;
    BackgroundCall call(loop.deliver());
    const std::thread::id caller = std::this_thread::get_id();
    std::optional<std::thread::id> worker;
    std::optional<std::thread::id> answeredOn;
    int answer = 0;
    ASSERT_TRUE(call.start<int>(
        [&worker] {
            worker = std::this_thread::get_id();
            return 42;
        },
        [&](int result) {
            answeredOn = std::this_thread::get_id();
            answer = result;
        }));
    EXPECT_FALSE(call.start<int>([] { return 1; }, [](int) {})) << "a second piece while the first is unanswered";
    EXPECT_TRUE(call.busy());
    loop.next()();
    EXPECT_EQ(answer, 42);
    EXPECT_NE(worker, caller);
    EXPECT_EQ(answeredOn, caller);
    EXPECT_FALSE(call.busy());
    EXPECT_TRUE(call.start<int>([] { return 7; }, [&answer](int result) { answer = result; }));
    loop.next()();
    EXPECT_EQ(answer, 7);
}

TEST(BackgroundCallTest, NoAnswerIsTakenOnceTheCallerHasGone)
{
    PostedCalls loop;
    bool answered = false;
    {
        BackgroundCall call(loop.deliver());
        ASSERT_TRUE(call.start<int>([] { return 1; }, [&answered](int) { answered = true; }));
    }
    loop.next()();
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace corlane::kits
