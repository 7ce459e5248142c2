/*
 * Walks one job's change orders once, keeping a copy of each row and adding its amounts to the
 * sums of its status, and hands both over when the walk has ended. The colours and the totals
 * reduce a status to the same word, so an order is coloured and counted under one name. The grand
 * totals are derived afterwards from the status sums.
 */
#include "cormisc/overview/jobs/ChangeOrderList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// Eight characters are the length of "Internal", "Approved" and "Rejected", so a longer text that
// begins with one of them still matches. The clip comes after the cut, so "Pending" with blanks
// behind it matches too.
std::string changeOrderStatusOf(const data::JCCOH::Record& order)
{
    return clip(order.Status.str().substr(0, 8));
}

void addChangeOrderToTotals(const data::JCCOH::Record& order, ChangeOrderTotals& totals)
{
    const std::string status = changeOrderStatusOf(order);
    const Decimal contract = order.APPROVEDAMT;
    const Decimal budget = order.BUDGETAMT;
    if (status == "Internal") {
        totals.internalBudget += budget; // an internal change leaves the contract alone
    } else if (status == "Approved") {
        totals.approvedContract += contract;
        totals.approvedBudget += budget;
    } else if (status == "Pending") {
        totals.pendingContract += contract;
        totals.pendingBudget += budget;
    } else if (status == "Rejected") {
        totals.rejectedContract += contract;
        totals.rejectedBudget += budget;
    }
    ++totals.count;
}

} // namespace

// "Approved" has no branch and gets the default -1 for both colours, like an unknown status.
ChangeOrderStatusColours changeOrderStatusColours(const std::string& status)
{
    const std::string word = clip(status.substr(0, 8));
    if (word == "Internal")
        return {0xFF0000, 0xFFFF00};
    if (word == "Pending")
        return {0x8000, 0xFF00};
    if (word == "Rejected")
        return {255, 0xC0C0FF};
    return {};
}

int readJobChangeOrders(data::Session& session, const std::string& jobId, std::vector<data::JCCOH::Record>& rows,
                        ChangeOrderTotals& totals)
{
    data::Table<data::JCCOH>& orders = session.access<data::JCCOH>();
    if (const int code = orders.tryOpen())
        return code;
    orders.clear();
    orders.rec().JOBID = jobId;
    if (const int code = orders.setPrefix(data::JCCOH::KeyJobID, 1))
        return code;
    std::vector<data::JCCOH::Record> read;
    ChangeOrderTotals sums;
    int code = 0;
    while ((code = orders.tryNext()) == 0) {
        read.push_back(orders.rec());
        addChangeOrderToTotals(orders.rec(), sums);
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // Internal orders enter the budget total alone: an approved order with contract 500 and budget
    // 400 beside an internal one with budget 100 gives 500 and 500.
    sums.totalContract = sums.approvedContract + sums.pendingContract + sums.rejectedContract;
    sums.totalBudget = sums.internalBudget + sums.approvedBudget + sums.pendingBudget + sums.rejectedBudget;
    // Reached only after the walk has run to its end, so the caller never gets part of a list.
    rows = std::move(read);
    totals = sums;
    return 0;
}

std::string changeOrderCountText(std::size_t count)
{
    const std::string number = clip(left(format(Decimal(static_cast<long long>(count)), "@n20"), 20));
    return number + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
