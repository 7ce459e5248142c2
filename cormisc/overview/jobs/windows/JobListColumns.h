#pragma once
// The five summary lists of the job cost overview list: their columns over JobListRow, their
// tab captions, send-to titles and the colours of a row by the job's status.

#include "cordata/FieldValue.h"
#include "cormisc/overview/jobs/JobListRow.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct JobListColumn {
    const char* name;
    std::function<data::FieldValue(const JobListRow&)> read;
    std::string format;
};

struct JobListTotalField {
    const char* equate;
    const char* figure;
    int column;
};

struct JobListTab {
    const char* tabEquate;
    const char* caption;
    const char* listEquate;
    const char* sendToEquate;
    const char* sendToTitle;
    const char* sendToFolder;
    std::vector<JobListColumn> columns;
    // The totals under the list: control equate, the row figure summed and the column it stands
    // under (the last reaches the list's right edge).
    std::vector<JobListTotalField> totals;
};

// The five tabs, the cost-type headers of the Cost Summary taken from the company's names.
std::vector<JobListTab> jobListTabs(const std::vector<std::string>& costTypeNames);

} // namespace corlane::cormisc
