#pragma once
// Putting a posted AP invoice back into an AP batch, so that it can be corrected and posted again:
// the invoice voids call these for every invoice they void back into a batch. Both log their
// failures and return; the void goes on.

#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>

namespace corlane::cormisc {

// Adds to batch `batchNo` a batch invoice made from the posted invoice in the APINV buffer: open,
// unposted, unpaid, with the entered figures of the posted one. Its notes and attachments follow
// it, and the posted amortisation schedules of invoice `voidedInvoiceId` are unposted and linked
// to it, so that posting the batch invoice links them again. The new row stays in the APINVB
// buffer (its id in APIB:RecordID) for the invoice's lines.
void BatchAPInvRecord(PostingRun& run, std::int32_t voidedInvoiceId, std::int32_t batchNo);

// Adds the posted line in the APDETAIL buffer to the batch invoice in the APINVB buffer, without
// its payments. In an invoice void (`postType` 14) of a retention invoice the line keeps the
// retention it releases, and the subcontract invoice it released it from gets that amount back
// as retention still to be posted.
void BatchAPDetailRecord(PostingRun& run, std::uint8_t postType);

} // namespace corlane::cormisc
