#pragma once
// ARrecVoid: the source routine of the AR receipt void (posting type 16; 36 from a program).
// Every tagged receipt number names a posted receipt that is settled by a void receipt, a copy
// with its amounts negated posted into the run's period: its applications are reversed by
// negative twins, the invoices it paid open again, the customer's balance and the jobs' received
// figures get back what the receipt posting took, and the ledger lines of the receipt are
// written with their sides turned ("C/R"). With a batch number in DECIMALVARIABLE a copy of the
// receipt and of its applications waits in that receipt batch to be posted again; GLTRANSDESC
// gives the voided receipts their description. An invoice the receipt's posting generated from a
// prepaid amount is voided with the receipt, and the prepaid amount waits on its invoice again.
//
// A tag that names no posted receipt, a voided or void receipt, or a receipt with a refund (whose
// check the void would leave standing) is refused: the run log says why and nothing is written
// for it.

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void ARrecVoid(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
