#pragma once
// The accounting overview's procedures: OVBalanceBack, BrowseTroubleQueue, BrowseTestQ and its
// two reports, PrintBalBack and PrintTroubleQueue.

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

struct AccountingOverviewModule;

void registerAccountingOverviewProcedures(fw::ProcedureRegistry& registry, AccountingOverviewModule& module,
                                          fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
