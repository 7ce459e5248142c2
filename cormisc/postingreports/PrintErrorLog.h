#pragma once
// PrintErrorLog, the "Posting Error Report": the lines of the current run log as they stand in
// CONVERTLOG, in the least form that the posting windows' Print buttons need. It always goes
// through the previewer. The full report (the PDF the user asks for in the previewer, the
// e-mail, the user's report font and colours) comes with the posting reports.

#include "cormisc/postingreports/PostingReportOutput.h"

#include "framework/report/PageModel.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The report's pages: title, company, run date and time on every page, one line per log row,
// the page number and footer message at the bottom. No page for an empty log.
report::PageModel errorLogPages(data::Session& session);

// Previews the pages through `output`; an empty log shows "The primary file has no records!"
// under "Nothing to Print...". Sets PDFFILENAME to PDFPATH/"Posting Error Log.pdf", the name
// a PDF of the report takes, and GLOBALRESPONSE.
void PrintErrorLog(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
