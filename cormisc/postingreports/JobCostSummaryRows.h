#pragma once
// The rows of the job cost summary of a payables or payroll posting: the jobs that one journal's
// job-cost lines charged, and per job and cost code the amount and hours of the journal beside
// the cost code's budget, job-to-date figures and percentages complete.
//
// While reading the journal it mends every line whose cost code group was stored blank though
// its cost code was not: the group is rebuilt from the cost code, cost type and group code and
// the line is written back. A line that cannot be written back is named in `repairFailures`.

#include "runtime/Decimal.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobCostSummaryRow {
    Decimal amount;             // signed amount of this posting
    std::string description;    // the cost code's description, first 30 characters
    Decimal currentBudget;
    Decimal quantityBudget;
    Decimal costToDate;
    Decimal quantityToDate;
    Decimal hours;              // signed hours of this posting
    Decimal percentComplete;    // as reported, limited to 0 to 100
    Decimal calculatedComplete; // cost to date in percent of the budget, limited to 0 to 100
    std::string subsidiaryCode; // of the first line of the row
};

struct JobCostSummary {
    // Job id -> "(" job ") " and the job's name.
    std::map<std::string, std::string> jobs;
    // (job id, cost code group) -> its row; ordered by job, then cost code group.
    std::map<std::pair<std::string, std::string>, JobCostSummaryRow> rows;
    std::vector<std::string> repairFailures;
};

// Reads the lines of `journalNo` in GLTRANS by journal number.
JobCostSummary gatherJobCostSummary(data::Session& session, std::int64_t journalNo);

} // namespace corlane::cormisc
