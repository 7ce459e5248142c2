#pragma once
// The exported procedures of the equipment library (coreq) that cormisc calls: its record
// pickers, update forms, limit browsers, reports and calculations, each added here when the
// first procedure of cormisc that calls it is built.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerCoreqProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
