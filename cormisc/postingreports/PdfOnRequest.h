#pragma once
// The PDF of a hand-built report that writes one only when asked: in the previewer the e-mail
// button writes it under its name, "Generate PDF File" asks for the file first and whether to
// view it once written; printed straight away, no PDF is written; without an output (a run
// by call) the PDF is all the run leaves, unless the report says a run without one writes none.

#include "cormisc/postingreports/PostingReport.h"
#include "runtime/MessagePort.h"

#include <vector>

namespace corlane::cormisc {

inline const PostingPreviewButton GeneratePdfFileButton{"?GeneratePDF", "Generate PDF File", "pdf.ico"};

// What a report may change in the choice: the icon of the "View PDF?" question, and whether a
// run without an output (by call) still writes the PDF.
struct PdfOnRequestChoice {
    MessageIcon viewQuestionIcon = MessageIcon::Question;
    bool pdfWithoutOutput = true;
};

PostingReportPdfChoice choosePdfOnRequest(PostingReportFrame& frame, const PostingReportAnswer& answer,
                                          const std::vector<PostingPreviewButton>& buttons,
                                          const PdfOnRequestChoice& choice = {});

} // namespace corlane::cormisc
