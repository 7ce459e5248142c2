#pragma once
// The working object of INVdetail: one ticket line, from its item to its ledger line. The
// paths of the line types live in their own files:
//
//   InventoryLine.cpp          the start (item, ledger line preparation), the choice of path
//   InventoryLineIssue.cpp     issues: the serialized unit or the layers by costing method,
//                              missing stock, the source stock row
//   InventoryLineAdd.cpp       "Add": the value and its source, over-consumed layers filled, the
//                              new layer, the destination stock row, pending issues reconciled
//   InventoryLineMove.cpp      "Location": two stock rows and a serialized unit's layer
//   InventoryLineCharges.cpp   what issues and Adds share: the charged side (job cost line,
//                              equipment cost category, ledger account), the inventory side
//                              and the ledger line
//   InventoryStockRow.cpp      the change of one stock row (INITEM), found or made
//
// The item rows and stock rows that issues change are held by the run (InventoryHeldItems,
// InventoryHeldStock) and written once.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/inventory/InventoryWork.h"

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// The texts that name a stock row's failures in one step of a path.
struct StockRowTexts {
    std::string_view writeTag;   // "INItem Write Error" + code + writeTag + item
    std::string_view deleteTag;  // "INItem Delete Error" + code + deleteTag + item
    std::string_view binTag;     // " - INVdetail37"
    std::string_view primeText;  // "Error AutoIncrementing INItem, INVdetail17.1"
    std::string_view insertText; // "Error Inserting INItem record, INVdetail17.2"
};

// What a stock row gains (negative: loses); a missing row is made with the values of `fresh`.
struct StockRowChange {
    Decimal onHand;
    Decimal pickQuantity;
    Decimal unreconciled;
    Decimal freshOnHand;
    Decimal freshPickQuantity;
    Decimal freshUnreconciled;
};

class InventoryLine {
public:
    InventoryLine(PostingRun& run, InventoryWork& work);
    int post();

private:
    // InventoryLine.cpp
    bool readItem();
    void prepareLedgerLine();
    std::string itemText() const; // the line's item, clipped
    bool pickTicket() const { return !work_.adjustment; }
    bool assemblyTicket() const;

    // InventoryLineIssue.cpp
    void postIssue();
    void takeSerializedUnit();
    void costFromLayers();
    void takeFromSourceRow();

    // InventoryLineAdd.cpp
    void postAdd();
    void takeAssemblyCost();
    void takeAddSource();
    void takeLedgerSource();
    void fillOverConsumedLayers();
    bool fillPickTicketLayer(const Decimal& gap);
    bool fillAdjustmentLayer(const Decimal& gap);
    void writeFilledLayer(std::string_view tag);
    void writeItemAfterFill(std::string_view tag);
    void addNewLayer();
    void addToDestinationRow();
    void reconcilePendingIssues();
    void raiseItemOnHand();
    void writeAddLine();

    // InventoryLineMove.cpp
    void postMove();
    void moveSerializedUnit();

    // InventoryLineCharges.cpp
    void chargeDestination();
    void chargeAddDestination();
    void chargeAccount(std::string_view account, std::string_view label);
    bool chargeJob(const Decimal& quantity, const Decimal& amount, std::string_view missingTag);
    void chargeJobCostLine(const Decimal& quantity);
    void chargeChangeOrder(const Decimal& quantity);
    bool chargeEquipment(std::string_view missingTag, std::string_view writeTag);
    void sendToMissingAccounts();
    void addInventorySide();
    void addToSummary(std::string_view account);
    void addToAssembly();
    void lowerItemOnHand();
    void writeLedgerLine();

    // InventoryStockRow.cpp
    // `held`: the row is held by the run, not written (issues).
    void changeStockRow(std::string_view location, std::string_view bin, const StockRowChange& change,
                        const StockRowTexts& texts, bool held = false);
    int removeStockRow(bool heldRow);
    bool binExists(std::string_view location, std::string_view bin, std::string_view tag);

    PostingRun& run_;
    InventoryWork& work_;
    int stop_ = 0;
    // The item's quantity on hand before the line.
    Decimal itemOnHandBefore_;
    // What the over-consumed layers took of an Add's quantity, and the quantity of the last
    // layer an Add wrote.
    Decimal filledQuantity_;
    Decimal lastLayerQuantity_;
    // An Add whose value comes from a ledger account (not a job or equipment).
    bool ledgerSource_ = false;
};

} // namespace corlane::cormisc
