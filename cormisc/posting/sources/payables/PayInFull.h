#pragma once
// PayInFull: selects the whole open amount of the invoice in the APINV buffer for payment, for a
// company that pays every posted invoice in full. It sets the invoice's pending payment and the
// discount it may still take (in the buffer only: the caller writes the invoice right after),
// throws away the invoice's pending payment rows and builds them again:
//
//   trade invoice            one row per job of its job lines and one for all its other lines,
//                            each line's share of the discount taken off its row, and per line
//                            what the row pays of it (APDETPMT)
//   subcontract, retention   one row for the pending amount, when there is one
//
// Posted payment rows are never touched. Every failed write is logged and the work goes on.
// Answers the run's stop flag (0).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

namespace corlane::cormisc {

int PayInFull(PostingRun& run, PayablesWork& work);

} // namespace corlane::cormisc
