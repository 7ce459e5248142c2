#pragma once
// ARrecPosting: the source routine of the AR receipt posting (posting type 3; 23 from a
// program). It posts the tagged receipt batches into the fiscal period chosen in the posting
// dialog under one journal number, every line with the journal code "C/R":
//
//   own passes     the highest receipt number in use; every receipt of the tagged batches (last
//                  tag first) moved into the posted tables (MakeARRcptFiles), each batch stamped
//                  with today; none: run state 5
//   journal number taken and stored in SYSTEMS with the run
//   posting walk   (one receipt per step) its card authorisations filed, its customer's last
//                  payment and balance, a refund as an "Instant Check" in its general-ledger
//                  batch, then a miscellaneous receipt credited to its account (or job), any
//                  other applied to its invoices (ARReceiptApplication.h)
//   summary lines  per A/R account the charges received and the part applied to no invoice;
//                  the discounts, refunds and card fees of the run
//   deposit walk   (one receipt per step) the receipt marked posted (ARR:Posted 2) and its cash,
//                  amount and card fee, gathered into one deposit line per cash account and
//                  deposit reference, which the receipt names (ARR:PostedJournalNo)
//   closing        the deposit lines written; a "Zero Offset Transaction" when the run wrote no
//                  line; the balance test ("A/R Receipts"), SYSTEMS, the exceptions window, the
//                  confirmation number and the posting reports (the invoice reports first when
//                  the run generated invoices)

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void ARrecPosting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
