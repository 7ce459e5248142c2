#pragma once
// Registers the small shared procedures that other libraries call: the please-wait window, the
// PDF options, the map display and the readability-bar dialog.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

class CormiscLibrary;

inline constexpr const char* PdfOptionsName = "PDFOPTIONS";

void registerSharedWindowProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

} // namespace corlane::cormisc
