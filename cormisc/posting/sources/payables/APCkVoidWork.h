#pragma once
// What only an AP check void keeps beside the AP run's shared work (PayablesWork, whose
// APInvAPIPque pairs each invoice the check paid with the row that reverses it, and whose
// payment id map pairs each payment row with its reversing row): the check's figures, the batch
// that voided invoices go back into, and the lines that a check paid on its trade invoices.

#include "runtime/Decimal.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

// A trade invoice line that the voided check paid, with what it paid on it.
struct APCkVoidPaidLine {
    std::int32_t detailId = 0;
    std::int32_t copyInvoiceId = 0;
    std::int32_t paymentId = 0; // APDP:APIPID of the line payment
    Decimal amountPaid;
};

// A voided invoice and the batch invoice it went back into.
struct APCkVoidBatchPair {
    std::int32_t voidedInvoiceId = 0;
    std::int32_t batchInvoiceId = 0;
};

struct APCkVoidWork {
    // DECIMALVARIABLE: the AP batch that mode 'B' puts voided invoices back into; below 1, none.
    std::int32_t batchNo = 0;
    // The check being voided, as its payment rows tell it: what they paid (cents, up to 15
    // digits) and the checking account of the last of them, whole.
    FixedDecimal<15, 2> voidCheckTotal;
    String<12> voidCheckingAccount;
    std::int32_t aliasPaymentId = 0;
    std::int32_t lastAPDetailPaymentId = 0;
    bool periodReminderGiven = false;
    std::vector<APCkVoidPaidLine> paidLines;  // emptied after each check
    std::vector<APCkVoidBatchPair> batchQue;

    bool batchGiven() const { return batchNo >= 1; }

    const APCkVoidBatchPair* batchInvoiceOf(std::int32_t voidedInvoiceId) const
    {
        for (const APCkVoidBatchPair& pair : batchQue)
            if (pair.voidedInvoiceId == voidedInvoiceId)
                return &pair;
        return nullptr;
    }
};

} // namespace corlane::cormisc
