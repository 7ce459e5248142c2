#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// BrowseLimListUD and UpdateLimListUD, the windows of user-defined-field limits.
void registerUserDefLimitProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
