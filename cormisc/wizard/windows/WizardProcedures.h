#pragma once
// The start-up wizard's procedures in the registry: the wizard itself and its forms.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerWizardProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
