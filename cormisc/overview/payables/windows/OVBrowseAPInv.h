#pragma once
// "Accounts Payable Overview": the open and ready AP invoices with their open amounts, holds and
// discounts, the company's AP totals, and the aging print.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVBrowseAPInvName = "OVBrowseAPInv";

void OVBrowseAPInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
