// The one-job overview's passes over a job of N cost lines (5,000 unless given) in a company of
// L general-ledger lines (1,000,000 unless given), twenty journal lines posted to each of the
// job's cost lines and the rest to another job of as many lines or to none:
//   - the figures: ComputeJobFigures on the job's calculation (loaded once before, as the window
//     does when it opens), against SUM and COUNT over the job's cost lines run by SQL directly on
//     the company's file;
//   - the journal-line list under the cost lines, each cost line highlighted in turn
//     (loadCostLineTransactions): its count and its total, debits less credits, against the same
//     COUNT and SUM by SQL.
// Beside each aggregate, the least either pass must read: the figures' ten columns of every cost
// line (one graph row a line), and each cost line's journal lines by cost line with the fifteen
// columns a row of the list is made of, both stepped by SQLite directly. A pass cannot come closer to the aggregate than that.
// Prints each time in processor time, their ratio, and the peak memory of the process (VmHWM)
// after filling, after the first figure pass and after every pass, which should not grow with N.
//
//   bench_job_overview [cost lines] [ledger lines]

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchRawColumns.h"

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "cormisc/overview/jobs/JobFigures.h"
#include "cormisc/overview/jobs/JobOverviewLists.h"
#include "runtime/AllocatorTuning.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::bench {
namespace job_overview_bench {

constexpr int JournalLinesPerCostLine = 20;

// What both ways give, in hundredths.
struct JobSums {
    std::int64_t lines = 0;
    std::int64_t budget = 0;
    std::int64_t cost = 0;
};

struct JournalSums {
    std::int64_t count = 0;
    std::int64_t total = 0;
};

class JobOverviewBench : BenchCompanySession {
public:
    JobOverviewBench(const std::filesystem::path& root, int costLines, int ledgerLines) : BenchCompanySession(root)
    {
        fill(costLines, ledgerLines);
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &raw_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        job_.JobID = std::string("B1");
        const cormisc::JobCalculationSource source = [](data::Session& session, std::string_view jobId,
                                                        std::string_view fieldReports, cormisc::JobCalculation& queue) {
            return areas::JCCALCVIEW(session, jobId, fieldReports, queue);
        };
        check(cormisc::LoadJobCalculation(*session_, job_, 0, source, calculation_) == 0, "loading the calculation");
        for (const data::JobCostCalcEntry& entry : calculation_.entries())
            costLineIds_.push_back(entry.costLineId.str());
        check(static_cast<int>(costLineIds_.size()) == costLines, "a calculation entry per cost line");
    }
    ~JobOverviewBench() { sqlite3_close(raw_); }
    JobOverviewBench(const JobOverviewBench&) = delete;
    JobOverviewBench& operator=(const JobOverviewBench&) = delete;

    JobSums figuresThroughOverview()
    {
        cormisc::JobFigures figures;
        check(cormisc::ComputeJobFigures(*session_, job_, calculation_, figures) == 0, "the figure pass");
        Decimal cost;
        for (const cormisc::JobTypeSums& type : figures.types)
            cost += type.actual;
        return {static_cast<std::int64_t>(figures.costCodeGraph.size()), (figures.totalBudget * 100).toInt(),
                (cost * 100).toInt()};
    }

    JobSums figuresThroughSql()
    {
        const std::vector<std::int64_t> row =
            aggregate("SELECT COUNT(*), TOTAL(CurrentBudget), TOTAL(CostToDate) FROM JCCOST WHERE JobID = 'B1'", 3);
        return {row[0], row[1], row[2]};
    }

