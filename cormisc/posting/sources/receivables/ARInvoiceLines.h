#pragma once
// The invoices that ARInvoicePost posts line by line: trade invoices (ARI:Type 0) and time and
// materials invoices (every type but 0, 2 and 3). The ARINV buffer holds the posted invoice (or
// a void's reversing copy) and the ARCUST buffer its customer; the invoice's charges are already
// in the run's totals and its profit in the work's profit fields.
//
// Each ARDETAIL line of the invoice (in line order) gives an income line, or on a T&M invoice
// that the company summarises, a share of one summary line; a line may relieve stock
// (ARInvInventory), bill equipment rental (trade) or add to its cost code's billed amount
// (T&M job-cost lines). The receivable of every line goes to the run's receivable queues, or
// for a prepaid invoice to its cash account. After the lines come a prepaid T&M invoice's
// receipt line, the summary line or the profit line, and the check of the lines against
// ARI:Amount (logged only).
//
// Between two lines a pending stop request is answered: Yes ends the line loop with run state 4
// (the trade invoice's profit line is still written). Answers the stop flag of the routines
// called (0 unless one of them asks to stop).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

class RunControl;

int PostTradeInvoice(PostingRun& run, ReceivablesWork& work, RunControl* control = nullptr);
int PostTimeAndMaterialsInvoice(PostingRun& run, ReceivablesWork& work, RunControl* control = nullptr);

// The invoice's profit line: the work's profit amount credited (a negative one debited) to
// ARI:IncomeAccount, dated with the posting date; a T&M invoice's profit line is a job line when
// the profit names a job.
void WriteProfitLine(PostingRun& run, ReceivablesWork& work, bool jobLine);

// Clears the work's profit fields once the invoice's profit line is written (or not needed).
void clearProfit(ReceivablesWork& work);

} // namespace corlane::cormisc
