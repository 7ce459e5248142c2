#include "cormisc/postingreports/PostingReportPdf.h"

#include "cordata/ErrorCodes.h"
#include "framework/kits/PdfDocument.h"
#include "framework/report/ReportPdfWriter.h"

#include <system_error>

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

PostingStepResult appendPostingReportPdf(const std::filesystem::path& file, const std::filesystem::path& addition)
{
    std::string reason;
    const int code = kits::mergePdfFiles({file, addition}, file, &reason);
    std::error_code ignored;
    std::filesystem::remove(addition, ignored);
    if (code == 0)
        return {};
    return {data::ErrorCode::DatabaseError, "Unable to add to " + file.string() + ": " + reason};
}

} // namespace corlane::cormisc
