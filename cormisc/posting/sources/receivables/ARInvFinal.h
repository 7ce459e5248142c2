#pragma once
// ARInvFinal: the closing lines of an AR posting run, written after its last invoice over the
// last line of the run (record id and line number one higher each): the run's sales tax, VAT,
// freight and other charges; one cash-receipts line per cash account (its record id stored on
// the receipts deposited there); one "Relieve Inventory" line per inventory account; the cost
// of goods sold, in total and per department account; the retention; one receivable line per
// AR account of the prepaid, trade, progress and retention queues; the burden; the prepaid
// discounts. A total or entry of 0 writes no line, except an inventory account's.
//
// Answers the stop flag of the routines it calls (0 unless one of them asks to stop).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

int ARInvFinal(PostingRun& run, ReceivablesWork& work);

} // namespace corlane::cormisc
