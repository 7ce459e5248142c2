#pragma once
// "Viewing an Accounts Receivable Invoice": the posted invoice in the ARINV buffer with its
// customer and ship-to address, its header, its amounts with what is still open, and the tabs of
// its lines (or its billing's retention), the receipts applied to it, its commissions, its
// attachments and its notes. In change mode its number, dates and description can be corrected;
// Close stores what changed with the attachments flag. It reprints the invoice (with a PAST DUE
// or PAID stamp when asked) and the draw request it came from.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVViewARInvName = "OVViewARInv";

void OVViewARInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
