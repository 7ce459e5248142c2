#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

inline constexpr const char* SendViaEmailClientName = "SENDVIAEMAILCLIENT";

// The organiser's procedures that open no window: SENDVIAEMAILCLIENT (address, name).
void registerOrganiserProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
