// ComputeFinancialOverview on a 400-line statement over N accounts (5,000 unless given), L
// ledger lines (1,000,000 unless given; the computation reads the balance rows, the lines only
// make the company's file the size of a real one) and C cost lines (20,000 unless given) over
// active jobs, against the same sums as SQL aggregates run directly on the company's file: the
// current assets line, the profit and the jobs' contracts and costs. Prints each time, their
// ratio, and the peak memory of the process (VmHWM) after filling and after the runs, which
// should not grow with the size of the company.
//
//   bench_financial_overview [accounts] [ledger lines] [cost lines]

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSql.h"
#include "bench/common/BenchSqlScalar.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/statements/FinancialOverview.h"
#include "runtime/AllocatorTuning.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace corlane::bench {
namespace financial_overview_bench {

// Generates a company with a statement, ledger and jobs, then computes four figures from it twice:
// through ComputeFinancialOverview on the session, and through aggregates on a separate read-only
// connection to the same file. Both return a Sums, and main requires the two to be equal after
// each of its runs, so a time counts only for matching results. The constants tie the halves
// together: the fill places statement lines by them, and the SQL splits balance sheet from income
// by the same SortID. The fill commits in the constructor, as the second connection sees only
// committed rows.
constexpr int Period = 12;
constexpr int IncomeStart = 1000;           // the SortID of the first income line
// The ids of the totaling lines lie above those of the master lines, 1 to 398, so they never
// collide.
constexpr std::uint16_t CurrentAssets = 900; // the totaling line over the balance sheet's lines
constexpr std::uint16_t NetProfit = 901;     // the totaling line over the income lines
constexpr int BalanceLines = 200;
// With the 200 balance lines and the two totaling lines this makes 400.
constexpr int IncomeLines = 198;
constexpr int CostLinesPerJob = 40;

// Whole cents, so that the two ways can be compared with == and no tolerance.
struct Sums {
    long long currentAssets = 0; // in cents
    long long profit = 0;
    long long contracts = 0;
    long long costs = 0;
};

// Owns the generated company; once constructed, it is only read by the two measured methods.
class FinancialOverviewBench : BenchCompanySession {
public:
    FinancialOverviewBench(const std::filesystem::path& root, int accounts, int ledgerLines, int costLines)
        : BenchCompanySession(root), accounts_(accounts), ledgerLines_(ledgerLines), costLines_(costLines)
    {
        // Set to the one period for which fillAccounts writes balance rows; the SQL side is given
        // the same constant.
        globals_.CURRENTFISCALPERIOD = Period;
        fill();
    }

    // Starts from a new module on each call, so no figure is carried over from an earlier run. The
    // amounts are multiplied by 100 before they are turned into integers, which keeps the cents.
    Sums throughComputation()
    {
        cormisc::FinancialOverviewModule module;
        // Reports for every request that there is no projection, so the figures come from the
        // company's rows alone.
        const auto noProjection = [](std::string_view, std::array<double, 15>&) { return false; };
        check(cormisc::ComputeFinancialOverview(*session_, 1, noProjection, module).code == 0, "the computation");
        return {(module.figures.CURRENTASSETS * 100).toInt(), (module.ytdProfit * 100).toInt(),
                (module.figures.TOTALJOBCONTRACTS * 100).toInt(), (module.figures.TOTALJOBCOSTS * 100).toInt()};
    }

    // Opens and closes its own connection on each call, so that cost is part of the SQL time and
    // no page cache of the connection survives between runs.
    Sums throughSql()
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        const std::string members = statementMembersSumSql(Period);
        Sums sums;
        // The member query ends just before its comparison, and the operator and limit are
        // appended here: "< 1000" selects the balance sheet part, ">= 1000" the income part.
        sums.currentAssets = sqliteScalar(db, members + "< " + std::to_string(IncomeStart));
        // Negated because the balances add up with the opposite sign to the profit the computation
        // reports.
        sums.profit = -sqliteScalar(db, members + ">= " + std::to_string(IncomeStart));
        // Only jobs that are active and not closed count; fillJobs leaves some inactive, so this
        // condition affects the result.
        sums.contracts = sqliteScalar(db, "SELECT TOTAL(CurrentContract) FROM JCHEADER WHERE Active = 1 AND Closed = 0");
        sums.costs = sqliteScalar(db, "SELECT TOTAL(c.CostToDate) FROM JCCOST c JOIN JCHEADER h ON h.JobID = c.JobID"
                                      " WHERE h.Active = 1 AND h.Closed = 0");
        sqlite3_close(db);
        return sums;
    }

private:
    void addLine(std::uint16_t id, std::int32_t sort, const char* type, const char* creditDebit, std::uint8_t start = 0)
    {
        data::Table<data::GLGROUP>& lines = opened<data::GLGROUP>();
        lines.clear();
        lines.rec().GroupID = id;
        lines.rec().StatementID = 1;
        lines.rec().SortID = sort;
        lines.rec().Description = "Line " + std::to_string(id);
        lines.rec().CreditDebit = creditDebit;
        lines.rec().Type = type;
        lines.rec().StatementStart = start;
        check(lines.tryInsert() == 0, "a statement line");
    }

