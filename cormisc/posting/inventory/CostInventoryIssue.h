#pragma once
// CostInventoryIssue: costs a quantity of an item taken out of stock from its purchase layers, in
// the order and at the unit cost of the company's costing method, and consumes the layers:
//
//   F, L   each layer's own unit cost, rounded to 0.001 per unit
//   A      the item's average cost     C  its last cost     S  its standard cost
//
// Before the call the INMASTER buffer holds the item and the SYSTEMS buffer the company row. A
// layer takes part while its quantity is above its reconciled quantity; each gives what it has
// left, at most what is still to be costed. When the layers end first the rest is missing
// stock: it is costed at the standard cost (F, L, S), the average cost (A) or the last cost (C),
// a warning names the cost used (not under S), and one new layer records it: consumed beyond a
// quantity of 0 for a shortage (the next addition of the item fills it), or an open layer of the
// returned quantity dated today for a return that found no layer to give back to.
//
// A negative (returned) quantity lowers the reconciled quantities of the open layers in method
// order, none below 0.
//
// An unknown costing method is logged as an error and nothing is costed (the quantity stays in
// `lineQuantity`). Item ids are read and written whole; the messages name the first 15
// characters, as the AR inventory relief that shares these texts does.
//
// Answers the run's stop flag: 0 (failures are logged and the costing goes on).

#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc {

// The work values of one issue.
struct InventoryIssue {
    Decimal lineQuantity;         // in: the quantity to cost; out: what is left uncosted (0)
    Decimal costedQuantity;       // grows by every unit costed
    Decimal lineAmount;           // grows by the cost of every unit costed
    std::int32_t purchaseLayerId = 0; // the last layer consumed, else the missing-stock layer, else 0
};

// Where and when the stock was taken: a missing-stock layer lies at this location and bin, is
// dated `date` (the ticket's date) and carries the run's fiscal period and label.
struct IssuePlace {
    Date date = 0;
    std::string_view location;
    std::string_view bin;
    std::int16_t fiscalPeriod = 0;
    std::string_view fiscalPeriodLabel;
};

class HeldLayers;

// With `held`, the layers are those the run holds (read into it the first time), and what the
// issue takes is written when the run writes its held layers; an issue that needs layers past
// the held ones, or adds a missing-stock layer, writes its item's held layers first.
int CostInventoryIssue(PostingRun& run, InventoryIssue& issue, const IssuePlace& place, HeldLayers* held = nullptr);

} // namespace corlane::cormisc
