#pragma once
// A report's PDF written page by page: each page is painted into the document as it comes, so
// the caller need keep no page it has handed over. Fonts are embedded, 1200 dots to the inch,
// with the document information the caller gives. The document grows in a temporary file
// (readable by its owner only, removed in any case) and is copied to its place when complete,
// through a temporary file in that folder renamed over it, so the PDF appears whole or not at
// all. A writer and its pages belong to the thread that made it.

#include "framework/report/PagePainter.h"
#include "framework/report/PageTarget.h"
#include "framework/report/PdfDocumentInfo.h"

#include <QPdfWriter>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <string>

namespace corlane::report {

inline constexpr int PdfDotsPerInch = 1200;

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

    // Paints the page into the document. A failure is kept and told by save(); the pages after
    // it are not painted.
    void addPage(const Page& page);
    int pageCount() const { return pages_; }

    // Ends the document and puts it at `file`, replacing a file of that name. A writer without
    // pages, or one that failed on the way, writes nothing and fails. Once only.
    PdfWriteResult save(const std::filesystem::path& file);

private:
    PdfDocumentInfo info_;
    QTemporaryFile document_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PagedDeviceTarget> target_;
    PagePainter painter_;
    int pages_ = 0;
    std::string failure_; // the first failure, if any
};

} // namespace corlane::report
