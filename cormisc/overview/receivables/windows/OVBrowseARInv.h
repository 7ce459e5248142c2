#pragma once
// "Open Accounts Receivable Invoices": every invoice of the job in JOBFIELD with its amount,
// open amount, retention and open retention, the job's totals, and the invoice viewer.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVBrowseARInvName = "OVBrowseARInv";

void OVBrowseARInv(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
