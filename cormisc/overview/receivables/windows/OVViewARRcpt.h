#pragma once
// "Viewing a Receipt": the posted receipt in the ARRCPT buffer with its customer (or payer), its
// receipt data and posting journal, its amounts with what is still open and the card fee, the
// invoices it paid or what a miscellaneous receipt was charged to, its void line, and its
// attachments and notes. Close keeps the receipt's attachments flag up to date; nothing else of
// the receipt is written.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVViewARRcptName = "OVViewARRcpt";

void OVViewARRcpt(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
