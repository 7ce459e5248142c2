#pragma once
// PrintEQLogPostingReports: the equipment usage log posted journal and its general-ledger summary
// as one report and one PDF, for a company that does not print its posting reports one by one.
// The journal's lines (the rows of the journals the equipment step wrote, read backwards from
// the newest row of EQLOG in its id order) print unit by unit in equipment id order and, within a unit, in date order,
// with the unit and grand totals; the summary starts on a new page under its own title and
// column captions. The delay between the two parts ("PostingReportTimerDelay" of CNSetup.ini,
// 10 when missing or 0, and then written back) is read and kept, but waits no time.
//
// Its driver is USERFILE: the report is made at the row of the current user, so a user without
// a row gets nothing printed and no PDF. Its PDF has the digit 1 in an equipment posting and 7
// in any other.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The page layout of both parts, before any line is set.
report::Report combinedEquipmentLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF.
PostingStepResult PrintEQLogPostingReports(data::Session& session, PostingReportOutput* output,
                                           const RunJournals& journals);

} // namespace corlane::cormisc
