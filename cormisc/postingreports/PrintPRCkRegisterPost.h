#pragma once
// PrintPRCkRegisterPost, the "Payroll Check Register" of a payroll posting that paid checks: one
// entry of three lines per check of the posting's journal (ordinary checks first, direct
// deposits after them) with its hours, earnings, taxes, up to twelve deduction columns and net
// pay, then the run's totals (PayrollCheckRegister.h). Its PDF has the digit 7. The journal is
// the one the posting hands over; the report needs no saved ledger limits.
//
// After a payroll check run (any posting but the timesheet posting) the "General Ledger Summary"
// of the same journal follows as a report of its own (PrintPRCkGLPosting).
//
// The account reconciliation file: the caller that will commit the posting hands the register
// its reconciliation run (ReconciliationSource::Payroll). The register starts it on the account
// of the run's paper checks, offers it each paper check as the check prints and has it stage the
// file after the totals; the caller publishes the run after its commit, or drops it after a
// rollback. A register given no run makes no file.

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

report::Report prCheckRegisterLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the first failure to write a PDF.
// `handed`: what the check run of the journal has read already, which the register does not read
// again.
PostingStepResult PrintPRCkRegisterPost(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                        ReconciliationRun* files = nullptr, const PayrollCheckRunRows* handed = nullptr);

} // namespace corlane::cormisc
