#pragma once
// PrintPRCheckPostingReports: the posting report of a payroll posting that paid checks, for a
// company that does not print its posting reports one by one: the "Payroll Check Register" of
// the journal's checks (PayrollCheckRegister.h) and, after a payroll check run, from a new page
// on under its own title and captions, the "General Ledger Summary of PR Check Register
// Posting" of the same journal, as one report and one PDF (digit 7). Inside a timesheet posting
// the report holds the register alone. The journal is the one the posting hands over; the report
// needs no saved ledger limits. No other report follows.
//
// The account reconciliation file is handed over as PrintPRCkRegisterPost's is: the caller's
// run is started, filled and staged; the caller publishes it after its commit.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class ReconciliationRun;
struct PayrollCheckRunRows;

// The page header's two caption groups: the register's, then the ledger summary's.
inline constexpr const char* PayrollCheckRegisterGroup = "STANDARDGROUP";
inline constexpr const char* PayrollCheckGLGroup = "GLGROUP";

report::Report prCheckPostingReportsLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF. `handed` as for PrintPRCkRegisterPost.
PostingStepResult PrintPRCheckPostingReports(data::Session& session, PostingReportOutput* output,
                                             std::int64_t journal, ReconciliationRun* files = nullptr,
                                             const PayrollCheckRunRows* handed = nullptr);

} // namespace corlane::cormisc
