#pragma once
// How hard the streams of Qt's PDF engine are compressed (the report PDF writer compresses its
// own at the fastest level, PdfObjectWriter.h). Qt's PDF engine compresses every page's content
// with zlib at its default level and offers no setting. While a `FastPdfStreams` scope is open on a thread, the
// zlib streams begun there at the default level are compressed at the fastest level instead:
// the same content, a somewhat larger file, in a third of the time. Streams begun on other
// threads, or outside a scope, or with a level of their own, keep what they ask for.

namespace corlane::report {

class FastPdfStreams {
public:
    FastPdfStreams();
    ~FastPdfStreams();
    FastPdfStreams(const FastPdfStreams&) = delete;
    FastPdfStreams& operator=(const FastPdfStreams&) = delete;

    // Whether a scope is open on the calling thread.
    static bool active();

private:
    bool outer_;
};

} // namespace corlane::report
