#pragma once
// Rows that hang on an AR invoice by its id and follow it when the posting moves the invoice out
// of its batch or a void puts it back: the job-cost lines it bills, the sales-order shipment rows
// it bills, and the next invoice number of a repeating batch that numbers its invoices.

#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Record ids of the general-ledger lines of job `jobId` marked billed by invoice `invoiceId`.
std::vector<std::int32_t> billedJobLines(data::Session& session, std::string_view jobId, std::int32_t invoiceId);

// Marks job-cost line `recordId` billed (`billed` 1 by a posted invoice, 2 handed back to a batch
// invoice) by `invoiceId`; answers the error code of the read or write, 0 when it went through.
int rebillJobLine(data::Session& session, std::int32_t recordId, std::uint8_t billed, std::int32_t invoiceId);

// Every shipment row of sales order `orderId` billed by `fromInvoiceId` is billed by
// `toInvoiceId`; a row that cannot be written is reported with its error code and the scan goes
// on.
void relinkOrderShipments(data::Session& session, std::int32_t orderId, std::int32_t fromInvoiceId,
                          std::int32_t toInvoiceId, const std::function<void(int)>& onWriteFailure);

// SYS:NextARInvoice written as a number for the invoice that takes it; the counter is raised and
// the SYSTEMS row written back ("System Write Error" logged when that fails; the number stays
// given).
std::string takeNextInvoiceNumber(PostingRun& run);

} // namespace corlane::cormisc
