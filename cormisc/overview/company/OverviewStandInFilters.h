#pragma once
// The rows the stand-in lists of the overview's drill-downs show: the customers and vendors
// whose aging flags the last figure computation set for the chosen aging period, the open AP
// invoices, the cash and the credit-card accounts. Any other list shows every row.

#include "cordata/Predicate.h"

#include <string_view>

namespace corlane::cormisc {

struct OverviewModule;

// The filter of the list `procedure`, read as the list opens (AgingPeriodIndex: 0 current, 1 to 5
// past due, 11 month to date, 12 year to date; an index a list does not know shows no row).
data::Predicate standInFilter(std::string_view procedure, const OverviewModule& module);

} // namespace corlane::cormisc
