#pragma once
// The financial overview (OVManagement) with its print (PrintOverview2), and the cash and
// credit-card account windows the company overview opens: the two lists (OVBrowseCash,
// OVBrowseCredit), one account (OVViewCash) and the newest transactions (OVViewRecentCash).

#include "cormisc/overview/statements/FinancialOverviewFigures.h"

#include <cstdint>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

struct OverviewModule;

inline constexpr const char* OVManagementName = "OVManagement";
inline constexpr const char* SetupOverviewName = "SETUPOVERVIEW";
inline constexpr const char* OVBrowseCashName = "OVBrowseCash";
inline constexpr const char* OVBrowseCreditName = "OVBrowseCredit";
inline constexpr const char* OVViewCashName = "OVViewCash";
inline constexpr const char* OVViewRecentCashName = "OVViewRecentCash";

// The values the cash windows share for the program's run: the "Show Inactive Accounts" choice.
struct CashAccountsModule {
    std::uint8_t ShowInactive = 0;
};

void OVManagement(data::Session& session, fw::WindowEnvironment& environment, FinancialOverviewModule& module,
                  const fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer);
void OVBrowseCash(data::Session& session, fw::WindowEnvironment& environment, CashAccountsModule& module,
                  const fw::ProcedureRegistry& registry);
void OVBrowseCredit(data::Session& session, fw::WindowEnvironment& environment, CashAccountsModule& module,
                    const fw::ProcedureRegistry& registry);
void OVViewCash(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
void OVViewRecentCash(data::Session& session, fw::WindowEnvironment& environment, const OverviewModule& overview,
                      const fw::ProcedureRegistry& registry);

// PrintOverview2 of the window: through the previewer or the printer when the program has one;
// a PDF that could not be written is told.
void runPrintOverview2(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer,
                       const FinancialOverviewModule& module);

void registerFinancialOverviewProcedures(fw::ProcedureRegistry& registry, OverviewModule& overview,
                                         fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
