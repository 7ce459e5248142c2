#pragma once
// PrintEQPosting, the "Equipment Usage Log Posted Journal": the usage-log rows posted under the
// journals the equipment step wrote, grouped by unit in the order of EQLOG's
// equipment key, each with its meter readings, rate, gross and net charge, adjustment, job or
// account, comments, location and employee; the totals of each unit and the grand totals. When
// it closes it runs PrintEQGLPosting, whatever became of the journal.
//
// Its driver is EQLOG itself: every row is read and only the journal's rows print, so a journal
// without rows prints nothing and writes no PDF. Its PDF has the digit 1 in an equipment posting
// and 7 in any other.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The page layout of the usage-log journal, before any line is set.
report::Report usageLogJournalLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE (the journal's). Without an output only the PDFs
// are written. Answers 0, or the first failure to write a PDF of the two reports.
PostingStepResult PrintEQPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
