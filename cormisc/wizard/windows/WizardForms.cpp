/*
 * Fills the registry with the wizard's entry forms, so that they are opened by name. Each entry
 * joins a name and a caption to something callable with a session and a window environment. A form
 * that needs more than those two gets it through a lambda's capture.
 */
#include "cormisc/wizard/windows/WizardForms.h"

#include "cormisc/wizard/StartupWizardState.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerWizardForms(fw::ProcedureRegistry& registry, const std::shared_ptr<StartupWizardState>& state)
{
    registry.add("InsertVendors", "Add Vendors", InsertVendors);
    registry.add("InsertCustomers", "Add Customers", InsertCustomers);
    registry.add("InsertEmployees", "Add Employees", InsertEmployees);
    registry.add("InsertCostCodes", "Add Cost Codes", InsertCostCodes);
    registry.add("LookupCostCodes", "Cost Code Lookup", LookupCostCodes);
    registry.add("InsertGLGroup", "Add a Financial Statement Item", InsertGLGroup);
    registry.add("InsertGLMaster", "Add a GL Account", InsertGLMaster);
    // The registry is captured by reference, so it must still exist when the form is opened.
    registry.add("InsertAPInvB", "Trade Invoice Entry", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        InsertAPInvB(session, environment, &registry);
    });
    registry.add("InsertARInvB", "Update the ARInvoice File", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        InsertARInvB(session, environment, &registry);
    });
    // Copying the shared pointer into the lambda keeps the state alive as long as the lambda, even
    // after the caller drops its own.
    registry.add("InsertBudget", "Cost Code Budget", [state](data::Session& session, fw::WindowEnvironment& environment) {
        InsertBudget(session, environment, state->windowOpen);
    });
    registry.add("InsertJobs", "Add Jobs", [state](data::Session& session, fw::WindowEnvironment& environment) {
        InsertJobs(session, environment, state->jobAmounts);
    });
}

} // namespace corlane::cormisc
