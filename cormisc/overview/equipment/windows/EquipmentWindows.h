#pragma once
// The equipment cost overview: the list of units with their cost, income and profit for the year
// (OVBrowseEQHeader), one unit with its photograph, cost categories and notes (OVViewEQHeader),
// and one cost category with its ledger lines (OVViewEQCost).

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* OVBrowseEQHeaderName = "OVBrowseEQHeader";
inline constexpr const char* OVViewEQHeaderName = "OVViewEQHeader";
inline constexpr const char* OVViewEQCostName = "OVViewEQCost";

void OVBrowseEQHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
// The unit in the EQHEADER buffer.
void OVViewEQHeader(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
// The cost row in the EQCOST buffer.
void OVViewEQCost(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

// Registered before the company overview's stand-ins, which give way to them.
void registerEquipmentOverviewWindows(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
