#pragma once
// What only an AR invoice void keeps beside the AR run's shared work (ReceivablesWork): the batch
// the voided invoices go back into and the highest ids in use, from which each void invoice and
// void line takes the next.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

struct ARVoidWork {
    // DECIMALVARIABLE: 1 or more puts the voided invoices back into that batch; exactly 0 also
    // releases their unpaid commissions; a negative number does neither.
    Decimal batchValue;
    std::int32_t voidInvoiceId = 0;  // the highest invoice id in use
    std::int32_t voidDetailId = 0;   // the highest line id in use
    std::int32_t voidSequenceNo = 0; // the highest line sequence number in use
    std::string voidText;            // the first 30 characters of GLTRANSDESC
    // Why the last refused tag was not voided, naming its id; the run halts with it when no tag
    // could be voided.
    std::string refusal;

    bool batchMode() const { return batchValue >= Decimal(1); }
    std::int32_t batchNo() const { return static_cast<std::int32_t>(batchValue.toInt()); }
};

} // namespace corlane::cormisc
