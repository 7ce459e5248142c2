#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* PostingControlName = "POSTINGCONTROL";
// The payroll check run: the waiting paychecks printed (numbered) and posted (type 27).
inline constexpr const char* PayrollCheckRunName = "POSTINGPRCHECKRUN";

class CormiscLibrary;

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

} // namespace corlane::cormisc
