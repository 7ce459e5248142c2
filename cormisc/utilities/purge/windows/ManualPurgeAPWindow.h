#pragma once
// ManualPurgeAP, the window "Purge Individual Accounts Payable Invoices": the payables invoices,
// where the user removes the highlighted invoice or the tagged ones with everything that hangs on
// them.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* ManualPurgeAPName = "ManualPurgeAP";

int ManualPurgeAP(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
