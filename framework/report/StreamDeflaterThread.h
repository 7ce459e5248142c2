#pragma once
// A stream compressed on a thread of its own while its caller goes on (PdfObjectWriter.h's
// StreamDeflater, one stream at a time): a PDF's painter composes its next pages while those
// before are compressed. The thread starts with the first stream and ends with the object.

#include "framework/report/PdfObjectWriter.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace corlane::report {

class StreamDeflaterThread {
public:
    StreamDeflaterThread() = default;
    // Waits for a stream still being compressed.
    ~StreamDeflaterThread();
    StreamDeflaterThread(const StreamDeflaterThread&) = delete;
    StreamDeflaterThread& operator=(const StreamDeflaterThread&) = delete;

    // Starts compressing a copy of `data`; the stream started before must have been taken.
    void start(std::string_view data);
    // Whether a stream was started and not yet taken.
    bool started() const { return started_; }
    // Waits for the stream started last: it compressed, valid until the next start(); nothing
    // when zlib failed.
    std::optional<std::string_view> take();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable workCame_;
    std::condition_variable workDone_;
    std::string input_;                         // the stream being compressed
    std::optional<std::string_view> output_;    // its compressed bytes, once done
    bool waiting_ = false;                      // a stream waits for the thread
    bool done_ = false;                         // the thread finished the stream
    bool ending_ = false;
    bool started_ = false;                      // on the caller's side: a stream not yet taken
    StreamDeflater deflater_;                   // the thread's own
    std::thread thread_;
};

} // namespace corlane::report
