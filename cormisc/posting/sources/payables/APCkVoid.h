#pragma once
// APChecKVoid: the source routine of the AP check void (posting type 10; 30 from a program). Each
// check waiting in APVOID is voided in its mode: 'R' reopens the invoices it paid (reversing
// payment rows, vendor totals, a "Void Check" line back on the checking account, the payables
// posted by the run's closing); 'V' voids each paid invoice by a posted negative copy of itself;
// 'B' does the same and also puts the voided invoice back into the AP batch in DECIMALVARIABLE.
// All lines go into one journal of the period chosen in Posting Control.

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void APChecKVoid(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
