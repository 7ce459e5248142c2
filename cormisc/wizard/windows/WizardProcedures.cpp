#include "cormisc/wizard/windows/WizardProcedures.h"

#include "cormisc/wizard/StartupWizardState.h"
#include "cormisc/wizard/windows/StartupWizard.h"
#include "cormisc/wizard/windows/WizardForms.h"
#include "framework/core/ProcedureRegistry.h"

#include <memory>

namespace corlane::cormisc {

void registerWizardProcedures(fw::ProcedureRegistry& registry)
{
    // One state for the program's run: the materials boxes keep what was ticked between openings.
    auto state = std::make_shared<StartupWizardState>();
    registry.add(StartupWizardName, "New Company Startup Wizard",
                 [&registry, state](data::Session& session, fw::WindowEnvironment& environment) {
                     StartupWizard(session, environment, registry, *state);
                 });
    registerWizardForms(registry, state);
}

} // namespace corlane::cormisc
