/*
 * Moves the dates of eight existing invoices to fixed distances from today, fetching each by its
 * id and updating it in place. An id without a row ends the run with the fetch's code.
 */
#include "host/demo/DemoReceivableDates.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "runtime/Dates.h"
#include "runtime/RuntimeContext.h"

#include <cstdint>

namespace corlane::host {

int fillDemoReceivableDates(data::Session& session)
{
    // Days from today to each invoice's due date (host/demo/ARINV.aging.rows).
    const struct {
        std::uint32_t invoiceId;
        int dueInDays;
    } invoices[] = {{11, 20}, {12, -15}, {13, -45}, {14, -75}, {15, -130}, {16, -40}, {17, -40}, {18, 20}};
    const Date today = session.context().today();
    auto& table = session.access<data::ARINV>();
    if (int code = table.open())
        return code;
    for (const auto& invoice : invoices) {
        table.clear();
        table.rec().InvoiceID = invoice.invoiceId;
        if (int code = table.fetch(data::ARINV::KeyInvoiceID))
            return code;
        // Invoice 12 falls due 15 days ago and is dated 45 days ago, while invoice 11 is due in 20
        // days and dated 10 days ago. The other fields go back as fetched.
        table.rec().DueDate = today + invoice.dueInDays;
        table.rec().InvoiceDate = today + invoice.dueInDays - 30;
        table.rec().EntryDate = table.rec().InvoiceDate;
        if (int code = table.update())
            return code;
    }
    return 0;
}

} // namespace corlane::host
