#pragma once
// What only an AP invoice void keeps beside the AP run's shared work (PayablesWork, which holds
// the reversing invoices with their voided invoices in APInvAPIPque and the invoice id map, and
// the id counters): the batch the voided invoices go back into, and the new ids of the lines of
// the invoice being reversed.

#include "cormisc/posting/sources/payables/PayablesWork.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

// A line of the invoice being reversed, and the id its reversing line takes.
struct APLineIdPair {
    std::int32_t postedDetailId = 0;
    std::int32_t reversingDetailId = 0;
};

struct APVoidWork {
    // The AP batch that the voided invoices are put back into (DECIMALVARIABLE); below 1 they
    // are only voided.
    std::int32_t batchNo = 0;
    std::vector<APLineIdPair> lineIdMap; // emptied after each invoice
    // Tagged ids that name no posted invoice, in the order the run met them.
    std::vector<std::int32_t> missingInvoiceIds;

    bool batchMode() const { return batchNo >= 1; }
};

// The reversing invoice of a voided invoice that the run reverses, or nullptr.
inline const APInvAPIPEntry* reversalOf(const PayablesWork& payables, std::int32_t voidedInvoiceId)
{
    for (const APInvAPIPEntry& entry : payables.apInvAPIPque)
        if (entry.voidedInvoiceId == voidedInvoiceId)
            return &entry;
    return nullptr;
}

} // namespace corlane::cormisc
