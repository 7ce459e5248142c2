#pragma once
// The working object of ARInvInventory: one sold line, from its ticket line to its stock row.
// Its steps live in their own files:
//
//   ARInvInventory.cpp             the course: the sale line, the ticket, the relief by kind of
//                                  item, the cost, the ticket line
//   ARInventoryReliefUnits.cpp     a serialized item's units: chosen, sold or returned
//   ARInventoryReliefReturn.cpp    a void's returned stock given back to the layers that gave it
//   ARInventoryReliefLedger.cpp    the job cost of a T&M line, the income line of a trade sale,
//                                  the cost of goods sold
//   ARInventoryReliefStock.cpp     the stock row of the line's location and bin

#include "cormisc/posting/inventory/CostInventoryIssue.h"
#include "cormisc/posting/inventory/CostingMethod.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// The tags of one use of the job cost of a T&M line.
struct ReliefJobCostTags {
    std::string_view missing;  // ", ARInvInventory08 Missing:"
    std::string_view write;    // ", ARInvInventory47 - JCC:RecordID="
    std::string_view ledger;   // "ARInvInventory09"
};

class ARInventoryRelief {
public:
    ARInventoryRelief(PostingRun& run, ReceivablesWork& work);
    int relieve();

private:
    // ARInvInventory.cpp
    void setUpSaleLine();
    void openTicket();
    void relieveFromLayers();
    bool lowerItem(std::string_view tag);
    void storeLineCost(std::string_view detailTag);
    void addTicketLine();
    bool cashSale() const;
    bool voiding() const;
    bool holdsRows() const; // an invoice posting holds its items, stock rows and layers
    bool timeAndMaterials() const;
    bool tradeSale() const;
    std::string itemText() const; // the line's item, as the messages name it

    // ARInventoryReliefUnits.cpp
    void relieveSerialized();
    bool isLineUnit();
    void takeUnit();
    std::string serialNumberText(std::int32_t serialId);
    std::int32_t batchLineOf(std::int32_t postedLineId) const;
    std::int32_t postedLineOf(std::int32_t batchLineId) const;

    // ARInventoryReliefReturn.cpp
    void giveBackToLayers(CostingMethod method, InventoryIssue& issue);

    // ARInventoryReliefLedger.cpp
    void chargeJob(const Decimal& amount, const Decimal& units, bool serialUnit, const ReliefJobCostTags& tags);
    void addAccountValue(const Decimal& amount);
    void writeIncomeLine(std::int32_t serialNo, std::string_view tag);
    void addCostOfGoodsSold();
    void postLedgerLine(std::string_view failure, std::string_view tag);
    std::string ledgerDescription() const;

    // ARInventoryReliefStock.cpp
    void changeStockRow();
    bool changeStockRowAt(std::string_view location, std::string_view bin);
    bool binExists(std::string_view location, std::string_view bin, int& code);
    bool reportMissingPlace(std::string_view location, std::string_view bin, int code);

    PostingRun& run_;
    ReceivablesWork& work_;
    int stop_ = 0;
    // The work values of the line: what is still to be relieved, what found stock, and the unit
    // cost the ticket line records.
    Decimal remaining_;
    Decimal matched_;
    Decimal lastUnitCost_;
    std::int32_t lastLayerId_ = 0;    // the layer the line used last
    std::int32_t lastSerialNo_ = 0;   // the serial number of the last unit, read as a number
    std::int32_t lastReadCode_ = 0;   // the read that ended the walk over the layers
    // The job cost of a T&M line: its amount after burden, and before.
    Decimal signedAmount_;
    Decimal burdenAmount_;
};

} // namespace corlane::cormisc
