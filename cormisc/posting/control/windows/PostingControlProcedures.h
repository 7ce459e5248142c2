#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* PostingControlName = "POSTINGCONTROL";
// The payroll check run: the waiting paychecks printed (numbered) and posted (type 27).
inline constexpr const char* PayrollCheckRunName = "POSTINGPRCHECKRUN";

struct PostingModule;

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, PostingModule& module);

} // namespace corlane::cormisc
