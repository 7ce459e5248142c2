#pragma once
// Stand-ins of the financial statement windows that the company overviews open, until the
// financial statements bring their own: the statement pick (OVPickStatement: the statement
// layouts that consolidate no companies; called with GLOBALREQUEST 4 it answers 1 with the
// picked GLSTMT row in the buffer, or 2) and the cash management overview (a list of the open
// receivables invoices with "Close &All").

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

inline constexpr const char* PickStatementName = "OVPickStatement";
inline constexpr const char* CashManagementOverviewName = "OVCashManagementOverview";

void registerOverviewFinancialStandIns(fw::ProcedureRegistry& registry);
// The statement pick alone, for a program whose cash management overview is the real window.
void registerOverviewStatementPickStandIn(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
