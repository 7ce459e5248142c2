#pragma once
// The company overview's windows: OverviewSaved and CloseAll.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

struct OverviewModule;

void registerOverviewWindowProcedures(fw::ProcedureRegistry& registry, OverviewModule& module);

} // namespace corlane::cormisc
