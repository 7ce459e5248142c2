#pragma once
// PDFOPTIONS: asks where a report's PDF file is to be written and whether the user wants to
// view it once it is written. PDFFILENAME holds the name afterwards (the default when the user
// cancels); cancelling also clears the library's PdfRequested, so that no PDF is written.

#include <atomic>
#include <cstdint>
#include <string_view>

namespace corlane {
class MessagePort;
}

namespace corlane::data {
struct Globals;
}

namespace corlane::fw {
class DialogPort;
}

namespace corlane::cormisc {

// Answers 1 when the user wants to view the PDF once it is written, else 0.
std::uint8_t PDFOPTIONS(data::Globals& globals, fw::DialogPort& dialogs, MessagePort& messages,
                        std::atomic<std::uint8_t>& pdfRequested, std::string_view defaultName);

} // namespace corlane::cormisc
