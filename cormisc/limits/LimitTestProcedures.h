#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// USERDEFTEST with its parameters and result, and the two limit footers.
void registerLimitTestProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
