#include "framework/report/ReportPdfWriter.h"

namespace corlane::report {

PdfWriteResult writeReportPdf(const PageModel& model, const std::filesystem::path& file, const PdfDocumentInfo& info) {
    PdfPageStream stream(info);
    for (const Page& page : model.pages) {
        stream.addPage(page);
    }
    return stream.save(file);
}

} // namespace corlane::report
