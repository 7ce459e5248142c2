#pragma once
// The temporary limits rows the accounting overview prints its agings, job summaries and trial
// balance with; every other field keeps what clearing the record and priming its id gave it.

#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

inline constexpr const char* AccountingOverviewTitle = "Printed From Accounting Overview";

// "Posted Invoice Analysis", or with a period "As Of Invoice Analysis" open as of its end date.
void fillReceivableAgingRow(data::ARLIMITS::Record& row, const std::string& user, bool asOf, int period,
                            std::int32_t periodEnd);
// "Posted Invoice Analysis", or with a period "Open As Of".
void fillPayableAgingRow(data::APLIMITS::Record& row, const std::string& user, bool asOf, int period);
// "Summary Report" of job income ('B') or job costs ('A'), limited to the periods of the mode:
// one period, a range, or as of a period other than the current one.
void fillJobSummaryRow(data::JCLIMITS::Record& row, const std::string& user, bool income, int periodMode,
                       int fpFrom, int fpTo, int currentPeriod);
// "Trial Balance" for a period.
void fillTrialBalanceRow(data::GLLIMITS::Record& row, int period);
// "Transaction File Listing" of one period.
void fillTransactionListingRow(data::GLLIMITS::Record& row, int period);
// "General Ledger Detail" of one account in one period.
void fillGeneralLedgerDetailRow(data::GLLIMITS::Record& row, const std::string& account, int period);

} // namespace corlane::cormisc
