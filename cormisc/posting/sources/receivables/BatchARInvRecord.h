#pragma once
// Putting a voided AR invoice back into an AR batch, so that it can be corrected and posted again:
// the AR invoice void calls these for every invoice it voids into a batch, in this order: the
// invoice, then each of its lines, then each receipt application of it. The posted rows stay
// where they are (the void settles them); only a batch copy is added and the rows that hang on
// the invoice by its id are handed to the copy. Each logs its failures and goes on.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

// Adds to batch `batchNo` a batch invoice made from the posted invoice in the ARINV buffer (the
// target batch in the ARBATCH buffer, the company's settings in the SYSTEMS buffer). Its
// attachments, notes, sales-order shipment rows, commissions, billed job-cost lines and posted
// amortisation schedules follow it. The new row stays in the ARINVB buffer for the two routines
// below.
void BatchARInvRecord(PostingRun& run, std::int32_t batchNo);

// Adds the posted line in the ARDETAIL buffer to the batch invoice in the ARINVB buffer and
// records the pair in `detailIds` (also when the insert failed).
void BatchARDetailRecord(PostingRun& run, std::vector<ARDetailIdPair>& detailIds);

// Adds the posted receipt in the ARRCPT buffer to receipt batch `batchNo` as a batch receipt of
// the whole receipt, with its attachments, and the application in the ARINVREC buffer as the
// batch receipt's one application, to the batch invoice in the ARINVB buffer.
void BatchARInvRecRecord(PostingRun& run, std::int32_t batchNo);

} // namespace corlane::cormisc
