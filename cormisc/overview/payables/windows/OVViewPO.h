#pragma once
// OVViewPO, "Viewing a Purchase Order": the order in the POMASTER buffer with its vendor, its
// number, issue date and job, its lines with their subtotal and the order's total, the AP
// invoices entered against it, and its attachments and notes. The order itself is shown, not
// changed: Close keeps only the attachments flag (change mode); view mode (request 6) writes
// nothing. Insert and delete requests are refused.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVViewPOName = "OVViewPO";

void OVViewPO(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
