#pragma once
// The removal of chosen invoices and receipts by hand: receivables invoices with their lines,
// notes, attachments and receipt links, receipts with their attachments and invoice links, and
// payables invoices with their lines, payments, receipts whose purchase-order line is gone,
// notes and attachments. Each removal, of one row or
// of a tagged set, is one transaction: it is done whole or not at all. No audit row is written
// and no journal link or balance is touched; a link removed with one side leaves the other side
// in place.

#include <cstdint>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class ManualPurgeResult { Refused, Failed, Deleted };

// The invoices of `ids` that still exist are removed; an id no longer found is passed over.
ManualPurgeResult deleteReceivableInvoices(data::Session& session, const std::vector<std::uint32_t>& ids);
// The receipts of `ids` that still exist are removed.
ManualPurgeResult deleteReceivableReceipts(data::Session& session, const std::vector<std::int32_t>& ids);
// The payables invoices of `ids` that still exist are removed.
ManualPurgeResult deletePayableInvoices(data::Session& session, const std::vector<std::uint32_t>& ids);

} // namespace corlane::cormisc
