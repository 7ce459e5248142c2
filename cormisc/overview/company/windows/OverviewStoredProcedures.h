#pragma once
// The company overview from its stored snapshot, its prints and the financial stand-ins it opens:
// Overview, PrintOverview, PrintOverviewTransaction, OVPickStatement, OVCashManagementOverview.

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

void registerOverviewStoredProcedures(fw::ProcedureRegistry& registry, OverviewModule& module,
                                      fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
