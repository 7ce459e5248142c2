// One stock row (INITEM) of the line's item changed: found, it takes the change and is written,
// or deleted once nothing is on hand or pending there; missing, it is made where INBIN knows the
// place. An issue's row is held by the run (InventoryHeldStock) instead of written, and read from
// there while it is held. The row stays in the buffer for the steps that follow.

#include "cormisc/posting/sources/inventory/InventoryLine.h"

#include "cordata/Session.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

void InventoryLine::changeStockRow(std::string_view location, std::string_view bin, const StockRowChange& change,
                                   const StockRowTexts& texts, bool held)
{
    data::Session& session = run_.session;
    const data::INTKDET::Record& detail = session.rec<data::INTKDET>();
    data::Table<data::INITEM>& rows = session.access<data::INITEM>();
    data::INITEM::Record& row = rows.rec();
    rows.clear();
    row.ItemID = detail.ItemID;
    row.LocationID = std::string(location);
    row.BinID = std::string(bin);
    const data::INITEM::Record* heldRow = held ? work_.heldStock.find(row) : nullptr;
    if (heldRow != nullptr)
        row = *heldRow;
    if (heldRow != nullptr || rows.tryFetch(data::INITEM::KeyItemLocBin) == 0) {
        row.OnHand = Decimal(row.OnHand) + change.onHand;
        row.PickQuantity = Decimal(row.PickQuantity) + change.pickQuantity;
        row.UnreconciledQuantity = Decimal(row.UnreconciledQuantity) + change.unreconciled;
        if (!Decimal(row.OnHand).isZero() || !Decimal(row.UnreconciledQuantity).isZero()) {
            if (held)
                work_.heldStock.hold(row);
            else if (const int code = rows.tryUpdate())
                logError(run_, "INItem Write Error" + std::to_string(code) + std::string(texts.writeTag) + itemText());
        } else if (const int code = removeStockRow(heldRow != nullptr)) {
            logError(run_, "INItem Delete Error" + std::to_string(code) + std::string(texts.deleteTag) + itemText());
        }
        return;
    }
    if (!binExists(location, bin, texts.binTag))
        return;
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        logError(run_, texts.primeText);
        return;
    }
    row.ItemID = detail.ItemID;
    row.LocationID = std::string(location);
    row.BinID = std::string(bin);
    row.OnHand = change.freshOnHand;
    row.PickQuantity = change.freshPickQuantity;
    row.UnreconciledQuantity = change.freshUnreconciled;
    if (rows.tryInsert() != 0)
        logError(run_, texts.insertText);
}

// The emptied row in the INITEM buffer deleted. A held row is held no longer, and is deleted as
// stored (read again by its place); the buffer keeps its emptied values.
int InventoryLine::removeStockRow(bool heldRow)
{
    data::Table<data::INITEM>& rows = run_.session.access<data::INITEM>();
    if (!heldRow)
        return rows.tryRemove();
    const data::INITEM::Record emptied = rows.rec();
    work_.heldStock.drop(emptied);
    int code = rows.tryFetch(data::INITEM::KeyItemLocBin);
    if (code == 0)
        code = rows.tryRemove();
    rows.rec() = emptied;
    return code;
}

bool InventoryLine::binExists(std::string_view location, std::string_view bin, std::string_view tag)
{
    // INBIN is read outside the run's tables: it is made ready where it is first read.
    data::Table<data::INBIN>& bins = run_.session.access<data::INBIN>();
    int code = bins.tryOpen();
    bins.clear();
    bins.rec().LocationID = std::string(location);
    bins.rec().BinID = std::string(bin);
    if (code == 0)
        code = bins.tryFetch(data::INBIN::KeyLocBin);
    if (code == 0)
        return true;
    logError(run_, "No such location: " + std::string(location) + " " + std::string(bin) + " (INBin Read Error" +
                       std::to_string(code) + "), Item: " + itemText() + std::string(tag));
    return false;
}

} // namespace corlane::cormisc
