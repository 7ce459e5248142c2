// The stock row (INITEM) of the line's item at its location and bin: found, it loses the
// quantity sold (and keeps a serialized line's units that found no layer as unreconciled);
// missing, it is made where INBIN knows the place. An unknown place is reported: an invoice
// posting reports it for every line and leaves the stock rows alone; the other postings report
// it once per run and fall back to the item's default location and bin when it has one.

#include "cormisc/posting/sources/receivables/ARInventoryRelief.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <tuple>

namespace corlane::cormisc {

namespace {

// The batch id of a posted invoice of the run, 0 when the run moved none under that id.
std::int32_t reliefBatchInvoiceOf(const ReceivablesWork& work, std::int32_t postedInvoiceId)
{
    for (const ARInvoiceIdPair& pair : work.QuePTR)
        if (pair.postedInvoiceId == postedInvoiceId)
            return pair.batchInvoiceId;
    return 0;
}

} // namespace

void ARInventoryRelief::changeStockRow()
{
    const data::INMASTER::Record& item = run_.session.rec<data::INMASTER>();
    const std::string defaultLocation = item.LocationID.str();
    const std::string defaultBin = item.BinID.str();
    std::string location = work_.ItemQ.LocationID.str();
    std::string bin = work_.ItemQ.BinID.str();
    // At most two places: the line's own, then the item's default.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (changeStockRowAt(location, bin))
            return;
        int code = 0;
        if (binExists(location, bin, code))
            return;
        if (!reportMissingPlace(location, bin, code))
            return;
        if (location == defaultLocation && bin == defaultBin)
            return;
        location = defaultLocation;
        bin = defaultBin;
    }
}

// The stock row of (item, location, bin) takes the line; false when there is none.
bool ARInventoryRelief::changeStockRowAt(std::string_view location, std::string_view bin)
{
    data::Table<data::INITEM>& rows = run_.session.access<data::INITEM>();
    data::INITEM::Record& row = rows.rec();
    const Decimal quantity = work_.ItemQ.Quantity;
    rows.clear();
    row.ItemID = work_.ItemQ.ItemID;
    row.LocationID = std::string(location);
    row.BinID = std::string(bin);
    const auto place = std::make_tuple(row.ItemID.str(), row.LocationID.str(), row.BinID.str());
    const auto held = work_.heldStock.find(place);
    int code = rows.tryOpen();
    if (code == 0 && held != work_.heldStock.end()) {
        row = held->second.row;
        rows.adoptRow(held->second.rowId);
    } else if (code == 0) {
        code = rows.tryFetch(data::INITEM::KeyItemLocBin);
    }
    if (code != 0)
        return false;
    // A serialized line's units that found no layer wait on the row to be reconciled.
    const Decimal unfound = run_.session.rec<data::INMASTER>().Serialized != 0 ? quantity - matched_ : Decimal(0);
    row.OnHand = Decimal(row.OnHand) - quantity;
    row.PickQuantity = Decimal(row.PickQuantity) - quantity;
    row.UnreconciledQuantity = Decimal(row.UnreconciledQuantity) + unfound;
    if (!Decimal(row.OnHand).isZero() || !Decimal(row.UnreconciledQuantity).isZero()) {
        if (holdsRows()) {
            HeldReliefRow<data::INITEM::Record>& kept = work_.heldStock[place];
            kept.row = row;
            kept.rowId = rows.rowId();
            kept.failure = "INItem Write Error";
            kept.failureAfterCode = ", ARInvInventory20";
            kept.tag = "ARInvInventory20";
        } else if (const int written = rows.tryUpdate()) {
            logError(run_, "INItem Write Error" + std::to_string(written) + ", ARInvInventory20", "ARInvInventory20");
        }
        return true;
    }
    if (held != work_.heldStock.end())
        work_.heldStock.erase(held); // the row goes now
    if (const int removed = rows.tryRemove()) {
        logError(run_, "INItem Delete Error" + std::to_string(removed) + ", ARInvInventory19 - Item:" + itemText(),
                 "ARInvInventory19");
    }
    return true;
}

