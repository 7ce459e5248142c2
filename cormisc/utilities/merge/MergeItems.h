#pragma once
// The item merge: everything that names the second item (payable, receivable and cash-sale
// lines with their batches, ledger lines and their archive, sales rows, assembly headers, unit
// conversions, stock rows, purchase lots, ticket lines, cost codes and cost lines, sales-order,
// quote and purchase-order lines, serial numbers, notes and attachments) is moved to the first
// item, and the second item's quantity totals are added into the first's before it is deleted,
// all in one transaction: a failed write rolls the whole merge back.
// Rows kept once per item and key are combined: a vendor, price level, unit conversion or
// assembly component that the first item already has keeps the first item's row and the
// second's is dropped; stock at a location and bin that both items hold is added into the
// first item's row.

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
struct MergeReference;

// The caption of an item's photograph among its attachments.
inline constexpr const char* ItemPhotographCaption = "Item Photograph";

// The tables that refer to an item, in the order the merge walks them.
const std::vector<MergeReference>& itemMergeReferences();

// Merges item `second` into item `first` (ids of up to 25 characters), telling the user what
// stops it and, at the end, "Process Complete". True when the merge was committed.
bool MergeItems(data::Session& session, const std::string& first, const std::string& second,
                UtilityProgress& progress);

} // namespace corlane::cormisc
