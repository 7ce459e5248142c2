#pragma once
// The exported procedures of the limit list windows.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerLimitListProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
