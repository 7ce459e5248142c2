#pragma once
// A report's PDF made while the report is printed: each page the report finishes is handed to a
// painter thread (PaintingThread.h) that paints it into the document (PdfPageWriter.h), so the
// report lays out its next page meanwhile. At most `MostPagesWaiting` pages wait for the painter;
// a report that finishes pages faster waits for it, so a report of any length holds no more than
// a few pages. A painted page goes back to the thread that hands the pages over: the report
// takes it back (takeSpentPages()) to lay its next bands out in its room, or the thread lets it
// go as it hands over the next page (or ends the stream). Its memory was taken by that thread;
// given back by the painter, each block would wait on that thread's own taking of memory.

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
    // Painted pages kept for takeSpentPages(); those past it are let go.
    static constexpr std::size_t MostPagesSpent = 2;

    explicit PdfPageStream(const PdfDocumentInfo& info = {});
    // A stream not saved writes nothing.
    ~PdfPageStream() override;
    PdfPageStream(const PdfPageStream&) = delete;
    PdfPageStream& operator=(const PdfPageStream&) = delete;

    void addPage(Page&& page) override;
    std::vector<Page> takeSpentPages() override;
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

    mutable std::mutex mutex_;
    std::condition_variable pageCame_;
    std::condition_variable pageTaken_;
    std::deque<Page> waiting_;
    std::vector<Page> painted_; // for the thread that made them to take back or let go
    bool ending_ = false;
    std::optional<std::filesystem::path> file_; // where the document goes; none: nowhere
    PdfWriteResult result_;
    int pages_ = 0;
    PaintingThread painter_;
};

} // namespace corlane::report
