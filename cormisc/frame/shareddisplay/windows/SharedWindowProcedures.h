#pragma once
// Registers the small shared procedures that other libraries call: the please-wait window, the
// PDF options, the map display and the readability-bar dialog. The PDF options answer the
// library's flag of a PDF asked for, which they clear when the user cancels.

#include <atomic>
#include <cstdint>

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

inline constexpr const char* PdfOptionsName = "PDFOPTIONS";

void registerSharedWindowProcedures(fw::ProcedureRegistry& registry, std::atomic<std::uint8_t>& pdfRequested);

} // namespace corlane::cormisc
