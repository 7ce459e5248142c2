#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* GetPostingClearanceName = "GETPOSTINGCLEARANCE";

void registerClearanceProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
