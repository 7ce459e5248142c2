#pragma once
// The change orders of one job as their list shows them: each order with the colours of its
// status, and the totals by status under the list. The statuses are compared as written
// ("Approved", "Pending", "Internal", "Rejected"); any other value is listed without colour and
// counted only in the number of change orders.

#include "cordata/tables/JCCOH.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ChangeOrderStatusColours {
    std::int32_t text = -1;
    std::int32_t selectedText = -1;
};

ChangeOrderStatusColours changeOrderStatusColours(const std::string& status);

struct ChangeOrderTotals {
    Decimal internalBudget;
    Decimal approvedContract;
    Decimal approvedBudget;
    Decimal pendingContract;
    Decimal pendingBudget;
    Decimal rejectedContract;
    Decimal rejectedBudget;
    Decimal totalContract;
    Decimal totalBudget;
    int count = 0;
};

// Reads the change orders of `jobId` in the job key's order into `rows` and totals them. A read
// that fails leaves `rows` and `totals` as they were and answers its error code.
int readJobChangeOrders(data::Session& session, const std::string& jobId, std::vector<data::JCCOH::Record>& rows,
                        ChangeOrderTotals& totals);

// "1 Record", "1,250 Records".
std::string changeOrderCountText(std::size_t count);

} // namespace corlane::cormisc
