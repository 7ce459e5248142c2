#pragma once
// The ship-to removal of the support tools: the AR invoices that carry a ship-to name, by
// customer, and the clearing of the whole ship-to block (name, two address lines, city, state,
// ZIP) of the invoices chosen, all in one transaction.

#include "runtime/Dates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityTransaction;

struct ShipToInvoice {
    std::uint32_t invoiceId = 0;
    std::string invoiceNo;
    Date invoiceDate = 0;
    std::uint32_t customerId = 0;
    std::string customerName;
    std::string shipToName;
};

// The invoices whose ship-to name is not blank, in the order of customer and invoice.
std::vector<ShipToInvoice> readShipToInvoices(data::Session& session);

// Clears the ship-to block of each invoice of `invoiceIds` inside the caller's transaction; an
// invoice no longer on file is left alone. False after a failed write (told " Saving ARInv"):
// the caller must not commit.
bool removeShipTo(data::Session& session, UtilityTransaction& transaction, const std::vector<std::uint32_t>& invoiceIds);

} // namespace corlane::cormisc
