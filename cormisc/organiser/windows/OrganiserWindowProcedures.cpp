/*
 * Registers the mail server settings window under the constant SetupEmailMessageName, which the
 * window itself also uses, so that the two names cannot drift apart.
 */
#include "cormisc/organiser/windows/OrganiserWindowProcedures.h"

#include "cormisc/organiser/windows/SetupEmailMessage.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerOrganiserWindowProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(SetupEmailMessageName, "Mail Server Settings",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     SetupEmailMessage(session, environment);
                 });
}

} // namespace corlane::cormisc
