#pragma once
// The history purge of the activity log: every USERLOG entry dated up to and including the
// cut-off date goes; later entries stay.

#include "cormisc/utilities/purge/PurgeFrame.h"

namespace corlane::cormisc {

class PurgeActivityLog : public PurgeModule {
public:
    std::string_view name() const override { return "Activity Log"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Activity Log Detail Purge has been completed."; }
    std::string auditText(data::Session& session) const override;

private:
    Date dateTo_ = 0;
};

} // namespace corlane::cormisc
