#pragma once
// ARVoid: the source routine of the AR invoice void (posting type 12; 32 from a program). Every
// tagged posted invoice is settled by a void receipt against a void invoice, a copy with every
// amount negated that ARInvoicePost posts into the run's period; the customer's balance and
// sales fall. With a batch number in DECIMALVARIABLE the voided invoices are also put back into
// that batch, with their lines, receipts and retention rows, to be corrected and posted again;
// GLTRANSDESC gives the voided invoices their void text.
//
// A tag that names no posted invoice, a voided invoice or a void invoice is refused: the run log
// says why and nothing is written for it.

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void ARVoid(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
