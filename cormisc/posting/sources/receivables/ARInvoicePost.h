#pragma once
// ARInvoicePost: posts one AR invoice, the posted ARINV row in its buffer, for the AR invoice
// posting (posting type 2), the invoice a receipt creates (3) and the reversing copy of a voided
// invoice (12). For every invoice it adds the charges to the run's totals, keeps the profit for
// its profit line, then by ARI:Type:
//
//   3  retention billing: the job's retention reconciled and taxes, the billing header, one
//      "Retention Relieved" line on the retention receivable account
//   2  progress billing: the job's billed, retained and taxes, the billing header, one
//      "Progress Billing" income line; a prepaid one also its receipt line
//   0  trade invoice, any other value time and materials: line by line
//
// and queues the invoice's receivable (or, prepaid, its cash) per account for ARInvFinal. A
// reversing copy carries negative amounts, so the same steps take everything back.
//
// `control`, where the caller has one, answers a stop request between two lines of a trade or
// T&M invoice. Answers the stop flag of the routines it calls (0 unless one of them asks to stop).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

class RunControl;

int ARInvoicePost(PostingRun& run, ReceivablesWork& work, RunControl* control = nullptr);

// The charges of the invoice in the ARINV buffer: the five taxes, VAT, freight and other charges.
Decimal invoiceCharges(PostingRun& run);
// The five sales taxes of the invoice in the ARINV buffer.
Decimal invoiceTaxes(PostingRun& run);

// The AR account of the invoice in the ARINV buffer: its own, else the company's trade account.
String<12> invoiceARAccount(PostingRun& run);
// The cash account of the invoice in the ARINV buffer; a blank one becomes SYS:ARCash in the
// buffer first.
String<12> invoiceCashAccount(PostingRun& run);

// Marks the job's billing header that the invoice in the ARINV buffer posts (or, in a void,
// releases); `tags` are the step tags of a failed write for posting types 2, 3 and 12.
void UpdateBillingHeader(PostingRun& run, const ReceivablesWork& work, const char* const (&tags)[3]);

} // namespace corlane::cormisc
