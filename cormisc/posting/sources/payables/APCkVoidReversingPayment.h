#pragma once
// The payment row that reverses a voided check's payment: the check's bank details and number
// carried over, its amounts negated, the row inserted into APINVPMT through the APIPALIAS buffer.

#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APIPALIAS.h"
#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

// The check's bank account, payee, job and number (with the void suffix) and the negated paid,
// discount and retention amounts of `payment` into `reversal`; the invoice, dates and posting
// mark are the caller's.
void copyReversedCheckPayment(data::APIPALIAS::Record& reversal, const data::APINVPMT::Record& payment);

// The APIPALIAS buffer inserted with a fresh record id. A failed id or insert is logged under
// `autoIncTag` or `insertTag` and gives false.
bool insertReversingPayment(PostingRun& run, const char* autoIncTag, const char* insertTag);

} // namespace corlane::cormisc
