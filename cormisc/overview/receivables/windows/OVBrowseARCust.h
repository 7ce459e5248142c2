#pragma once
// "Accounts Receivable Overview": the customers that owe money with their totals, the part not
// yet due, the past-due columns and open retention, computed from their invoices and receipts;
// the company's receivable totals as the company overview stored them; the AR aging print.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OVBrowseARCustName = "OVBrowseARCust";

void OVBrowseARCust(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                    const OverviewModule& module);

} // namespace corlane::cormisc
