#pragma once
// The objects of a PDF file written one after the other into a device, each remembered by where
// it starts, then the table of those places and the trailer that end the file. Object numbers
// are handed out ahead, so an object can name one written later (a page names its fonts, whose
// glyphs are known only at the end). Streams are compressed with zlib at its fastest level, on a
// thread of their own (DeflatingThread.h) while the caller goes on: a stream and every object
// written after it go into the file, in the order they were written, once it is compressed. At
// most `MostStreamsWaiting` streams wait for their compression; writing one more waits for the
// first. Writes are gathered in memory and handed to the device in large pieces; the first
// failure is kept and everything after it is skipped. failed() and errorText() tell of what went
// into the file so far; finish() puts everything in first.

#include <QIODevice>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct z_stream_s;

namespace corlane::report {

// Compresses data as zlib streams at the fastest level, one stream after the other, with one set
// of zlib's tables made once and reset for each stream (a stream comes out as a fresh
// compressor makes it).
class StreamDeflater {
public:
    StreamDeflater();
    ~StreamDeflater();
    StreamDeflater(const StreamDeflater&) = delete;
    StreamDeflater& operator=(const StreamDeflater&) = delete;

    // `data` compressed, valid until the next call; nothing when zlib failed.
    std::optional<std::string_view> compress(std::string_view data);

private:
    std::unique_ptr<z_stream_s> stream_;
    bool ready_ = false;
    std::string out_; // only grows: its bytes beyond a stream's are left as they are
};

class DeflatingThread;

class PdfObjectWriter {
public:
    static constexpr std::size_t MostStreamsWaiting = 2;

    // Starts the file: its header.
    explicit PdfObjectWriter(QIODevice& device);
    ~PdfObjectWriter();
    PdfObjectWriter(const PdfObjectWriter&) = delete;
    PdfObjectWriter& operator=(const PdfObjectWriter&) = delete;

    // A new object number, for an object written later.
    int reserve();
    // Writes object `number`: `body` is its value (a dictionary, an array ...).
    void writeObject(int number, std::string_view body);
    // Writes object `number` as a stream of `data`, compressed; `entries` are the stream
    // dictionary's own entries beyond its length and filter.
    void writeStream(int number, std::string_view entries, std::string_view data);
    // Ends the file: the cross-reference table and the trailer naming the catalogue and the
    // document information. False when a write failed, here or before; errorText() says why.
    bool finish(int catalog, int info);

    bool failed() const { return !error_.empty(); }
    const std::string& errorText() const { return error_; }

private:
    // A write waiting for a stream before it (or for its own stream) to be compressed.
    struct Waiting {
        bool stream = false;
        int number = 0;
        std::string text; // a stream's dictionary entries; an object's body
    };

    void append(std::string_view bytes);
    void beginObject(int number);
    void putObject(int number, std::string_view body);
    void putStream(int number, std::string_view entries, const std::optional<std::string>& compressed);
    // The waiting writes put into the file up to the first stream not yet compressed; with
    // `firstStream`, the first stream is waited for when it is not compressed yet.
    void putWaiting(bool firstStream);
    void flush();

    QIODevice& device_;
    std::string buffer_;
    std::int64_t written_ = 0;               // bytes handed to the device
    std::vector<std::int64_t> offsets_{0};   // by object number; 0: the free head of the table
    std::unique_ptr<DeflatingThread> deflating_; // made with the first stream
    std::unique_ptr<StreamDeflater> inlineDeflater_; // instead, when no thread could be made
    std::deque<Waiting> waiting_;
    std::string error_;
};

} // namespace corlane::report
