#pragma once
// Streams compressed on a thread of their own (StreamDeflater, PdfObjectWriter.h), in the order
// they are handed over, while the thread that hands them over goes on: a report's painter
// composes its next page while the page before is compressed. Each stream comes out as a fresh
// compressor at zlib's fastest level makes it, so a document comes out the same byte for byte as
// one whose streams are compressed one after the other where they are written.
//
// The caller bounds what waits: streams handed over and not yet taken are held in memory.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace corlane::report {

class DeflatingThread {
public:
    DeflatingThread();
    // Ends the thread; streams not taken are let go.
    ~DeflatingThread();
    DeflatingThread(const DeflatingThread&) = delete;
    DeflatingThread& operator=(const DeflatingThread&) = delete;

    // Hands `data` over to be compressed after the streams handed over before it.
    void give(std::string data);
    // Streams handed over and not yet taken.
    std::size_t waiting() const;
    // Whether the first stream not yet taken is compressed, so that take() answers at once.
    bool firstReady() const;
    // The first stream not yet taken, compressed, once it is (it waits for it); nothing when zlib
    // failed. Only while one waits.
    std::optional<std::string> take();

private:
    void compressAll();

    mutable std::mutex mutex_;
    std::condition_variable given_;
    std::condition_variable compressed_;
    std::deque<std::string> toCompress_;
    std::deque<std::optional<std::string>> done_;
    std::size_t compressing_ = 0; // 1 while the thread compresses a stream taken from toCompress_
    bool ending_ = false;
    std::thread thread_;
};

} // namespace corlane::report
