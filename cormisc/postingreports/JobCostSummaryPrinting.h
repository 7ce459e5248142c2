#pragma once
// The job cost summary printed into a report's job bands: per job a header, one line a cost code
// and the job's totals. The caller prints the grand totals its way.

#include "cormisc/postingreports/JobCostSummaryRows.h"
#include "framework/report/Report.h"
#include "runtime/Decimal.h"

#include <string>

namespace corlane::cormisc {

struct JobCostSummaryTotals {
    Decimal budget, toDate, toDateQuantity, thisPosting, hours;

    void add(const JobCostSummaryRow& row);
};

// The five totals into the controls `prefix` + BUDGET, JTDAMOUNT, JTDQUANTITY, THISPOSTING, HOURS.
void setJobCostSummaryTotals(report::Report& page, const std::string& prefix, const JobCostSummaryTotals& totals);

// Every job of `summary`: its name into JBQ:JOBNUMBERNAME and the JOBHEADER band, each cost
// code's row into the CCQ: controls and `detailBand`, the job's totals (prefix TOTAL) into the
// JOBTOTALS band. Answers the totals of all jobs.
JobCostSummaryTotals printJobCostSummaryJobs(report::Report& page, const JobCostSummary& summary,
                                             const char* detailBand);

} // namespace corlane::cormisc
