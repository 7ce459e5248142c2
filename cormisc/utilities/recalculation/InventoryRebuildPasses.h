#pragma once
// The passes of the inventory rebuild (RecalcInventory.h), in their order: the documents that
// move stock are read (and repaired where they are known to go wrong) into a list of movements
// per item, location and bin; then each item in range is summed again from its movements and
// its open purchase-order lines, and its stock rows are rebuilt.

#include "cormisc/utilities/recalculation/RecalcInventory.h"
#include "runtime/FixedText.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct InventoryMovement {
    std::string location;
    std::string bin;
    Decimal onHand;
    Decimal committed;
};

// An open inventory line of a purchase order: what is still to come, in the order's unit.
struct OpenOrderLine {
    std::string unit;
    Decimal ordered;  // ordered less invoiced
    Decimal received; // received and not yet invoiced
};

class InventoryRebuildPasses {
public:
    InventoryRebuildPasses(data::Session& session, UtilityTransaction& transaction, const InventoryOptions& options,
                           std::vector<FixedTicketLine>& fixed, int& unitCostRepairs)
        : session_(session), transaction_(transaction), options_(options), fixed_(fixed), repairs_(unitCostRepairs)
    {
    }

    // Steps that read the documents into the movements.
    void reviewLots();
    void walkTicketLines();
    void countSalesOrders();
    void countUnpostedSales();
    void countReceivedLots();
    void clearStockRows();
    // Steps that rebuild the items from them.
    void rebuildItems(UtilityProgress& progress, const std::function<void(const std::string&)>& tell);
    void dropUnreachedStockRows();
    void sweepEmptyStockRows();

private:
    void move(const std::string& item, std::string_view location, std::string_view bin, const Decimal& onHand,
              const Decimal& committed);
    void walkTicketLine();
    void moveTicketStock();
    bool fixTicketQuantity();
    void defaultTicketLocation(bool toPair);
    bool binNamesNothing(std::string_view location, std::string_view bin);
    bool markBlankPair(FixedText& location, FixedText& bin);
    void rewriteTicketLine();
    bool itemExists(std::string_view item);
    void readOpenOrders();
    void rebuildItem(const std::string& item);
    Decimal onOrderOf(const std::string& item, std::string_view itemUnit);
    void applyMovement(const std::string& item, const InventoryMovement& movement);
    void recoverLocation(const InventoryMovement& movement);
    void resetCosts(const std::string& item);
    void report(const char* tag);

    data::Session& session_;
    UtilityTransaction& transaction_;
    const InventoryOptions& options_;
    std::vector<FixedTicketLine>& fixed_;
    int& repairs_;
    std::map<std::string, std::vector<InventoryMovement>> movements_;
    std::map<std::string, std::vector<OpenOrderLine>> openOrders_;
    bool openOrdersRead_ = false;
    // The stock rows of the items in range that no movement has reached yet, by record id.
    std::set<std::int32_t> unreachedRows_;
};

} // namespace corlane::cormisc
