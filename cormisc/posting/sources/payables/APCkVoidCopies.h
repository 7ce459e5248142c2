#pragma once
// The void copies of a voided AP check ('V', and 'B' into the batch in DECIMALVARIABLE), the
// check's APVOID row in its buffer and its cash line marked (`payables.voidLink`). Every invoice
// the check paid gets one void copy: a new APINV row with the invoice's figures negated, one
// reversing payment row per payment of the check (waiting for the copy's posting) and, for trade
// and retention invoices, reversing lines; the copy is then posted by APdetail in the run's
// journal, so that its lines cancel the invoice's and its payment's. The voided invoice and its
// copy point at each other through API:Voided. In mode 'B' the voided invoice and its lines are
// also put back into the batch once, to be corrected and posted again.
//
// Every failure is logged and the void goes on. Answers APdetail's stop flag (0 = go on).

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/APCkVoidWork.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

namespace corlane::cormisc {

class RunControl;

int voidCheckInvoices(PostingRun& run, RunControl& control, PayablesWork& payables, APCkVoidWork& check);

} // namespace corlane::cormisc
