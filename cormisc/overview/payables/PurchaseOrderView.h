#pragma once
// What the purchase order viewer shows of one order: its lines in line order with the subtotal
// they add up to, the AP invoices entered against it, and the vendor's city line.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PurchaseOrderLine {
    int line = 0;            // from 1, in the order's line order
    std::string id;          // the item, or "Text" for a line of text only
    std::string costCode;
    Decimal quantity;
    double unitPrice = 0;
    Decimal amount;
};

struct PurchaseOrderLines {
    std::vector<PurchaseOrderLine> rows;
    Decimal subtotal; // the lines' amounts added up
};

struct PurchaseOrderInvoice {
    std::string invoiceNo;
    std::int32_t invoiceDate = 0;
    Decimal approvedAmount;
    std::uint32_t invoiceId = 0;
};

// The lines of order `poid`; 0, or the error of the read (the lines left empty).
int readPurchaseOrderLines(data::Session& session, std::uint32_t poid, PurchaseOrderLines& lines);

// The invoices of vendor `vendorId` entered against order `poid`, in the vendor key's order.
int readPurchaseOrderInvoices(data::Session& session, std::int32_t vendorId, std::uint32_t poid,
                              std::vector<PurchaseOrderInvoice>& invoices);

// "1 Record", "1,250 Records".
std::string purchaseOrderLineCountText(std::size_t count);

} // namespace corlane::cormisc
