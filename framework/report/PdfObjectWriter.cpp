/*
 * Gathers the file's bytes in one buffer that append() fills and flush() hands to the device. An
 * object's place is the bytes already flushed plus those still in the buffer, so the two counts
 * must change together. Numbers come from reserve() before their objects are written, and finish()
 * comes last, since it turns the recorded places into the table.
 */
#include "framework/report/PdfObjectWriter.h"

#include <zlib.h>

#include <cstdio>

namespace corlane::report {
namespace {

// How much is gathered before it goes to the device.
constexpr std::size_t FlushSize = 1 << 18;
constexpr int ZlibMemoryLevel = 8;

} // namespace

StreamDeflater::StreamDeflater() : stream_(std::make_unique<z_stream>()) {
    // A positive window size gives the zlib wrapping that /FlateDecode reads; a negative one would
    // give bare deflate data.
    ready_ = deflateInit2(stream_.get(), Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, ZlibMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
}

StreamDeflater::~StreamDeflater() {
    if (ready_) {
        deflateEnd(stream_.get());
    }
}

std::optional<std::string_view> StreamDeflater::compress(std::string_view data) {
    z_stream& stream = *stream_;
    if (!ready_ || deflateReset(&stream) != Z_OK) {
        return std::nullopt;
    }
    // With room for the bound, a single deflate call with Z_FINISH can take all the input and end
    // the stream.
    const uLong bound = deflateBound(&stream, static_cast<uLong>(data.size()));
    if (out_.size() < bound) {
        out_.resize(bound);
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out_.data());
    stream.avail_out = static_cast<uInt>(bound);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        return std::nullopt;
    }
    return std::string_view(out_.data(), stream.total_out);
}

PdfObjectWriter::PdfObjectWriter(QIODevice& device) : device_(device) {
    // append() checks the size only after adding, so the spare quarter lets a piece of up to 65536
    // bytes pass the limit without a reallocation.
    buffer_.reserve(FlushSize + FlushSize / 4);
    // The second line's bytes above 127 tell file tools the file is binary.
    append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfObjectWriter::reserve() {
    // -1 marks a number not written yet. Slot 0 exists from the start, so the first number is 1.
    offsets_.push_back(-1);
    return static_cast<int>(offsets_.size()) - 1;
}

void PdfObjectWriter::beginObject(int number) {
    // Taken before the object's first byte is appended: straight after the 15-byte header, an
    // object's place is 15.
    offsets_[static_cast<std::size_t>(number)] = written_ + static_cast<std::int64_t>(buffer_.size());
    append(std::to_string(number));
    append(" 0 obj\n");
}

void PdfObjectWriter::writeObject(int number, std::string_view body) {
    beginObject(number);
    append(body);
    append("\nendobj\n");
}

void PdfObjectWriter::writeStream(int number, std::string_view entries, std::string_view data) {
    writeCompressedStream(number, entries, deflater_.compress(data));
}

void PdfObjectWriter::writeCompressedStream(int number, std::string_view entries,
                                            std::optional<std::string_view> compressed) {
    if (!compressed) {
        if (error_.empty()) {
            error_ = "a stream could not be compressed";
        }
        // The object is not begun, so its place stays -1, and the error keeps later flushes from
        // the device.
        return;
    }
    beginObject(number);
    append("<< ");
    append(entries);
    append(" /Length ");
    append(std::to_string(compressed->size()));
    append(" /Filter /FlateDecode >>\nstream\n");
    append(*compressed);
    append("\nendstream\nendobj\n");
}

bool PdfObjectWriter::finish(int catalog, int info) {
    const std::int64_t tableAt = written_ + static_cast<std::int64_t>(buffer_.size());
    append("xref\n0 " + std::to_string(offsets_.size()) + "\n");
    append("0000000000 65535 f \n");
    char entry[32]; // 20 bytes for offsets below ten thousand million
    for (std::size_t number = 1; number < offsets_.size(); ++number) {
        if (offsets_[number] < 0) {
            // A number handed out and never written is listed free.
            append("0000000000 00000 f \n");
            continue;
        }
        // Readers find entries by number, so each must fill exactly 20 bytes: place 15 gives
        // "0000000015 00000 n", a blank and a newline.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets_[number]));
        append(std::string_view(entry, 20));
    }
    append("trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root " + std::to_string(catalog) +
           " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(tableAt) + "\n%%EOF\n");
    flush();
    return error_.empty();
}

void PdfObjectWriter::append(std::string_view bytes) {
    buffer_ += bytes;
    if (buffer_.size() >= FlushSize) {
        flush();
    }
}

void PdfObjectWriter::flush() {
    if (buffer_.empty()) {
        return;
    }
    if (error_.empty() && device_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) != static_cast<qint64>(buffer_.size())) {
        error_ = device_.errorString().toStdString();
        if (error_.empty()) {
            error_ = "the document could not be written";
        }
    }
    // Done after a failure too, so the buffer does not grow with the rest of the document.
    written_ += static_cast<std::int64_t>(buffer_.size());
    buffer_.clear();
}

} // namespace corlane::report
