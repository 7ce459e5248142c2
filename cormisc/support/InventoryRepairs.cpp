/*
 * Builds the descriptors of three inventory repairs, which the repair runner carries out: two put
 * item ids in upper case and one clears wrong links from purchase rows to batch lines. A
 * descriptor names the tables taken and read, the question asked first, the walks over the rows
 * and the closing message. A row function changes the record in memory and returns Write, or
 * returns Leave. The stock rows need more: their walk first notes the places in use, and the
 * closing message lists the rows it had to skip.
 */
#include "cormisc/support/InventoryRepairs.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc {

namespace {

template <class T>
RowVerdict upperCaseItemId(data::Session&, typename T::Record& row)
{
    // Leave for an id already in upper case, an empty one included, spares the write, so a second
    // run over the same rows writes nothing.
    const std::string upperId = upper(row.ItemID.clip());
    if (upperId == row.ItemID.clip())
        return RowVerdict::Leave;
    row.ItemID = upperId;
    return RowVerdict::Write;
}

using StockPlace = std::tuple<std::string, std::string, std::string>; // item, location, bin

// State shared by the stock walk and its closing message. `taken` follows the file as rows are
// changed; `skipped` grows in the order of the walk.
struct StockPlaces {
    std::set<StockPlace> taken;
    std::vector<std::string> skipped; // "item at location / bin"
};

// The item id is passed separately, so that one function gives a row's place under its present id
// and under the upper-case one. Location and bin are compared as stored.
StockPlace stockPlaceOf(const data::INITEM::Record& row, const std::string& itemId)
{
    return {itemId, std::string(row.LocationID.clip()), std::string(row.BinID.clip())};
}

// The stock rows' item, location and bin are unique: the walk first notes every place taken.
RepairWalk stockItemIdWalk(const std::shared_ptr<StockPlaces>& places)
{
    RepairWalk walk = repairWalkInFileOrder<data::INITEM>(
        " Saving INItem", [places](data::Session&, data::INITEM::Record& row) {
            const std::string upperId = upper(row.ItemID.clip());
            if (upperId == row.ItemID.clip())
                return RowVerdict::Leave;
            const StockPlace wanted = stockPlaceOf(row, upperId);
            // With "ab1" and "Ab1" both at MAIN / A, the first becomes "AB1" and takes that place;
            // the second then finds it taken, is listed as "Ab1 at MAIN / A" and stays.
            if (places->taken.count(wanted) != 0) {
                places->skipped.push_back(std::string(row.ItemID.clip()) + " at " + std::get<1>(wanted) + " / " +
                                          std::get<2>(wanted));
                return RowVerdict::Leave;
            }
            // The old place is given up and the new one noted before the next row comes, so that
            // the set matches the file as the walk leaves it.
            places->taken.erase(stockPlaceOf(row, std::string(row.ItemID.clip())));
            places->taken.insert(wanted);
            row.ItemID = upperId;
            return RowVerdict::Write;
        });
    const auto start = walk.start;
    // Wraps the walk's own start. The places are emptied first, so a repeated run does not inherit
    // the last one's rows. The read ahead moves the same stock table the walk uses, so the
    // original start must come last to set the walk's position.
    walk.start = [places, start](data::Session& session) {
        *places = StockPlaces();
        data::Table<data::INITEM>& stock = session.access<data::INITEM>();
        stock.clear();
        if (stock.setStored() == 0) {
            while (stock.next() == 0)
                places->taken.insert(stockPlaceOf(stock.rec(), std::string(stock.rec().ItemID.clip())));
        }
        return start(session);
    };
    return walk;
}

std::string stockUpperCaseCompletion(const StockPlaces& places)
{
    std::string text = "Process Complete";
    if (places.skipped.empty())
        return text;
    text += "||These stock rows were left as they were: the upper-case item id is already in use at the same "
            "location and bin:";
    for (const std::string& row : places.skipped)
        text += "|" + row;
    return text;
}

RowVerdict clearWrongBatchLink(data::Session& session, data::INPURCH::Record& purchase)
{
    // Anything but a serial unit with quantity 1 and kind "I" is outside this repair and keeps its
    // fields.
    if (purchase.SerialID == 0 || purchase.QuantityReconciled != Decimal(1) ||
        purchase.ReconcileKind.clip() != "I")
        return RowVerdict::Leave;
    data::Table<data::ARDETB>& lines = session.access<data::ARDETB>();
    lines.clear();
    lines.rec().DetailID = purchase.ReconcileDetailID;
    // A line that cannot be read counts as missing.
    if (lines.tryFetch(data::ARDETB::KeyDetailID) == 0 && lines.rec().ItemFlag != 0 &&
        lines.rec().ItemID == purchase.ItemID)
        return RowVerdict::Leave;
    // The three fields are cleared together. With the quantity at 0 the row fails the first test
    // above, so another run passes it by.
    purchase.QuantityReconciled = Decimal(0);
    purchase.ReconcileKind = "";
    purchase.ReconcileDetailID = 0;
    return RowVerdict::Write;
}

RepairDescriptor buildItemIdsUpperCaseRepair()
{
    RepairDescriptor repair;
    repair.title = "24. Convert ItemID fields to Upper Case";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Convert ItemID Fields?";
    repair.confirmation.text =
        "This program will search for ItemID numbers |that are not Uppercase and convert them. ||Proceed?";
    // Both tables are written by the walks below and are therefore taken; a walk added here needs
    // its table in this list.
    repair.taken = {&data::GLTRANS::def(), &data::INTKDET::def()};
    repair.walks = {
        repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", upperCaseItemId<data::GLTRANS>),
        repairWalkInFileOrder<data::INTKDET>(" Saving INTkDet", upperCaseItemId<data::INTKDET>),
    };
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

RepairDescriptor buildPurchaseBatchLinkRepair()
{
    RepairDescriptor repair;
    repair.title = "21. Fix bad INPurch - ARDetB Link";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Clear INPurch Link Fields?";
    repair.confirmation.text = "This program will search the INPurch file for |records tied to non-existent or "
                               "incorrect |ARDetB records and clear the appropriate fields.||Proceed?";
    repair.taken = {&data::INPURCH::def()};
    // The batch lines are looked up but not changed, so they are listed as read, not taken.
    repair.read = {&data::ARDETB::def()};
    repair.walks = {repairWalkInFileOrder<data::INPURCH>(" Saving INPurch", clearWrongBatchLink)};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace

RepairDescriptor inventoryItemIdsUpperCaseRepair()
{
    // Made anew for each call. The stock walk and the closing message both hold the pointer, so
    // the places live as long as the descriptor does.
    auto places = std::make_shared<StockPlaces>();
    RepairDescriptor repair;
    repair.title = "15. Upper Case in Inventory Files";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Reset ItemID Field Values";
    repair.confirmation.text = "This program will reset ItemID field values to |Upper Case in selected Inventory "
                               "data files.||Proceed?";
    repair.taken = {&data::INTKDET::def(), &data::INITEM::def(), &data::INPURCH::def()};
    repair.walks = {
        repairWalkInFileOrder<data::INTKDET>(" Saving INTkDet", upperCaseItemId<data::INTKDET>),
        stockItemIdWalk(places),
        repairWalkInFileOrder<data::INPURCH>(" Saving INPurch", upperCaseItemId<data::INPURCH>),
    };
    repair.completion.form = RepairCompletion::Form::Plain;
    // Called once the repair is over, not here, because `skipped` is filled during the walk.
    repair.completion.text = [places](const RepairTally&) { return stockUpperCaseCompletion(*places); };
    return repair;
}

const RepairDescriptor& itemIdsUpperCaseRepair()
{
    // Built at the first call and kept until the program ends, so the reference stays valid. Its
    // walks hold no state between rows.
    static const RepairDescriptor repair = buildItemIdsUpperCaseRepair();
    return repair;
}

const RepairDescriptor& purchaseBatchLinkRepair()
{
    static const RepairDescriptor repair = buildPurchaseBatchLinkRepair();
    return repair;
}

} // namespace corlane::cormisc
