// The financial statement windows, registered by name. The values they share live as long as
// the registry.

#include "cormisc/overview/statements/StatementModule.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"
#include "framework/core/ProcedureRegistry.h"

#include <memory>

namespace corlane::cormisc {

// Windows that need more than the session and environment are wrapped in a lambda that supplies
// the module, the registry or both. A name given here is the one a caller must use to run the
// window.
void registerStatementProcedures(fw::ProcedureRegistry& registry)
{
    // Each lambda that captures this pointer holds a share of the one module, so it outlives this
    // function. The windows get the same object by reference, so what one leaves in it the next
    // one finds.
    const auto module = std::make_shared<StatementModule>();
    // The module is captured by value but the registry by reference, so the registry must not be
    // moved or destroyed while this entry can still be run.
    registry.add(OVFinancialStatementTreeName, "Financial Statement",
                 [module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVFinancialStatementTree(session, environment, *module, registry);
                 });
    registry.add(ConfirmFinancialExportName, "Confirm Spreadsheet Export",
                 [module](data::Session& session, fw::WindowEnvironment& environment) {
                     ConfirmFinancialExport(session, environment, *module);
                 });
    registry.add(OVOverUnderName, "Over/Under Billing Adjustments",
                 [module](data::Session& session, fw::WindowEnvironment& environment) {
                     OVOverUnder(session, environment, *module);
                 });
    registry.add(CashManagementOverviewName, "Cash Management Overview",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVCashManagementOverview(session, environment, registry);
                 });
    registry.add(OVFinancialStatementName, "Financial Statement (Lists)",
                 [module, &registry](data::Session& session, fw::WindowEnvironment& environment) {
                     OVFinancialStatement(session, environment, *module, registry);
                 });
    // This function already takes just the session and the environment, so it is registered
    // without a lambda.
    registry.add(PickStatementName, "Select a Financial Statement", OVPickStatement);
    // Called from outside the statement window it has no list to show.
    registry.add(OVViewUnassignedAccountsName, "Accounts Not Assigned To Financial Statement",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     // The empty braces make a temporary empty vector, which lives until the call
                     // returns and so for as long as the window runs.
                     OVViewUnassignedAccounts(session, environment, {});
                 });
}

} // namespace corlane::cormisc
