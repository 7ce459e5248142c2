#pragma once
// APdetail: posts one AP invoice of the run, the invoice in the APINV buffer (moved into the
// posted tables, not yet posted) and the GLTRANS buffer holding the run's last line. In order:
// the invoice's purchase order reconciled, the invoice stamped posted (its pending payments
// built when the company pays invoices in full), its amortisation schedules moved to it, one
// ledger line per distribution line of a trade invoice (or one line for a subcontract or
// retention invoice) with its job cost, equipment or inventory work, the back-charge line, and
// then either the invoice's payables and vendor balance or, for a paid invoice, its payment
// line. The AP control lines are written later, by the run's closing, from the totals that
// APdetail leaves in `work`.
//
// Between two lines a close request of the program asks "Do you wish to cancel the posting?";
// Yes leaves run state 4 and the invoice's back charge and payables are not posted.
// Failures go into the run log and the work goes on; the answer is the run's stop flag (0 = go
// on).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

namespace corlane::cormisc {

class RunControl;

int APdetail(PostingRun& run, RunControl& control, PayablesWork& work);

// Merges the line in the GLTRANS buffer into an earlier line of the same invoice, journal,
// account, subsidiary and side, when there is one: that line takes the new line's amount,
// quantity and labor figures and is rewritten, and `work.insertFlag` is cleared so that the
// caller adds nothing. GLT:RecordID of the buffer is still the id of the last line added.
int APSummarizeGLTrans(PostingRun& run, PayablesWork& work);

// The vendors a run holds (PayablesWork::holdVendors) written, each once with the balance and
// payments its invoices left it, and let go. A write that fails is logged once for each invoice
// that added to the vendor, under that invoice's tag.
void APdetailWriteVendors(PostingRun& run, PayablesWork& work);

// The posted stamps and line marks a run holds (PayablesWork::holdWrites) written into their
// invoices and lines. A write that fails is logged for each invoice or line it leaves unwritten,
// as the invoice's or line's own write logs it.
void APdetailWriteHeld(PostingRun& run, PayablesWork& work);

} // namespace corlane::cormisc
