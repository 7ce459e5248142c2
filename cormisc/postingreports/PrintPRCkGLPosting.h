#pragma once
// PrintPRCkGLPosting, the "General Ledger Summary of Check Register Posting" that the payroll
// check register starts after a payroll check run: every line of the run's journal
// (PayrollCheckGLSummary.h), its totals and the out-of-balance note. The journal is the one the
// run hands over. The report needs no saved limits: it prints once for the company, and adds or
// deletes no GLLIMITS row. Its PDF has the digit 1; it mails like every posting report, to the
// addressee of MM:TOADDRESS, MM:TONAME and MM:SUBJECT. No other report follows.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PayrollLineEmployee.h"
#include "cormisc/postingreports/PostingReportOutput.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* NoPayrollCheckGLTransactionsText = "There are no transactions to the General Ledger!";

// Sets PDFFILENAME, EMAILME, CurrentJournal and GLOBALRESPONSE. Without an output only the PDF is
// written. Answers 0, or the failure to write the PDF. `known`: the employees the register before
// it has read, which the summary does not read again.
PostingStepResult PrintPRCkGLPosting(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                     const PayrollLineEmployees* known = nullptr);

} // namespace corlane::cormisc
