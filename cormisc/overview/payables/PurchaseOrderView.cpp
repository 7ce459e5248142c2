/*
 * Reads what the viewer lists for one purchase order, its lines and the AP invoices entered
 * against it, and words the record count. Both reads walk a key prefix into a local and replace
 * the caller's result only when the walk ends with RecordNotAvailable, so a failed read leaves the
 * earlier content standing.
 */
#include "cormisc/overview/payables/PurchaseOrderView.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/PODETAIL.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

int readPurchaseOrderLines(data::Session& session, std::uint32_t poid, PurchaseOrderLines& lines)
{
    data::Table<data::PODETAIL>& details = readyTable<data::PODETAIL>(session);
    PurchaseOrderLines read;
    details.clear();
    details.rec().POID = static_cast<std::int32_t>(poid);
    int code = details.setPrefix(data::PODETAIL::KeyPOID, 1);
    while (code == 0 && (code = details.tryNext()) == 0) {
        const data::PODETAIL::Record& detail = details.rec();
        PurchaseOrderLine line;
        // Counted from the rows read so far, not taken from the record, so the numbers run from 1
        // without gaps.
        line.line = static_cast<int>(read.rows.size()) + 1;
        line.id = detail.TextFlag == 1 ? std::string("Text") : clip(detail.ItemID.str());
        line.costCode = clip(detail.CostCode.str());
        line.quantity = detail.QtyOrdered;
        line.unitPrice = detail.UnitPrice;
        line.amount = detail.TotalAmount;
        // A text line's amount is added like any other, so the subtotal matches the rows shown.
        read.subtotal = read.subtotal + detail.TotalAmount;
        read.rows.push_back(line);
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    lines = std::move(read);
    return 0;
}

int readPurchaseOrderInvoices(data::Session& session, std::int32_t vendorId, std::uint32_t poid,
                              std::vector<PurchaseOrderInvoice>& invoices)
{
    data::Table<data::APINV>& table = readyTable<data::APINV>(session);
    std::vector<PurchaseOrderInvoice> read;
    table.clear();
    table.rec().VendorID = static_cast<std::uint32_t>(vendorId);
    int code = table.setPrefix(data::APINV::KeyVendorID, 1);
    while (code == 0 && (code = table.tryNext()) == 0) {
        const data::APINV::Record& invoice = table.rec();
        // The prefix covers the vendor alone, so the invoices of the vendor's other orders come by
        // here and are passed over.
        if (invoice.POID != static_cast<std::int32_t>(poid))
            continue;
        read.push_back({clip(invoice.InvoiceNo.str()), invoice.INVOICEDATE, invoice.ApprovedAmount, invoice.InvoiceID});
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    invoices = std::move(read);
    return 0;
}

std::string purchaseOrderLineCountText(std::size_t count)
{
    const std::string text = corlane::format(Decimal(static_cast<std::int64_t>(count)), "@n13");
    // The picture pads to 13 places, so the leading blanks are cut: 1250 becomes "1,250". The min
    // keeps substr in range when no character but blanks is found.
    const std::string number = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    return number + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
