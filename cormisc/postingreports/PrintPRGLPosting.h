#pragma once
// PrintPRGLPosting, the "General Ledger Summary of Payroll Posting": every line of the payroll
// posting's journal (PayrollGLSummary), under the pay period line that the payroll summary left
// in the posting reports' module. The journal is the one the posting hands over, never the last line of
// GLTRANS. The report needs no driver row of its own: it prints once for the company. A journal
// without a line prints no page and writes no PDF. Its PDF has the digit 4.
//
// When a printed line carried a job and the company prints the job cost summary of its payroll
// postings (SYS:PRJobCostSummary 1), it leaves DECIMALVARIABLE at 99 and starts
// PrintJCSummaryGLPost for the same journal on the same output.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRowsShare;

inline constexpr const char* NoPayrollGLTransactionsText = "The are no transaction to post to G/L!";

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the first failure to write a PDF. The employees of the journal's paychecks are
// taken from `share` when the reports before it have read them there; any other is read.
PostingStepResult PrintPRGLPosting(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                   PayrollJournalRowsShare* share = nullptr);

} // namespace corlane::cormisc
