#pragma once
// Runs one blocking piece of work (an FTP upload, an HTTPS request) on a worker thread and hands
// its answer back through `deliver`, which the caller makes post onto its own thread's event loop
// (a queued call), so that the answer is taken between the caller's window events. One piece of
// work at a time. The object waits for the work under way when it is destroyed; its answer is
// then not taken.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace corlane::kits {

class BackgroundCall {
public:
    using Deliver = std::function<void(std::function<void()>)>;

    explicit BackgroundCall(Deliver deliver);
    ~BackgroundCall();
    BackgroundCall(const BackgroundCall&) = delete;
    BackgroundCall& operator=(const BackgroundCall&) = delete;

    // Runs `work` on the worker thread and `done` with its answer on the caller's thread; false
    // (nothing started) while an earlier piece of work has not been answered yet.
    template <class Result>
    bool start(std::function<Result()> work, std::function<void(Result)> done)
    {
        return startErased([work = std::move(work), done = std::move(done)]() -> std::function<void()> {
            Result result = work();
            return [done, result = std::move(result)]() mutable { done(std::move(result)); };
        });
    }

    // True from start() until its answer has been taken.
    bool busy() const { return busy_->load(); }

private:
    bool startErased(std::function<std::function<void()>()> work);

    Deliver deliver_;
    std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::thread worker_;
};

} // namespace corlane::kits
