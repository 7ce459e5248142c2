#pragma once
// The company overview's batch procedures: OverviewCalc.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

struct OverviewModule;

void registerOverviewProcedures(fw::ProcedureRegistry& registry, OverviewModule& module);

} // namespace corlane::cormisc
