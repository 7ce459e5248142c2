#pragma once
// PrintAPCkRegisterPost, the "Accounts Payable Check Register" (PayablesCheckRegister.h), in two
// modes chosen by REPORTFILTER:
//   - "POSTING": the register of the checks of the posting that has just drawn its
//     confirmation number (the journal of the last ledger line written). REPORTFILTER becomes
//     "DONE AFTER ONE PASS" as it prints, its PDF has the digit 5, and after a check posting or
//     an automatic-check void the "General Ledger Summary of Payables Check Posting" follows
//     (PrintAPCkGLPosting). A company without saved ledger limits is lent a driver row.
//   - the digits of a GLLIMITS limit id: the checks of one checking account within that row's
//     limits, the limits described in the page footer. No file is made, and the PDF is the one
//     the caller named in PDFFILENAME.
//
// The account reconciliation files: the caller that will commit the posting hands the register
// its reconciliation run. The register starts it on the journal, offers it each check as the
// check prints and has it stage the files after the totals; the caller publishes the run after
// its commit, or drops it after a rollback. A register given no run makes no file.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class ReconciliationRun;

inline constexpr const char* RegisterPostingFilter = "POSTING";
inline constexpr const char* RegisterDoneFilter = "DONE AFTER ONE PASS";

report::Report apCheckRegisterLayout();

// Sets REPORTFILTER (posting mode), PDFFILENAME (posting mode), EMAILME, RPTLIMITQ (limits
// mode), GLOBALRESPONSE. Without an output only the PDF is written. Answers 0, or the failure to
// write the PDF.
PostingStepResult PrintAPCkRegisterPost(data::Session& session, PostingReportOutput* output,
                                        ReconciliationRun* files = nullptr);

} // namespace corlane::cormisc
