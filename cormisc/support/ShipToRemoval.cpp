/*
 * Finds the invoices that carry a ship-to name and blanks the ship-to block of those chosen.
 * readShipToInvoices opens its tables itself and returns copies; removeShipTo expects the caller
 * to have opened the table and begun the transaction, and leaves the commit to the caller.
 */
#include "cormisc/support/ShipToRemoval.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::vector<ShipToInvoice> readShipToInvoices(data::Session& session)
{
    std::vector<ShipToInvoice> invoices;
    data::Table<data::ARINV>& rows = session.access<data::ARINV>();
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    // A table that cannot be opened gives an empty list, the same result as having no such
    // invoices.
    if (rows.tryOpen() != 0 || customers.tryOpen() != 0)
        return invoices;
    rows.clear();
    if (rows.setFirst(data::ARINV::KeyCustomerID) != 0)
        return invoices;
    while (rows.tryNext() == 0) {
        const data::ARINV::Record& invoice = rows.rec();
        // A name of blanks alone counts as no name, even if the address lines are filled.
        if (clip(invoice.ShipToName.str()).empty())
            continue;
        invoices.push_back({invoice.InvoiceID, clip(invoice.InvoiceNo.str()), invoice.InvoiceDate, invoice.CustomerID,
                            std::string(), clip(invoice.ShipToName.str())});
    }
    // Names are filled in after the invoices are read; an invoice whose customer is not found
    // keeps an empty name.
    for (ShipToInvoice& invoice : invoices) {
        customers.clear();
        customers.rec().CUSTOMERID = invoice.customerId;
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
            invoice.customerName = clip(customers.rec().CustomerName.str());
    }
    return invoices;
}

// Stops at the first failed update. If the second of three ids fails, the first is already changed
// inside the open transaction and the third is not tried.
bool removeShipTo(data::Session& session, UtilityTransaction& transaction, const std::vector<std::uint32_t>& invoiceIds)
{
    data::Table<data::ARINV>& rows = session.access<data::ARINV>();
    for (const std::uint32_t id : invoiceIds) {
        rows.clear();
        rows.rec().InvoiceID = id;
        if (rows.tryFetch(data::ARINV::KeyInvoiceID) != 0)
            continue;
        data::ARINV::Record& invoice = rows.rec();
        invoice.ShipToName = "";
        invoice.SHIPTOADDRESS1 = "";
        invoice.SHIPTOADDRESS2 = "";
        invoice.ShipToCity = "";
        invoice.ShipToState = "";
        invoice.ShipToZip = "";
        if (rows.tryUpdate() != 0) {
            transaction.reportFailure(" Saving ARInv");
            return false;
        }
    }
    return true;
}

} // namespace corlane::cormisc