// A new stock row where INBIN knows the place; false (with the read's code) when it does not.
bool ARInventoryRelief::binExists(std::string_view location, std::string_view bin, int& code)
{
    data::Session& session = run_.session;
    data::Table<data::INBIN>& bins = session.access<data::INBIN>();
    code = bins.tryOpen();
    bins.clear();
    bins.rec().LocationID = std::string(location);
    bins.rec().BinID = std::string(bin);
    if (code == 0)
        code = bins.tryFetch(data::INBIN::KeyLocBin);
    if (code != 0)
        return false;
    data::Table<data::INITEM>& rows = session.access<data::INITEM>();
    data::INITEM::Record& row = rows.rec();
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        logError(run_, "Error AutoIncrementing INItem, ARInvInventory18.1", "ARInvInventory18.1");
        return true;
    }
    row.ItemID = work_.ItemQ.ItemID;
    row.LocationID = std::string(location);
    row.BinID = std::string(bin);
    row.OnHand = -work_.ItemQ.Quantity;
    row.PickQuantity = Decimal(0);
    row.UnreconciledQuantity = Decimal(0);
    if (rows.tryInsert() != 0)
        logError(run_, "Error Inserting INItem record, ARInvInventory18.2", "ARInvInventory18.2");
    return true;
}

// Reports a place that has neither a stock row nor a bin; true when the line should try the
// item's default location and bin instead.
bool ARInventoryRelief::reportMissingPlace(std::string_view location, std::string_view bin, int code)
{
    data::Session& session = run_.session;
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    const std::string place = std::string(location) + " " + std::string(bin);
    if (run_.globals().POSTTYPE == PostType::ARInvoices) {
        const data::ARINV::Record& invoice = session.rec<data::ARINV>();
        logError(run_,
                 "No such location: " + place + " (INBin Read Error" + std::to_string(code) + "), Item:" + itemText() +
                     ", InvoiceID=" + std::to_string(invoice.InvoiceID) + " (" +
                     std::to_string(reliefBatchInvoiceOf(work_, static_cast<std::int32_t>(invoice.InvoiceID))) +
                     ") - ARInvInventory41",
                 "ARInvInventory41");
        return false;
    }
    const std::string defaultLocation = item.LocationID.str();
    const std::string defaultBin = item.BinID.str();
    const bool atDefault = location == defaultLocation && bin == defaultBin;
    for (const ARLocationEntry& entry : work_.LocationQ)
        if (entry.itemId == work_.ItemQ.ItemID && entry.locationId == location && entry.binId == bin)
            return !atDefault;
    ARLocationEntry reported;
    reported.itemId = work_.ItemQ.ItemID;
    reported.locationId = location;
    reported.binId = bin;
    work_.LocationQ.push_back(reported);
    const std::string defaults = defaultLocation + " " + defaultBin;
    const bool noDefaults = defaultLocation.empty() && defaultBin.empty();
    if (!atDefault && !noDefaults) {
        if (!location.empty() || !bin.empty())
            logWarning(run_, "Warning - No such location: " + place + " Used: " + defaults + ", Item: " + itemText() +
                                 " - ARInvInventory46");
        else
            logWarning(run_, "Warning - No Location Given.  Used: " + defaults + " for Item: " + itemText() +
                                 " - ARInvInventory45");
        return true;
    }
    if (!atDefault)
        logError(run_,
                 "Error - No such location: " + place + ". Add \"Location\" and \"Bin\" to Item: " + itemText() +
                     " - ARInvInventory44",
                 "ARInvInventory44");
    else if (noDefaults)
        logError(run_, "Error - No Location Given. Add \"Location\" and \"Bin\" to Item: " + itemText() + " - ARInvInventory42",
                 "ARInvInventory42");
    else
        logError(run_,
                 "Error - No such location: " + place + ". Use correct locaton on Item: " + itemText() +
                     " - ARInvInventory43",
                 "ARInvInventory43");
    return false;
}

} // namespace corlane::cormisc
