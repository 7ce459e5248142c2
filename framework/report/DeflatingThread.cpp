/*
 * Compresses streams on one worker thread, in first-in, first-out order. give() queues a stream
 * and wakes compressAll(), which moves it through the compressor to the finished queue, where
 * take() waits for it. One mutex guards both queues, the count in progress and the ending flag.
 */
#include "framework/report/DeflatingThread.h"

#include "framework/report/PdfObjectWriter.h"

#include <utility>

namespace corlane::report {

// thread_ is declared last, so the mutex, conditions and queues exist before the thread starts
// using them.
DeflatingThread::DeflatingThread() : thread_([this] { compressAll(); }) {}

DeflatingThread::~DeflatingThread() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    given_.notify_one();
    thread_.join();
}

void DeflatingThread::give(std::string data) {
    {
        const std::lock_guard lock(mutex_);
        toCompress_.push_back(std::move(data));
    }
    given_.notify_one();
}

std::size_t DeflatingThread::waiting() const {
    const std::lock_guard lock(mutex_);
    return toCompress_.size() + compressing_ + done_.size();
}

bool DeflatingThread::firstReady() const {
    const std::lock_guard lock(mutex_);
    return !done_.empty();
}

std::optional<std::string> DeflatingThread::take() {
    std::unique_lock lock(mutex_);
    compressed_.wait(lock, [this] { return !done_.empty(); });
    std::optional<std::string> first = std::move(done_.front());
    done_.pop_front();
    return first;
}

// On the thread: one compressor for every stream, each taken in turn.
void DeflatingThread::compressAll() {
    StreamDeflater deflater;
    std::unique_lock lock(mutex_);
    for (;;) {
        given_.wait(lock, [this] { return !toCompress_.empty() || ending_; });
        // Tested before the queue is read, so streams still waiting are dropped; the destructor
        // waits at most for the one being compressed.
        if (ending_) {
            return;
        }
        const std::string data = std::move(toCompress_.front());
        toCompress_.pop_front();
        // Keeps the stream counted by waiting() while it is in neither queue.
        compressing_ = 1;
        // Compressing without the lock lets give() and the queries go on meanwhile.
        lock.unlock();
        std::optional<std::string> out;
        try {
            if (const std::optional<std::string_view> compressed = deflater.compress(data)) {
                out.emplace(*compressed);
            }
        } catch (...) {
            out.reset(); // no room for the compressed bytes: the stream could not be compressed
        }
        lock.lock();
        compressing_ = 0;
        // A failure is queued as an empty optional, so later results still match their streams.
        done_.push_back(std::move(out));
        compressed_.notify_one();
    }
}

} // namespace corlane::report
