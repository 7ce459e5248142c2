// OverviewCalc in mode "Overview" on a company of N AR invoices and as many AP invoices (200,000
// unless given), N/2 receipts, L general-ledger lines (1,000,000 unless given) and balances of
// 1,000 accounts over 14 periods, against the receivables and payables balances summed by SQL
// aggregates run directly on the company's file. Prints each time, their ratio, and the peak
// memory of the process (VmHWM), which should not grow with N or L.
//
//   bench_overview [invoices] [ledger lines]

#include "bench/common/BenchCompanySession.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewComputation.h"
#include "runtime/Dates.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::bench {
namespace overview_bench {

constexpr int Accounts = 1000;
constexpr int Periods = 14;

class OverviewBench : BenchCompanySession {
public:
    OverviewBench(const std::filesystem::path& root, int invoices, int ledgerLines)
        : BenchCompanySession(root), invoices_(invoices)
    {
        context_.setToday(makeDate(3, 15, 2027));
        globals_.CURRENTFISCALPERIOD = 3;
        fill();
        fillLedger(ledgerLines);
    }

    cormisc::OverviewFigures throughOverviewCalc()
    {
        cormisc::OverviewFigures figures;
        check(cormisc::OverviewCalc(*session_, figures, "3", "1", "Overview") == cormisc::OverviewCalcResult::Stored,
              "the overview run");
        return figures;
    }

    // The open receivables (invoices less their links, less unapplied receipts) and payables.
    std::pair<long long, long long> throughSql()
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        const char* receivables =
            "SELECT (SELECT TOTAL(i.Amount - i.Retention - IFNULL(l.applied, 0) + IFNULL(l.retention, 0))"
            "          FROM ARINV i LEFT JOIN (SELECT InvoiceID, SUM(AmountReceived) applied,"
            "                                          SUM(RetentionReceived) retention"
            "                                     FROM ARINVREC GROUP BY InvoiceID) l ON l.InvoiceID = i.InvoiceID"
            "         WHERE UPPER(i.PayStatusFlag) = 'O' AND i.Voided = 0)"
            "     - (SELECT TOTAL(r.Amount - r.Retention - IFNULL(l.applied, 0) + IFNULL(l.retention, 0))"
            "          FROM ARRCPT r LEFT JOIN (SELECT ReceiptNumber, SUM(AmountReceived) applied,"
            "                                          SUM(RetentionReceived) retention"
            "                                     FROM ARINVREC GROUP BY ReceiptNumber) l"
            "            ON l.ReceiptNumber = r.ReceiptNumber"
            "         WHERE r.VoidID = 0 AND r.MiscReceipt = 0)";
        const char* payables = "SELECT TOTAL(ApprovedAmount - Retention - Payments - DiscountTaken) FROM APINV"
                               " WHERE UPPER(PayStatusFlag) IN ('O', 'U') AND Voided = 0";
        const long long ar = scalar(db, receivables);
        const long long ap = scalar(db, payables);
        sqlite3_close(db);
        return {ar, ap};
    }

