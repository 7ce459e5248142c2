// The AR overview list's count pass over a company of C customers (20,000 unless given), 15 AR
// invoices each (300,000) and L general-ledger lines (1,000,000 unless given): every customer's
// row with its figures computed from its invoices and receipts, against one SQL aggregate of the
// same open amounts by customer run directly on the company's file; beside it the least a list that
// works each customer's figures out when its row comes must read: the customers in name order and
// each one's invoices and receipts by customer id (with a counted receipt's applications), stepped
// by SQLite alone. Prints each time in processor time, their ratio, and the peak memory of the
// process (VmHWM), which should not grow with C.
//
//   bench_receivables_overview [customers] [ledger lines]

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchRawColumns.h"

#include "cordata/Session.h"
#include "cormisc/overview/receivables/CustomerOverviewRows.h"
#include "runtime/Dates.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corlane::bench {
namespace receivables_overview_bench {

constexpr int InvoicesPerCustomer = 15;

class ReceivablesOverviewBench : BenchCompanySession {
public:
    ReceivablesOverviewBench(const std::filesystem::path& root, int customers, int ledgerLines)
        : BenchCompanySession(root)
    {
        fill(customers, ledgerLines);
    }

    // The list's pass; the open total of its rows in hundredths.
    long long openThroughList(std::int64_t& rows)
    {
        Decimal total;
        const cormisc::AgingLimits limits = {30, 60, 90, 120, 150};
        check(cormisc::listCustomerOverviewRows(
                  *session_, true, makeDate(6, 15, 2024), limits,
                  [&total](const cormisc::CustomerOverviewRow& row) { total += row.figures.amountOpen; }, rows) == 0,
              "the count pass");
        return static_cast<long long>((total * 100).toInt());
    }

    // One aggregate of the open amounts by customer; their sum in hundredths.
    long long openThroughSql(std::int64_t& customers)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        const char* sql = "SELECT CustomerID, TOTAL(Amount - AmountReconciled - DiscountReconciled"
                          " - (Retention - RetentionReconciled - RetentionBillingsApplied)) FROM ARINV"
                          " GROUP BY CustomerID";
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
        double total = 0;
        customers = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            total += sqlite3_column_double(statement, 1);
            ++customers;
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return std::llround(total);
    }

    // The customers in name order and, for each, its invoices by customer id with the columns the
    // open amount and its bucket need, then its receipts with the columns that count them and the
    // applications of each counted receipt, stepped by SQLite alone; the open total in hundredths.
    long long openThroughRawWalk(std::int64_t& customers)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        const auto prepared = [db](const char* sql) {
            sqlite3_stmt* statement = nullptr;
            check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
            return statement;
        };
        sqlite3_stmt* names = prepared("SELECT CUSTOMERID FROM ARCUST ORDER BY CustomerName, rowid");
        sqlite3_stmt* invoices =
            prepared("SELECT Type, Amount, Tax1, Tax2, Tax3, Tax4, Tax5, AmountReconciled, DiscountReconciled,"
                     " Retention, RetentionReconciled, RetentionBillingsApplied, DueDate FROM ARINV"
                     " WHERE CustomerID = ? ORDER BY InvoiceID");
        sqlite3_stmt* receipts = prepared("SELECT ReceiptNumber, Amount, Retention, CreditCardFee, MiscReceipt, VoidID"
                                          " FROM ARRCPT WHERE CUSTOMERID = ? ORDER BY ReceiptNumber");
        sqlite3_stmt* applications =
            prepared("SELECT AmountReceived, RetentionReceived FROM ARINVREC WHERE ReceiptNumber = ?");
        long long total = 0;
        customers = 0;
        while (sqlite3_step(names) == SQLITE_ROW) {
            ++customers;
            const sqlite3_int64 customer = sqlite3_column_int64(names, 0);
            sqlite3_bind_int64(invoices, 1, customer);
            while (sqlite3_step(invoices) == SQLITE_ROW) {
                const auto column = [invoices](int index) { return sqlite3_column_int64(invoices, index); };
                long long open = column(1) - column(7) - column(8) - (column(9) - column(10) - column(11));
                if (column(0) == 2)
                    open += column(2) + column(3) + column(4) + column(5) + column(6);
                total += open;
                readOtherColumns(invoices, {12}, {}); // the due date, which chooses the open amount's bucket
            }
            sqlite3_reset(invoices);
            sqlite3_bind_int64(receipts, 1, customer);
            while (sqlite3_step(receipts) == SQLITE_ROW) {
                const auto column = [receipts](int index) { return sqlite3_column_int64(receipts, index); };
                if (column(4) != 0 || column(5) != 0)
                    continue;
                long long applied = 0;
                sqlite3_bind_int64(applications, 1, column(0));
                while (sqlite3_step(applications) == SQLITE_ROW)
                    applied += sqlite3_column_int64(applications, 0) - sqlite3_column_int64(applications, 1);
                sqlite3_reset(applications);
                total -= column(1) - column(2) - column(3) - applied;
            }
            sqlite3_reset(receipts);
        }
        for (sqlite3_stmt* statement : {names, invoices, receipts, applications})
            sqlite3_finalize(statement);
        sqlite3_close(db);
        return total;
    }

