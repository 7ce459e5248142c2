// The payroll overview's full computation on a company of E employees (2,000 unless given), C
// paychecks (100,000 unless given) paid over the fiscal year, each employee's year row and one
// state, and L general-ledger lines (1,000,000 unless given), against the same sums by quarter
// (the year rows' federal gross, the checks' burden and wages by the quarter of their paid
// period) computed by SQL aggregates run directly on the company's file. Prints both times on the
// clock and in processor time, their ratio, and the peak memory of the process (VmHWM), which
// should stay flat from 200 to 2,000 employees.
//
//   bench_payroll_overview [employees] [paychecks] [ledger lines]

#include "bench/common/BenchCompanySession.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "runtime/Dates.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace corlane::bench {
namespace payroll_overview_bench {

using M = cormisc::PayrollMeasure;

// Fills a company with generated employees, year rows and paychecks, then derives sixteen sums,
// four measures by four quarters, once through the overview's computation and once through SQL
// aggregates on the same file. Both routes return them in the same order and in whole hundredths,
// so main can compare the two vectors directly. The payroll rows go in through the data layer in
// one transaction, and the ledger lines follow over a raw connection. main repeats both routes
// three times and keeps the least clock and processor time of each.
class PayrollOverviewBench : BenchCompanySession {
public:
    PayrollOverviewBench(const std::filesystem::path& root, int employees, int checks, int ledgerLines)
        : BenchCompanySession(root), employees_(employees), checks_(checks)
    {
        context_.setToday(makeDate(3, 15, 2027));
        globals_.CURRENTFISCALPERIOD = 3;
        fill();
        // This has to follow fill, whose transaction is committed by then: SQLite lets one
        // connection write at a time, so an open transaction there would keep these inserts
        // waiting until they timed out.
        fillLedger(ledgerLines);
    }

    // Returns the measures in the order of the list below, four quarters each, so a measure's
    // quarter q (from 0) sits at 4 * its position + q. throughSql must keep to the same order.
    std::vector<long long> throughComputation()
    {
        cormisc::PayrollOverviewFigures figures;
        check(cormisc::computePayrollOverview(*session_, context_.today(), 3, figures) == 0, "the computation");
        std::vector<long long> sums;
        for (M measure : {M::FEDWAGE, M::BURDEN, M::REGWAGE, M::SSWAGE})
            for (int quarter = 0; quarter < 4; ++quarter)
                sums.push_back(std::llround(figures.at(measure, quarter).toDouble() * 100));
        return sums;
    }

