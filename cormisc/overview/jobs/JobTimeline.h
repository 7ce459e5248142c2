#pragma once
// The billing/cost timeline of the one-job overview: one row per date from the job's start, with
// the day's costs, billings and receipts and their running totals, and a row for today; drawn
// as three lines ("Costs", "Billings", "Receipts").

#include "cordata/tables/JCHEADER.h"
#include "framework/report/Chart.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct JobTimelineRow {
    Date date = 0;
    Decimal costs;
    Decimal billings;
    Decimal receipts;
    Decimal totalCosts; // running totals up to and including the row's date
    Decimal totalBillings;
    Decimal totalReceipts;
};

// The job's start: its contract date, construction start date or creation date, the first of
// them that is set; else the date of its first journal line; 0 when there is none.
Date jobTimelineStart(data::Session& session, const data::JCHEADER::Record& job);

// The timeline of the job's cost lines in the journal (subsidiary "J" with a cost code): sales
// journal lines are billings and cash receipts receipts (credits raise both), any other journal
// is cost (debits raise it). A starting row of zeros at the start date, or the day before the
// first line when the start is not before it; a row for `today`. No rows without a start.
// Answers 0 or the error code of the read that failed, `rows` then left as it was.
int BuildJobTimeline(data::Session& session, const data::JCHEADER::Record& job, Date today,
                     std::vector<JobTimelineRow>& rows);

// Whether a row gives a point to series 1 (costs), 2 (billings) or 3 (receipts): not while that
// running total is zero, unless the row is today's.
bool jobTimelinePointShown(const JobTimelineRow& row, int series, Date today);

// "Billing/Cost Timeline (Job 2701 - ...)": the running totals, one point per row named by its
// date ("03/05/24"), the rows that give no series a point left out. Costs red, billings blue,
// receipts green, as the legend beside it shows them.
report::Chart jobTimelineGraph(const data::JCHEADER::Record& job, const std::vector<JobTimelineRow>& rows, Date today);

} // namespace corlane::cormisc
