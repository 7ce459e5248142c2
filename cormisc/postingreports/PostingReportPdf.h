#pragma once
// Writing a posting report's pages to its PDF file (PDFFILENAME), where the merge of the
// posting's report files finds it.

#include "cormisc/posting/engine/PostingStepResult.h"

#include "framework/report/PageModel.h"
#include "framework/report/PdfDocumentInfo.h"
#include "framework/report/PdfPageStream.h"

#include <filesystem>

namespace corlane::cormisc {

// The pages into `file`, which appears whole or not at all. 0, or 90 with the writer's reason.
// `info`: the document information the viewer shows (none unless the report names some).
PostingStepResult writePostingReportPdf(const report::PageModel& pages, const std::filesystem::path& file,
                                        const report::PdfDocumentInfo& info = {});

// The same for pages that went into the PDF as they were finished.
PostingStepResult savePostingReportPdf(report::PdfPageStream& pages, const std::filesystem::path& file);

} // namespace corlane::cormisc
