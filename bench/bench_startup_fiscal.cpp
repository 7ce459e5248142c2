// The start-up wizard's fiscal year set-up (SetUpFiscalYear) on a chart of many accounts (5,000
// unless given), each with an opening balance, for a year that starts in January 2025 and ends
// in June: 21 periods, so 105,000 balance rows for the default chart. Measures the set-up, then
// plain SQL that writes the same balance rows in one transaction on a copy of the company (its
// periods written beforehand, untimed), checks that both left the same rows, and prints both
// times, their ratio and the program's peak memory after filling and after the run. Run it for
// two chart sizes to see whether the memory grows with the chart.
//
//   bench_startup_fiscal [accounts]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSql.h"
#include "bench/common/BenchSupport.h"

#include "cordata/Transaction.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/wizard/FiscalYearSetup.h"
#include "runtime/Dates.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::bench {
namespace {

constexpr int StartMonth = 1;
constexpr int StartYear = 2025;
constexpr int FiscalEndMonth = 6;

class StartupFiscalCompany : public BenchCompanySession {
public:
    explicit StartupFiscalCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        context_.setToday(makeDate(1, 10, 2025));
        for (const data::TableDef* table :
             {&data::GLMASTER::def(), &data::GLBAL::def(), &data::GLFISCAL::def(), &data::SYSTEMS::def()})
            check(session_->manager(*table).open() == 0, "opening a table");
    }

    void fill(int accounts)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLMASTER::def(), &data::SYSTEMS::def()}) == 0, "taking the tables");
        data::Table<data::SYSTEMS>& setup = session_->access<data::SYSTEMS>();
        setup.clear();
        setup.rec().CompanyName = "Startup Builders";
        check(setup.insert() == 0, "the setup row");
        data::Table<data::GLMASTER>& chart = session_->access<data::GLMASTER>();
        for (int account = 0; account < accounts; ++account) {
            chart.clear();
            chart.rec().AccountNumber = std::to_string(100000 + account * 10);
            chart.rec().Description = "Account of the benchmark";
            chart.rec().DebitCredit = account % 2 == 0 ? "D" : "C";
            chart.rec().OpeningBalance = Decimal::fromScaled(account % 50000 + 1, 2);
            check(chart.insert() == 0, "an account");
        }
        check(transaction.commit() == 0, "committing the rows");
    }

    double setUp()
    {
        return seconds([this] {
            check(cormisc::SetUpFiscalYear(*session_, StartMonth, StartYear, FiscalEndMonth), "the set-up");
        });
    }

    // The same periods through the tables (untimed), then every balance row in plain SQL:
    // decimals are stored as cents.
    double plainSql()
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLFISCAL::def()}) == 0, "taking the periods");
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        for (const cormisc::StartupPeriod& period : cormisc::startupPeriods(StartMonth, StartYear, FiscalEndMonth)) {
            periods.clear();
            periods.rec().FiscalPeriod = period.number;
            periods.rec().Description = period.description;
            periods.rec().StartDate = period.start;
            periods.rec().EndDate = period.end;
            periods.rec().Status = "O";
            periods.rec().Label = period.label;
            check(periods.insert() == 0, "a period");
        }
        check(transaction.commit() == 0, "committing the periods");
        const std::string sql = "BEGIN IMMEDIATE;DELETE FROM GLBAL;"
                                "INSERT INTO GLBAL (RecordID, AccountNumber, FiscalPeriod, Balance, RunningBalance) "
                                "SELECT 0, m.AccountNumber, f.FiscalPeriod, 0, m.OpeningBalance "
                                "FROM GLFISCAL f CROSS JOIN GLMASTER m;COMMIT;";
        return seconds([&] { executeCompanySql(*company_, sql); });
    }

    // The rows' count and the sum of their running balances, to see that both ways wrote the same.
    std::string balanceFigures()
    {
        data::Table<data::GLBAL>& balances = session_->access<data::GLBAL>();
        Decimal running;
        std::int64_t rows = 0;
        balances.setStored();
        while (balances.next() == 0) {
            ++rows;
            running += balances.rec().RunningBalance;
        }
        return std::to_string(rows) + " rows, running " + running.toString();
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int accounts = argc > 1 ? std::atoi(argv[1]) : 5000;
    if (accounts < 1) {
        std::fprintf(stderr, "usage: bench_startup_fiscal [accounts]\n");
        return 2;
    }
    TemporaryFolder folder;
    const AgainstSql measured = measureAgainstSql<StartupFiscalCompany>(
        folder.path(), [accounts](StartupFiscalCompany& company) { company.fill(accounts); },
        [](StartupFiscalCompany& company) { return company.setUp(); },
        [](StartupFiscalCompany& company) { return company.plainSql(); },
        [](StartupFiscalCompany& company) { return company.balanceFigures(); });
    std::printf("fiscal year set-up of %d accounts: %s\n", accounts, measured.figures.c_str());
    printAgainstSql(measured, {31, "SetUpFiscalYear", "plain SQL, the same rows", "ratio set-up / plain SQL",
                               "peak memory after the run"});
    return 0;
}
