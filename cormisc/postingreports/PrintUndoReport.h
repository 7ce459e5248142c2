#pragma once
// PrintUndoReport: the final page of a posting's reports, behind every report of a finished or
// undone run that has a confirmation number. It states how the run ended, with the confirmation
// number and the user, and lists the whole run log. It is always written as the posting's PDF
// with the digit 9, so that the merge puts it last; it is printed only when the company prints
// confirmations (PREVIEWCONFIRMATION 1), through the previewer when the posting reports are
// previewed too.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "cormisc/postingreports/UndoReportLayout.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc {

// The status block for the run's end state: "F" with only the header and closing lines in the
// log is finished; "F" with more lines is finished with warnings when no error line was logged
// (LogErrorCount 2 once the closing line is counted), else with errors; "U" is undone whatever
// was logged; any other end state prints no block (nullptr).
const UndoReportBlock* undoReportBlock(std::string_view endState, std::int64_t runLogLines, int logErrorCount);

// Builds the page from CONVERTLOG and POSTERR, hands it to `output` when it is to be printed,
// and writes PDFPATH/<nine characters>9.pdf (PDFFILENAME). Sets GLOBALRESPONSE as every report
// does. Answers 0, or the failure to write the PDF.
PostingStepResult PrintUndoReport(PostingRun& run, PostingReportOutput* output = nullptr);

} // namespace corlane::cormisc