    // Every cost line of the job with the ten columns the figures and the graph rows read, stepped
    // by SQLite alone: the budget and cost summed, the texts only looked at.
    JobSums figuresThroughRawRead()
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(raw_,
                                 "SELECT RecordID, CostType, OriginalBudget, CurrentBudget, CostToDate, CurrentUnitBudget,"
                                 " UnitsToDate, EntryMask, Description, UnitName FROM JCCOST WHERE JobID = 'B1'",
                                 -1, &statement, nullptr) == SQLITE_OK,
              sqlite3_errmsg(raw_));
        JobSums sums;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++sums.lines;
            sums.budget += sqlite3_column_int64(statement, 3);
            sums.cost += sqlite3_column_int64(statement, 4);
            readOtherColumns(statement, {2, 5, 6}, {0, 1, 7, 8, 9});
        }
        sqlite3_finalize(statement);
        return sums;
    }

    JournalSums journalThroughList()
    {
        JournalSums sums;
        std::vector<cormisc::JobTransactionRow> rows;
        for (const std::string& id : costLineIds_) {
            check(cormisc::loadCostLineTransactions(*session_, id, rows) == 0, "the journal-line list");
            sums.count += static_cast<std::int64_t>(rows.size());
            for (const cormisc::JobTransactionRow& row : rows)
                sums.total += (row.amount * 100).toInt();
        }
        return sums;
    }

    JournalSums journalThroughSql()
    {
        const std::vector<std::int64_t> row = aggregate(
            "SELECT COUNT(*), TOTAL(CASE WHEN CreditDebit = 'D' THEN Amount ELSE -Amount END) FROM GLTRANS"
            " WHERE SubsidiaryCode IN (SELECT RecordID FROM JCCOST WHERE JobID = 'B1')",
            2);
        return {row[0], row[1]};
    }

    // Each cost line's journal lines read by their cost line with the fifteen columns a row of the
    // list is made of, by SQLite alone: the amounts summed, the texts only looked at.
    JournalSums journalThroughRawRead()
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(raw_,
                                 "SELECT CreditDebit, Amount, RecordID, JournalID, JournalNo, LineNo, TransDate,"
                                 " Description, EmployeeID, VendorID, CustomerID, APInvoiceID, ARInvoiceID,"
                                 " SubsidiaryQuantity, SubsidiaryUnit FROM GLTRANS WHERE SubsidiaryCode = ?"
                                 " ORDER BY rowid",
                                 -1, &statement, nullptr) == SQLITE_OK,
              sqlite3_errmsg(raw_));
        JournalSums sums;
        for (const std::string& id : costLineIds_) {
            sqlite3_bind_text(statement, 1, id.c_str(), static_cast<int>(id.size()), SQLITE_STATIC);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ++sums.count;
                const auto* sign = sqlite3_column_text(statement, 0);
                const std::int64_t amount = sqlite3_column_int64(statement, 1);
                sums.total += sign != nullptr && sign[0] == 'D' ? amount : -amount;
                readOtherColumns(statement, {2, 4, 5, 6, 8, 9, 10, 11, 12, 13}, {3, 7, 14});
            }
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        return sums;
    }

