#pragma once
// MakeARInvFiles: moves the AR invoice in the ARINVB buffer, of the batch in the ARBATCH buffer,
// out of the batch tables into the posted tables before the run posts it: the invoice (ARINV,
// Posted 0, open), its lines (ARDETAIL) and the retention of earlier invoices that it bills
// (ARRETREC). The invoice takes the next posted invoice id and each line the next detail id and
// sequence number (the counters of the run's ReceivablesWork); the invoice id map and
// DetailIDQue record where each went. Its notes, attachments, billed job-cost lines and
// sales-order shipment rows follow it to its new id. A repeating batch keeps its rows for the
// next posting (numbering its invoice afresh when the batch asks for it); any other batch loses
// them.
//
// Every failure is logged with the batch invoice id and the posted one, and the move goes on;
// the user sees the errors in the exceptions window and may abort the run there.

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

struct ReceivablesWork;

// Answers the stop flag of the posting routines: 0.
int MakeARInvFiles(PostingRun& run, ReceivablesWork& work);

} // namespace corlane::cormisc
