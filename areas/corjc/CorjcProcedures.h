#pragma once
// The exported procedures of the job cost library (corjc) that cormisc calls: its record
// pickers, update forms, limit browsers, reports and calculations, each added here when the
// first procedure of cormisc that calls it is built.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerCorjcProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::areas

namespace corlane::areas {

// The cost-code picker: called with GLOBALREQUEST 4 it leaves the chosen cost code in the JCCODE
// buffer and answers completed; closed without a choice it answers cancelled.
inline constexpr const char* BrowseJCCodeName = "BROWSEJCCODE";

// The picker of the job cost lines (a job's cost code, type and group): called with
// GLOBALREQUEST 4 it leaves the chosen line in the JCCOST buffer and answers completed; closed
// without a choice it answers cancelled.
inline constexpr const char* BrowseJCCostName = "BROWSEJCCOST";

} // namespace corlane::areas
