/*
 * Compresses one page-like text through zlib with and without a FastPdfStreams scope open and
 * compares the bytes. deflatedByInit starts its stream the way the scope is meant to affect, while
 * deflatedAt names its level outright and is called only with no scope open, so it gives the bytes
 * to expect. The tests vary the asked level, nest scopes and compress on a second thread. The last
 * one writes a whole report to a file and reads the level back from the headers of its streams.
 */
#include "SampleReport.h"

#include "framework/report/PdfStreamCompression.h"
#include "framework/report/ReportPdfWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace corlane::report;

// Text like a page's content stream, long enough for the levels to differ.
std::string pageLikeText() {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += std::to_string(i * 37 % 1000) + ".25 -0 Td <00" + std::to_string(10 + i % 80) + "> Tj\n";
    }
    return text;
}

// `text` compressed through a stream started by deflateInit (zlib's default window and memory),
// at `level`.
std::vector<unsigned char> deflatedByInit(const std::string& text, int level) {
    // Zeroed fields leave the allocator hooks null, which tells zlib to use its own.
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, level), Z_OK);
    // compressBound is the most the data can take, so a single deflate call with Z_FINISH can
    // reach Z_STREAM_END without a loop.
    std::vector<unsigned char> out(compressBound(static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The same through deflateInit2 at an explicit level: what each case must equal.
std::vector<unsigned char> deflatedAt(const std::string& text, int level) {
    z_stream stream{};
    // MAX_WBITS and memory level 8 are what deflateInit uses too, so a difference in the bytes can
    // come only from the level.
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<unsigned char> out(compressBound(static_cast<uLong>(text.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(PdfStreamCompressionTest, OnlyDefaultLevelStreamsBegunInsideAScopeOnItsThreadTakeTheFastestLevel) {
    const std::string text = pageLikeText();
    // Were both levels to give the same bytes, the cases below would pass whichever one was used.
    ASSERT_NE(deflatedAt(text, 1), deflatedAt(text, 6)) << "the levels must be told apart";
    struct Case {
        const char* name;
        bool inScope;
        int asked;
        int expected;
    } cases[] = {
        {"default level, no scope", false, Z_DEFAULT_COMPRESSION, 6},
        {"default level, in a scope", true, Z_DEFAULT_COMPRESSION, 1},
        {"level 9 asked, in a scope", true, 9, 9},
        {"level 0 asked, in a scope", true, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> got;
        if (c.inScope) {
            // Lives until the end of this block, so the scope is closed again before deflatedAt
            // makes the expected bytes.
            const FastPdfStreams fast;
            got = deflatedByInit(text, c.asked);
        } else {
            got = deflatedByInit(text, c.asked);
        }
        EXPECT_EQ(got, deflatedAt(text, c.expected)) << c.name;
    }
}

TEST(PdfStreamCompressionTest, AScopeEndsWithItsOutermostAndLeavesOtherThreadsAlone) {
    const std::string text = pageLikeText();
    std::vector<unsigned char> otherThread;
    {
        const FastPdfStreams outer;
        {
            const FastPdfStreams inner;
        }
        EXPECT_TRUE(FastPdfStreams::active()) << "the inner scope closed the outer one";
        // Joined while the outer scope is still open, so the other thread's whole compression runs
        // during it and must still come out at level 6.
        std::thread([&] { otherThread = deflatedByInit(text, Z_DEFAULT_COMPRESSION); }).join();
    }
    EXPECT_FALSE(FastPdfStreams::active());
    EXPECT_EQ(otherThread, deflatedAt(text, 6));
    EXPECT_EQ(deflatedByInit(text, Z_DEFAULT_COMPRESSION), deflatedAt(text, 6));
}

// The second bytes of the zlib headers that open the streams of a PDF: 0x01 for the fastest
// level, 0x9C for the default.
std::vector<unsigned char> zlibLevelBytes(const std::string& pdf) {
    std::vector<unsigned char> levels;
    // The search also hits the end of "endstream"; what follows its line end is not 0x78, the
    // first byte of a zlib header with a 32K window, so it adds nothing.
    for (std::size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at + 1)) {
        std::size_t data = at + 6;
        while (data < pdf.size() && (pdf[data] == '\r' || pdf[data] == '\n')) {
            ++data;
        }
        // At least one line end must follow the keyword, and two bytes must be left in the file to
        // read.
        if (data + 1 < pdf.size() && data > at + 6 && static_cast<unsigned char>(pdf[data]) == 0x78) {
            levels.push_back(static_cast<unsigned char>(pdf[data + 1]));
        }
    }
    return levels;
}

TEST(PdfStreamCompressionTest, AReportsPdfStreamsAreWrittenAtTheFastestLevel) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path pdf = std::filesystem::path(folder.path().toStdString()) / "ledger.pdf";
    const PdfWriteResult written = writeReportPdf(sample::printLedger(80), pdf);
    ASSERT_TRUE(written) << written.error;
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    const std::vector<unsigned char> levels = zlibLevelBytes(bytes);
    // Without this count, a file in which no zlib header was found would pass the loop below.
    ASSERT_GE(levels.size(), 3u) << "a content stream for each of the three pages";
    for (const unsigned char level : levels) {
        EXPECT_EQ(level, 0x01);
    }
    EXPECT_FALSE(FastPdfStreams::active()) << "the writer leaves no scope open";
}

} // namespace
