#pragma once
// Writes a report's pages, kept whole in a page model, into a PDF file (a report that sends its
// pages to the PDF as they end uses PdfPageStream.h, which this writes through).

#include "framework/report/PageModel.h"
#include "framework/report/PdfPageStream.h"

#include <filesystem>

namespace corlane::report {

// Writes every page of the model into `file`, replacing a file of that name. A model without
// pages writes nothing and fails.
PdfWriteResult writeReportPdf(const PageModel& model, const std::filesystem::path& file,
                              const PdfDocumentInfo& info = {});

} // namespace corlane::report
