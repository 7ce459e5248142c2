#pragma once
// PrintINVPost, the "Inventory Detail Posting Report" of a pick-ticket posting: every ticket the
// posting has just posted, with its lines or its assemblies and their components, then the
// quantity posted of each item beside its quantity on hand (PickTicketDetail.h). Each ticket
// listed is marked reported (INT:Posted 2 becomes 1) inside the posting's transaction.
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
report::Report inventoryDetailLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. The detail lists the tickets, not the journals:
// `journals` is not read. Without an output only the PDF is written. Answers 0, or the failure
// to write the PDF.
PostingStepResult PrintINVPost(data::Session& session, PostingReportOutput* output, const RunJournals& journals);

} // namespace corlane::cormisc