private:
    std::vector<std::int64_t> aggregate(const std::string& sql, int columns)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(raw_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(raw_));
        check(sqlite3_step(statement) == SQLITE_ROW, "an aggregate row");
        std::vector<std::int64_t> values;
        for (int column = 0; column < columns; ++column)
            values.push_back(static_cast<std::int64_t>(sqlite3_column_double(statement, column)));
        sqlite3_finalize(statement);
        return values;
    }

    void fill(int costLines, int ledgerLines)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "raw open");
        sqlite3_busy_timeout(db, 5000);
        const auto run = [&](const std::string& sql) {
            char* error = nullptr;
            check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK,
                  error != nullptr ? error : "filling the company");
        };
        const auto numbers = [](int count) {
            return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
                   ") ";
        };
        const std::string lines = std::to_string(costLines);
        run("INSERT INTO JCHEADER (RecordID, JobID) VALUES (1, 'B1'), (2, 'B2')");
        // Amounts are stored in hundredths, units in ten-thousandths. The cost line's id is its
        // job and line number: B1-0000001 ... and B2-... for the other job.
        run(numbers(2 * costLines) +
            "INSERT INTO JCCOST (PrimaryRecordID, RecordID, JobID, CostCode, CostType, EntryMask, OriginalBudget,"
            " CurrentBudget, CostToDate, PercentComplete, CurrentUnitBudget, UnitsToDate)"
            " SELECT i, printf('B%d-%07d', 1 + (i - 1) / " + lines + ", 1 + (i - 1) % " + lines + "),"
            " 'B' || (1 + (i - 1) / " + lines + "), printf('%02d-%03d', i % 90, i % 1000),"
            " substr('LMSEGB', 1 + i % 6, 1), printf('%02d-%03d', i % 90, i % 1000) || substr('LMSEGB', 1 + i % 6, 1),"
            " (1000 + i % 9000) * 100, (1200 + i % 9000) * 100, (i % 7000) * 100, (i % 100) * 100,"
            " (i % 500) * 10000, (i % 300) * 10000 FROM n");
        // Every tenth ledger line is posted to one of the job's cost lines until each has its
        // twenty; the next one to the other job; the rest to no cost line. A quarter name a vendor.
        run(numbers(ledgerLines) +
            "INSERT INTO GLTRANS (RecordID, AccountNumber, FiscalPeriod, JournalID, JournalNo, LineNo, SubsidiaryCode,"
            " CreditDebit, Amount, VendorID)"
            " SELECT i, CAST(10001 + i % 1000 AS TEXT), 1 + i % 14, 'A/P', i / 10, i % 10,"
            " CASE WHEN i % 10 = 0 AND i / 10 <= " + std::to_string(JournalLinesPerCostLine * costLines) +
            " THEN printf('B1-%07d', 1 + (i / 10 - 1) % " + lines + ")"
            " WHEN i % 10 = 1 THEN printf('B2-%07d', 1 + (i / 10) % " + lines + ") ELSE '' END,"
            " CASE WHEN i % 7 = 0 THEN 'C' ELSE 'D' END, (i % 997) * 100, CASE WHEN i % 4 = 0 THEN 1 + i % 300 ELSE 0 END"
            " FROM n");
        sqlite3_close(db);
    }

    sqlite3* raw_ = nullptr;
    data::JCHEADER::Record job_;
    cormisc::JobCalculation calculation_;
    std::vector<std::string> costLineIds_;
};

} // namespace job_overview_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    // The allocator as the program sets it (host/main.cpp): large blocks kept in the heap.
    corlane::tuneAllocatorForReports();
    using namespace corlane::bench;
    using namespace corlane::bench::job_overview_bench;
    const int costLines = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int ledgerLines = argc > 2 ? std::atoi(argv[2]) : 1000000;
    TemporaryFolder folder;
    JobOverviewBench bench(folder.path(), costLines, ledgerLines);
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double figuresSql = 1e9;
    double figuresOverview = 1e9;
    double journalSql = 1e9;
    double journalList = 1e9;
    double figuresRaw = 1e9;
    double journalRaw = 1e9;
    long afterFigures = 0;
    for (int run = 0; run < Runs; ++run) {
        JobSums sqlSums;
        JobSums overviewSums;
        JournalSums sqlJournal;
        JournalSums listJournal;
        JobSums rawSums;
        JournalSums rawJournal;
        figuresSql = std::min(figuresSql, threadCpuSeconds([&] { sqlSums = bench.figuresThroughSql(); }));
        figuresOverview = std::min(figuresOverview, threadCpuSeconds([&] { overviewSums = bench.figuresThroughOverview(); }));
        if (run == 0)
            afterFigures = peakMemoryKiB();
        journalSql = std::min(journalSql, threadCpuSeconds([&] { sqlJournal = bench.journalThroughSql(); }));
        journalList = std::min(journalList, threadCpuSeconds([&] { listJournal = bench.journalThroughList(); }));
        figuresRaw = std::min(figuresRaw, threadCpuSeconds([&] { rawSums = bench.figuresThroughRawRead(); }));
        journalRaw = std::min(journalRaw, threadCpuSeconds([&] { rawJournal = bench.journalThroughRawRead(); }));
        check(rawSums.lines == costLines && rawSums.budget == sqlSums.budget && rawSums.cost == sqlSums.cost,
              "the raw read of the cost lines gives the same sums");
        check(rawJournal.count == sqlJournal.count && rawJournal.total == sqlJournal.total,
              "the raw read of the journal lines gives the same sums");
        check(sqlSums.lines == overviewSums.lines && sqlSums.lines == costLines, "the same cost lines both ways");
        check(sqlSums.budget == overviewSums.budget, "the same budget both ways");
        check(sqlSums.cost == overviewSums.cost, "the same cost both ways");
        check(sqlJournal.count == listJournal.count && sqlJournal.count == JournalLinesPerCostLine * costLines,
              "the same journal-line count both ways");
        check(sqlJournal.total == listJournal.total, "the same journal-line total both ways");
    }
    std::printf("job of %d cost lines, %d ledger lines          SQL s  overview s   ratio  peak KB after (filling %ld)\n",
                costLines, ledgerLines, filled);
    std::printf("ComputeJobFigures, processor time         %7.4f  %9.4f  %6.2f  %ld\n", figuresSql, figuresOverview,
                figuresOverview / figuresSql, afterFigures);
    std::printf("journal-line list count and total         %7.4f  %9.4f  %6.2f  %ld\n", journalSql, journalList,
                journalList / journalSql, peakMemoryKiB());
    std::printf("the least each pass reads, by SQLite alone     raw s  overview s   ratio  raw against SQL\n");
    std::printf("ComputeJobFigures: every line, ten columns %7.4f  %9.4f  %6.2f  %6.2f\n", figuresRaw, figuresOverview,
                figuresOverview / figuresRaw, figuresRaw / figuresSql);
    std::printf("journal lines by cost line, fifteen columns %6.4f  %9.4f  %6.2f  %6.2f\n", journalRaw, journalList,
                journalList / journalRaw, journalRaw / journalSql);
    return 0;
}
