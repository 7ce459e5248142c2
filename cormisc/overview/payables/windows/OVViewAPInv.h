#pragma once
// "Viewing an Accounts Payable Invoice": one AP invoice with its vendor, figures, distribution
// lines and payments; in change mode the header corrections are saved on "&Close" (only what was
// changed, the note and activity-log row of a new invoice number with them), and the invoice can
// be duplicated into an AP batch.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVViewAPInvName = "OVViewAPInv";

void OVViewAPInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
