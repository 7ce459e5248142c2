#include "framework/report/StreamDeflaterThread.h"

#include <system_error>

namespace corlane::report {

StreamDeflaterThread::~StreamDeflaterThread() {
    if (!thread_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    workCame_.notify_one();
    thread_.join();
}

void StreamDeflaterThread::start(std::string_view data) {
    {
        const std::lock_guard lock(mutex_);
        input_.assign(data);
        output_.reset();
        done_ = false;
        waiting_ = true;
    }
    started_ = true;
    if (thread_.joinable()) {
        workCame_.notify_one();
        return;
    }
    try {
        thread_ = std::thread([this] { serve(); });
    } catch (const std::system_error&) {
        // No thread to be had: the stream is compressed here at once.
        waiting_ = false;
        output_ = deflater_.compress(input_);
        done_ = true;
    }
}

std::optional<std::string_view> StreamDeflaterThread::take() {
    std::unique_lock lock(mutex_);
    workDone_.wait(lock, [this] { return done_; });
    started_ = false;
    return output_;
}

// On the thread: each stream as it comes; a failure of any kind is a stream not compressed.
void StreamDeflaterThread::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workCame_.wait(lock, [this] { return waiting_ || ending_; });
        if (!waiting_) {
            return;
        }
        waiting_ = false;
        lock.unlock();
        std::optional<std::string_view> compressed;
        try {
            compressed = deflater_.compress(input_);
        } catch (...) {
            compressed.reset();
        }
        lock.lock();
        output_ = compressed;
        done_ = true;
        workDone_.notify_one();
    }
}

} // namespace corlane::report
