#pragma once
// Plain SQL on a benchmark's company store, run beside the product's own work: running a
// statement, and the ledger's balance rows as its journal makes them.

#include "bench/common/BenchSupport.h"

#include "cordata/Company.h"
#include "cordata/StoreConnection.h"

#include <mutex>
#include <string>

namespace corlane::bench {

// Every GLBAL row as the journal makes it: the net of each account in each period (credits
// negative) and its running balance. Amounts are stored as cents, so the sums are exact.
inline constexpr const char* BalancesFromJournalSql =
    "INSERT INTO GLBAL (RecordID, AccountNumber, FiscalPeriod, Balance, RunningBalance) "
    "SELECT 0, a, p, net, SUM(net) OVER (PARTITION BY a ORDER BY p) FROM ("
    " SELECT m.AccountNumber AS a, f.FiscalPeriod AS p, COALESCE(s.net, 0) AS net"
    " FROM GLMASTER m CROSS JOIN GLFISCAL f LEFT JOIN ("
    "  SELECT AccountNumber, FiscalPeriod, SUM(CASE WHEN CreditDebit = 'C' THEN -Amount ELSE Amount END)"
    "  AS net FROM GLTRANS GROUP BY AccountNumber, FiscalPeriod) s"
    " ON s.AccountNumber = m.AccountNumber AND s.FiscalPeriod = f.FiscalPeriod);";

// The sum, in `period`, of the running balances of the accounts that are members of the
// statement's master and sub lines (types "S" and "M"); the caller ends it with a condition on
// the line's SortID ("< 500").
inline std::string statementMembersSumSql(int period)
{
    return "SELECT TOTAL(b.RunningBalance) FROM GLGRPMEM m JOIN GLGROUP g ON g.GroupID = m.GroupID"
           " JOIN GLBAL b ON b.AccountNumber = m.MemberAccount AND b.FiscalPeriod = " +
           std::to_string(period) + " WHERE g.Type IN ('S', 'M') AND g.SortID ";
}

// Runs `sql` on the company's store; the benchmark stops when it fails.
inline void executeCompanySql(data::Company& company, const std::string& sql)
{
    data::StoreConnection& store = company.store(data::Store::Company);
    std::string errorText;
    const std::lock_guard<std::mutex> lock(store.mutex());
    check(store.execute(sql.c_str(), errorText) == 0, "the plain SQL: " + errorText);
}

} // namespace corlane::bench
