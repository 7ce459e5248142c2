#pragma once
// The exported procedures of the equipment library (coreq) that cormisc calls: its record
// pickers, update forms, limit browsers, reports and calculations, each added here when the
// first procedure of cormisc that calls it is built.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerCoreqProcedures(fw::ProcedureRegistry& registry);

// The picker of the equipment cost rows (a unit and one of its cost categories): called with
// GLOBALREQUEST 4 it leaves the chosen row in the EQCOST buffer and answers completed; closed
// without a choice it answers cancelled.
inline constexpr const char* BrowseEQCostName = "BROWSEEQCOST";

} // namespace corlane::areas
