#pragma once
// Registers the history moves' utilities: the fiscal period insertion and the
// distribution editor of one journal line.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerMovesProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
