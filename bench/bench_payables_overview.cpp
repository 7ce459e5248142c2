// The payables overview's passes over a company of N AP invoices and as many purchase orders
// (200,000 unless given) beside L general-ledger lines (1,000,000 unless given): the AP overview
// list's count pass and the purchase order overview's totals, each against the same COUNT and
// SUM run by SQL directly on the company's file. Prints each time in processor time, their
// ratio, and the peak memory of the process (VmHWM), which should not grow with N.
//
//   bench_payables_overview [invoices] [ledger lines]

#include "bench/common/BenchCompanySession.h"

#include "cordata/Session.h"
#include "cormisc/overview/payables/PayablesOverviewList.h"
#include "cormisc/overview/payables/PurchaseOrderTotals.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corlane::bench {
namespace payables_overview_bench {

// Builds one company in a folder and answers the same two questions about it by two routes:
// through the overview's own functions on the open session, and through an SQL aggregate on a
// separate read-only connection to the company's file. The constructor writes the rows before
// either route runs, so both read the same data and their answers can be compared exactly. main
// runs the four passes three times, keeps the least processor time of each and compares the
// answers in every run.
class PayablesOverviewBench : BenchCompanySession {
public:
    PayablesOverviewBench(const std::filesystem::path& root, int invoices, int ledgerLines) : BenchCompanySession(root)
    {
        // The base class has to be constructed first: fill only inserts, so the company file and
        // its tables must already exist.
        fill(invoices, ledgerLines);
    }

    std::int64_t countThroughList()
    {
        std::int64_t count = 0;
        check(cormisc::countPayablesOverviewList(*session_, true, count) == 0, "the count pass");
        return count;
    }

    cormisc::PurchaseOrderTotals totalsThroughList()
    {
        cormisc::PurchaseOrderTotals totals;
        check(cormisc::purchaseOrderTotals(*session_, false, totals) == 0, "the totals pass");
        return totals;
    }

    std::int64_t countThroughSql()
    {
        // fill gives every fourth invoice 'P', the one after it 'r' and the others 'O', and voids
        // every fiftieth. Of 200,000 invoices 150,000 are 'O' or 'r', 2,000 of those are voided,
        // and 148,000 are counted. Without UPPER the lower-case 'r' would be missed.
        return static_cast<std::int64_t>(
            scalar("SELECT COUNT(*) FROM APINV WHERE UPPER(PayStatusFlag) IN ('O', 'R') AND Voided = 0"));
    }

    // The order amounts' total, in hundredths.
    long long totalsThroughSql()
    {
        // fill sets Reconciled to i % 3, so orders with 0 or 1 count and those with 2 do not. With
        // three orders, 1 and 3 count: 10100 + 10300 = 20400, that is 204.00. TOTAL gives 0.0 when
        // no row matches, where SUM would give null.
        return std::llround(scalar("SELECT TOTAL(POAmount) FROM POMASTER WHERE Reconciled < 2"));
    }

private:
    // For queries that yield one row of one number. The connection is opened and closed within the
    // call, so that cost is part of the SQL time main measures.
    double scalar(const std::string& sql)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
        check(sqlite3_step(statement) == SQLITE_ROW, "an aggregate row");
        const double value = sqlite3_column_double(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    void fill(int invoices, int ledgerLines)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "raw open");
        // Another connection may hold a lock on the file; this waits up to five seconds for it
        // instead of failing at once.
        sqlite3_busy_timeout(db, 5000);
        const auto run = [&](const std::string& sql) {
            char* error = nullptr;
            check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK,
                  error != nullptr ? error : "filling the company");
        };
        // Yields i from 1 to count. The first SELECT emits 1 before the limit is tested, so a
        // count of zero or less still makes one row.
        const auto numbers = [](int count) {
            return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
                   ") ";
        };
        run(numbers(ledgerLines) +
            "INSERT INTO GLTRANS (RecordID, AccountNumber, FiscalPeriod, JournalNo, Amount)"
            " SELECT i, CAST(10001 + i % 1000 AS TEXT), 1 + i % 14, i / 10, (i % 997) * 100 FROM n");
        // Amounts are stored in hundredths.
        run(numbers(invoices) +
            "INSERT INTO APINV (InvoiceID, VendorID, InvoiceNo, PayStatusFlag, ApprovedAmount, Payments, Voided)"
            " SELECT i, 1 + i % 300, 'B' || i, CASE i % 4 WHEN 0 THEN 'P' WHEN 1 THEN 'r' ELSE 'O' END,"
            " (300 + i % 700) * 100, (i % 100) * 100, CASE WHEN i % 50 = 0 THEN i + 1 ELSE 0 END FROM n");
        run(numbers(invoices) +
            "INSERT INTO POMASTER (POID, VENDORID, PONumber, Reconciled, POAmount, AmountReconciled)"
            " SELECT i, 1 + i % 300, 'P' || i, i % 3, (100 + i % 900) * 100, (i % 50) * 100 FROM n");
        sqlite3_close(db);
    }
};

} // namespace payables_overview_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    using namespace corlane::bench::payables_overview_bench;
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int ledgerLines = argc > 2 ? std::atoi(argv[2]) : 1000000;
    // Declared before the bench, so it is destroyed after it.
    TemporaryFolder folder;
    PayablesOverviewBench bench(folder.path(), invoices, ledgerLines);
    // The peak never falls during a process's life, so it is read here to tell the filling's share
    // from what the passes add.
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    // Larger than a real run takes, so the first run replaces it.
    double countSql = 1e9;
    double countList = 1e9;
    double totalsSql = 1e9;
    double totalsList = 1e9;
    for (int run = 0; run < Runs; ++run) {
        std::int64_t sqlCount = 0;
        std::int64_t listCount = 0;
        long long sqlTotal = 0;
        corlane::cormisc::PurchaseOrderTotals totals;
        countSql = std::min(countSql, threadCpuSeconds([&] { sqlCount = bench.countThroughSql(); }));
        countList = std::min(countList, threadCpuSeconds([&] { listCount = bench.countThroughList(); }));
        totalsSql = std::min(totalsSql, threadCpuSeconds([&] { sqlTotal = bench.totalsThroughSql(); }));
        totalsList = std::min(totalsList, threadCpuSeconds([&] { totals = bench.totalsThroughList(); }));
        check(sqlCount == listCount, "the same count both ways");
        // The list's total is in currency units and the SQL one in hundredths, hence the factor of
        // 100 before comparing.
        check(sqlTotal == static_cast<long long>((totals.original * 100).toInt()), "the same total both ways");
    }
    std::printf("%d AP invoices and purchase orders, %d ledger lines   SQL s  overview s  ratio  peak KB"
                " (after filling)\n",
                invoices, ledgerLines);
    std::printf("AP list count pass, processor time    %7.3f  %8.3f  %6.2f  %ld (%ld)\n", countSql, countList,
                countList / countSql, peakMemoryKiB(), filled);
    std::printf("PO overview totals, processor time    %7.3f  %8.3f  %6.2f\n", totalsSql, totalsList,
                totalsList / totalsSql);
    return 0;
}
