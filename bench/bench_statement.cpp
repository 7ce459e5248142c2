// BuildStatement with three departments (A, B and the consolidated CON) on a company of N
// accounts (5,000 unless given) and P fiscal periods (120 unless given), one balance row per
// account and period, against the same sums as SQL aggregates run directly on the company's
// file: the balance sheet's accounts and the income part's (the statement's profit) at the last
// period. Prints each time, their ratio, and the peak memory of the process (VmHWM) before and
// after, which should not grow with the size of the company.
//
//   bench_statement [accounts] [periods]

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchLedgerSql.h"
#include "bench/common/BenchSqlScalar.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/statements/StatementBuild.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corlane::bench {
namespace statement_bench {

// The generated ledger lets the same two totals be reached by two routes, and main checks in every
// round that they agree before it prints the times. fill commits a statement of ten balance-sheet
// lines, two income lines and a total, with every account a member of exactly one line.
// throughBuild reduces the finished statement to cents and throughSql sums the members on either
// side of IncomeStart, so the sort numbers in fill must stay on the right side of that border.
constexpr int IncomeStart = 1000; // the SortID of the first income line

// Whole cents in integers, so that main can compare the two routes with ==.
struct Sums {
    long long balanceSheet = 0; // in cents
    long long income = 0;
};

class StatementBench : BenchCompanySession {
public:
    // accounts_ and periods_ are set before the body runs, since fill takes its sizes from them.
    StatementBench(const std::filesystem::path& root, int accounts, int periods)
        : BenchCompanySession(root), accounts_(accounts), periods_(periods)
    {
        globals_.CURRENTFISCALPERIOD = periods;
        fill();
    }

    Sums throughBuild(std::size_t& rows)
    {
        cormisc::FinancialStatement statement;
        check(cormisc::BuildStatement(*session_, 1, periods_, statement) == 0, "the statement build");
        rows = statement.rows.size();
        Sums sums;
        // The balance sheet is added up row by row, whereas the income comes ready as the
        // statement's profit.
        for (const cormisc::StatementRow& row : statement.rows)
            if (row.type == "MA" && row.department == cormisc::BalanceSheetDepartment)
                sums.balanceSheet += (row.yearToDate * 100).toInt();
        // Scaled before toInt, so that the cents move into the whole part: 12.34 becomes 1234.
        sums.income = (statement.profit * 100).toInt();
        return sums;
    }

    Sums throughSql()
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        // The text ends just before a comparison on the sort number, so the same query serves both
        // parts: < 1000 takes the balance-sheet lines, >= 1000 the income lines.
        const std::string members = statementMembersSumSql(periods_);
        Sums sums;
        sums.balanceSheet = sqliteScalar(db, members + "< " + std::to_string(IncomeStart));
        sums.income = sqliteScalar(db, members + ">= " + std::to_string(IncomeStart));
        sqlite3_close(db);
        return sums;
    }

private:
    void addLine(std::uint16_t id, std::int32_t sort, const char* type, const char* department, std::uint8_t every,
                 std::uint8_t start = 0)
    {
        data::Table<data::GLGROUP>& lines = opened<data::GLGROUP>();
        lines.clear();
        lines.rec().GroupID = id;
        lines.rec().StatementID = 1;
        lines.rec().SortID = sort;
        lines.rec().Description = "Line " + std::to_string(id);
        lines.rec().CreditDebit = id % 2 == 0 ? "D" : "C";
        lines.rec().Type = type;
        lines.rec().Department = department;
        lines.rec().EveryDepartment = every;
        lines.rec().StatementStart = start;
        check(lines.tryInsert() == 0, "a statement line");
    }

    void addMember(std::uint16_t line, const std::string& account)
    {
        data::Table<data::GLGRPMEM>& members = opened<data::GLGRPMEM>();
        members.clear();
        // Counts on across all lines, so no two members share a number.
        members.rec().RecordID = ++memberId_;
        members.rec().GroupID = line;
        members.rec().Type = "A";
        members.rec().MemberAccount = account;
        check(members.tryInsert() == 0, "a line member");
    }

    // Keeps five digits up to account 89,999, so text order equals number order.
    static std::string accountNumber(int account) { return std::to_string(10000 + account); }

