#pragma once
// PrintGLPosting, the "General Ledger Summary of General Journal Posting": every journal line that
// the running general journal posting wrote (GLT:Posted 2), journal by journal in line order,
// with its account, period, date, journal and line, description, check number, job or equipment,
// quantity and amount; the debit and credit totals; and a note when they differ. Each line it
// prints is marked as reported (GLT:Posted 1), inside the posting's transaction, so an undone
// posting undoes the mark too.
//
// It runs on the posting report frame with GLLIMITS as its driver; while that table holds no
// row the frame adds one for the run and deletes it after the content, inside the posting's
// transaction. Its PDF has the digit 1. While previewing, a driver left empty (the row could not
// be added) says "There is nothing to Post to the G/L".

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The page layout, before any line is set: the title block, the column captions, the line,
// totals and out-of-balance bands and the footer.
report::Report glPostingLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE; clears REPORTFILTER when it held "wizard job
// stuff" (the lines then come in record-id order). Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF.
PostingStepResult PrintGLPosting(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
