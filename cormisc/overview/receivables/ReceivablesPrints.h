#pragma once
// The prints of the receivables overview windows through the receivables library: the AR aging
// through a temporary limits row (the whole current aging, or the invoices of one figure), and
// the statements of the listed customers through the kept row "Overview Statement" and its
// customer list.

#include "cordata/tables/ARLIMITS.h"
#include "cormisc/overview/receivables/ReceivableRules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* ReceivablesAgingReport = "PRINTARAGING";
inline constexpr const char* ReceivablesAgingLimits = "BROWSEARAGINGLIMITS";
inline constexpr const char* ReceivablesStatementReport = "PRINTARSTATEMENTSERVER";
inline constexpr const char* ReceivablesStatementLimits = "BROWSEARSTATEMENTLIMITS";
inline constexpr const char* OverviewStatementReport = "Overview Statement";

// The whole current aging, as the accounts receivable overview prints it.
void fillReceivablesOverviewAgingRow(data::ARLIMITS::Record& row);
// The invoices of one figure (AgingPeriodIndex 0 to 5, 11, 12) by due dates.
void fillReceivablesPeriodAgingRow(data::ARLIMITS::Record& row, int index, const AgingLimits& limits, Date today);

// One customer's full current aging, as the customer viewer prints it.
void fillReceivablesCustomerAgingRow(data::ARLIMITS::Record& row, std::uint32_t customerId);

std::string receivablesOverviewPrintQuestion();
std::string receivablesCustomerPrintQuestion(std::uint32_t customerId, const std::string& customerName);
// "current invoices" for 0, "invoices overdue " and the description in lower case otherwise.
std::string receivablesPeriodPrintQuestion(int index, const std::string& agingDesc);

void printReceivablesAging(data::Session& session, const fw::ProcedureRegistry& registry,
                           fw::WindowEnvironment& environment, const std::string& question,
                           const std::function<void(data::ARLIMITS::Record&)>& fill);

// The customer list of the row "Overview Statement": the row is made when there is none, its old
// list replaced by `customerIds`, all in one transaction. Answers the row's id in `limitId`, and
// 0 or the error code of the step that failed (that step told to the user; nothing is written).
int writeOverviewStatementList(data::Session& session, const std::vector<std::uint32_t>& customerIds,
                               std::uint32_t& limitId);

// "Print Statements": "&Listed" prints the statements of `customerIds` through the kept row,
// "&View Limits" opens the saved statement limits, "&Cancel" nothing.
void printOverviewStatements(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, const std::vector<std::uint32_t>& customerIds);

// "Print Statement" of the customer viewer: the customer's statement by the first limits row of
// the table ("0" when there is none); DECIMALVARIABLE is 0 again afterwards.
void printCustomerStatement(data::Session& session, const fw::ProcedureRegistry& registry,
                            fw::WindowEnvironment& environment, std::uint32_t customerId);

} // namespace corlane::cormisc