    // Each step of the figures on its own, in seconds: where a run spends its time.
    std::vector<double> steps()
    {
        cormisc::OverviewFigures figures;
        cormisc::OverviewComputation computation(*session_, figures, cormisc::OverviewScope::Everything);
        std::vector<double> times;
        while (!computation.finished())
            times.push_back(seconds([&] { check(computation.step() == 0, "a step"); }));
        return times;
    }

private:
    // The ledger lines, of the accounts whose balances the overview reads: they make the company
    // its size.
    void fillLedger(int lines)
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "raw open");
        sqlite3_busy_timeout(db, 5000);
        const std::string insert =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(lines) +
            ") INSERT INTO GLTRANS (RecordID, AccountNumber, FiscalPeriod, JournalNo, Amount)"
            " SELECT i, CAST(10001 + i % 1000 AS TEXT), 1 + i % 14, i / 10, (i % 997) * 100 FROM n";
        char* error = nullptr;
        check(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, &error) == SQLITE_OK,
              error != nullptr ? error : "filling the ledger lines");
        sqlite3_close(db);
    }

    static long long scalar(sqlite3* db, const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
        check(sqlite3_step(statement) == SQLITE_ROW, "an aggregate row");
        const long long value = static_cast<long long>(sqlite3_column_double(statement, 0));
        sqlite3_finalize(statement);
        return value;
    }

    template <class T>
    data::Table<T>& opened()
    {
        data::Table<T>& table = session_->access<T>();
        check(table.open() == 0, "opening a table");
        return table;
    }

    void fill()
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::ARINV::def()}) == 0, "taking the transaction");
        data::Table<data::SYSTEMS>& systems = opened<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Overview Bench";
        systems.rec().CurrentFiscalPeriod = Decimal(3);
        systems.rec().AgingPeriod1 = 30;
        systems.rec().AgingPeriod2 = 60;
        systems.rec().AgingPeriod3 = 90;
        systems.rec().AgingPeriod4 = 120;
        check(systems.tryInsert() == 0, "the setup row");
        data::Table<data::GLFISCAL>& periods = opened<data::GLFISCAL>();
        for (int period = 1; period <= Periods; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().StartDate = makeDate(period, 1, 2027);
            periods.rec().EndDate = makeDate(period + 1, 0, 2027);
            check(periods.tryInsert() == 0, "a period");
        }
        data::Table<data::GLMASTER>& accounts = opened<data::GLMASTER>();
        data::Table<data::GLBAL>& balances = opened<data::GLBAL>();
        for (int account = 1; account <= Accounts; ++account) {
            accounts.clear();
            accounts.rec().RecordID = account;
            accounts.rec().AccountNumber = std::to_string(10000 + account);
            accounts.rec().AccountType = account % 10 == 0 ? "C" : (account % 10 == 1 ? "V" : "E");
            check(accounts.tryInsert() == 0, "an account");
            for (int period = 1; period <= Periods; ++period) {
                balances.clear();
                balances.rec().RecordID = (account - 1) * Periods + period;
                balances.rec().AccountNumber = std::to_string(10000 + account);
                balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
                balances.rec().Balance = Decimal(account % 97);
                check(balances.tryInsert() == 0, "a balance");
            }
        }
        const Date today = context_.today();
        data::Table<data::ARINV>& arInvoices = opened<data::ARINV>();
        data::Table<data::ARINVREC>& links = opened<data::ARINVREC>();
        data::Table<data::APINV>& apInvoices = opened<data::APINV>();
        data::Table<data::ARRCPT>& receipts = opened<data::ARRCPT>();
        for (int id = 1; id <= invoices_; ++id) {
            arInvoices.clear();
            data::ARINV::Record& invoice = arInvoices.rec();
            invoice.InvoiceID = static_cast<std::uint32_t>(id);
            invoice.CustomerID = static_cast<std::uint32_t>(1 + id % 500);
            invoice.Amount = Decimal(500 + id % 900);
            invoice.Retention = Decimal(id % 3 == 0 ? 50 : 0);
            invoice.PayStatusFlag = id % 4 == 0 ? "P" : "O";
            invoice.FPPosted = static_cast<std::int16_t>(1 + id % 3);
            invoice.InvoiceDate = today - id % 200;
            invoice.DueDate = today - id % 160 + 20;
            check(arInvoices.tryInsert() == 0, "an AR invoice");
            apInvoices.clear();
            data::APINV::Record& payable = apInvoices.rec();
            payable.InvoiceID = static_cast<std::uint32_t>(id);
            payable.VendorID = static_cast<std::uint32_t>(1 + id % 300);
            payable.ApprovedAmount = Decimal(300 + id % 700);
            payable.PayStatusFlag = id % 5 == 0 ? "U" : "O";
            payable.DueDate = today - id % 150 + 30;
            payable.Payments = Decimal(id % 100);
            check(apInvoices.tryInsert() == 0, "an AP invoice");
            if (id % 2 == 0) {
                const int receipt = id / 2;
                receipts.clear();
                receipts.rec().ReceiptNumber = receipt;
                receipts.rec().RECEIPTDATE = today - id % 60;
                receipts.rec().FPPosted = static_cast<std::uint16_t>(1 + id % 3);
                receipts.rec().Amount = Decimal(400);
                check(receipts.tryInsert() == 0, "a receipt");
                links.clear();
                links.rec().RECORDID = static_cast<std::uint32_t>(receipt);
                links.rec().InvoiceID = static_cast<std::uint32_t>(id);
                links.rec().ReceiptNumber = static_cast<std::uint32_t>(receipt);
                links.rec().AmountReceived = Decimal(id % 7 == 0 ? 300 : 400);
                check(links.tryInsert() == 0, "a receipt link");
            }
        }
        check(transaction.commit() == 0, "committing the company");
    }

    int invoices_;
};

} // namespace overview_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    using namespace corlane::bench::overview_bench;
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int ledgerLines = argc > 2 ? std::atoi(argv[2]) : 1000000;
    TemporaryFolder folder;
    OverviewBench bench(folder.path(), invoices, ledgerLines);
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double sql = 1e9;
    double overview = 1e9;
    double sqlCpu = 1e9;
    double overviewCpu = 1e9;
    for (int run = 0; run < Runs; ++run) {
        std::pair<long long, long long> sums;
        corlane::cormisc::OverviewFigures figures;
        sql = std::min(sql, seconds([&] {
                           sqlCpu = std::min(sqlCpu, threadCpuSeconds([&] { sums = bench.throughSql(); }));
                       }));
        overview = std::min(overview, seconds([&] {
                                overviewCpu = std::min(overviewCpu,
                                                       threadCpuSeconds([&] { figures = bench.throughOverviewCalc(); }));
                            }));
        check(corlane::Decimal(sums.first) == figures.CurrentARBalance * 100, "the same receivables both ways");
        check(corlane::Decimal(sums.second) == figures.CurrentAPBalance * 100, "the same payables both ways");
    }
    std::printf("%d AR and AP invoices, %d receipts, %d ledger lines   SQL s  OverviewCalc s  ratio  peak KB"
                " (after filling)\n",
                invoices, invoices / 2, ledgerLines);
    std::printf("Overview figures, on the clock        %7.3f  %8.3f  %8.2f  %ld (%ld)\n", sql, overview, overview / sql,
                peakMemoryKiB(), filled);
    std::printf("Overview figures, processor time      %7.3f  %8.3f  %8.2f\n", sqlCpu, overviewCpu,
                overviewCpu / sqlCpu);
    const std::vector<double> steps = bench.steps();
    const char* names[] = {"cash", "receivables", "payables", "ratio", "jobs", "payroll", "equipment", "orders"};
    for (std::size_t i = 0; i < steps.size(); ++i)
        std::printf("  step %-12s %8.3f s\n", names[i], steps[i]);
    return 0;
}
