// The job cost overview list and the equipment cost overview list on a company of J jobs (2,000
// unless given) and U equipment units (300 unless given, three cost categories each) among L
// general-ledger lines (1,000,000 unless given):
//   - BuildJobList under the default limits (active and inactive jobs, no closed ones): its row
//     count and the sums of contract and cost to date over the rows, against COUNT and SUM by SQL
//     on the company's file;
//   - the equipment list's figures (buildEquipmentList): the units' year-to-date cost and income
//     totals, against the same sums by SQL over the year rows of the units' own categories.
// Prints each time in processor time, their ratio, and the peak memory of the process (VmHWM)
// after filling and after the passes, which should not grow with J.
//
//   bench_job_list [jobs] [units] [ledger lines]

#include "bench/common/BenchCompanySession.h"

#include "cordata/Session.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/overview/equipment/EquipmentFigures.h"
#include "cormisc/overview/jobs/JobList.h"
#include "runtime/Dates.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace corlane::bench {
namespace job_list_bench {

// What both ways give, in hundredths.
struct ListSums {
    std::int64_t rows = 0;
    std::int64_t first = 0;
    std::int64_t second = 0;
};

class JobListBench : BenchCompanySession {
public:
    JobListBench(const std::filesystem::path& root, int jobs, int units, int ledgerLines) : BenchCompanySession(root)
    {
        fill(jobs, units, ledgerLines);
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &raw_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        globals_.CURRENTFISCALPERIOD = 2;
        limits_.TYPEG = 1;
        limits_.TYPEE = 1;
    }
    ~JobListBench() { sqlite3_close(raw_); }
    JobListBench(const JobListBench&) = delete;
    JobListBench& operator=(const JobListBench&) = delete;

    ListSums jobsThroughList()
    {
        cormisc::JobList list;
        check(cormisc::BuildJobList(*session_, limits_, 0, list) == 0, "BuildJobList");
        return {static_cast<std::int64_t>(list.rows.size()), (list.totals.contract * 100).toInt(),
                (list.totals.costsToDate * 100).toInt()};
    }

    // The same rows read by SQL: every column of each listed job, in job id order, summed here.
    ListSums jobsThroughSql()
    {
        return sumRows("SELECT * FROM JCHEADER WHERE Closed = 0 ORDER BY JobID",
                       {column("JCHEADER", "CurrentContract"), column("JCHEADER", "TotalCostToDate")});
    }

    ListSums equipmentThroughList()
    {
        std::vector<cormisc::EquipmentUnitRow> rows;
        cormisc::EquipmentListTotals totals;
        check(cormisc::buildEquipmentList(*session_, rows, totals) == 0, "buildEquipmentList");
        return {static_cast<std::int64_t>(rows.size()), (totals.cost * 100).toInt(),
                ((totals.internalIncome + totals.rentalIncome) * 100).toInt()};
    }

    // The same rows read by SQL: each unit with its year row, and each of its cost rows with
    // the category's year row, summed here.
    ListSums equipmentThroughSql()
    {
        const ListSums units = sumRows(
            "SELECT h.EQUIPMENTID, p.InternalIncome, p.RentalIncome FROM EQHEADER h LEFT JOIN EQPRIOR p"
            " ON p.EquipmentID = h.EQUIPMENTID AND p.Year = 2027 ORDER BY h.EQUIPMENTID",
            {1, 2});
        const ListSums costs = sumRows(
            "SELECT c.RecordID, p.AMOUNT FROM EQCOST c LEFT JOIN EQPRIORC p ON p.EquipmentID = c.EquipmentID"
            " AND p.Category = c.CostCategory AND p.Year = 2027 ORDER BY c.EquipmentID",
            {1});
        return {units.rows, costs.first, units.first + units.second};
    }

private:
    // The position of a column in SELECT * of the table.
    int column(const std::string& table, const std::string& name)
    {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT * FROM " + table + " LIMIT 0";
        check(sqlite3_prepare_v2(raw_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(raw_));
        int found = -1;
        for (int at = 0; at < sqlite3_column_count(statement); ++at)
            if (name == sqlite3_column_name(statement, at))
                found = at;
        sqlite3_finalize(statement);
        check(found >= 0, "a column " + name);
        return found;
    }

    // Reads every row of `sql`, every column of it, and sums the two columns named (the second
    // one only when given).
    ListSums sumRows(const std::string& sql, std::vector<int> summed)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(raw_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(raw_));
        ListSums sums;
        std::int64_t touched = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++sums.rows;
            for (int at = 0; at < sqlite3_column_count(statement); ++at)
                touched += sqlite3_column_bytes(statement, at); // every column is read, as the list reads it
            sums.first += sqlite3_column_int64(statement, summed[0]);
            if (summed.size() > 1)
                sums.second += sqlite3_column_int64(statement, summed[1]);
        }
        sqlite3_finalize(statement);
        check(touched >= 0, "the rows read");
        return sums;
    }

