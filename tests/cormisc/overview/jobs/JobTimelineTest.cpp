// The billing/cost timeline: where it starts, what each journal line adds to its day, the
// running totals, today's row, and which rows the graph draws.

#include "cormisc/overview/jobs/JobTimeline.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Dates.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Builds a job's billing and cost timeline from stored ledger lines and compares it row by row as
// text, then checks which of those rows the graph draws. The fixture's job() and line() store the
// input, build() runs BuildJobTimeline for a given "today", and timelineText() turns a row into
// the day's three amounts followed by the three running totals. Today is passed in and not read
// from the clock, so the last row and the expected dates stay fixed.
std::string timelineAmount(const Decimal& value)
{
    const std::string text = clip(format(value, "@n-15.2"));
    // The picture pads the number on the left. For a text of blanks alone find_first_not_of gives
    // npos, and substr would throw on that, so min() turns it into the text's length and the
    // result is empty.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// One row as text: "03/05/26 costs/billings/receipts totals".
std::string timelineText(const JobTimelineRow& row)
{
    return format(Decimal(row.date), "@d01") + " " + timelineAmount(row.costs) + "/" + timelineAmount(row.billings) +
           "/" + timelineAmount(row.receipts) + " " + timelineAmount(row.totalCosts) + "/" +
           timelineAmount(row.totalBillings) + "/" + timelineAmount(row.totalReceipts);
}

class JobTimelineTest : public ::testing::Test {
protected:
    // A date of 0 means "not set". The stored record is returned because the timeline takes the
    // job's dates from the record it is given.
    data::JCHEADER::Record job(Date contractDate, Date startDate = 0, Date creationDate = 0)
    {
        return company.add<data::JCHEADER>([&](data::JCHEADER::Record& j) {
            j.RecordID = 1;
            j.JobID = "2701";
            j.JobName = "Harbor View Clinic";
            j.ContractDate = contractDate;
            j.StartDate = startDate;
            j.CreationDate = creationDate;
        });
    }

    // The defaults describe a line that counts for job 2701. A test that wants a line ignored
    // changes one of the last three arguments and leaves the others matching.
    void line(const char* journal, Date date, const char* side, const char* value, const char* subsidiary = "J",
              const char* costCode = "01-100", const char* jobId = "2701")
    {
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& l) {
            l.RecordID = ++lines_;
            l.JournalID = journal;
            l.JournalNo = amount("1");
            l.LineNo = Decimal(static_cast<std::int64_t>(lines_));
            l.TransDate = date;
            l.JobID = jobId;
            l.SubsidiaryID = subsidiary;
            l.CostCode = costCode;
            l.CreditDebit = side;
            l.Amount = amount(value);
        });
    }

    // The status check does not stop the test, so a failing call also shows up as a difference in
    // the returned rows.
    std::vector<std::string> build(const data::JCHEADER::Record& j, Date today)
    {
        std::vector<JobTimelineRow> rows;
        EXPECT_EQ(BuildJobTimeline(company.session(), j, today, rows), 0);
        std::vector<std::string> texts;
        for (const JobTimelineRow& row : rows)
            texts.push_back(timelineText(row));
        return texts;
    }

    JobOverviewCompany company;
    int lines_ = 0;
};

// A/P and P/R lines feed costs, S/J billings and C/R receipts. A debit raises costs, while a
// credit raises billings and receipts. On March 5 the costs are 1000 - 100 = 900, and on March 20
// the 40.00 comes off, leaving 860. Days without lines get no row, apart from the start and today.
TEST_F(JobTimelineTest, EachJournalAddsToItsOwnSeriesAndTheTotalsRunToToday)
{
    const data::JCHEADER::Record j = job(makeDate(3, 1, 2026));
    line("A/P", makeDate(3, 5, 2026), "D", "1000.00");
    line("A/P", makeDate(3, 5, 2026), "C", "100.00");  // a credit takes cost off
    line("S/J", makeDate(3, 10, 2026), "C", "2500.00");
    line("S/J", makeDate(3, 12, 2026), "D", "500.00"); // a debit takes billing off
    line("C/R", makeDate(3, 20, 2026), "C", "1800.00");
    line("P/R", makeDate(3, 20, 2026), "X", "40.00");  // neither side: taken off as a credit
    // These three share a date that no counted line has. If one were let through, a row for
    // 03/21/26 would appear in addition to a changed total.
    line("A/P", makeDate(3, 21, 2026), "D", "77.00", "G");          // not a job cost line
    line("A/P", makeDate(3, 21, 2026), "D", "88.00", "J", "");      // no cost code
    line("A/P", makeDate(3, 21, 2026), "D", "99.00", "J", "01-100", "2702"); // another job

    EXPECT_EQ(build(j, makeDate(3, 31, 2026)),
              (std::vector<std::string>{"03/01/26 0.00/0.00/0.00 0.00/0.00/0.00",
                                        "03/05/26 900.00/0.00/0.00 900.00/0.00/0.00",
                                        "03/10/26 0.00/2,500.00/0.00 900.00/2,500.00/0.00",
                                        "03/12/26 0.00/-500.00/0.00 900.00/2,000.00/0.00",
                                        "03/20/26 -40.00/0.00/1,800.00 860.00/2,000.00/1,800.00",
                                        "03/31/26 0.00/0.00/0.00 860.00/2,000.00/1,800.00"}));
}