    void fill()
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLBAL::def()}) == 0, "taking the transaction");
        data::Table<data::SYSTEMS>& systems = opened<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Statement Bench";
        systems.rec().UseDepartments = 1;
        check(systems.tryInsert() == 0, "the setup row");
        data::Table<data::GLDEP>& departments = opened<data::GLDEP>();
        for (const char* id : {"A", "B", "CON"}) {
            departments.clear();
            departments.rec().DepartmentID = id;
            check(departments.tryInsert() == 0, "a department");
        }
        data::Table<data::GLFISCAL>& periods = opened<data::GLFISCAL>();
        for (int period = 1; period <= periods_; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            check(periods.tryInsert() == 0, "a period");
        }
        data::Table<data::GLMASTER>& accounts = opened<data::GLMASTER>();
        data::Table<data::GLBAL>& balances = opened<data::GLBAL>();
        int balanceId = 0;
        for (int account = 0; account < accounts_; ++account) {
            accounts.clear();
            accounts.rec().RecordID = account + 1;
            accounts.rec().AccountNumber = accountNumber(account);
            accounts.rec().Description = "Account " + std::to_string(account);
            check(accounts.tryInsert() == 0, "an account");
            // Starts from zero for each account, so the row of the last period holds the sum of
            // all its changes.
            Decimal running;
            for (int period = 1; period <= periods_; ++period) {
                balances.clear();
                balances.rec().RecordID = ++balanceId;
                balances.rec().AccountNumber = accountNumber(account);
                balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
                // Lies between -450 and 449. Account 0 gets 13 - 450 = -437 in period 1 and 26 -
                // 450 = -424 in period 2, so its running balance is then -861.
                const Decimal change = Decimal((account * 7 + period * 13) % 900 - 450);
                running += change;
                balances.rec().Balance = change;
                balances.rec().RunningBalance = running;
                check(balances.tryInsert() == 0, "a balance row");
            }
        }
        // Ten balance-sheet master lines over the first half of the accounts; the income part:
        // lines of department A and B over a quarter each, a line of every department and a
        // total of each department over its lines.
        const int half = accounts_ / 2;
        for (int line = 0; line < 10; ++line) {
            addLine(static_cast<std::uint16_t>(line + 1), 10 + line, "M", "", 0);
            // Steps of ten from the line's own index deal out the accounts without overlap: index
            // 3 takes 3, 13, 23 and so on, and with 5,000 accounts each line has 250.
            for (int account = line; account < half; account += 10)
                addMember(static_cast<std::uint16_t>(line + 1), accountNumber(account));
        }
        addLine(100, IncomeStart, "M", "A", 0, 1);
        addLine(101, IncomeStart + 1, "M", "B", 0);
        // Even accounts belong to department A's line and odd ones to B's, so with 5,000 accounts
        // each gets 1,250.
        for (int account = half; account < accounts_; ++account)
            addMember(account % 2 == 0 ? 100 : 101, accountNumber(account));
        // Gets no members of its own, so no account is listed twice.
        addLine(102, IncomeStart + 2, "T", "", 1);
        check(transaction.commit() == 0, "committing the company");
    }

    int accounts_;
    int periods_;
    int memberId_ = 0;
};

} // namespace statement_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    using namespace corlane::bench::statement_bench;
    const int accounts = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int periods = argc > 2 ? std::atoi(argv[2]) : 120;
    TemporaryFolder folder;
    // Declared after the folder, so it is destroyed first and the session ends before its files
    // go.
    StatementBench bench(folder.path(), accounts, periods);
    // The peak is not reset, so the later figure can only equal or exceed this one, and filling
    // counts in both.
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double sql = 1e9;
    double build = 1e9;
    std::size_t rows = 0;
    for (int run = 0; run < Runs; ++run) {
        Sums bySql;
        Sums byBuild;
        sql = std::min(sql, seconds([&] { bySql = bench.throughSql(); }));
        build = std::min(build, seconds([&] { byBuild = bench.throughBuild(rows); }));
        // Compared outside the timed calls; a mismatch would mean that the two times are not for
        // the same result.
        check(bySql.balanceSheet == byBuild.balanceSheet, "the same balance sheet both ways");
        check(bySql.income == byBuild.income, "the same profit both ways");
    }
    std::printf("accounts %d, periods %d, balance rows %d, statement rows %zu\n", accounts, periods, accounts * periods,
                rows);
    std::printf("BuildStatement %.3f s, SQL aggregates %.3f s, ratio %.2f\n", build, sql, build / sql);
    std::printf("peak memory after filling %ld KiB, after the runs %ld KiB\n", filled, peakMemoryKiB());
    return 0;
}
