#pragma once
// MakeARRcptFiles: moves the AR receipt in the ARRCPTB buffer out of the batch tables into the
// posted tables before the receipt posting posts it: the receipt (ARRCPT, Posted 0, no period,
// no journal) and its links to the invoices it pays (ARINVREB to ARINVREC, each under the posted
// receipt number with a record id of its own). The receipt takes the next posted receipt number
// (work.nextARId, raised); the invoice id map (work.QuePTR) records the pair (batch number,
// posted number), work.movedReceipts the receipt and work.movedApplications the links written. Its notes and attachments follow
// it to its new number; the batch rows are removed (receipt batches do not repeat).
//
// Every failure is logged with the batch number and the posted one, and the move goes on; the
// user sees the errors in the exceptions window and may abort the run there. A row whose posted
// copy could not be written stays in its batch: a receipt that could not be added keeps its
// links, notes and attachments there, a link that could not be added stays as it was.

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

struct ReceivablesWork;

// Answers the stop flag of the posting routines: 0.
int MakeARRcptFiles(PostingRun& run, ReceivablesWork& work);

} // namespace corlane::cormisc
