#pragma once
// The start-up wizard's forms, each reached through the registry by its name with the request in
// GLOBALREQUEST: accounts, statement lines, vendors, customers, employees, cost codes (and their
// lookup), jobs, and the open AP and AR invoices of batch 99.

#include <memory>

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

struct StartupWizardState;

void registerWizardForms(fw::ProcedureRegistry& registry, const std::shared_ptr<StartupWizardState>& state);

} // namespace corlane::cormisc
