#pragma once
// Button 22 of the support toolbox: a read-only comparison of AR invoices with their line items.
// The invoices whose lines, freight and miscellaneous charge do not add up to their amount are
// listed (ViewBadInvQ2), sorted by customer id and invoice number.

#include "cormisc/support/RepairDescriptor.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

// One invoice found: its amount as compared (less freight and miscellaneous charge), its line
// total and the difference.
struct BadInvoiceRow {
    std::uint32_t invoiceId = 0;
    std::uint32_t customerId = 0;
    Decimal invoiceAmount;
    Decimal compareAmount;
    Decimal difference;
    std::string customerName;
    Date invoiceDate = 0;
    std::string invoiceNo;
};

using BadInvoiceRows = std::vector<BadInvoiceRow>;

// Only invoices of type 0 are compared; text lines are left out. `rows` is emptied when the walk
// starts and sorted at its end. Writes nothing and ends without a message of its own.
RepairDescriptor invoiceLineComparison(std::shared_ptr<BadInvoiceRows> rows);

} // namespace corlane::cormisc