private:
    void fill(int customers, int ledgerLines)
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
        run(numbers(ledgerLines) +
            "INSERT INTO GLTRANS (RecordID, AccountNumber, FiscalPeriod, JournalNo, Amount)"
            " SELECT i, CAST(10001 + i % 1000 AS TEXT), 1 + i % 14, i / 10, (i % 997) * 100 FROM n");
        run(numbers(customers) + "INSERT INTO ARCUST (CUSTOMERID, CustomerName) SELECT i, 'Customer ' || i FROM n");
        // Amounts are stored in hundredths; every fourth invoice is paid, some hold retention, the
        // due dates spread over the buckets (day numbers around 15 June 2024).
        run(numbers(customers * InvoicesPerCustomer) +
            "INSERT INTO ARINV (InvoiceID, CustomerID, InvoiceNo, Type, Posted, PayStatusFlag, Amount,"
            " AmountReconciled, Retention, RetentionReconciled, DueDate)"
            " SELECT i, 1 + i % " + std::to_string(customers) + ", 'I' || i, 1, 1, 'O', (300 + i % 700) * 100,"
            " CASE i % 4 WHEN 0 THEN (300 + i % 700) * 100 ELSE (i % 100) * 100 END,"
            " CASE WHEN i % 10 = 0 THEN 3000 ELSE 0 END, CASE WHEN i % 20 = 0 THEN 1000 ELSE 0 END,"
            " " + std::to_string(makeDate(6, 15, 2024)) + " - i % 200 FROM n");
        sqlite3_close(db);
    }
};

} // namespace receivables_overview_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    using namespace corlane::bench::receivables_overview_bench;
    const int customers = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int ledgerLines = argc > 2 ? std::atoi(argv[2]) : 1000000;
    TemporaryFolder folder;
    ReceivablesOverviewBench bench(folder.path(), customers, ledgerLines);
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double sqlSeconds = 1e9;
    double listSeconds = 1e9;
    double rawSeconds = 1e9;
    for (int run = 0; run < Runs; ++run) {
        std::int64_t sqlCustomers = 0;
        std::int64_t listRows = 0;
        long long sqlTotal = 0;
        long long listTotal = 0;
        sqlSeconds = std::min(sqlSeconds, threadCpuSeconds([&] { sqlTotal = bench.openThroughSql(sqlCustomers); }));
        listSeconds = std::min(listSeconds, threadCpuSeconds([&] { listTotal = bench.openThroughList(listRows); }));
        check(sqlCustomers == listRows, "one row per customer both ways");
        check(sqlTotal == listTotal, "the same open total both ways");
        std::int64_t rawCustomers = 0;
        long long rawTotal = 0;
        rawSeconds = std::min(rawSeconds, threadCpuSeconds([&] { rawTotal = bench.openThroughRawWalk(rawCustomers); }));
        check(rawCustomers == listRows && rawTotal == listTotal, "the same customers and open total by the raw walk");
    }
    std::printf("%d customers, %d AR invoices, %d ledger lines   SQL s  overview s  ratio  peak KB (after filling)\n",
                customers, customers * InvoicesPerCustomer, ledgerLines);
    std::printf("AR overview count pass, processor time   %7.3f  %8.3f  %6.2f  %ld (%ld)\n", sqlSeconds, listSeconds,
                listSeconds / sqlSeconds, peakMemoryKiB(), filled);
    std::printf("the same invoices and receipts customer by customer, SQLite alone   raw s  overview s  ratio  raw against SQL\n");
    std::printf("                                          %7.3f  %8.3f  %6.2f  %6.2f\n", rawSeconds, listSeconds,
                listSeconds / rawSeconds, rawSeconds / sqlSeconds);
    return 0;
}
