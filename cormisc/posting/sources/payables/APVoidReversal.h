#pragma once
// The reversing invoices of an AP invoice void, built before any is posted, and the settling of
// each voided invoice against its reversing invoice once the run has posted them.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/APVoidWork.h"

#include <cstddef>
#include <cstdint>

namespace corlane::cormisc {

// Reads entry `position` of TAGQUE and, when its invoice can be voided, writes the reversing
// invoice (a new unposted APINV row: the invoice with its amounts negated, dated and put in the
// run's period) with a negated copy of each of its lines, under the ids above
// `payables.nextAPInvoiceId` and `lastAPDetailId`. The pair goes into APInvAPIPque and the
// invoice id map. In the batch mode the voided invoice and its lines are first put back into the
// batch; otherwise its posted amortisation schedules are released to their loans.
//
// An invoice that was voided already, that is itself a reversing invoice, or that this run
// reverses already is refused with an error in the run log and left as it is. Answers whether a
// reversing invoice was written.
bool reverseTaggedInvoice(PostingRun& run, PayablesWork& payables, APVoidWork& work, std::size_t position);

// Settles every voided invoice of APInvAPIPque against its reversing invoice: each is marked paid
// by a payment row of its own amount in the run's period and journal `journalNo`, points to the
// other, and its payment is added to the vendor's yearly history (the two cancel out).
void settleVoidedInvoices(PostingRun& run, const PayablesWork& payables, std::int32_t journalNo);

} // namespace corlane::cormisc
