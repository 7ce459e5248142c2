#pragma once
// OVBalanceBack: the window "Accounting Overview (Balance Back)". Its first two tabs set the
// receivable, payable and job control accounts beside their subsidiary ledgers with the
// difference of each, the third shows the trial balance of a period; from it the user adjusts a
// difference, scans for suspect lines, prints and opens the general-ledger lists.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct AccountingOverviewModule;

inline constexpr const char* OVBalanceBackName = "OVBalanceBack";

void OVBalanceBack(data::Session& session, fw::WindowEnvironment& environment, AccountingOverviewModule& module,
                   const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
