#pragma once
// What a job cost rebuild rebuilds: the totals the user chose, the field-report figures it
// zeroes, the optional repairs, and whether closed jobs are taken when every job is rebuilt.

namespace corlane::cormisc {

struct JobCostOptions {
    bool costToDate = true;
    bool quantityToDate = false;
    bool billedToDate = true;
    bool receivedToDate = true;
    // The current contract: the original contract plus the approved change orders.
    bool currentContract = false;
    bool recalcClosedJobs = false;
    bool zeroPercent = false;
    // The field reports' cost to complete and additional cost to complete, zeroed.
    bool zeroCostToComplete = false;
    bool zeroAddlCost = false;
    // Recreates the cost lines that journal lines of the selected jobs name but that are missing.
    bool recoverBudgets = false;
    bool resetCloseDates = false;
    bool resetLastDateWorked = false;
};

} // namespace corlane::cormisc
