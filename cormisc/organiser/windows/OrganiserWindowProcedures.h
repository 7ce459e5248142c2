#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The organiser's windows: the e-mail composer, the mail server settings, the contact and phone
// forms.
void registerOrganiserWindowProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
