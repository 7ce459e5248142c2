#pragma once
// "Open AR Invoices": one customer with its address, its aging figures computed when the window
// opens, its terms, its open invoices and its attachments and notes; Close keeps whether the
// customer has attachments now.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OVViewARCustName = "OVViewARCust";

void OVViewARCust(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                  const OverviewModule& module);

} // namespace corlane::cormisc
