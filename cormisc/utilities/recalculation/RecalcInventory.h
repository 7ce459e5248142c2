#pragma once
// RecalcInventory (the window "Recalculate Balances" of the inventory): rebuilds, for every item
// or a range of items, the quantity on hand, committed and on order and the stock rows per
// location and bin from the documents that move stock: posted ticket lines, sales-order lines,
// unposted AR invoice and cash-sale lines, purchase lots received on purchase orders and open
// purchase-order lines. On the way it repairs what those documents are known to get wrong
// (missing locations and bins, stale reservations of lots, AP ticket lines whose quantity
// disagrees with their journal line, orphaned cash-sale lines and lots) and, when asked,
// recalculates average and last costs and the unit cost of the lots. Every table it writes is in
// one transaction; the repaired ticket lines are listed in "FixedErrors.txt" once it commits.

#include "cormisc/utilities/RebuildStep.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* RecalcInventoryQuestion =
    "This process will recalculate all your inventory Quantity On Hand and|Quantity On Order figures, and may be "
    "very time consuming.  Are you|sure you wish to perform this procedure at this time?";
inline constexpr const char* FixedErrorsFileName = "FixedErrors.txt";

struct InventoryOptions {
    // Off: every item is in range. On: the items from `itemFrom` to `itemTo` (both blank: none).
    bool selectedItems = false;
    std::string itemFrom;
    std::string itemTo;
    bool resetAverage = false;
    bool resetLastCost = false;
    bool resetUnitCost = false;

    bool inRange(std::string_view itemId) const;
};

// A ticket line received on an AP invoice whose quantity was set to its journal line's.
struct FixedTicketLine {
    std::string itemId;
    std::int32_t vendorId = 0;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Decimal before;
    Decimal after;
    double unitCost = 0;
};

class RecalcInventoryRun : public RebuildStep {
public:
    RecalcInventoryRun(data::Session& session, InventoryOptions options)
        : session_(session), options_(std::move(options))
    {
    }

    // The item the run is at ("Gathering Information", then "Item: ID - Description").
    void setStatusListener(std::function<void(const std::string&)> listener) { status_ = std::move(listener); }

    std::vector<const data::TableDef*> tables() const override;
    void rebuildIn(UtilityTransaction& transaction) override;

    // The whole run in a transaction of its own; false when the tables could not be had (told)
    // or the commit failed. "FixedErrors.txt" is written into `folder` after the commit.
    bool run(const std::filesystem::path& folder);

    const std::vector<FixedTicketLine>& fixedLines() const { return fixed_; }
    int unitCostRepairs() const { return unitCostRepairs_; }
    // Where run() wrote "FixedErrors.txt"; empty when no line was repaired.
    const std::filesystem::path& fixedErrorsFile() const { return fixedErrorsFile_; }

private:
    void tell(const std::string& status) const
    {
        if (status_)
            status_(status);
    }

    data::Session& session_;
    InventoryOptions options_;
    std::function<void(const std::string&)> status_;
    std::vector<FixedTicketLine> fixed_;
    int unitCostRepairs_ = 0;
    std::filesystem::path fixedErrorsFile_;
};

// The text of "FixedErrors.txt" for the repaired lines: two head lines, the column titles and a
// tab-separated line per repair.
std::string fixedErrorsText(const std::vector<FixedTicketLine>& lines);

} // namespace corlane::cormisc
