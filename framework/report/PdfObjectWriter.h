#pragma once
// The objects of a PDF file written one after the other into a device, each remembered by where
// it starts, then the table of those places and the trailer that end the file. Object numbers
// are handed out ahead, so an object can name one written later (a page names its fonts, whose
// glyphs are known only at the end). Streams are compressed with zlib at its fastest level.
// Writes are gathered in memory and handed to the device in large pieces; the first failure is
// kept and everything after it is skipped.

#include <QIODevice>

#include <cstdint>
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

class PdfObjectWriter {
public:
    // Starts the file: its header.
    explicit PdfObjectWriter(QIODevice& device);

    // A new object number, for an object written later.
    int reserve();
    // Writes object `number`: `body` is its value (a dictionary, an array ...).
    void writeObject(int number, std::string_view body);
    // Writes object `number` as a stream of `data`, compressed; `entries` are the stream
    // dictionary's own entries beyond its length and filter.
    void writeStream(int number, std::string_view entries, std::string_view data);
    // The same for data compressed elsewhere (a StreamDeflater's output); nothing: it could not
    // be compressed, which fails the file.
    void writeCompressedStream(int number, std::string_view entries, std::optional<std::string_view> compressed);
    // Ends the file: the cross-reference table and the trailer naming the catalogue and the
    // document information. False when a write failed, here or before; errorText() says why.
    bool finish(int catalog, int info);

    bool failed() const { return !error_.empty(); }
    const std::string& errorText() const { return error_; }

private:
    void append(std::string_view bytes);
    void beginObject(int number);
    void flush();

    QIODevice& device_;
    std::string buffer_;
    std::int64_t written_ = 0;               // bytes handed to the device
    std::vector<std::int64_t> offsets_{0};   // by object number; 0: the free head of the table
    StreamDeflater deflater_;
    std::string error_;
};

} // namespace corlane::report
