#pragma once
// MakeCSAuth: files the card authorisation in the CSAUTHB buffer as a posted CSAUTH row, linked by
// the posting type (run.POSTTYPE, 2 and 22 alike): the AR invoice posting links the receipt and
// the invoice in the ARRCPT and ARINV buffers, the receipt posting and the receipt void the
// receipt, the cash-sale posting the sale in the CSHEADER buffer. The card number is kept as the
// company's card-number mode says (CardNumber.h): deciphered under the row's keys and reduced to
// "x" and its last four characters, never stored, logged or printed in the clear. A missing
// installation key is a run-log error and the number is stored fully masked. The two batch-only
// fields (CardInfo6, CardInfo7) are left out.
//
// A failed numbering or insert is logged and the run goes on. The caller deletes the batch row,
// but only after a successful filing: MakeCSAuth answers whether the posted row was inserted, so
// that an authorisation whose posted row could not be written stays in its batch.

#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

// True when the posted row was inserted.
bool MakeCSAuth(PostingRun& run);

} // namespace corlane::cormisc