    // The same figures as aggregates, in hundredths.
    std::vector<long long> throughSql()
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        std::vector<long long> sums;
        // These four columns become elements 0 to 3, matching FEDWAGE. fill sets only the first
        // two quarters: employee 1 adds 1001 to the first and 901 to the second.
        row(db,
            "SELECT TOTAL(Q1FEDGROSSUSER), TOTAL(Q2FEDGROSSUSER), TOTAL(Q3FEDGROSSUSER), TOTAL(Q4FEDGROSSUSER)"
            " FROM PRPRIOR WHERE EarningsYear = 2027",
            sums);
        // Builds twelve columns, the burden's four quarters, then regular pay's, then the SSWages
        // ones, for elements 4 to 15. A check outside a column's quarter makes the CASE null,
        // which TOTAL skips, and a quarter without checks comes out as 0.0 instead of null.
        const std::string byQuarter = [] {
            std::string columns;
            for (const char* amount : {"t.SSEmployer + t.MCEmployer + t.FUTA + t.SUTAEmployer + t.WorkComp + t.Liability",
                                       "t.RegularPay", "t.SSWages"})
                for (int quarter = 1; quarter <= 4; ++quarter)
                    columns += std::string(columns.empty() ? "" : ", ") + "TOTAL(CASE WHEN f.Quarter = " +
                               std::to_string(quarter) + " THEN " + amount + " END)";
            return columns;
        }();
        // One pass over the checks fills all twelve columns. The join to PRPRIOR keeps only checks
        // of employees with a 2027 year row; it relies on one such row per employee, since a
        // second would count each of that employee's checks twice. Likewise GLFISCAL must hold one
        // row per period.
        row(db,
            "SELECT " + byQuarter + " FROM PRTRANS t JOIN GLFISCAL f ON f.FiscalPeriod = t.FPPaid"
            " JOIN PRPRIOR p ON p.EmployeeID = t.EmployeeID AND p.EarningsYear = 2027"
            " WHERE t.FPPaid BETWEEN 1 AND 14",
            sums);
        sqlite3_close(db);
        return sums;
    }

private:
    // Appends the columns of the query's single row to values, keeping what is already there, so
    // the order of the calls decides the order of the sums. The amounts are stored in hundredths,
    // so rounding to an integer loses nothing.
    static void row(sqlite3* db, const std::string& sql, std::vector<long long>& values)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
        check(sqlite3_step(statement) == SQLITE_ROW, "an aggregate row");
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            values.push_back(std::llround(sqlite3_column_double(statement, column)));
        sqlite3_finalize(statement);
    }

    void fill()
    {
        // One transaction covers all the rows below, which spares a commit for every insert.
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::PRTRANS::def()}) == 0, "taking the transaction");
        data::Table<data::SYSTEMS>& systems = opened<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Payroll Overview Bench";
        check(systems.tryInsert() == 0, "the setup row");
        data::Table<data::GLFISCAL>& periods = opened<data::GLFISCAL>();
        // A one-day start-up period, the twelve months, a one-day year end: quarters 1 to 4.
        for (int period = 1; period <= 14; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            // The clamp gives periods 1 and 2 the same end date, and periods 13 and 14 as well.
            // makeDate gets day 0 throughout, and month 13 for the last two periods.
            periods.rec().EndDate = makeDate(std::clamp(period - 1, 1, 12) + 1, 0, 2027);
            // The division puts periods 1 to 4 in quarter 1, 5 to 7 in 2, 8 to 10 in 3 and 11 to
            // 14 in 4. The clamp is needed at both ends: period 1 gives 2 / 3 = 0 and period 14
            // gives 15 / 3 = 5.
            periods.rec().Quarter = static_cast<std::uint8_t>(std::clamp((period + 1) / 3, 1, 4));
            check(periods.tryInsert() == 0, "a period");
        }
        data::Table<data::PREMP>& employees = opened<data::PREMP>();
        data::Table<data::PRPRIOR>& prior = opened<data::PRPRIOR>();
        data::Table<data::PREMPS>& states = opened<data::PREMPS>();
        data::Table<data::PRPRIORS>& statePrior = opened<data::PRPRIORS>();
        for (int id = 1; id <= employees_; ++id) {
            // The table's one record is reused for each insert, so it is cleared first; otherwise
            // fields not set here would carry over from the row before.
            employees.clear();
            employees.rec().EmployeeID = static_cast<std::uint32_t>(id);
            employees.rec().LastName = "Employee " + std::to_string(id);
            employees.rec().Status = 1;
            check(employees.tryInsert() == 0, "an employee");
            prior.clear();
            prior.rec().RecordID = id;
            prior.rec().EmployeeID = id;
            prior.rec().EarningsYear = 2027;
            prior.rec().Q1FEDGROSSUSER = Decimal(1000 + id % 500);
            prior.rec().Q2FEDGROSSUSER = Decimal(900 + id % 300);
            prior.rec().Q1REGHOURSUSER = Decimal(40);
            check(prior.tryInsert() == 0, "a year row");
            states.clear();
            states.rec().RecordID = id;
            states.rec().EmployeeID = id;
            states.rec().STATEID = "IL";
            check(states.tryInsert() == 0, "a state");
            statePrior.clear();
            statePrior.rec().RecordID = id;
            statePrior.rec().EmployeeID = id;
            statePrior.rec().STATEID = "IL";
            statePrior.rec().EarningsYear = 2027;
            statePrior.rec().Q1STATEGROSSUSER = Decimal(100);
            check(statePrior.tryInsert() == 0, "a state year row");
        }
        data::Table<data::PRTRANS>& checks = opened<data::PRTRANS>();
        for (int id = 1; id <= checks_; ++id) {
            checks.clear();
            data::PRTRANS::Record& paycheck = checks.rec();
            paycheck.TransID = static_cast<std::uint32_t>(id);
            // Cycles through employees 1 to employees_, so there must be at least one employee
            // when there are checks. With 2,000 employees, check 2,000 goes to employee 1.
            paycheck.EmployeeID = static_cast<std::uint32_t>(1 + id % employees_);
            // Check 1 is paid in period 2, hence quarter 1. Its burden is 51 + 6 + 1 = 58 and its
            // regular pay 801, so it adds 5800 to element 4 and 80100 to elements 8 and 12 of the
            // sums.
            paycheck.FPPaid = static_cast<std::uint16_t>(1 + id % 14);
            paycheck.RegularPay = Decimal(800 + id % 400);
            paycheck.SSEmployer = Decimal(50 + id % 25);
            paycheck.FUTA = Decimal(6);
            paycheck.WorkComp = Decimal(id % 40);
            paycheck.SSWages = Decimal(800 + id % 400);
            check(checks.tryInsert() == 0, "a paycheck");
        }
        check(transaction.commit() == 0, "committing the company");
    }

    // Adds ledger lines that neither query of throughSql reads. Their EmployeeID runs from 0 to
    // 1999 whatever the number of employees, so in a smaller company many lines belong to no
    // employee row.
    void fillLedger(int lines)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "raw open");
        sqlite3_busy_timeout(db, 5000);
        const std::string insert =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(lines) +
            ") INSERT INTO GLTRANS (RecordID, AccountNumber, FiscalPeriod, JournalNo, Amount, EmployeeID)"
            " SELECT i, CAST(10001 + i % 1000 AS TEXT), 1 + i % 14, i / 10, (i % 997) * 100, i % 2000 FROM n";
        char* error = nullptr;
        check(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, &error) == SQLITE_OK,
              error != nullptr ? error : "filling the ledger lines");
        sqlite3_close(db);
    }

    int employees_;
    int checks_;
};

} // namespace payroll_overview_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    using namespace corlane::bench::payroll_overview_bench;
    const int employees = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int checks = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int ledgerLines = argc > 3 ? std::atoi(argv[3]) : 1000000;
    // Outlives the bench, being declared before it.
    TemporaryFolder folder;
    PayrollOverviewBench bench(folder.path(), employees, checks, ledgerLines);
    const long filled = peakMemoryKiB();
    double sql = 1e9, computation = 1e9, sqlCpu = 1e9, computationCpu = 1e9;
    for (int run = 0; run < 3; ++run) {
        std::vector<long long> bySql;
        std::vector<long long> byComputation;
        // The processor time is taken inside the clock time, so one run yields both. Each keeps
        // its own minimum, and the two may come from different runs.
        sql = std::min(sql, seconds([&] { sqlCpu = std::min(sqlCpu, threadCpuSeconds([&] { bySql = bench.throughSql(); })); }));
        computation = std::min(computation, seconds([&] {
                                   computationCpu = std::min(
                                       computationCpu, threadCpuSeconds([&] { byComputation = bench.throughComputation(); }));
                               }));
        // Compares all sixteen sums after every run, so a time is only reported for matching
        // results.
        check(bySql == byComputation, "the same figures both ways");
    }
    std::printf("%d employees, %d paychecks, %d ledger lines     SQL s  computation s  ratio  peak KB (after filling)\n",
                employees, checks, ledgerLines);
    // The peak is read again here, after the runs; if it equals the figure in brackets, the runs
    // needed no more memory than filling the company did.
    std::printf("Payroll overview figures, on the clock   %7.3f  %8.3f  %8.2f  %ld (%ld)\n", sql, computation,
                computation / sql, peakMemoryKiB(), filled);
    std::printf("Payroll overview figures, processor time %7.3f  %8.3f  %8.2f\n", sqlCpu, computationCpu,
                computationCpu / sqlCpu);
    return 0;
}
