#pragma once
// PrintPRAccruals, the "Payroll Posting Summary of Accruals" of a payroll timesheet posting: the
// employer's state charges per state, the federal accruals with their breakdown by cost, workers'
// compensation and general liability by state and rate, and the deductions the employer
// matched. It follows the payroll posting summary, prints the pay-period line that summary left
// in PayPeriodString, describes the journal of the running posting and writes its PDF with the
// digit 2. A journal without paychecks prints nothing. When it closes it starts the detail
// listing (PrintPRDetailListing) of the same journal, whatever it printed.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRowsShare;

// Sets CurrentJournal, PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF
// is written. Answers 0, or the failure to write the PDF. The journal's rows come from `share`
// when given (the summary before it has read them) and go on to the reports it starts; without
// one they are read once for this report and those.
PostingStepResult PrintPRAccruals(data::Session& session, PostingReportOutput* output,
                                  PayrollJournalRowsShare* share = nullptr);

} // namespace corlane::cormisc
