#pragma once
// APVoid: the source routine of the AP invoice void (posting type 14; 34 from a program). Every
// tagged posted invoice gets a reversing invoice, its amounts and lines negated, which the run
// posts like any AP invoice into the run's period; once the run went through, the voided invoice
// and its reversing invoice settle each other. With a batch number in DECIMALVARIABLE the voided
// invoices are also put back into that batch, to be corrected and posted again.

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void APVoid(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
