#pragma once
// PrintNotes: the notes report of one owner. The print mode (an owner's kind or a description
// word such as "Customer") is in JOBFIELD, the owner's id in REPORTFILTER, the highlighted note in
// the NOTES buffer and the tagged notes in TAGQUE2; the print options decide which notes print.
// Each printed note also becomes an export line in RXQUEUE after the five head lines. The PDF
// goes to PDFFILENAME ("Notes.pdf" in PDFPATH when it is blank). Answers in GLOBALRESPONSE.

#include "cormisc/posting/engine/PostingStepResult.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;

PostingStepResult PrintNotes(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
