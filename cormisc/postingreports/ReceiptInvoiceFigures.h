#pragma once
// What a line of the receipts journal shows of the invoice a receipt paid: its number, its job
// and what stays open on it. A receipt run keeps these figures of every invoice it paid as it last
// wrote the invoice, so that its journal need not read those invoices again.

#include "cordata/tables/ARINV.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace corlane::cormisc {

struct ReceiptInvoiceFigures {
    std::string invoiceNo;
    std::string jobId;
    Decimal remaining{0};
};

// The invoice's total less what is reconciled on it; a progress billing's total carries its
// taxes.
ReceiptInvoiceFigures receiptInvoiceFigures(const data::ARINV::Record& invoice);

// Per invoice id, the figures of the invoice as stored.
using ReceiptInvoicesPaid = std::unordered_map<std::uint32_t, ReceiptInvoiceFigures>;

} // namespace corlane::cormisc
