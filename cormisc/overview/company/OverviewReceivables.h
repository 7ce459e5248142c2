#pragma once
// The receivables figures of the overview: open balances and retention, billings and receipts of
// the period and year, the aging buckets by the company's aging periods, and per customer what
// its aging flags are set from.

#include "cormisc/overview/company/OverviewFigures.h"
#include "runtime/Dates.h"

#include <array>
#include <cstdint>
#include <map>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// What one customer's invoices leave open, by bucket, and whether it billed in the period or year.
struct CustomerAging {
    Decimal current;
    std::array<Decimal, 5> pastDue;
    bool monthToDate = false;
    bool yearToDate = false;
};

using CustomerAgingList = std::map<std::uint32_t, CustomerAging>;

struct ReceivablesInput {
    Date today = 0;
    int currentPeriod = 0;    // CURRENTFISCALPERIOD
    int companyPeriod = 0;    // the current period the company's setup row keeps
    std::array<int, 5> agingDays{};
};

// "1-30 Days" ... "121+ Days" from the first four aging periods.
std::array<std::string, 5> agingLabels(const std::array<int, 5>& days);

// Adds the receivables figures into `figures` (which the caller has zeroed) and answers the
// customers' buckets; the session's error code is 0, or that of a read that failed.
int computeReceivables(data::Session& session, const ReceivablesInput& input, OverviewFigures& figures,
                       CustomerAgingList& customers);

} // namespace corlane::cormisc
