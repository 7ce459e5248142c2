#pragma once
// PrintPRDetailListing, the "Payroll Posting Detail": every paycheck the payroll posting wrote
// under its journal, in the order of the employees' names, with its pay, withholding, deductions,
// fringes, time off and timesheet detail lines (PayrollCheckListing), then the grand totals of
// the posting. The journal is the one the posting hands over; a posting that only voided checks
// wrote no paycheck under it, and the listing prints nothing. The report needs no driver row of
// its own: it prints once for the company. Its PDF has the digit 3.
//
// When it closes it starts PrintPRGLPosting for the same journal, whatever it printed.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRowsShare;

inline constexpr const char* CheckVoidOnlyCaption = "Nothing to Report...";
inline constexpr const char* DetailCheckVoidOnlyText = "Check Void Only:|The Detail Report will not be printed.";

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDFs are written.
// Answers 0, or the first failure to write a PDF. The journal's rows come from `share` when given
// and go on to the ledger summary; without one they are read once for both.
PostingStepResult PrintPRDetailListing(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                       PayrollJournalRowsShare* share = nullptr);

} // namespace corlane::cormisc
