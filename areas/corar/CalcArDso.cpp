/*
 * Reads the invoices and the receipts applied to them into memory once, then works out each
 * period's figure from those two collections and averages the figures. The invoices have to be
 * read first, because receipts are kept only if their invoice is in that map. Each period goes
 * through both collections in full, so the work grows with the number of periods times the number
 * of rows.
 */
#include "areas/corar/CalcArDso.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/GLFISCAL.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace corlane::areas {

namespace calc_ar_dso_detail {

// Serves for invoices and receipts alike, so both are compared by the same period numbers.
struct PostedAmount {
    int period = 0;
    Decimal amount;
};

// Opens the table on first use without reporting a failure to the caller.
template <class T>
data::Table<T>& openedTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen())
        table.tryOpen();
    return table;
}

// Every invoice that is not voided, with its gross amount and the period it was posted in.
std::map<std::uint32_t, PostedAmount> postedInvoices(data::Session& session)
{
    std::map<std::uint32_t, PostedAmount> invoices;
    data::Table<data::ARINV>& table = openedTable<data::ARINV>(session);
    if (table.setFirst(data::ARINV::KeyInvoiceID) != 0)
        return invoices;
    while (table.tryNext() == 0) {
        const data::ARINV::Record& invoice = table.rec();
        if (invoice.Voided != 0)
            continue;
        Decimal gross = invoice.Amount;
        // Only type 2 has its taxes added: with Amount 100 and Tax1 5 it counts as 105, while
        // another type counts as 100.
        if (invoice.Type == 2)
            gross += invoice.Tax1 + invoice.Tax2 + invoice.Tax3 + invoice.Tax4 + invoice.Tax5;
        invoices[invoice.InvoiceID] = {invoice.FPPosted, gross};
    }
    return invoices;
}

// What receipts applied to those invoices, by the period of the receipt.
std::vector<PostedAmount> appliedReceipts(data::Session& session, const std::map<std::uint32_t, PostedAmount>& invoices)
{
    std::vector<PostedAmount> applied;
    data::Table<data::ARINVREC>& table = openedTable<data::ARINVREC>(session);
    if (table.setFirst(data::ARINVREC::KeyRecordID) != 0)
        return applied;
    // Links to voided invoices drop out here; their invoices were never counted as owed, so
    // subtracting the receipts would make the total too low.
    while (table.tryNext() == 0)
        if (invoices.contains(table.rec().InvoiceID))
            applied.push_back({table.rec().FiscalPeriod, table.rec().AmountReceived});
    return applied;
}

} // namespace calc_ar_dso_detail

// Example: 1500 owed on 1000 billed over 31 days gives 46.5, and 800 on 1000 over 30 days gives
// 24; the average 35.25 is returned as 35.
std::int16_t CALCARDSO(data::Session& session, int firstPeriod, int lastPeriod)
{
    using namespace calc_ar_dso_detail;
    const std::map<std::uint32_t, PostedAmount> invoices = postedInvoices(session);
    const std::vector<PostedAmount> applied = appliedReceipts(session, invoices);
    data::Table<data::GLFISCAL>& periods = openedTable<data::GLFISCAL>(session);
    double sum = 0;
    int counted = 0;
    for (int period = std::max(firstPeriod, 1); period <= lastPeriod; ++period) {
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
            continue;
        // Both the first and the last day count, hence the 1.
        const int days = periods.rec().EndDate - periods.rec().StartDate + 1;
        Decimal billed;
        Decimal owed;
        for (const auto& [id, invoice] : invoices) {
            // Billings count for this period alone, but what is owed builds up from all periods to
            // this one.
            if (invoice.period == period)
                billed += invoice.amount;
            if (invoice.period <= period)
                owed += invoice.amount;
        }
        for (const PostedAmount& receipt : applied)
            if (receipt.period <= period)
                owed -= receipt.amount;
        // Must come before the division, which a zero billed would break. Skipped periods do not
        // raise counted, so they do not pull the average down.
        if (billed == 0 || days <= 0)
            continue;
        sum += (owed / billed).toDouble() * days;
        ++counted;
    }
    return counted == 0 ? std::int16_t{0} : static_cast<std::int16_t>(std::lround(sum / counted));
}

} // namespace corlane::areas
