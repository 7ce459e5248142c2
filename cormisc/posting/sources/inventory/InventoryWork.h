#pragma once
// The work values of an inventory posting run that the ticket line posting shares with the run:
// the inventory summary per inventory account, the component costs per assembly, and the
// figures of the line being posted. The run empties them at its start; INVdetail fills them.

#include "cormisc/posting/inventory/HeldLayers.h"
#include "cormisc/posting/sources/inventory/InventoryHeldItems.h"
#include "cormisc/posting/sources/inventory/InventoryHeldStock.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// One inventory account of the run and what its lines took out (a credit) or put in (a debit,
// negative), with the quantity.
struct PurAccEntry {
    String<12> account;
    Decimal amount;
    Decimal quantity;
};

// One assembly of an assembly ticket: its components' cost, taken up again by its assembled item.
struct AssemblyEntry {
    std::int32_t assemblyId = 0;
    Decimal amount;
};

struct InventoryWork {
    // True for an adjustment run (posting type 13), false for pick tickets.
    bool adjustment = false;
    std::vector<PurAccEntry> purAccQue;
    std::vector<AssemblyEntry> assemblyQue;
    // The item rows that issue lines changed, written once when the lines end.
    InventoryHeldItems heldItems;
    // The purchase layers that issue lines costed, written where the item rows are.
    HeldLayers heldLayers;
    // The stock rows that issue lines took from, written where the item rows are.
    InventoryHeldStock heldStock;

    // The line being posted.
    Decimal lineQuantity;      // still to be costed
    Decimal costedQuantity;    // costed so far
    Decimal lineAmount;        // the line's cost
    Decimal inventoryQuantity; // what an Add line still has to place in layers
    Decimal inventoryAmount;
    Decimal signedAmount;      // the line's own ledger amount, debit above 0
    Decimal burdenAmount;      // an Add line's value before any burden
    std::int32_t purchaseLayerId = 0;
    // The layer an Add line makes: 1 against a ledger account, 2 from a job or equipment.
    std::uint8_t layerSourceKind = 2;

    // The entry of an assembly, or nullptr.
    AssemblyEntry* assembly(std::int32_t assemblyId)
    {
        for (AssemblyEntry& entry : assemblyQue)
            if (entry.assemblyId == assemblyId)
                return &entry;
        return nullptr;
    }

    void clearLine()
    {
        lineQuantity = Decimal(0);
        costedQuantity = Decimal(0);
        lineAmount = Decimal(0);
        inventoryQuantity = Decimal(0);
        inventoryAmount = Decimal(0);
        signedAmount = Decimal(0);
        burdenAmount = Decimal(0);
        purchaseLayerId = 0;
        layerSourceKind = 2;
    }
};

} // namespace corlane::cormisc
