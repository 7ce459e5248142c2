#pragma once
// "Overdue Invoices by Vendor by Aging Period": the vendors with open invoices in the aging
// period the company overview handed over, and the highlighted vendor's invoices of that period,
// with their holds, e-mail, aging print and the vendor and invoice viewers.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OVBrowseAPVendorByPeriodName = "OVBrowseAPVendorByPeriod";

void OVBrowseAPVendorByPeriod(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry, const OverviewModule& module);

} // namespace corlane::cormisc
