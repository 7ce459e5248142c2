#pragma once
// MakeAPInvFiles: moves the AP invoice read into the APINVB buffer (the table's current row), of
// the batch in the APBATCH buffer, out of the batch tables into the posted tables before any of
// its amounts is posted: the invoice (APINV, Posted 0), the payments entered with it
// (APINVPMT), its lines (APDETAIL) and the lines' payment shares (APDETPMT). Each moved row takes
// the next id of its posted table (the counters of the run's PayablesWork); the id maps record
// where each invoice and payment went. The invoice's purchase-order receipts, notes and attachments follow it to its new id;
// every payment is added to the vendor's yearly payment history. A repeating batch keeps its
// rows for the next posting; any other batch loses them.
//
// Every failure is logged with the batch invoice id and the posted one, and the move goes on;
// the user sees the errors in the exceptions window and may abort the run there.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

namespace corlane::cormisc {

// Answers the stop flag of the posting routines: 0.
int MakeAPInvFiles(PostingRun& run, PayablesWork& work);

} // namespace corlane::cormisc
