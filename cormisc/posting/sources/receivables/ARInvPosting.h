#pragma once
// ARInvPosting: the source routine of the AR invoice posting (posting type 2; 22 from a program).
// It posts the tagged AR invoice batches into the fiscal period chosen in the posting dialog
// under one journal number:
//
//   own passes     the highest posted invoice, line and sequence numbers; every invoice of the
//                  tagged batches (last tag first) moved into the posted tables (MakeARInvFiles);
//                  none: run state 5
//   journal number taken and stored in SYSTEMS with the run
//   per invoice    (one step each) its amortisation schedules, its stamp (posted 2, period,
//                  journal), the retention a retention billing settles, the customer's totals, a
//                  prepaid invoice's receipt, card authorisation and receipt link, its sales
//                  commissions, then ARInvoicePost
//   closing        ARInvFinal, the balance test ("A/R Invoice"), SYSTEMS, the exceptions window,
//                  the confirmation number and the AR invoice posting reports

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void ARInvPosting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
