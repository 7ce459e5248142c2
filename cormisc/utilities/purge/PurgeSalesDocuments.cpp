/*
 * Purges price quotes and sales orders, two modules built the same way around a small rule
 * function each. The total step stores the cut-off date and must come first, since both the work
 * step and the audit text read it. Work goes through the whole header file and notes the ids the
 * rule lets go. It then deletes the lines of each noted document before its header, and stops at
 * the first failure.
 */
#include "cormisc/utilities/purge/PurgeSalesDocuments.h"

#include "cordata/Session.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/ORQDET.h"
#include "cordata/tables/ORQHEAD.h"
#include "cormisc/utilities/purge/PurgePhrases.h"

namespace corlane::cormisc {

// The cut-off is looked at first and overrides everything else; 0 switches it off. The expiry test
// is strict: with today at 80100, a quote expiring on 80100 stays unless its status is 2 or more,
// and one expiring on 80099 goes.
bool priceQuoteGoes(std::uint8_t status, Date quoteDate, Date expirationDate, Date dateTo, Date today)
{
    if (dateTo != 0 && quoteDate > dateTo)
        return false;
    return status >= 2 || expirationDate < today; // no expiry date counts as expired
}

// Status 2 depends on the stage: stage 2 stays, stage 3 goes. From status 3 on the stage does not
// matter, and status 0 or 1 stays at any stage.
bool salesOrderGoes(std::uint8_t status, std::uint8_t stage, Date orderDate, Date dateTo)
{
    if (dateTo != 0 && orderDate > dateTo)
        return false;
    return status >= 3 || (status == 2 && stage >= 3);
}

std::vector<const data::TableDef*> PurgePriceQuotes::tables() const
{
    return {&data::ORQHEAD::def(), &data::ORQDET::def()};
}

std::int64_t PurgePriceQuotes::total(PurgeRun& run)
{
    dateTo_ = run.settings.dateTo;
    return run.startCounters(run.session.access<data::ORQHEAD>().records());
}

// Candidates are noted in a first pass and removed in a second, because fetching by id for a
// removal would disturb the walk through the same table.
bool PurgePriceQuotes::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing Price Quotes";
    // Starts at the full count and falls by one for each quote removed; quote lines are not
    // counted.
    run.counters.newRecordTotal = run.counters.oldRecordTotal;
    // Read once, so every quote is measured against the same day even if the run passes midnight.
    const Date today = run.session.context().today();
    data::Table<data::ORQHEAD>& quotes = run.session.access<data::ORQHEAD>();
    data::Table<data::ORQDET>& lines = run.session.access<data::ORQDET>();
    std::vector<std::uint32_t> gone;
    // The whole file is read without an early stop, since the rule depends on more than the date.
    quotes.setStored();
    while (quotes.tryNext() == 0) {
        run.read();
        const data::ORQHEAD::Record& quote = quotes.rec();
        if (priceQuoteGoes(quote.Status, quote.QuoteDate, quote.ExpirationDate, dateTo_, today))
            gone.push_back(quote.RecordID);
    }
    for (const std::uint32_t id : gone) {
        const std::string row = "Quote " + std::to_string(id);
        std::vector<std::int32_t> lineIds;
        lines.clear();
        lines.rec().QuoteID = id;
        lines.setPrefix(data::ORQDET::KeyQuoteID, 1);
        while (lines.tryNext() == 0)
            lineIds.push_back(lines.rec().RecordID);
        // Lines go before the quote, so a failure in between does not leave lines without their
        // header.
        for (const std::int32_t line : lineIds) {
            lines.clear();
            lines.rec().RecordID = line;
            if (lines.tryFetch(data::ORQDET::KeyRecordID) != 0 || lines.tryRemove() != 0)
                return run.failed(" Deleting ORQDet", row);
        }
        quotes.clear();
        quotes.rec().RecordID = id;
        if (quotes.tryFetch(data::ORQHEAD::KeyRecordID) != 0 || quotes.tryRemove() != 0)
            return run.failed(" Deleting ORQHead", row);
        --run.counters.newRecordTotal;
    }
    return true;
}

std::string PurgePriceQuotes::auditText(data::Session&) const
{
    std::string text = "Purged Price Quotes for";
    appendCutoffDatePhrase(text, dateTo_);
    return text;
}

std::vector<const data::TableDef*> PurgeSalesOrders::tables() const
{
    return {&data::ORHEADER::def(), &data::ORDETAIL::def()};
}

std::int64_t PurgeSalesOrders::total(PurgeRun& run)
{
    dateTo_ = run.settings.dateTo;
    return run.startCounters(run.session.access<data::ORHEADER>().records());
}

// Follows the same two passes as the quotes, with the order's status and stage deciding instead of
// an expiry date.
bool PurgeSalesOrders::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing Sales Orders";
    // From here the figure counts the orders left, so 40 orders with 3 removed end at 37.
    run.counters.newRecordTotal = run.counters.oldRecordTotal;
    data::Table<data::ORHEADER>& orders = run.session.access<data::ORHEADER>();
    data::Table<data::ORDETAIL>& lines = run.session.access<data::ORDETAIL>();
    std::vector<std::int32_t> gone;
    orders.setStored();
    while (orders.tryNext() == 0) {
        run.read();
        const data::ORHEADER::Record& order = orders.rec();
        if (salesOrderGoes(order.Status, order.Stage, order.OrderDate, dateTo_))
            gone.push_back(order.OrderID);
    }
    for (const std::int32_t id : gone) {
        const std::string row = "Order " + std::to_string(id);
        // A fresh list for each order; the ids are complete before the first line is deleted.
        std::vector<std::int32_t> lineIds;
        lines.clear();
        lines.rec().OrderID = id;
        lines.setPrefix(data::ORDETAIL::KeyOrderID, 1);
        while (lines.tryNext() == 0)
            lineIds.push_back(lines.rec().DetailID);
        for (const std::int32_t line : lineIds) {
            lines.clear();
            lines.rec().DetailID = line;
            if (lines.tryFetch(data::ORDETAIL::KeyDetailID) != 0 || lines.tryRemove() != 0)
                return run.failed(" Deleting ORDetail", row);
        }
        orders.clear();
        orders.rec().OrderID = id;
        if (orders.tryFetch(data::ORHEADER::KeyOrderID) != 0 || orders.tryRemove() != 0)
            return run.failed(" Deleting ORHeader", row);
        // Reached only after the lines and the header are gone, so a failed order is not counted
        // as removed.
        --run.counters.newRecordTotal;
    }
    return true;
}

std::string PurgeSalesOrders::auditText(data::Session&) const
{
    std::string text = "Purged Sales Orders for";
    appendCutoffDatePhrase(text, dateTo_);
    return text;
}

} // namespace corlane::cormisc
