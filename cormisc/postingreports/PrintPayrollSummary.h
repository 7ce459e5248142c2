#pragma once
// PrintPayrollSummary, the "Payroll Posting Summary" of a payroll timesheet posting: the pay of
// the journal's checks by category, tax deductions by state and locality, standard and
// miscellaneous deductions, net pay, hand checks and the projected direct deposit, union
// fringes, gross pay by cost kind, and the federal tax liability with the amount to remit.
//
// It is the first report of the separate payroll posting reports: when it closes it starts the
// accruals summary (PrintPRAccruals), which starts the next. It describes the journal of the
// running posting (CurrentJournal), sets PayPeriodString for the reports after it, and writes its
// PDF with the digit 1. A journal without paychecks (a posting that only voided checks) prints
// nothing.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRowsShare;
class PayrollWrittenRows;

// Sets CurrentJournal, PayPeriodString, PDFFILENAME, EMAILME and GLOBALRESPONSE (its own
// response, whatever the reports it starts answer). Without an output only the PDFs are
// written. Answers 0, or the first failure to write a PDF of the chain. The posting run that
// wrote the journal hands over the lines it kept (`written`); the chain reads what it lacks.
PostingStepResult PrintPayrollSummary(data::Session& session, PostingReportOutput* output,
                                      PayrollWrittenRows* written = nullptr);

// The summary alone, without the reports it starts. The journal's rows come from `share` when
// given, where the reports that follow find them; without one it reads them itself.
PostingStepResult printPayrollSummaryOnly(data::Session& session, PostingReportOutput* output,
                                          PayrollJournalRowsShare* share = nullptr);

} // namespace corlane::cormisc
