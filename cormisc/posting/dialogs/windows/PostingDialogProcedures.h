#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* PostingDialogName = "POSTINGDIALOG";
inline constexpr const char* ConfirmPostingName = "CONFIRMPOSTING";

class CormiscLibrary;

void registerPostingDialogProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

} // namespace corlane::cormisc
