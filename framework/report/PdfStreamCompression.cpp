#include "framework/report/PdfStreamCompression.h"

#include <zlib.h>

namespace corlane::report {
namespace {

// Open scopes nest; only the outermost closes the fast level.
thread_local bool fastPdfStreamsOpen = false;

} // namespace

FastPdfStreams::FastPdfStreams() : outer_(!fastPdfStreamsOpen) { fastPdfStreamsOpen = true; }

FastPdfStreams::~FastPdfStreams() {
    if (outer_) {
        fastPdfStreamsOpen = false;
    }
}

bool FastPdfStreams::active() { return fastPdfStreamsOpen; }

} // namespace corlane::report

// zlib's own deflateInit_, which Qt's PDF engine calls for each stream it compresses: defined
// in the program, it is the one the libraries find. It starts the stream as zlib's does
// (deflateInit2_ with zlib's window and memory defaults), at the fastest level where the default
// one is asked for inside a FastPdfStreams scope.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    constexpr int ZlibDefaultMemoryLevel = 8;
    if (level == Z_DEFAULT_COMPRESSION && corlane::report::FastPdfStreams::active()) {
        level = Z_BEST_SPEED;
    }
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, ZlibDefaultMemoryLevel, Z_DEFAULT_STRATEGY, version,
                         streamSize);
}
