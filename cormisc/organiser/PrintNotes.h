#pragma once
// PrintNotes: the notes report of one owner. The print mode (an owner's kind or a description
// word such as "Customer") is in JOBFIELD, the owner's id in REPORTFILTER, the highlighted note in
// the NOTES buffer and the tagged notes in TAGQUE2; the print options decide which notes print.
// Each printed note also becomes an export line in RXQUEUE after the five head lines. The PDF
// goes to PDFFILENAME ("Notes.pdf" in PDFPATH when it is blank). Answers in GLOBALRESPONSE.
// The run sets EXPORTME to 0 as it starts; when it is 1 once the report has closed (the user
// asked for an export meanwhile), `reportExport` gets the lines.

#include "cormisc/posting/engine/PostingStepResult.h"

#include <functional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;

PostingStepResult PrintNotes(data::Session& session, PostingReportOutput* output,
                             const std::function<void()>& reportExport = {});

} // namespace corlane::cormisc
