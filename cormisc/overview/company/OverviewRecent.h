#pragma once
// What the recent transactions window lists for a group of the books: its title, its tabs, and
// the values it works out per row (a payroll check's hours and earnings, where an equipment log
// entry was charged).

#include "cordata/tables/EQLOG.h"
#include "cordata/tables/PRTRANS.h"
#include "runtime/Decimal.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// The six lists, in tab order.
enum class RecentList { ARInvoices, ARReceipts, APInvoices, APPayments, Payroll, EquipmentLog };

// "Recent Accounts Receivable Transactions" for "AR" ...; "Recent " for a group without lists.
std::string recentTitle(std::string_view group);
// The lists a group shows: "AR" invoices and receipts, "AP" invoices and payments, "PR" the
// checks, "EQ" the log entries; none for any other group.
std::vector<RecentList> recentLists(std::string_view group);

// Regular, overtime and premium hours of a check, and the earnings that pair with them.
Decimal checkTotalHours(const data::PRTRANS::Record& check);
Decimal checkTotalEarnings(const data::PRTRANS::Record& check);

// Where a log entry was charged: "Account 5100", "Job J1 01-100", "Equipment EQ2 FUEL",
// "Maintenance Category TIRES"; empty for any other detail type.
std::string equipmentLogDistribution(const data::EQLOG::Record& entry);

} // namespace corlane::cormisc
