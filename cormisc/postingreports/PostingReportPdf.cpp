#include "cormisc/postingreports/PostingReportPdf.h"

#include "cordata/ErrorCodes.h"
#include "framework/report/ReportPdfWriter.h"

namespace corlane::cormisc {

PostingStepResult writePostingReportPdf(const report::PageModel& pages, const std::filesystem::path& file)
{
    const report::PdfWriteResult written = report::writeReportPdf(pages, file);
    if (written)
        return {};
    // The writer tells why, not with a code: the file system's code for a failed write.
    return {data::ErrorCode::DatabaseError, "Unable to write " + file.string() + ": " + written.error};
}

} // namespace corlane::cormisc
