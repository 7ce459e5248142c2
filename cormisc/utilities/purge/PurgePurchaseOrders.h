#pragma once
// The history purge of purchase orders: a fully reconciled order issued up to the cut-off date,
// optionally of a vendor range, goes with its lines, the lines' serial numbers, the receipts
// whose payables invoice is gone, its notes and attachments; a budget line tied to a removed
// order line is untied. With "Do Not Purge Purchase Orders on Open Jobs" an order with a job line
// of an open job stays whole.

#include "cormisc/utilities/purge/PurgeAttachedRows.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

class PurgePurchaseOrders : public PurgeModule {
public:
    std::string_view name() const override { return "Purchase Orders"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Purchase Order Purge has been completed."; }
    std::string auditText(data::Session& session) const override;
    bool recordFileWork(PurgeRun& run) override;

private:
    bool orderStays(PurgeRun& run) const;
    bool removeOrder(PurgeRun& run, std::uint32_t order);
    bool removeLine(PurgeRun& run, std::int32_t line, const std::string& row);

    PurgeSettings settings_;
    PurgedImages removedImages_;
};

} // namespace corlane::cormisc
