// The balance rebuild (RecalcGLBalRun) on a journal of many lines: 200 accounts, 25 fiscal
// periods, the lines' count given (a million unless given), every line clean so that the run
// only reads and sums. Measures the run, then plain SQL that writes the same GLBAL rows (the
// net change of every account and period and its running balance) in one transaction on a copy
// of the company, checks that both left the same rows, and prints both times, their ratio and
// the program's peak memory.
//
//   bench_recalcglbal [lines]

#include "bench/common/BenchAgainstSql.h"
#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSql.h"
#include "bench/common/BenchSupport.h"

#include "cordata/Transaction.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "runtime/Dates.h"


#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace corlane::bench {
namespace {

constexpr int Accounts = 200;
constexpr int Periods = 25;

class GLBalCompany : public BenchCompanySession {
public:
    explicit GLBalCompany(const std::filesystem::path& root) : BenchCompanySession(root)
    {
        context_.setToday(makeDate(3, 15, 2029));
        globals_.ACCNUMLEN = {4, 2, 0};
        for (const data::TableDef* table :
             {&data::GLMASTER::def(), &data::GLBAL::def(), &data::GLTRANS::def(), &data::GLFISCAL::def()})
            check(session_->manager(*table).open() == 0, "opening a table");
    }

    void fill(int lines)
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLMASTER::def(), &data::GLTRANS::def(), &data::GLFISCAL::def()}) == 0,
              "taking the tables");
        data::Table<data::GLFISCAL>& periods = session_->access<data::GLFISCAL>();
        for (int period = 1; period <= Periods; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().StartDate = makeDate(period, 1, 2027);
            periods.rec().EndDate = makeDate(period + 1, 0, 2027);
            periods.rec().Label = "P" + std::to_string(period);
            periods.rec().Status = "O";
            check(periods.insert() == 0, "a period");
        }
        data::Table<data::GLMASTER>& accounts = session_->access<data::GLMASTER>();
        for (int account = 0; account < Accounts; ++account) {
            accounts.clear();
            accounts.rec().AccountNumber = std::to_string(100000 + account * 10);
            check(accounts.insert() == 0, "an account");
        }
        data::Table<data::GLTRANS>& journal = session_->access<data::GLTRANS>();
        for (int line = 1; line <= lines; ++line) {
            journal.clear();
            const int period = line % Periods + 1;
            journal.rec().RecordID = line;
            journal.rec().AccountNumber = std::to_string(100000 + (line * 7 % Accounts) * 10);
            journal.rec().FiscalPeriod = period;
            journal.rec().FiscalPeriodLabel = "P" + std::to_string(period);
            journal.rec().TransDate = makeDate(period, 1 + line % 28, 2027);
            journal.rec().ClearedStatus = "N";
            journal.rec().SubsidiaryID = "J";
            journal.rec().JobID = "J-1";
            journal.rec().CreditDebit = line % 3 == 0 ? "C" : "D";
            journal.rec().Amount = Decimal::fromScaled(line % 100000 + 1, 2);
            journal.rec().Description = "Journal line of the benchmark";
            check(journal.insert() == 0, "a line");
        }
        check(transaction.commit() == 0, "committing the rows");
    }

    double rebuild()
    {
        globals_.REPORTFILTER = "Automatic";
        return seconds([this] { check(cormisc::RecalcGLBalRun(*session_).run(), "the rebuild"); });
    }

    // The same balance rows in plain SQL: decimals are stored as cents.
    double plainSql()
    {
        const std::string sql = std::string("BEGIN IMMEDIATE;DELETE FROM GLBAL;") + BalancesFromJournalSql + "COMMIT;";
        return seconds([&] { executeCompanySql(*company_, sql); });
    }

    // The rows' count and the sums of their two amounts, to see that both ways wrote the same.
    std::string balanceFigures()
    {
        data::Table<data::GLBAL>& balances = session_->access<data::GLBAL>();
        Decimal net;
        Decimal running;
        std::int64_t rows = 0;
        balances.setStored();
        while (balances.next() == 0) {
            ++rows;
            net += balances.rec().Balance;
            running += balances.rec().RunningBalance;
        }
        return std::to_string(rows) + " rows, net " + net.toString() + ", running " + running.toString();
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    if (lines < 1) {
        std::fprintf(stderr, "usage: bench_recalcglbal [lines]\n");
        return 2;
    }
    TemporaryFolder folder;
    const AgainstSql measured = measureAgainstSql<GLBalCompany>(
        folder.path(), [lines](GLBalCompany& company) { company.fill(lines); },
        [](GLBalCompany& company) { return company.rebuild(); },
        [](GLBalCompany& company) { return company.plainSql(); },
        [](GLBalCompany& company) { return company.balanceFigures(); });
    std::printf("balance rebuild of %d lines, %d accounts, %d periods: %s\n", lines, Accounts, Periods,
                measured.figures.c_str());
    printAgainstSql(measured, {31, "RecalcGLBal", "plain SQL, the same rows", "ratio RecalcGLBal / plain SQL",
                               "peak memory after the run"});
    return 0;
}