    void fill(int jobs, int units, int ledgerLines)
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
        // Amounts in hundredths. Every seventh job is closed, every fifth inactive.
        run(numbers(jobs) +
            "INSERT INTO JCHEADER (RecordID, JobID, JobName, Active, Closed, CurrentContract, OriginalContract, Billed,"
            " Received, TotalBudget, TotalCostToDate, LaborCostToDate, EstimatedTotalCost, PriorYearsCost)"
            " SELECT i, printf('J%06d', i), 'Job ' || i, CASE WHEN i % 5 = 0 THEN 0 ELSE 1 END,"
            " CASE WHEN i % 7 = 0 THEN 1 ELSE 0 END, (100000 + i % 90000) * 100, (100000 + i % 90000) * 100,"
            " (i % 50000) * 100, (i % 40000) * 100, (80000 + i % 70000) * 100, (i % 60000) * 100, (i % 20000) * 100,"
            " CASE WHEN i % 3 = 0 THEN 0 ELSE (90000 + i % 50000) * 100 END, (i % 1000) * 100 FROM n");
        run("INSERT INTO GLFISCAL (FiscalPeriod, Description, StartDate, EndDate) VALUES (2, 'JAN 2027', " +
            std::to_string(makeDate(1, 1, 2027)) + ", " + std::to_string(makeDate(1, 31, 2027)) + ")");
        run(numbers(units) + "INSERT INTO EQHEADER (RecordID, EQUIPMENTID, DESCRIPTION) SELECT i, printf('U%05d', i),"
                             " 'Unit ' || i FROM n");
        run(numbers(units * 3) +
            "INSERT INTO EQCOST (RecordID, EquipmentID, CostCategory) SELECT printf('U%05d    C%d', 1 + (i - 1) / 3,"
            " i % 3), printf('U%05d', 1 + (i - 1) / 3), printf('C%d', i % 3) FROM n");
        // Four categories' year rows per unit, one of them not among the unit's cost rows.
        run(numbers(units * 4) +
            "INSERT INTO EQPRIORC (RecordID, EquipmentID, Category, Year, UNITS, AMOUNT) SELECT i,"
            " printf('U%05d', 1 + (i - 1) / 4), printf('C%d', i % 4), 2027, (i % 40) * 100, (i % 900) * 100 FROM n");
        run(numbers(units) + "INSERT INTO EQPRIOR (RecordID, EquipmentID, Year, InternalIncome, RentalIncome)"
                             " SELECT i, printf('U%05d', i), 2027, (i % 700) * 100, (i % 300) * 100 FROM n");
        run(numbers(ledgerLines) +
            "INSERT INTO GLTRANS (RecordID, AccountNumber, FiscalPeriod, JournalID, JournalNo, LineNo, JobID,"
            " SubsidiaryCode, CreditDebit, Amount)"
            " SELECT i, CAST(10001 + i % 1000 AS TEXT), 1 + i % 14, 'G/J', i / 10, i % 10, printf('J%06d', 1 + i % " +
            std::to_string(jobs) + "), CASE WHEN i % 5 = 0 THEN printf('U%05d    C%d', 1 + i % " +
            std::to_string(units) + ", i % 3) ELSE '' END, CASE WHEN i % 7 = 0 THEN 'C' ELSE 'D' END,"
            " (i % 997) * 100 FROM n");
        sqlite3_close(db);
    }

    sqlite3* raw_ = nullptr;
    data::JCLIMITS::Record limits_;
};

} // namespace job_list_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    using namespace corlane::bench::job_list_bench;
    const int jobs = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int units = argc > 2 ? std::atoi(argv[2]) : 300;
    const int ledgerLines = argc > 3 ? std::atoi(argv[3]) : 1000000;
    TemporaryFolder folder;
    JobListBench bench(folder.path(), jobs, units, ledgerLines);
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double jobsSql = 1e9;
    double jobsList = 1e9;
    double unitsSql = 1e9;
    double unitsList = 1e9;
    for (int run = 0; run < Runs; ++run) {
        ListSums sqlJobs;
        ListSums listJobs;
        ListSums sqlUnits;
        ListSums listUnits;
        jobsSql = std::min(jobsSql, threadCpuSeconds([&] { sqlJobs = bench.jobsThroughSql(); }));
        jobsList = std::min(jobsList, threadCpuSeconds([&] { listJobs = bench.jobsThroughList(); }));
        unitsSql = std::min(unitsSql, threadCpuSeconds([&] { sqlUnits = bench.equipmentThroughSql(); }));
        unitsList = std::min(unitsList, threadCpuSeconds([&] { listUnits = bench.equipmentThroughList(); }));
        check(sqlJobs.rows == listJobs.rows && sqlJobs.first == listJobs.first && sqlJobs.second == listJobs.second,
              "the same jobs and sums both ways");
        check(sqlUnits.rows == listUnits.rows && sqlUnits.first == listUnits.first &&
                  sqlUnits.second == listUnits.second,
              "the same units and sums both ways");
    }
    std::printf("%d jobs, %d units, %d ledger lines              SQL s     list s   ratio  peak KB (filling %ld)\n", jobs,
                units, ledgerLines, filled);
    std::printf("BuildJobList, processor time                %7.4f  %9.4f  %6.2f\n", jobsSql, jobsList,
                jobsList / jobsSql);
    std::printf("equipment list figures, processor time      %7.4f  %9.4f  %6.2f  %ld\n", unitsSql, unitsList,
                unitsList / unitsSql, peakMemoryKiB());
    return 0;
}
