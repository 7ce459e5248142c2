#pragma once
// OVViewRecentAR: the "Recent" window of one group of the books (OverviewGroup "AR", "AP",
// "PR" or "EQ"): its transactions newest first on one or two tabs, and the area viewer of the
// highlighted row. It changes nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OVViewRecentARName = "OVViewRecentAR";

void OVViewRecentAR(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& module,
                    const fw::ProcedureRegistry& registry);

// The viewers it opens that no area has built yet: one receipt, one payroll check and one
// equipment log entry, each shown from the row the list left in the buffer.
void registerRecentViewers(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
