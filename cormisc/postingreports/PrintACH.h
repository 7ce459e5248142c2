#pragma once
// PrintACH, the direct-deposit summary of a check run, in the least form that the end of a run
// needs: every line of "Post3.TXT" (the completed NACHA file) as one line of the report, written
// to the posting's PDF with the digit 4, so that the merge keeps it with the posting. The full
// report, with its summary of the entries, its preview and printing, comes with the payroll
// posting reports.

#include "cormisc/posting/PostingStepResult.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Reads DATAPATH, PDFPATH, CONFIRMATIONNO and COMPANYNAME; sets PDFFILENAME. Answers 0 or the
// failure to read the file or write the PDF. Writes nothing without a confirmation number or
// without lines.
PostingStepResult PrintACH(data::Session& session);

} // namespace corlane::cormisc
