#pragma once
// Registers the recalculation utilities and the repair of zero ids.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerRecalculationProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
