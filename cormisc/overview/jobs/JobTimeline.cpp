/*
 * Turns a job's journal lines into dated rows with running totals and draws those rows as a chart.
 * BuildJobTimeline takes the start date, gathers the lines into one sum per day in a map ordered
 * by date, adds the starting day and today, and then walks the map once to accumulate the totals.
 * jobTimelineGraph works on the finished rows alone and uses jobTimelinePointShown to drop dates
 * with nothing to draw. Both need the same `today`, since that date's row is kept even when its
 * totals are zero.
 */
#include "cormisc/overview/jobs/JobTimeline.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/jobs/JobOverviewGraphs.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace corlane::cormisc {

namespace {

// Running out of records is the normal end of a walk and becomes 0; other codes pass through as
// failures.
int jobTimelineEnd(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The sums of one date. A credit of 500 and a debit of 200 in journal "S/J" on the same day leave
// billings at 300, so a day's figure can also be negative.
struct JobTimelineDay {
    Decimal costs;
    Decimal billings;
    Decimal receipts;
};

// Adds one journal line to its day: billings and receipts count credits up, costs debits.
void addJobTimelineLine(const data::GLTRANS::Record& line, JobTimelineDay& day)
{
    const std::string journal = clip(line.JournalID.str());
    const std::string side = clip(line.CreditDebit.str());
    const Decimal amount(line.Amount);
    if (journal == "S/J")
        day.billings += side == "C" ? amount : -amount;
    else if (journal == "C/R")
        day.receipts += side == "C" ? amount : -amount;
    else
        day.costs += side == "D" ? amount : -amount;
}

} // namespace

Date jobTimelineStart(data::Session& session, const data::JCHEADER::Record& job)
{
    // The order of the list is the order of preference: a contract date wins even when the
    // construction start is earlier.
    for (const Date date : {job.ContractDate, job.StartDate, job.CreationDate})
        if (date != 0)
            return date;
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().JobID = job.JobID.str();
    // The walk is narrowed to the one field used afterwards, the transaction date.
    static constexpr std::array<int, 1> Fields = {data::GLTRANS::F::TransDate};
    int code = lines.setPrefix(data::GLTRANS::KeyJobID, 1);
    if (code == 0)
        code = lines.narrowWalk(Fields);
    // A failed read and a job without lines both answer 0, which the caller takes as no start.
    if (code != 0 || lines.tryNext() != 0)
        return 0;
    // A negative date is raised to 0 and so also counts as no start.
    return std::max<Date>(lines.rec().TransDate, 0);
}

int BuildJobTimeline(data::Session& session, const data::JCHEADER::Record& job, Date today,
                     std::vector<JobTimelineRow>& rows)
{
    const data::ReadRun reads(session);
    const Date start = jobTimelineStart(session, job);
    // Without a start the old rows are cleared and the result is a success, unlike a read error,
    // which leaves them alone.
    if (start <= 0) {
        rows.clear();
        return 0;
    }
    using F = data::GLTRANS::F;
    // The walk is narrowed to these fields, so a further field used in the loop or in
    // addJobTimelineLine must be added here too.
    static constexpr std::array<int, 7> Fields = {F::JobID,      F::SubsidiaryID, F::CostCode, F::TransDate,
                                                  F::JournalID, F::CreditDebit,  F::Amount};
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().JobID = job.JobID.str();
    int code = lines.setPrefix(data::GLTRANS::KeyJobID, 1);
    if (code == 0)
        code = lines.narrowWalk(Fields);
    const std::string jobKey = upper(clip(job.JobID.str()));
    std::map<Date, JobTimelineDay> days; // kept in date order
    // Refers to the table's buffer, so each successful tryNext below changes what `line` shows.
    const data::GLTRANS::Record& line = lines.rec();
    while (code == 0 && (code = lines.tryNext()) == 0) {
        // Lines of another subsidiary or without a cost code are skipped before `days` is touched,
        // so they do not create an empty day.
        if (upper(clip(line.JobID.str())) != jobKey || clip(line.SubsidiaryID.str()) != "J" ||
            clip(line.CostCode.str()).empty())
            continue;
        addJobTimelineLine(line, days[line.TransDate]);
    }
    if ((code = jobTimelineEnd(code)) != 0)
        return code;
    // The line starts at zero: at the start date, or the day before the first line when the
    // start is not before it.
    const Date first = days.empty() ? start : days.begin()->first;
    // With the first line on day 500, a start of 490 puts the zero row on 490, while a start of
    // 500 or 510 puts it on 499. Either way the date is not yet in the map.
    days.try_emplace(days.empty() || start < first ? start : first - 1);
    // try_emplace keeps the sums of a day that is already there. When today has no lines, its new
    // row repeats the totals reached so far.
    days.try_emplace(today);
    std::vector<JobTimelineRow> built;
    JobTimelineRow running;
    for (const auto& [date, day] : days) {
        // The day's amounts are overwritten on each pass while the totals grow: costs of 100 and
        // then 50 give rows with 100/100 and 50/150. This relies on the map's date order.
        running.date = date;
        running.costs = day.costs;
        running.billings = day.billings;
        running.receipts = day.receipts;
        running.totalCosts += day.costs;
        running.totalBillings += day.billings;
        running.totalReceipts += day.receipts;
        built.push_back(running);
    }
    // The caller's rows are replaced only here, after the whole walk succeeded.
    rows = std::move(built);
    return 0;
}

bool jobTimelinePointShown(const JobTimelineRow& row, int series, Date today)
{
    if (row.date == today)
        return true;
    // A `series` other than 1 or 2 is taken as receipts.
    const Decimal& total = series == 1 ? row.totalCosts : series == 2 ? row.totalBillings : row.totalReceipts;
    return !total.isZero();
}

report::Chart jobTimelineGraph(const data::JCHEADER::Record& job, const std::vector<JobTimelineRow>& rows, Date today)
{
    report::Chart chart;
    chart.kind = report::ChartKind::Line;
    chart.title = "Billing/Cost Timeline " + jobGraphTitleJob(job);
    chart.valuePicture = "@n$-20.2";
    chart.legend = report::ChartLegend::None; // the window's legend beside the graph names the lines
    report::ChartSeries costs{"Costs", JobGraphRed, std::nullopt, {}};
    report::ChartSeries billings{"Billings", JobGraphBlue, std::nullopt, {}};
    report::ChartSeries receipts{"Receipts", JobGraphGreen, std::nullopt, {}};
    // The three lines share their dates: a row stays while any of them has a point on it.
    for (const JobTimelineRow& row : rows) {
        // Once a row is kept, all three series get a point, zeros included, so that the points
        // stay aligned by position. With costs of 200 and no billings yet, the billings line gets
        // a 0 on that date.
        if (!jobTimelinePointShown(row, 1, today) && !jobTimelinePointShown(row, 2, today) &&
            !jobTimelinePointShown(row, 3, today))
            continue;
        const std::string name = format(Decimal(row.date), "@d01");
        costs.points.push_back({name, row.totalCosts.toDouble(), name, report::NoColor});
        billings.points.push_back({name, row.totalBillings.toDouble(), name, report::NoColor});
        receipts.points.push_back({name, row.totalReceipts.toDouble(), name, report::NoColor});
    }
    chart.series = {std::move(costs), std::move(billings), std::move(receipts)};
    return chart;
}

} // namespace corlane::cormisc
