#pragma once
// PrintJobClosePosting, the "General Ledger Summary of Job Close Posting" ("... of Job Re-Open
// Posting" when POSTTYPE is 15): every journal line of the journals the job close or re-open
// posting has just written (none: no line), in journal-number order, with its account,
// period, date, journal and line, description, job cost key, quantity and amount; the debit and
// credit totals; and a note when they differ. It changes no table.
//
// It runs on the posting report frame with SYSTEMS as its driver, so it prints whenever the
// company has its setup row. It previews by the company's setting SYS:PreviewPostingReports (in
// the SYSTEMS buffer), not by PREVIEWPOSTINGREPORTS. Its PDF has the digit 1.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The page layout, before any line is set: the title block, the column captions, the line,
// totals and out-of-balance bands and the footer.
report::Report jobCloseReportLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF.
PostingStepResult PrintJobClosePosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
