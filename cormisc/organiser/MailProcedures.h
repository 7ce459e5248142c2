#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

inline constexpr const char* SendViaEmailClientName = "SENDVIAEMAILCLIENT";

// The mail procedures that open no window: SENDVIAEMAILCLIENT (address, name).
void registerMailProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
