#pragma once
// The "Costs by Billing Phase" list of the one-job overview: each billing phase with its
// contract and billed amounts and the budget and cost of the codes it bills, the codes no phase
// bills ("Unallocated"), each approved change order with its lines, their subtotals, the section
// totals and the job totals. The percentages are whole numbers, the fraction dropped.

#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct BillingPhaseRow {
    std::string type;        // "Billing Phase", "Unallocated", "Change Order"; blank on other rows
    std::string code;        // a phase id, a change-order number, a cost code or "     Total"
    std::string description;
    Decimal contract;
    Decimal billed;
    std::int64_t percentBilled = 0;
    Decimal budget;
    Decimal cost;
    std::int64_t percentComplete = 0;
    Decimal profit;
    std::int64_t percentProfit = 0;
    std::string changeOrder; // the change order a row belongs to; blank under the base contract
};

struct BillingPhaseTotals {
    Decimal contract;
    Decimal billed;
    Decimal budget;
    Decimal cost;
    Decimal profit;
    std::int64_t percentBilled = 0;
    std::int64_t percentComplete = 0;
    std::int64_t percentProfit = 0;
};

// part / whole x 100, the fraction dropped; 0 for a zero whole.
std::int64_t billingPhasePercent(const Decimal& part, const Decimal& whole);

// `internalInBase`: "Keep "Internal" Change Orders in Base Costs". Answers 0 or the error code of
// the read that stopped it, `rows` and `totals` left as they were then.
int BuildBillingPhaseList(data::Session& session, std::string_view jobId, const JobCalculation& calculation,
                          bool internalInBase, std::vector<BillingPhaseRow>& rows, BillingPhaseTotals& totals);

} // namespace corlane::cormisc
