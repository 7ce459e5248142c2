#pragma once
// The receivables overview's windows, registered under their procedure names before the
// overview's stand-ins (which then leave those names alone).

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

struct OverviewModule;

void registerReceivablesOverviewProcedures(fw::ProcedureRegistry& registry, const OverviewModule& module);

} // namespace corlane::cormisc