    // Adds either an account or another line to a statement line. With memberLine 0 the member is
    // an account of type A; otherwise it is of type I, refers to that line, and callers pass an
    // empty account.
    void addMember(std::uint16_t line, const std::string& account, std::uint16_t memberLine = 0)
    {
        data::Table<data::GLGRPMEM>& members = opened<data::GLGRPMEM>();
        members.clear();
        // One counter runs through all lines' members, which keeps the record ids unique.
        members.rec().RecordID = ++memberId_;
        members.rec().GroupID = line;
        members.rec().Type = memberLine == 0 ? "A" : "I";
        members.rec().MemberAccount = account;
        members.rec().MemberGroupID = memberLine;
        check(members.tryInsert() == 0, "a line member");
    }

    // Shared by accounts, balances, ledger lines and statement members, so they all agree on the
    // text: account 0 is 10000 and account 4999 is 14999.
    static std::string accountNumber(int account) { return std::to_string(10000 + account); }

    void fillAccounts()
    {
        data::Table<data::GLMASTER>& accounts = opened<data::GLMASTER>();
        data::Table<data::GLBAL>& balances = opened<data::GLBAL>();
        for (int account = 0; account < accounts_; ++account) {
            accounts.clear();
            accounts.rec().RecordID = account + 1;
            accounts.rec().AccountNumber = accountNumber(account);
            accounts.rec().Description = "Account " + std::to_string(account);
            check(accounts.tryInsert() == 0, "an account");
            balances.clear();
            balances.rec().RecordID = account + 1;
            balances.rec().AccountNumber = accountNumber(account);
            balances.rec().FiscalPeriod = Period;
            // Ranges from -450 to 449, so the sums mix signs. Account 100 gets 700 - 450 = 250,
            // and a running balance of 1300 - 4500 = -3200.
            balances.rec().Balance = Decimal((account * 7) % 900 - 450);
            balances.rec().RunningBalance = Decimal((account * 13) % 9000 - 4500);
            check(balances.tryInsert() == 0, "a balance row");
        }
    }

    void fillLedger()
    {
        data::Table<data::GLTRANS>& lines = opened<data::GLTRANS>();
        for (int line = 0; line < ledgerLines_; ++line) {
            lines.clear();
            lines.rec().RecordID = line + 1;
            lines.rec().AccountNumber = accountNumber(line % accounts_);
            // Stays within periods 1 to 12, the ones fill creates.
            lines.rec().FiscalPeriod = Decimal(1 + line % Period);
            lines.rec().JournalID = "G/J";
            lines.rec().JournalNo = Decimal(1 + line / 2);
            lines.rec().LineNo = Decimal(1 + line % 2);
            lines.rec().CreditDebit = line % 2 == 0 ? "D" : "C";
            lines.rec().Amount = Decimal(1 + line % 500);
            check(lines.tryInsert() == 0, "a ledger line");
        }
    }

    void fillStatement()
    {
        data::Table<data::GLSTMT>& statements = opened<data::GLSTMT>();
        statements.clear();
        statements.rec().StatementID = 1;
        statements.rec().Description = "Bench Statement";
        // These slots hold the ids of the two totaling lines, so the lines added below must use
        // the same constants.
        statements.rec().OverviewCategoryLines[0] = CurrentAssets;
        statements.rec().OverviewCategoryLines[18] = NetProfit;
        check(statements.tryInsert() == 0, "the statement");
        // Balance-sheet master lines over the first half of the accounts, income lines over the
        // second half, each part under a totaling line placed at its end.
        const int half = accounts_ / 2;
        for (int line = 0; line < BalanceLines; ++line) {
            addLine(static_cast<std::uint16_t>(line + 1), 10 + line, "M", "D");
            for (int account = line; account < half; account += BalanceLines)
                addMember(static_cast<std::uint16_t>(line + 1), accountNumber(account));
        }
        // One below IncomeStart, so the line closes the balance sheet part and stays out of the
        // income part.
        addLine(CurrentAssets, IncomeStart - 1, "T", "D");
        for (int line = 0; line < BalanceLines; ++line)
            addMember(CurrentAssets, {}, static_cast<std::uint16_t>(line + 1));
        for (int line = 0; line < IncomeLines; ++line) {
            // Continues the numbering after the balance lines, 201 to 398.
            const auto id = static_cast<std::uint16_t>(BalanceLines + line + 1);
            // Only the first income line carries the start mark; credit and debit lines alternate.
            addLine(id, IncomeStart + line, "M", line % 2 == 0 ? "C" : "D", line == 0 ? 1 : 0);
            for (int account = half + line; account < accounts_; account += IncomeLines)
                addMember(id, accountNumber(account));
            // The member names the totaling line by its id, before that line itself is added after
            // the loop.
            addMember(NetProfit, {}, id);
        }
        addLine(NetProfit, IncomeStart + IncomeLines, "T", "C");
    }

