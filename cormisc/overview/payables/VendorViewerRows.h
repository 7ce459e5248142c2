#pragma once
// The vendor information window's open-invoice list (the vendor's posted invoices not marked
// paid, by invoice number) and the write of the vendor's attachments flag when it closes, which
// touches that column alone.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct VendorOpenInvoiceRow {
    std::uint32_t invoiceId = 0;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Date dueDate = 0;
    Decimal original;
    Decimal open;
    Decimal retention;
    Decimal retentionOpen;
    int attachmentIcon = 0;
};

// The read's error code; `rows` left as they were on a failure.
int loadVendorOpenInvoices(data::Session& session, std::uint32_t vendorId, std::vector<VendorOpenInvoiceRow>& rows);

// Writes APV:Attachments (and nothing else of the vendor); 0 or the error code.
int writeVendorAttachmentsFlag(data::Session& session, std::uint32_t vendorId, std::uint8_t attachments);

} // namespace corlane::cormisc
