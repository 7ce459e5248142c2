#pragma once
// The new company start-up wizard: one window of sixteen steps that leads a new company from
// gathering its materials through its set-up, master files and open invoices to its opening
// balances, each posted in batch 99. Its forms are reached through the registry by name.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct StartupWizardState;

inline constexpr const char* StartupWizardName = "STARTUPWIZARD";

// Runs the wizard on the caller's session; answers in GLOBALRESPONSE as every window does.
void StartupWizard(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                   StartupWizardState& state);

} // namespace corlane::cormisc
