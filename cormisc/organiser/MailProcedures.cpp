/*
 * Makes the e-mail hand-off callable by name through the registry, with address and name as text
 * arguments.
 */
#include "cormisc/organiser/MailProcedures.h"

#include "cormisc/organiser/EmailClientHandOff.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"

#include <optional>
#include <vector>

namespace corlane::cormisc {

void registerMailProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(SendViaEmailClientName, "Send via E-mail Program",
                 {{fw::textParameter("address"), fw::textParameter("name")}, std::nullopt},
                 [](data::Session& session, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     // The indexes follow the parameter list above, address first.
                     // SENDVIAEMAILCLIENT reports failure by answering false, which becomes an
                     // exception here so that the caller cannot mistake it for a finished call.
                     if (!SENDVIAEMAILCLIENT(session, arguments[0].text(), arguments[1].text(), startDetachedProgram))
                         throw fw::ProcedureFailed("the message was not handed to the e-mail program");
                     return fw::ProcedureValue();
                 });
}

} // namespace corlane::cormisc
