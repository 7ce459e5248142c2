#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* PostingControlName = "POSTINGCONTROL";

class CormiscLibrary;

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

} // namespace corlane::cormisc
