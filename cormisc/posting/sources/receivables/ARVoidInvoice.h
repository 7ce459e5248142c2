#pragma once
// The void of one tagged AR invoice, in the order the void takes its steps:
//
//   refused     no posted invoice of that id, or one already voided, or a void invoice itself:
//               logged, nothing written
//   batch       with a void batch, the invoice, its lines, the receipts that paid it and its
//               billed retention copied into the batch tables (BatchARInvRecord and its two
//               companions); without one, its billed job-cost lines and amortisation schedules
//               released
//   settled     the voided invoice fully reconciled and paid; a voided retention billing gives
//               back to each billed invoice the retention it settled there
//   customer    balance, sales of the invoice's year and the accumulated total lowered
//   receipt     a void receipt of 0 applying the amount to the voided and its negative to the
//               void invoice
//   lines       negated copies of the lines; a line that relieved stock hands its purchase
//               layers to its void line (whose relief gives the stock back)
//   commissions without a batch (DECIMALVARIABLE exactly 0), unpaid ones deleted, paid ones
//               keep what was paid and owe nothing more
//   void        the void invoice, every amount negated, posted by ARInvoicePost; the voided
//               invoice then names it and takes the void text

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ARVoidWork.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <cstdint>

namespace corlane::cormisc {

// Voids invoice `invoiceId`; false when it was refused. Answers through `stop` the stop flag of
// ARInvoicePost.
bool voidARInvoice(PostingRun& run, ReceivablesWork& work, ARVoidWork& voids, std::int32_t invoiceId, int& stop);

} // namespace corlane::cormisc
