#pragma once
// The financial statement windows: the statement tree (OVFinancialStatementTree), the export's
// confirmation (ConfirmFinancialExport), the accounts no statement line holds
// (OVViewUnassignedAccounts), the over/under billing estimate (OVOverUnder) and the cash
// management overview (OVCashManagementOverview), the flat statement (OVFinancialStatement) and
// the statement picker (OVPickStatement).

#include "cormisc/overview/company/windows/OverviewFinancialStandIns.h"
#include "cormisc/overview/statements/StatementModule.h"
#include "cormisc/overview/statements/UnassignedAccounts.h"

#include <vector>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* OVFinancialStatementTreeName = "OVFinancialStatementTree";
inline constexpr const char* ConfirmFinancialExportName = "ConfirmFinancialExport";
inline constexpr const char* OVViewUnassignedAccountsName = "OVViewUnassignedAccounts";
inline constexpr const char* OVOverUnderName = "OVOverUnder";
inline constexpr const char* OVFinancialStatementName = "OVFinancialStatement";

void OVFinancialStatementTree(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module,
                              const fw::ProcedureRegistry& registry);
void ConfirmFinancialExport(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module);
void OVViewUnassignedAccounts(data::Session& session, fw::WindowEnvironment& environment,
                              const std::vector<UnassignedAccount>& accounts);
void OVOverUnder(data::Session& session, fw::WindowEnvironment& environment, const StatementModule& module);
void OVCashManagementOverview(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry);

void OVFinancialStatement(data::Session& session, fw::WindowEnvironment& environment, StatementModule& module,
                          const fw::ProcedureRegistry& registry);

// Answers in GLOBALRESPONSE; the statement picked is in the GLSTMT buffer.
void OVPickStatement(data::Session& session, fw::WindowEnvironment& environment);

void registerStatementProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
