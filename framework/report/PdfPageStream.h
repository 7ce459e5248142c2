#pragma once
// A report's PDF made while the report is printed: each page the report finishes is handed to a
// painter thread (PaintingThread.h) that paints it into the document (PdfPageWriter.h), so the
// report lays out its next page meanwhile. At most `MostPagesWaiting` pages wait for the painter;
// a report that finishes pages faster waits for it, so a report of any length holds no more than
// a few pages. A painted page is handed back and let go by the thread that hands over the next
// one (or ends the stream): its memory was taken by that thread, and given back by the painter
// each block would wait on that thread's own taking of memory, page after page.

#include "framework/report/PageSink.h"
#include "framework/report/PaintingThread.h"
#include "framework/report/PdfPageWriter.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace corlane::report {

class PdfPageStream : public PageSink {
public:
    static constexpr std::size_t MostPagesWaiting = 2;

    explicit PdfPageStream(const PdfDocumentInfo& info = {});
    // A stream not saved writes nothing.
    ~PdfPageStream() override;
    PdfPageStream(const PdfPageStream&) = delete;
    PdfPageStream& operator=(const PdfPageStream&) = delete;

    void addPage(Page&& page) override;
    // The pages handed over.
    int pageCount() const { return pages_; }
    // The pages handed over and not yet taken up by the painter.
    std::size_t pagesWaiting() const;

    // Waits for the pages to be painted, ends the document and puts it at `file`, as
    // PdfPageWriter::save() does. Once only.
    PdfWriteResult save(const std::filesystem::path& file);

private:
    void paintPages(PdfDocumentInfo info);
    void stopPainting(std::optional<std::filesystem::path> file);
    // The pages painted so far, handed back to be let go.
    std::vector<Page> takePainted();

    mutable std::mutex mutex_;
    std::condition_variable pageCame_;
    std::condition_variable pageTaken_;
    std::deque<Page> waiting_;
    std::vector<Page> painted_; // to be let go by the thread that made them
    bool ending_ = false;
    std::optional<std::filesystem::path> file_; // where the document goes; none: nowhere
    PdfWriteResult result_;
    int pages_ = 0;
    PaintingThread painter_;
};

} // namespace corlane::report
