#pragma once
// The general-ledger lines of one account that the statement window lists under a highlighted
// account: those of the selected period, of its fiscal year to date, or all; each with its debit
// or credit and a description that names its source document. A payroll line whose employee the
// current user may not see shows no employee.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class StatementTransactionFilter { SelectedPeriod = 0, YearToDate = 1, All = 2 };

struct StatementTransaction {
    std::int32_t recordId = 0;
    Date date = 0;
    std::string periodLabel;
    std::string description; // 60
    Decimal debit;
    Decimal credit;
    std::int64_t journalNo = 0;
};

struct StatementTransactionRequest {
    std::string account;
    StatementTransactionFilter filter = StatementTransactionFilter::SelectedPeriod;
    int selectedPeriod = 0;
    int yearStart = 0;
};

// 0, or the data layer's error code of a read that failed.
int loadStatementTransactions(data::Session& session, const StatementTransactionRequest& request,
                              std::vector<StatementTransaction>& rows);

// "1,234 Records", "1 Record".
std::string statementRecordCountText(std::size_t count);

} // namespace corlane::cormisc
