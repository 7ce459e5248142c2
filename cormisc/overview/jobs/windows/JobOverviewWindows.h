#pragma once
// The windows of the job cost overview: the overview of one job (OVViewJCHeader), the list of
// one job's change orders (OVBrowseJCCOH), the form of one change order (OVViewChangeOrders) and
// the analysis report's format selector (OVReportSelector).

#include <string>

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
inline constexpr const char* OVViewJCHeaderName = "OVViewJCHeader";
inline constexpr const char* OVViewJCCostName = "OVViewJCCost";
inline constexpr const char* OVSubStatusName = "OVSubStatus";
inline constexpr const char* DrawGraphsJCName = "DrawGraphsJC";

// The change orders of the job whose id is in JOBFIELD when the list opens.
void OVBrowseJCCOH(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// The change order in the JCCOH buffer, for the request in GLOBALREQUEST.
void OVViewChangeOrders(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry);

// The format of the job cost analysis report: SelectorChoice "C" offers the saved limits; the
// answer is left in SelectorChoice.
void OVReportSelector(data::Session& session, fw::WindowEnvironment& environment);

// The Active Job Cost Overview of one job: the job whose id is in JOBFIELD, else the job in the
// JCHEADER buffer, else one the user picks. GLOBALRESPONSE is 2 after it.
void OVViewJCHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// The cost code overview of the cost line in the JCCOST buffer (its job in the JCHEADER buffer).
void OVViewJCCost(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// Where the subcontract in the JCCOST buffer (a cost line of type S) stands.
void OVSubStatus(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// The costs-by-type comparison of the job in the JCHEADER buffer (its id in JOBFIELD) with all
// jobs, from the module's cost-type queue, while the module's graph kind asks for it.
void DrawGraphsJC(data::Session& session, fw::WindowEnvironment& environment);

// The overview of the job `jobId`, for the windows that list jobs.
void openJobOverview(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                     const std::string& jobId);

void registerJobOverviewWindows(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
