#pragma once
// PrintErrorLog, the "Posting Error Report": the lines of the current run log as they stand in
// CONVERTLOG, one report line per row in the order the run wrote them, under the title, the
// company name and the run date and time, with the page number and the footer message at the
// bottom. It is the Print button of the two windows that show the run log.
//
// It runs on the posting report frame and departs from it: it always previews, whatever
// PREVIEWPOSTINGREPORTS says; its previewer offers "Generate PDF" besides "Email Report (pdf)";
// and it writes a PDF only when the user asks for one there. "Email Report (pdf)" writes
// PDFPATH/"Posting Error Log.pdf" and e-mails it; "Generate PDF" asks where to put the PDF
// ("PDF File Name and Location", from that name) and whether to view it once written. That PDF
// takes no part in the posting's numbered files.

#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline const PostingPreviewButton GeneratePdfButton{"?GeneratePDF", "Generate PDF", "pdf.ico"};

// The page layout, before any log line is set.
report::Report errorLogLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. An empty run log shows "The primary file has no
// records!" under "Nothing to Print...". Without an output nothing is shown and no PDF written.
void PrintErrorLog(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
