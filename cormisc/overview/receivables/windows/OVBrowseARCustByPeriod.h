#pragma once
// "Overdue Invoices by Customer by Aging Period": the customers flagged for the figure the
// company overview handed over (AgingPeriodIndex), the selected customer's invoices of that
// figure with their total and the company total, the aging print for the period and the
// statements of the listed customers.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OVBrowseARCustByPeriodName = "OVBrowseARCustByPeriod";

void OVBrowseARCustByPeriod(data::Session& session, fw::WindowEnvironment& environment,
                            const fw::ProcedureRegistry& registry, const OverviewModule& module);

} // namespace corlane::cormisc
