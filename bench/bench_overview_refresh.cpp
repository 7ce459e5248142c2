// The stored company overview's refresh (OverviewCalc in mode "Overview", then the period's row
// read back as the window shows it) on a company of L general-ledger lines (1,000,000 unless
// given), 50,000 customers and 20,000 vendors, each with an open invoice and every aging flag
// set wrong before each run, so that the refresh rewrites them; against the same receivables
// and payables aggregates and the same flag updates done as plain SQL on the company's file.
// Prints each time, their ratio and the peak memory of the process (VmHWM), which should not
// grow with L.
//
//   bench_overview_refresh [ledger lines]

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchSqlScalar.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"
#include "runtime/Dates.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corlane::bench {
namespace overview_refresh_bench {

// Refreshes the stored overview of a generated company, does the same balances and flag updates in
// SQL over a separate connection, and times both. Both ways rewrite the same flags in the file, so
// main has to spoil them before each timed call and read their sum before spoiling them again.
// Balances are compared in hundredths and flags as one weighted sum. The best of three runs is
// printed.
constexpr int Customers = 50000;
constexpr int Vendors = 20000;

// Each customer and vendor has exactly one invoice, so its bucket flags depend on a single due
// date and can be worked out from the id.
class OverviewRefreshBench : BenchCompanySession {
public:
    OverviewRefreshBench(const std::filesystem::path& root, int ledgerLines) : BenchCompanySession(root)
    {
        // Set before fill(), which counts its dates from today. fillLedger() writes over another
        // connection and so has to wait until fill() has committed.
        context_.setToday(makeDate(3, 15, 2027));
        globals_.CURRENTFISCALPERIOD = 3;
        globals_.ACCOUNTFIELD = "O";
        fill();
        fillLedger(ledgerLines);
    }

    // The window's refresh: the snapshot computed and stored, then read back.
    cormisc::OverviewFigures throughRefresh()
    {
        cormisc::OverviewFigures figures;
        check(cormisc::OverviewCalc(*session_, figures, "3", "1", "Overview") == cormisc::OverviewCalcResult::Stored,
              "the refresh");
        // The return code reports a failed read, found a row that is not there, and both are
        // checked. main then compares the figures as they were read back.
        bool found = false;
        check(cormisc::readStoredFigures(*session_, 3, figures, found) == 0 && found, "reading the row back");
        return figures;
    }

    // The receivables and payables balances and every customer's and vendor's flags, in SQL.
    std::pair<long long, long long> throughSql()
    {
        sqlite3* db = openRaw();
        // These short sums are enough because fill() writes no receipts and no taxes: nothing is
        // applied to an invoice and nothing is left unapplied.
        const long long ar = sqliteScalar(db, "SELECT TOTAL(Amount - Retention) FROM ARINV"
                                              " WHERE UPPER(PayStatusFlag) = 'O' AND Voided = 0");
        const long long ap = sqliteScalar(db, "SELECT TOTAL(ApprovedAmount - Retention - Payments - DiscountTaken) FROM APINV"
                                              " WHERE UPPER(PayStatusFlag) IN ('O', 'U') AND Voided = 0");
        const std::string t = std::to_string(context_.today());
        // One pass per ledger: each owner's buckets from its open invoices, then every owner's flags.
        const auto in = [&](const std::string& from, const std::string& to) {
            // A comparison is 1 or 0 in SQLite, so MAX tells whether at least one invoice lies in
            // the range, with the lower limit included and the upper one not. An owner without an
            // open invoice has only NULLs from the join, which IFNULL turns into 0.
            return "IFNULL(MAX(i.DueDate >= " + from + " AND i.DueDate < " + to + "), 0)";
        };
        // Lies above the day numbers in use, so the first bucket is open towards the future; the
        // last one starts from 0 to be open towards the past.
        const std::string far = "100000000";
        const std::string open = "UPPER(i.PayStatusFlag) IN ('O', 'U') AND i.Voided = 0";
        // The test for open invoices stands in the join condition: in a WHERE it would drop
        // customers without one, and their flags would keep old values. Customer 50, due 30 days
        // ago, gets Aging1; customer 51, a day later still, gets Aging2. YtdFlag can be the
        // constant 1 because fill() dates the invoices at most 59 days back, January 15 at the
        // earliest; spoilFlags() and flagSum() leave that column out.
        const std::string customers =
            "UPDATE ARCUST SET Aging0 = b.a0, Aging1 = b.a1, Aging2 = b.a2, Aging3 = b.a3, Aging4 = b.a4,"
            " Aging5 = b.a5, Mtd = b.mtd, YtdFlag = 1 FROM (SELECT c.CUSTOMERID id, " + in(t, far) + " a0, " +
            in(t + "-30", t) + " a1, " + in(t + "-60", t + "-30") + " a2, " + in(t + "-90", t + "-60") + " a3, " +
            in(t + "-120", t + "-90") + " a4, " + in("0", t + "-120") + " a5, IFNULL(MAX(i.FPPosted = 3), 0) mtd"
            " FROM ARCUST c LEFT JOIN ARINV i ON i.CustomerID = c.CUSTOMERID AND " + open +
            " GROUP BY c.CUSTOMERID) b WHERE ARCUST.CUSTOMERID = b.id";
        // The vendors' columns are named one place off the customers': not yet due is AgingCurrent
        // here but Aging0 in ARCUST, and Aging0 here means 1 to 30 days late. Vendor 40, due 10
        // days ago, gets Aging0.
        const std::string vendors =
            "UPDATE APVENDOR SET AgingCurrent = b.a0, Aging0 = b.a1, Aging30 = b.a2, Aging60 = b.a3, Aging90 = b.a4,"
            " Aging120 = b.a5 FROM (SELECT v.VendorID id, " + in(t, far) + " a0, " + in(t + "-30", t) + " a1, " +
            in(t + "-60", t + "-30") + " a2, " + in(t + "-90", t + "-60") + " a3, " + in(t + "-120", t + "-90") +
            " a4, " + in("0", t + "-120") + " a5 FROM APVENDOR v LEFT JOIN APINV i ON i.VendorID = v.VendorID AND " +
            open + " GROUP BY v.VendorID) b WHERE APVENDOR.VendorID = b.id";
        // One transaction around both updates means a single commit to pay for, and other
        // connections see the customers' and the vendors' flags change together.
        execute(db, "BEGIN");
        execute(db, customers.c_str());
        execute(db, vendors.c_str());
        execute(db, "COMMIT");
        sqlite3_close(db);
        return {ar, ap};
    }

