#pragma once
// Writes a report's pages, kept whole in a page model, into a PDF file (PdfPageWriter.h; a report
// that sends its pages to the PDF as they end uses PdfPageStream.h).

#include "framework/report/PageModel.h"
#include "framework/report/PdfPageWriter.h"

#include <filesystem>

namespace corlane::report {

// Writes every page of the model into `file`, replacing a file of that name. A model without
// pages writes nothing and fails.
PdfWriteResult writeReportPdf(const PageModel& model, const std::filesystem::path& file,
                              const PdfDocumentInfo& info = {});

} // namespace corlane::report
