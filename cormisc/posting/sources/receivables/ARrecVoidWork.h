#pragma once
// What only an AR receipt void keeps beside the receipt run's work (ReceiptWork): the batch that
// receives the copies of the voided receipts, their new description, the run's totals and the
// receipt last read, whose date the card-fee line takes; the void invoices of the generated
// invoices the voided receipts' postings made.

#include "cormisc/posting/sources/receivables/ReceivablesWork.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

struct ARrecVoidWork {
    // DECIMALVARIABLE: 1 or more puts a copy of each voided receipt and its applications into
    // that receipt batch.
    Decimal batchValue;
    std::string voidText;       // the first 30 characters of GLTRANSDESC
    Decimal voidedTotal;        // the void receipts' amounts
    Date lastReceiptDate;       // ARR:RECEIPTDATE of the last receipt read
    std::int32_t voidedCount = 0;
    // Why the last refused tag was not voided, naming its number; the run halts with it when no
    // tag could be voided.
    std::string refusal;
    // The invoice posting of the void invoices of generated invoices, and whether one was posted
    // (its invoice report then prints too).
    ReceivablesWork invoices;
    bool invoicesVoided = false;

    bool batchMode() const { return batchValue >= Decimal(1); }
    std::int16_t batchNo() const { return static_cast<std::int16_t>(batchValue.toInt()); }
};

} // namespace corlane::cormisc
