#pragma once
// PrintEQGLPosting, the "General Ledger Summary of Equipment Posting": every GLTRANS line of the
// journals the equipment step wrote (none: an empty summary), in journal-number order, with its account, period,
// date, journal and line, description (the job's name, the unit's income summary, the unit it was
// charged to), job or equipment, quantity and amount; the debit and credit totals; and a note
// when they differ or when an out-of-balance adjustment line is among the lines.
//
// It runs on the posting report frame with EQLIMITS as its driver: it prints when that table
// holds a row. Its PDF has the digit 2 in an equipment posting and 8 in any other. When it
// closes, REPORTFILTER holds "POSTING".

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The page layout of the summary, before any line is set.
report::Report equipmentGLSummaryLayout();

// Sets PDFFILENAME, EMAILME, GLOBALRESPONSE and REPORTFILTER. Without an output only the PDF is
// written. Answers 0, or the failure to write the PDF.
PostingStepResult PrintEQGLPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
