#pragma once
// PrintINVPickTicketPostingReports: the "Inventory Detail Posting Report" of a pick-ticket
// posting and, from a new page on under its own title and column captions, the "General Ledger
// Summary of Inventory Posting" of the journals the posting wrote, as one report and one PDF,
// for a company that does not print its posting reports one by one. The delay between the two
// parts ("PostingReportTimerDelay" of CNSetup.ini, 10 when missing or 0, and then written back)
// is read and kept, but waits no time: the parts are not paced by a timer.
//
// It runs on the posting report frame with POLIMITS as its driver, which is given a row of the
// report's own while it holds none. It previews by the company's SYS:PreviewPostingReports. Its
// PDF has the digit 1.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The page layout, before any line is set.
report::Report combinedPickTicketLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF.
PostingStepResult PrintINVPickTicketPostingReports(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
