#pragma once
// The closing lines of an AP check void, written before the course tests the balance, in this
// order: insurance surcharge of the void copies, the burden, discounts taken back, each
// subcontracts-payable and accounts-payable account of the queues, and the company's
// subcontracts, retention and accounts payable. A total below 0 is posted as a debit of its
// opposite, any other as a credit; totals within half a cent of 0 write no line. A missing
// payables account is logged and replaced by the Missing Accounts account.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

namespace corlane::cormisc {

void APCkVoidClosingLines(PostingRun& run, PayablesWork& work);

} // namespace corlane::cormisc
