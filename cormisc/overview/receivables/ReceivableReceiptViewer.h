#pragma once
// What the receipt viewer shows and writes of one receipt: the invoices it paid with the part of
// each that was not retention, the reconciled total those rows add up to, the journal number of
// its ledger line, the name it shows for a receipt without customer, and the attachments flag it
// keeps up to date on Close.

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARRCPT.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ReceiptInvoiceLine {
    std::string invoiceNo;
    std::uint32_t invoiceId = 0;
    Date invoiceDate = 0;
    Decimal invoiceAmount;
    Decimal reconciled; // received less its retention part
    Decimal retention;
    std::uint32_t recordId = 0;
};
// Every application of the receipt with its invoice (blank invoice fields for an invoice gone),
// and their total received, retention included; 0 or the error code of a failed read, which
// leaves `rows` and `reconciled` as they were.
int listReceiptInvoices(data::Session& session, std::int32_t receiptNumber, std::vector<ReceiptInvoiceLine>& rows,
                        Decimal& reconciled);

// The journal number of the ledger line the receipt's posting wrote; 0 when the line is not found.
std::int32_t receiptJournalNumber(data::Session& session, std::int32_t ledgerRecordId);

// The customer's name, or the payer's for a receipt without customer, cut at 60.
std::string receiptCustomerName(const data::ARRCPT::Record& receipt, const data::ARCUST::Record& customer);

enum class ReceiptFlagWrite { Unchanged, Written, Failed };
// Brings ARR:Attachments to `attachments`, writing that field alone and only when it differs.
ReceiptFlagWrite writeReceiptAttachmentsFlag(data::Session& session, std::int32_t receiptNumber,
                                             std::uint8_t attachments);

} // namespace corlane::cormisc
