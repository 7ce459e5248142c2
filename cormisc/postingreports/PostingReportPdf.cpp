#include "cormisc/postingreports/PostingReportPdf.h"

#include "cordata/ErrorCodes.h"
#include "framework/report/ReportPdfWriter.h"

namespace corlane::cormisc {

namespace {

PostingStepResult postingResult(const report::PdfWriteResult& written, const std::filesystem::path& file)
{
    if (written)
        return {};
    // The writer tells why, not with a code: the file system's code for a failed write.
    return {data::ErrorCode::DatabaseError, "Unable to write " + file.string() + ": " + written.error};
}

} // namespace

PostingStepResult writePostingReportPdf(const report::PageModel& pages, const std::filesystem::path& file,
                                        const report::PdfDocumentInfo& info)
{
    return postingResult(report::writeReportPdf(pages, file, info), file);
}

PostingStepResult savePostingReportPdf(report::PdfPageStream& pages, const std::filesystem::path& file)
{
    return postingResult(pages.save(file), file);
}

} // namespace corlane::cormisc
