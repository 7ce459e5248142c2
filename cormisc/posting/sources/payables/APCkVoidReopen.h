#pragma once
// The reopen of a voided AP check, the check's APVOID row in its buffer and its cash line
// marked (`payables.voidLink`): every payment row of the check gets a reversing payment row
// (one per invoice, carrying all the check's payments of it), the paid invoices are reopened and
// their trade lines' payments taken back, the vendors' balances, paid-this-year totals and
// yearly history reversed, and one "Void Check" line debits the checking account with what the
// payment rows paid. The payables and discounts go into the run's totals for its closing lines.
//
// A payment row whose invoice cannot be read is logged and left alone: it is neither reversed
// nor counted in the check's total, whose difference from the APVOID amount is then reported.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/APCkVoidWork.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

namespace corlane::cormisc {

void reopenVoidedCheck(PostingRun& run, PayablesWork& payables, APCkVoidWork& check);

} // namespace corlane::cormisc
