#pragma once
// The history purge of the equipment usage log: posted EQLOG rows, optionally of a range of units,
// dated up to the cut-off date and posted to the ledger in a period up to the cut-off period, go.
// A row whose journal has no ledger line is not held back by the period; a row not yet posted
// always stays. No equipment total changes.

#include "cormisc/utilities/purge/PurgeFrame.h"
#include "runtime/Decimal.h"

namespace corlane::cormisc {

class PurgeEquipmentLogs : public PurgeModule {
public:
    std::string_view name() const override { return "Equipment Logs"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Equipment Log Detail Purge has been completed."; }
    std::string auditText(data::Session& session) const override;

private:
    bool postedAfterCutoff(data::Session& session, const Decimal& journal) const;

    PurgeSettings settings_;
};

} // namespace corlane::cormisc
