#pragma once
// ManualPurgeAR, the window "Purge Individual Accounts Receivable Invoices & Receipts": two tabs
// listing the invoices and the receipts, where the user removes the highlighted row or the rows
// tagged in that list (each list keeps its own tags) with everything that hangs on them.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* ManualPurgeARName = "ManualPurgeAR";

int ManualPurgeAR(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
