/*
 * Builds a customer's balance and latest receipt into one comma-separated string, first walking
 * the invoices with their receipt links, then the receipts themselves.
 */
#include "areas/corar/CalcArValues.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "runtime/Decimal.h"

namespace corlane::areas {

// An invoice of 500.00 with 200.00 received and 10.00 discount gives a balance of 290.00. The
// second and third fields are fixed at 0, and the fourth is the receipt date as a plain day
// number.
std::string CALCARVALUES(data::Session& session, std::uint32_t customer, std::uint16_t /*mode*/)
{
    Decimal balance(0);
    // If a table cannot be opened, the answer still has five fields, so callers can split it as
    // usual.
    if (session.manager(data::ARINV::def()).open() != 0 || session.manager(data::ARRCPT::def()).open() != 0 ||
        session.manager(data::ARINVREC::def()).open() != 0)
        return "0.00,0,0,0,0.00";
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    invoices.clear();
    invoices.rec().CustomerID = customer;
    invoices.setPrefix(data::ARINV::KeyCustomerID, 1);
    while (invoices.next() == 0) {
        balance += invoices.rec().Amount;
        // The link range is set anew for each invoice.
        links.clear();
        links.rec().InvoiceID = invoices.rec().InvoiceID;
        links.setPrefix(data::ARINVREC::KeyInvoiceID, 1);
        while (links.next() == 0)
            balance -= links.rec().AmountReceived + links.rec().Discount;
    }

    Date lastDay = 0;
    Decimal lastAmount(0);
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().CUSTOMERID = static_cast<std::int32_t>(customer);
    receipts.setPrefix(data::ARRCPT::KeyCustomerID, 1);
    // With >=, the receipt read last wins among those of the same day.
    while (receipts.next() == 0)
        if (receipts.rec().RECEIPTDATE >= lastDay) {
            lastDay = receipts.rec().RECEIPTDATE;
            lastAmount = receipts.rec().Amount;
        }
    return balance.toString(2) + ",0,0," + std::to_string(lastDay) + "," + lastAmount.toString(2);
}

} // namespace corlane::areas
