#pragma once
// BrowseTestQ: a diagnostic window of the accounting overview that shows its two test lists and
// their totals as they stand.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

struct AccountingOverviewModule;

inline constexpr const char* BrowseTestQName = "BrowseTestQ";

void BrowseTestQ(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module);

} // namespace corlane::cormisc
