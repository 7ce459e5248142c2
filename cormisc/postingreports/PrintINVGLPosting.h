#pragma once
// PrintINVGLPosting, the "General Ledger Summary of Inventory Posting": every GLTRANS line of the
// journals the inventory posting wrote, in journal-number order, with its account, period, date,
// journal and line, description, job, unit or item, quantity and amount; the debit and credit
// totals; and a note when they differ or when an out-of-balance adjustment line is among the
// lines. A run that wrote no ledger line prints the totals of nothing. It writes no table but
// its driver row.
//
// It runs on the posting report frame with POLIMITS as its driver, which is given a row of the
// report's own while it holds none. It previews by the company's SYS:PreviewPostingReports. Its
// PDF has the digit 2; when it closes, REPORTFILTER holds "POSTING".

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The page layout, before any line is set.
report::Report inventoryGLSummaryLayout();

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE and REPORTFILTER. Without an output only the PDF is
// written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintINVGLPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
