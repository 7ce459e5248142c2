#pragma once
// The windows of the job cost overview built so far: the list of one job's change orders
// (OVBrowseJCCOH), the form of one change order (OVViewChangeOrders) and the analysis report's
// format selector (OVReportSelector).

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* OVBrowseJCCOHName = "OVBrowseJCCOH";
inline constexpr const char* OVViewChangeOrdersName = "OVViewChangeOrders";
inline constexpr const char* OVReportSelectorName = "OVReportSelector";

// The change orders of the job whose id is in JOBFIELD when the list opens.
void OVBrowseJCCOH(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// The change order in the JCCOH buffer, for the request in GLOBALREQUEST.
void OVViewChangeOrders(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry);

// The format of the job cost analysis report: SelectorChoice "C" offers the saved limits; the
// answer is left in SelectorChoice.
void OVReportSelector(data::Session& session, fw::WindowEnvironment& environment);

void registerJobOverviewWindows(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
