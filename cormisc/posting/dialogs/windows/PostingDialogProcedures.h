#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* PostingDialogName = "POSTINGDIALOG";
inline constexpr const char* ConfirmPostingName = "CONFIRMPOSTING";

struct PostingModule;

void registerPostingDialogProcedures(fw::ProcedureRegistry& registry, PostingModule& module);

} // namespace corlane::cormisc
