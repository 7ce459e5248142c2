/*
 * Maps the account field to a scope, answers which halves a scope covers, and resets the figures
 * for a new computation.
 */
#include "cormisc/overview/company/OverviewFigures.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

OverviewScope overviewScopeOf(std::string_view accountField)
{
    const std::string scope = clip(accountField);
    if (scope == "R")
        return OverviewScope::Receivables;
    if (scope == "P")
        return OverviewScope::Payables;
    return OverviewScope::Everything;
}

bool scopeHasReceivables(OverviewScope scope)
{
    return scope != OverviewScope::Payables;
}

bool scopeHasPayables(OverviewScope scope)
{
    return scope != OverviewScope::Receivables;
}

// Assigning a fresh object also empties ARGraphQueue and resets fields added later; a field that
// should survive must be both saved and restored here.
void OverviewFigures::zeroAmounts()
{
    const Decimal profit = YTDProfit;
    const std::string ratio = Ratio;
    const std::uint32_t statement = OverviewStatement;
    const std::array<std::string, 5> labels = AgingDesc;
    const std::array<int, 5> days = AgingPeriodDays;
    *this = OverviewFigures();
    YTDProfit = profit;
    Ratio = ratio;
    OverviewStatement = statement;
    AgingDesc = labels;
    AgingPeriodDays = days;
}

} // namespace corlane::cormisc
