#pragma once
// One tagged receipt of an AR receipt void, voided in one step: refused when it names no posted
// receipt, a voided or void receipt or one with a refund; otherwise its card authorisation
// filed, its batch copy made (with a void batch), its applications reversed (or its
// miscellaneous job cost given back), its ledger lines written with their sides turned, and the
// void receipt added and paired with the voided one through ARR:VoidID.
//
// What the void gives back is exactly what the receipt posting took: the customer's balance by
// the receipt's amount and discount (the part applied to no invoice included), the jobs'
// received, tax received and retention held by the parts of the applications that the posting
// booked there (kept in each application as ARIR:TaxReceived and ARIR:ChargesReceived), and on
// the invoices what was reconciled and the charges received. An invoice the posting generated
// from a prepaid amount is voided (ARrecVoidGenerated.h) and the prepaid amount given back.

#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>

namespace corlane::cormisc {

struct ReceiptWork;
struct ARrecVoidWork;

// True when the receipt was voided; false when it was refused (nothing written for it).
bool voidARReceipt(PostingRun& run, ReceiptWork& receipts, ARrecVoidWork& voids, std::int32_t receiptNumber);

} // namespace corlane::cormisc
