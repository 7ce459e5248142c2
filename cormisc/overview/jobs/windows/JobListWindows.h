#pragma once
// The windows of the job lists: the job cost overview list (OVBrowseJCHeader) with its limits
// window (LimitJobOverview) and summary selector (OVSummarySelector), the sign-in of a
// superintendent (SuperName) and of a project manager (ManagerName), and the superintendent's
// job list (SuperBrowseJCHeader).

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

struct GLDrillDownModule;
struct OverviewModule;

inline constexpr const char* OVBrowseJCHeaderName = "OVBrowseJCHeader";
inline constexpr const char* LimitJobOverviewName = "LimitJobOverview";
inline constexpr const char* OVSummarySelectorName = "OVSummarySelector";
inline constexpr const char* SuperNameName = "SuperName";
inline constexpr const char* ManagerNameName = "ManagerName";
inline constexpr const char* SuperBrowseJCHeaderName = "SuperBrowseJCHeader";

// The job cost overview list under the user's limits ("Job Overview" row of JCLIMITS); in
// project-manager mode (ManagerMode 1) the jobs of SelectedManagerID.
void OVBrowseJCHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                      GLDrillDownModule& drillDown, const OverviewModule& overview);

// The user's limits row in the JCLIMITS buffer, written back with OK.
void LimitJobOverview(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// The summary report's format: SelectorChoice "C" offers the saved limits; SelectorDefaultTab
// chooses the first button; the answer is left in SelectorChoice.
void OVSummarySelector(data::Session& session, fw::WindowEnvironment& environment);

// The sign-in of a superintendent (SuperName, then SuperBrowseJCHeader) or a project manager
// (ManagerName, then OVBrowseJCHeader for that manager's jobs); a user linked to an employee who
// holds the role goes straight to the list.
void SuperName(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
void ManagerName(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// The open jobs of the superintendent SelectedSuperintendentID, with their costs by type.
void SuperBrowseJCHeader(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry, GLDrillDownModule& drillDown);

// Registered before the company overview's stand-ins, which give way to them.
void registerJobListWindows(fw::ProcedureRegistry& registry, GLDrillDownModule& drillDown,
                            const OverviewModule& overview);

} // namespace corlane::cormisc