    void fillJobs()
    {
        data::Table<data::JCHEADER>& jobs = opened<data::JCHEADER>();
        data::Table<data::JCCOST>& lines = opened<data::JCCOST>();
        // Below 40 cost lines the division gives 0; at least one job is kept, because the job
        // count divides the line number further down.
        const int jobCount = std::max(1, costLines_ / CostLinesPerJob);
        for (int job = 0; job < jobCount; ++job) {
            jobs.clear();
            jobs.rec().RecordID = job + 1;
            jobs.rec().JobID = "J" + std::to_string(10000 + job);
            // Every tenth job is inactive, 50 of the 500 made by default, and must be left out by
            // both ways.
            jobs.rec().Active = job % 10 == 9 ? 0 : 1;
            jobs.rec().CurrentContract = Decimal(100000 + job);
            jobs.rec().OriginalContract = Decimal(90000 + job);
            check(jobs.tryInsert() == 0, "a job");
        }
        for (int line = 0; line < costLines_; ++line) {
            lines.clear();
            lines.rec().PrimaryRecordID = line + 1;
            lines.rec().JobID = "J" + std::to_string(10000 + line % jobCount);
            lines.rec().CostCode = std::to_string(line);
            lines.rec().CostType = std::string(1, "LMSEGB"[line % 6]);
            lines.rec().RecordID = "J" + std::to_string(10000 + line % jobCount) + "|" + std::to_string(line);
            lines.rec().CostToDate = Decimal(100 + line % 1000);
            check(lines.tryInsert() == 0, "a cost line");
        }
    }

    // Puts the whole company into one transaction. The setup row and the periods come first, then
    // each group of tables through its own helper.
    void fill()
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLBAL::def()}) == 0, "taking the transaction");
        data::Table<data::SYSTEMS>& systems = opened<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Financial Overview Bench";
        check(systems.tryInsert() == 0, "the setup row");
        data::Table<data::GLFISCAL>& periods = opened<data::GLFISCAL>();
        for (int period = 1; period <= Period; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            check(periods.tryInsert() == 0, "a period");
        }
        fillAccounts();
        fillLedger();
        fillStatement();
        fillJobs();
        // Without this commit the read-only connection in throughSql would find none of the rows.
        check(transaction.commit() == 0, "committing the company");
    }

    int accounts_;
    int ledgerLines_;
    int costLines_;
    int memberId_ = 0;
};

} // namespace financial_overview_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    // The allocator as the program sets it (host/main.cpp): large blocks kept in the heap.
    corlane::tuneAllocatorForReports();
    using namespace corlane::bench;
    using namespace corlane::bench::financial_overview_bench;
    const int accounts = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int ledgerLines = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const int costLines = argc > 3 ? std::atoi(argv[3]) : 20000;
    TemporaryFolder folder;
    FinancialOverviewBench bench(folder.path(), accounts, ledgerLines, costLines);
    // The peak never falls, so it is taken before the runs; only a higher value at the end shows
    // memory the runs needed beyond the filling.
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    // Start values far above any real time, so the first run replaces them.
    double sql = 1e9;
    double computed = 1e9;
    double sqlProcessor = 1e9;
    double computedProcessor = 1e9;
    // Each side's best time on the clock and in processor time: on a machine shared with other
    // work the clock also counts the time spent waiting for a processor.
    const auto timed = [](double& clock, double& processor, const std::function<void()>& work) {
        double used = 0;
        // The processor time is measured inside the clock's interval, so one execution of the work
        // yields both. The two minima are kept apart and may come from different runs.
        clock = std::min(clock, seconds([&] { used = threadCpuSeconds(work); }));
        processor = std::min(processor, used);
    };
    // Both ways run in each round, so a slow spell of the machine does not fall on one of them
    // alone. The comparisons lie outside the timed work.
    for (int run = 0; run < Runs; ++run) {
        Sums bySql;
        Sums byComputation;
        timed(sql, sqlProcessor, [&] { bySql = bench.throughSql(); });
        timed(computed, computedProcessor, [&] { byComputation = bench.throughComputation(); });
        check(bySql.currentAssets == byComputation.currentAssets, "the same current assets both ways");
        check(bySql.profit == byComputation.profit, "the same profit both ways");
        check(bySql.contracts == byComputation.contracts, "the same contracts both ways");
        check(bySql.costs == byComputation.costs, "the same job costs both ways");
    }
    std::printf("accounts %d, ledger lines %d, cost lines %d, statement lines %d\n", accounts, ledgerLines, costLines,
                BalanceLines + IncomeLines + 2);
    std::printf("ComputeFinancialOverview %.3f s, SQL aggregates %.3f s, ratio %.2f (processor time)\n",
                computedProcessor, sqlProcessor, computedProcessor / sqlProcessor);
    std::printf("ComputeFinancialOverview %.3f s, SQL aggregates %.3f s, ratio %.2f (clock)\n", computed, sql,
                computed / sql);
    std::printf("peak memory after filling %ld KiB, after the runs %ld KiB\n", filled, peakMemoryKiB());
    return 0;
}
