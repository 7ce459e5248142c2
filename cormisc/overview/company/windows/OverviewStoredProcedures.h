#pragma once
// The company overview from its stored snapshot and its prints: Overview, PrintOverview,
// PrintOverviewTransaction (the statement picker and the cash management overview it opens are
// the statement windows').

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

void registerOverviewStoredProcedures(fw::ProcedureRegistry& registry, OverviewModule& module,
                                      fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
