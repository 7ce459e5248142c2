#pragma once
// A report's PDF written page by page: each page's content is written into the document as it
// comes (PdfPageContent.h), so the caller need keep no page it has handed over. The fonts are
// embedded once each, as the subset of glyphs the document shows, when the document ends; the
// document information is the caller's. The document grows in a temporary file (readable by its
// owner only, removed in any case) and is copied to its place when complete, through a temporary
// file in that folder renamed over it, so the PDF appears whole or not at all. A writer and its
// pages belong to the thread that made it.

#include "framework/report/PageModel.h"
#include "framework/report/PdfDocumentInfo.h"
#include "framework/report/StreamDeflaterThread.h"

#include <QRect>
#include <QTemporaryFile>

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::report {

class PdfObjectWriter;
class PdfFontSet;
class PdfImageSet;
class PdfPageContent;

// The outcome of writing: success, or the reason it failed.
struct [[nodiscard]] PdfWriteResult {
    std::string error; // empty on success

    explicit operator bool() const { return error.empty(); }
};

class PdfPageWriter {
public:
    explicit PdfPageWriter(const PdfDocumentInfo& info = {});
    ~PdfPageWriter();
    PdfPageWriter(const PdfPageWriter&) = delete;
    PdfPageWriter& operator=(const PdfPageWriter&) = delete;

    // Writes the page into the document (its content compressed on a thread of the writer's
    // while the next pages are composed; save() writes the last). A failure is kept and told by
    // save(); the pages after it are not written.
    void addPage(const Page& page);
    // The pages written, those still being compressed left out.
    int pageCount() const { return pages_; }

    // Ends the document and puts it at `file`, replacing a file of that name. A writer without
    // pages, or one that failed on the way, writes nothing and fails. Once only.
    PdfWriteResult save(const std::filesystem::path& file);

private:
    // A page whose content is being compressed: its objects' numbers, the page's dictionary and
    // the thread compressing it.
    struct WaitingPage {
        int contents = 0;
        int object = 0;
        std::string dictionary;
        StreamDeflaterThread* deflater = nullptr;
    };

    bool endDocument();
    void writeWaitingPage();

    PdfDocumentInfo info_;
    QTemporaryFile document_;
    std::unique_ptr<PdfObjectWriter> objects_;
    std::unique_ptr<PdfFontSet> fonts_;
    std::unique_ptr<PdfImageSet> images_;
    std::unique_ptr<PdfPageContent> content_;
    PageFormat paperFormat_;         // the last page's format, and its paper in points
    QRect paper_;
    bool paperKnown_ = false;
    int pageTree_ = 0;               // the object listing the pages
    std::vector<int> pageObjects_;
    int pages_ = 0;
    std::string failure_; // the first failure, if any
    // The pages being compressed, oldest first, each by the next of the threads in turn (a
    // thread compresses into memory of its own). Last, so that the threads end first.
    std::deque<WaitingPage> waiting_;
    int pagesHandedOver_ = 0;
    std::array<StreamDeflaterThread, 2> deflaters_;
};

} // namespace corlane::report