    // Every flag set to the wrong value, so that the next run rewrites every row.
    void spoilFlags()
    {
        sqlite3* db = openRaw();
        // 1 - x swaps 0 and 1, so a second call in a row would put the flags back; it belongs once
        // before each timed way.
        execute(db, "UPDATE ARCUST SET Aging0 = 1 - Aging0, Aging1 = 1 - Aging1, Aging2 = 1 - Aging2,"
                    " Aging3 = 1 - Aging3, Aging4 = 1 - Aging4, Aging5 = 1 - Aging5, Mtd = 1 - Mtd");
        execute(db, "UPDATE APVENDOR SET AgingCurrent = 1 - AgingCurrent, Aging0 = 1 - Aging0,"
                    " Aging30 = 1 - Aging30, Aging60 = 1 - Aging60, Aging90 = 1 - Aging90, Aging120 = 1 - Aging120");
        sqlite3_close(db);
    }

    // The flags as one sum, to see that both ways leave the same.
    long long flagSum()
    {
        sqlite3* db = openRaw();
        // Each flag weighs its own power of two, so it matters which flag is set and not only how
        // many. Customer 2 is due in 18 days and posted in period 3, and adds 1 + 64 = 65.
        const long long sum =
            sqliteScalar(db, "SELECT (SELECT TOTAL(Aging0 + 2 * Aging1 + 4 * Aging2 + 8 * Aging3 + 16 * Aging4 + 32 * Aging5"
                             " + 64 * Mtd) FROM ARCUST) + (SELECT TOTAL(AgingCurrent + 2 * Aging0 + 4 * Aging30"
                             " + 8 * Aging60 + 16 * Aging90 + 32 * Aging120) FROM APVENDOR)");
        sqlite3_close(db);
        return sum;
    }

private:
    // The caller closes the connection. The session has the same file open, hence the wait of up
    // to 5 seconds for a lock.
    sqlite3* openRaw()
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "raw open");
        sqlite3_busy_timeout(db, 5000);
        return db;
    }

    static void execute(sqlite3* db, const char* sql)
    {
        char* error = nullptr;
        check(sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK, error != nullptr ? error : sql);
    }

    // Writes the company in one transaction; the raw connections see its rows only after the
    // commit at the end.
    void fill()
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::ARINV::def()}) == 0, "taking the transaction");
        data::Table<data::SYSTEMS>& systems = opened<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Overview Refresh Bench";
        systems.rec().CurrentFiscalPeriod = Decimal(3);
        systems.rec().AgingPeriod1 = 30;
        systems.rec().AgingPeriod2 = 60;
        systems.rec().AgingPeriod3 = 90;
        systems.rec().AgingPeriod4 = 120;
        check(systems.tryInsert() == 0, "the setup row");
        data::Table<data::GLFISCAL>& periods = opened<data::GLFISCAL>();
        for (int period = 1; period <= 12; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().StartDate = makeDate(period, 1, 2027);
            // Day 0 of the next month stands for the last day of this one; for December that is
            // day 0 of month 13.
            periods.rec().EndDate = makeDate(period + 1, 0, 2027);
            check(periods.tryInsert() == 0, "a period");
        }
        const Date today = context_.today();
        data::Table<data::ARCUST>& customers = opened<data::ARCUST>();
        data::Table<data::ARINV>& invoices = opened<data::ARINV>();
        for (int id = 1; id <= Customers; ++id) {
            customers.clear();
            customers.rec().CUSTOMERID = static_cast<std::uint32_t>(id);
            check(customers.tryInsert() == 0, "a customer");
            invoices.clear();
            invoices.rec().InvoiceID = static_cast<std::uint32_t>(id);
            invoices.rec().CustomerID = static_cast<std::uint32_t>(id);
            invoices.rec().Amount = Decimal(500 + id % 900);
            invoices.rec().PayStatusFlag = "O";
            // Ids with a remainder of 2 by 3 land in period 3, and these are the customers whose
            // Mtd flag becomes 1.
            invoices.rec().FPPosted = static_cast<std::int16_t>(1 + id % 3);
            invoices.rec().InvoiceDate = today - id % 60;
            // From 20 days ahead to 139 days late, so each of the six customer flags is set for
            // some customers.
            invoices.rec().DueDate = today - id % 160 + 20;
            check(invoices.tryInsert() == 0, "an AR invoice");
        }
        data::Table<data::APVENDOR>& vendors = opened<data::APVENDOR>();
        data::Table<data::APINV>& payables = opened<data::APINV>();
        for (int id = 1; id <= Vendors; ++id) {
            vendors.clear();
            vendors.rec().VendorID = id;
            check(vendors.tryInsert() == 0, "a vendor");
            payables.clear();
            payables.rec().InvoiceID = static_cast<std::uint32_t>(id);
            payables.rec().VendorID = static_cast<std::uint32_t>(id);
            payables.rec().ApprovedAmount = Decimal(300 + id % 700);
            payables.rec().PayStatusFlag = id % 5 == 0 ? "U" : "O";
            // From 30 days ahead to 119 days late, so the right value of Aging120 is 0 for every
            // vendor.
            payables.rec().DueDate = today - id % 150 + 30;
            check(payables.tryInsert() == 0, "an AP invoice");
        }
        check(transaction.commit() == 0, "committing the company");
    }

    // The ledger lines, which the refresh does not read but which make the company its size.
    void fillLedger(int lines)
    {
        sqlite3* db = openRaw();
        const std::string insert =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(lines) +
            ") INSERT INTO GLTRANS (RecordID, AccountNumber, FiscalPeriod, JournalNo, Amount)"
            " SELECT i, CAST(10000 + i % 1000 AS TEXT), 1 + i % 12, i / 10, (i % 997) * 100 FROM n";
        execute(db, insert.c_str());
        sqlite3_close(db);
    }
};

} // namespace overview_refresh_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    using namespace corlane::bench::overview_refresh_bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    TemporaryFolder folder;
    OverviewRefreshBench bench(folder.path(), lines);
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double sql = 1e9;
    double refresh = 1e9;
    double sqlCpu = 1e9;
    double refreshCpu = 1e9;
    for (int run = 0; run < Runs; ++run) {
        std::pair<long long, long long> sums;
        corlane::cormisc::OverviewFigures figures;
        // Kept outside the timers, here and before the refresh, so that neither way pays for it.
        bench.spoilFlags();
        sql = std::min(sql, seconds([&] {
                           sqlCpu = std::min(sqlCpu, threadCpuSeconds([&] { sums = bench.throughSql(); }));
                       }));
        // Has to be read before the flags are spoiled again, as the SQL result is gone after that.
        const long long sqlFlags = bench.flagSum();
        bench.spoilFlags();
        refresh = std::min(refresh, seconds([&] {
                               refreshCpu = std::min(refreshCpu,
                                                     threadCpuSeconds([&] { figures = bench.throughRefresh(); }));
                           }));
        // The SQL sums are in hundredths, so the figures are scaled up to them.
        check(corlane::Decimal(sums.first) == figures.CurrentARBalance * 100, "the same receivables both ways");
        check(corlane::Decimal(sums.second) == figures.CurrentAPBalance * 100, "the same payables both ways");
        // flagSum() opens its own connection, so it sees only flags that the refresh has committed
        // to the file.
        check(bench.flagSum() == sqlFlags, "the same flags both ways");
    }
    std::printf("%d ledger lines, 50,000 customers, 20,000 vendors   SQL s  refresh s  ratio  peak KB (after filling)\n",
                lines);
    // The peak covers the SQL runs as well as the refreshes, since both happen in this process.
    std::printf("Overview refresh with every flag rewritten, clock  %7.3f  %8.3f  %6.2f  %ld (%ld)\n", sql, refresh,
                refresh / sql, peakMemoryKiB(), filled);
    std::printf("The same in processor time                         %7.3f  %8.3f  %6.2f\n", sqlCpu, refreshCpu,
                refreshCpu / sqlCpu);
    return 0;
}
