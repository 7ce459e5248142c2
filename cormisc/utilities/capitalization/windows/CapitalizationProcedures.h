#pragma once
// Registers the capitalization window and its nine processes.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerCapitalizationProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
