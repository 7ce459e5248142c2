/*
 * Hands the model's pages to one PDF writer in order, then returns the result of saving them.
 */
#include "framework/report/ReportPdfWriter.h"

namespace corlane::report {

PdfWriteResult writeReportPdf(const PageModel& model, const std::filesystem::path& file, const PdfDocumentInfo& info) {
    PdfPageWriter writer(info);
    for (const Page& page : model.pages) {
        writer.addPage(page);
    }
    return writer.save(file);
}

} // namespace corlane::report
