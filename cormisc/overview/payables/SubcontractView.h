#pragma once
// What the subcontract window shows of one subcontract, a job cost line with its
// subcontractor: the job, the line, the subcontractor's name ("Unassigned" for a vendor number
// no vendor has) and the change-order lines of the whole job, by cost code, each with its
// change order's number, description and status. Read once; nothing is written.

#include "cordata/tables/JCCOST.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct SubcontractChangeOrder {
    std::string changeOrderId; // the change order's number (blank: the line has no change order row)
    std::string description;
    std::string status;
    Decimal budgetChange;
    std::int32_t codId = 0;
    std::string jobId;
    std::string costCode;
    std::int32_t coid = 0;
};

struct SubcontractView {
    std::string jobName;
    bool lineFound = false;
    data::JCCOST::Record line{}; // the cost line, cleared but for the keys when not found
    std::string vendorName;
    std::vector<SubcontractChangeOrder> changeOrders;
};

// The subcontract of the cost line `entryMask` (JCC:EntryMask) of job `jobId`; 0, or the
// error code of a read that failed (a missing job, line or vendor is no error).
int readSubcontract(data::Session& session, const std::string& jobId, const std::string& entryMask,
                    SubcontractView& view);

// The contract date ("d1b") and retention percent ("n-7.1~%~b") as the window shows them:
// blank when zero.
std::string subcontractDateText(std::int32_t date);
std::string subcontractRetentionText(const Decimal& percent);

} // namespace corlane::cormisc