// The dates are tried in the order contract, construction start, creation. If the chosen one is
// not before the first ledger line, or none is set, the start is the day before that line: the
// first line on April 10 gives 04/09/26. The timeline therefore opens with a row of zeros.
TEST_F(JobTimelineTest, TheStartIsTheFirstJobDateSetElseTheFirstLineAndNeverOnOrAfterTheFirstLine)
{
    const Date first = makeDate(4, 10, 2026);
    const Date today = makeDate(4, 30, 2026);
    const struct {
        const char* name;
        Date contract, start, creation;
        const char* firstRow;
    } cases[] = {
        {"contract date first", makeDate(4, 1, 2026), makeDate(4, 2, 2026), makeDate(4, 3, 2026), "04/01/26"},
        {"construction start next", 0, makeDate(4, 2, 2026), makeDate(4, 3, 2026), "04/02/26"},
        {"creation date last", 0, 0, makeDate(4, 3, 2026), "04/03/26"},
        {"start after the first line", makeDate(4, 15, 2026), 0, 0, "04/09/26"},
        {"start on the first line", first, 0, 0, "04/09/26"},
        {"no date: the first line's", 0, 0, 0, "04/09/26"},
    };
    // Stored once, ahead of the loop, because the cases share it. Storing it inside would add
    // another 10.00 to the totals with each case.
    line("A/P", first, "D", "10.00");
    for (const auto& c : cases) {
        // A new record for each case, passed straight to build() without being stored, so no date
        // is left over from the case before.
        data::JCHEADER::Record j;
        j.JobID = "2701";
        j.ContractDate = c.contract;
        j.StartDate = c.start;
        j.CreationDate = c.creation;
        const std::vector<std::string> rows = build(j, today);
        ASSERT_FALSE(rows.empty()) << c.name;
        // The first eight characters of a row's text are its date.
        EXPECT_EQ(rows.front().substr(0, 8), c.firstRow) << c.name;
        EXPECT_EQ(rows.back(), "04/30/26 0.00/0.00/0.00 10.00/0.00/0.00") << c.name;
    }
}

TEST_F(JobTimelineTest, AJobWithoutDatesOrLinesHasNoTimelineAndOneWithADateOnlyItsStartAndToday)
{
    data::JCHEADER::Record bare;
    bare.JobID = "2701";
    EXPECT_TRUE(build(bare, makeDate(5, 1, 2026)).empty());
    // Even with no rows the graph has its series, just without points, so front() is valid here.
    EXPECT_TRUE(jobTimelineGraph(bare, {}, makeDate(5, 1, 2026)).series.front().points.empty());

    data::JCHEADER::Record dated = bare;
    // A single date is enough for a timeline: it gives the start, and today closes it, both with
    // zero amounts.
    dated.ContractDate = makeDate(4, 1, 2026);
    EXPECT_EQ(build(dated, makeDate(5, 1, 2026)),
              (std::vector<std::string>{"04/01/26 0.00/0.00/0.00 0.00/0.00/0.00",
                                        "05/01/26 0.00/0.00/0.00 0.00/0.00/0.00"}));
}

TEST_F(JobTimelineTest, TheGraphLeavesOutRowsWhereEveryTotalIsZeroButAlwaysDrawsToday)
{
    const data::JCHEADER::Record j = job(makeDate(3, 1, 2026));
    line("A/P", makeDate(3, 5, 2026), "D", "1000.00");
    line("S/J", makeDate(3, 10, 2026), "C", "2500.00");
    const Date today = makeDate(3, 31, 2026);
    std::vector<JobTimelineRow> rows;
    ASSERT_EQ(BuildJobTimeline(company.session(), j, today, rows), 0);
    // Asserted, not just expected, because rows[3] is read below.
    ASSERT_EQ(rows.size(), 4u); // the start, two days, today

    // The number picks the series: 1 costs, 2 billings, 3 receipts. A point is drawn once the
    // running total of that series is no longer zero. The start row has no costs yet and is left
    // out.
    EXPECT_FALSE(jobTimelinePointShown(rows[0], 1, today));
    EXPECT_TRUE(jobTimelinePointShown(rows[1], 1, today));
    EXPECT_FALSE(jobTimelinePointShown(rows[1], 2, today)); // no billing yet
    EXPECT_TRUE(jobTimelinePointShown(rows[3], 3, today));  // today, though nothing was received

    const report::Chart chart = jobTimelineGraph(j, rows, today);
    EXPECT_EQ(chart.title, "Billing/Cost Timeline (Job 2701 - Harbor View Clinic)");
    EXPECT_EQ(chart.kind, report::ChartKind::Line);
    ASSERT_EQ(chart.series.size(), 3u);
    std::vector<std::string> names;
    for (const report::ChartPoint& point : chart.series[0].points)
        names.push_back(point.name);
    // The start, 03/01/26, is missing because costs are still zero there. March 10 stays, although
    // no cost fell on that day, because the running total is 1000.
    EXPECT_EQ(names, (std::vector<std::string>{"03/05/26", "03/10/26", "03/31/26"}));
    EXPECT_EQ(chart.series[0].name, "Costs");
    EXPECT_EQ(chart.series[1].name, "Billings");
    EXPECT_EQ(chart.series[2].name, "Receipts");
    EXPECT_DOUBLE_EQ(chart.series[1].points[1].value, 2500.0);
    // The points carry running totals and not the day's amounts: nothing was booked on March 31,
    // yet its cost point is 1000.
    EXPECT_DOUBLE_EQ(chart.series[0].points[2].value, 1000.0);
}

} // namespace
} // namespace corlane::cormisc
