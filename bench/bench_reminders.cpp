// Gathering the fifteen reminder kinds on a large company against the same selections run as
// SQL directly on the company's SQLite file. Prints both times, their ratio (gathering / SQL),
// and the peak resident memory the gathering added; run it at two sizes to see that the memory
// stays flat in the company's size.
//
//   bench_reminders [ledger lines] [AR and AP invoices] [cost lines]   (1,000,000 200,000 20,000)

#include "bench/common/BenchCompanySession.h"

#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/organiser/ReminderGather.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace corlane::bench {
namespace {

// A generated company is committed once and then read by two methods that main runs in turn,
// gather through the library and directSql through a raw read-only connection, keeping the lowest
// of three times for each. What they select rests on how fill spreads statuses, dates, periods and
// accounts over the row numbers, so the literals in the SQL, the constants here and the formulas
// in fill must change together. Memory is measured around those rounds; the single kinds are timed
// afterwards and stay out of that figure.
constexpr Date Today = 82000;
// fill spreads the ledger lines over periods 1 to this one, and the SQL names 22 outright, which
// means the last three periods when this is 24.
constexpr int CurrentPeriod = 24;

class ReminderBench : BenchCompanySession {
public:
    ReminderBench(const std::filesystem::path& root, int ledgerLines, int invoices, int costLines)
        : BenchCompanySession(root)
    {
        context_.setToday(Today);
        globals_.CURRENTFISCALPERIOD = CurrentPeriod;
        data::Transaction transaction(*session_);
        check(transaction.begin(30, {&data::GLTRANS::def()}) == 0, "taking the transaction");
        fill(ledgerLines, invoices, costLines);
        check(transaction.commit() == 0, "committing the company");
    }

    std::size_t gather()
    {
        cormisc::ReminderGathering gathering;
        check(cormisc::gatherReminders(*session_, cormisc::LoadReminderSettings(cormisc::DefaultReminderSettings),
                                       gathering) == 0,
              "gathering");
        return gathering.items.size();
    }

    // One kind alone, for the table of times per kind.
    double gatherKind(int kind)
    {
        cormisc::ReminderSettings settings = cormisc::LoadReminderSettings(cormisc::DefaultReminderSettings);
        // Starts from the defaults so that everything but the flags stays as in gather, then
        // leaves one flag on. The kind is the index itself, counted from 1 as main does. The
        // settings are ready before the clock starts.
        settings.flag.fill(0);
        settings.flag[kind] = 1;
        return seconds([&] {
            cormisc::ReminderGathering gathering;
            check(cormisc::gatherReminders(*session_, settings, gathering) == 0, "gathering a kind");
        });
    }

    // The same selections as plain SQL on the company's file, every row read.
    std::size_t directSql()
    {
        sqlite3* db = nullptr;
        check(sqlite3_open_v2((folders_.data / "Corlane.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK,
              "opening the file");
        // The rowid at the end of each ORDER BY settles ties, as many rows share a date or period.
        // The LEFT JOINs keep a row whose vendor or account is absent, while the cost query's
        // plain JOIN drops a line without a job.
        const char* queries[] = {
            "SELECT i.*, v.VendorName FROM APINV i LEFT JOIN APVENDOR v ON v.VendorID = i.VendorID "
            "WHERE i.PayStatusFlag = 'O' ORDER BY i.DueDate, i.rowid",
            "SELECT * FROM ARINV WHERE PayStatusFlag = 'O' ORDER BY InvoiceDate, rowid",
            "SELECT t.*, m.Description FROM GLTRANS t LEFT JOIN GLMASTER m ON m.AccountNumber = t.AccountNumber "
            "WHERE t.FiscalPeriod >= 22 AND t.AccountNumber IN ('2100', '2110', '2120') ORDER BY t.FiscalPeriod, t.rowid",
            "SELECT c.*, j.Closed FROM JCCOST c JOIN JCHEADER j ON j.JobID = c.JobID WHERE j.Closed = 0 AND j.Active = 1 "
            "AND c.CurrentBudget > 0 AND c.CostToDate > c.CurrentBudget ORDER BY c.JobID, c.CostCode, c.CostType, c.rowid",
        };
        std::size_t rows = 0;
        for (const char* sql : queries) {
            sqlite3_stmt* statement = nullptr;
            check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(statement); ++c)
                    (void)sqlite3_column_value(statement, c);
                ++rows;
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return rows;
    }

private:
    template <class T, class Fill>
    void add(Fill fill)
    {
        auto& table = session_->access<T>();
        check(table.open() == 0, "opening a table");
        // Without it a field that this callback leaves alone could still hold the previous row's
        // value.
        table.clear();
        fill(table.rec());
        check(table.tryInsert() == 0, "inserting a row");
    }

    void fill(int ledgerLines, int invoices, int costLines)
    {
        add<data::SYSTEMS>([](auto& r) { r.CompanyName = "Bench"; r.FederalTax = "2100"; r.SSDeduct = "2110"; r.MCDeduct = "2120"; });
        for (const char* account : {"1000", "2100", "2110", "2120", "4000"}) {
            add<data::GLMASTER>([&](auto& r) { r.AccountNumber = account; r.Description = "Account"; r.Active = 1; });
            add<data::GLBAL>([&](auto& r) { r.AccountNumber = account; r.FiscalPeriod = CurrentPeriod; r.Balance = Decimal(-100); });
        }
        const char* accounts[] = {"1000", "4000", "1000", "4000", "1000", "4000", "1000", "2100", "2110", "2120"};
        for (int line = 1; line <= ledgerLines; ++line)
            add<data::GLTRANS>([&](auto& r) {
                r.RecordID = line;
                r.AccountNumber = accounts[line % 10];
                r.FiscalPeriod = 1 + line % CurrentPeriod;
                r.TransDate = Today - 700 + line % 700;
                // The slot count is even, so a slot keeps its side: 2110 gets debits only, 2100
                // and 2120 credits only.
                r.CreditDebit = line % 2 == 0 ? "D" : "C";
                r.Amount = Decimal(line % 1000);
            });
        for (int vendor = 1; vendor <= 100; ++vendor)
            add<data::APVENDOR>([&](auto& r) { r.VendorID = vendor; r.VendorName = "Vendor " + std::to_string(vendor); });
        for (int customer = 1; customer <= 100; ++customer)
            add<data::ARCUST>([&](auto& r) { r.CUSTOMERID = static_cast<std::uint32_t>(customer); r.CustomerName = "Customer"; });
        for (int id = 1; id <= invoices; ++id) {
            // One invoice in ten is open.
            const char* status = id % 10 == 0 ? "O" : "P";
            // Open ids are multiples of ten, so the open invoices fall to ten vendors only: 1, 11
            // and so on to 91.
            add<data::APINV>([&](auto& r) {
                r.InvoiceID = static_cast<std::uint32_t>(id); r.VendorID = 1 + id % 100; r.InvoiceNo = std::to_string(id);
                // Runs from 400 days before today to 19 after it; open invoice 410 is due on
                // 82010, ten days ahead.
                r.PayStatusFlag = status; r.DueDate = Today - 400 + id % 420; r.ApprovedAmount = Decimal(100);
            });
            add<data::ARINV>([&](auto& r) {
                r.InvoiceID = static_cast<std::uint32_t>(id); r.CustomerID = static_cast<std::uint32_t>(1 + id % 100);
                // The invoice date uses the same remainder as the due date, so an invoice is dated
                // 30 days before it is due.
                r.InvoiceNo = std::to_string(id); r.PayStatusFlag = status; r.InvoiceDate = Today - 430 + id % 420;
                r.DueDate = Today - 400 + id % 420; r.Amount = Decimal(100);
            });
        }
        for (int job = 1; job <= costLines / 20; ++job)
            add<data::JCHEADER>([&](auto& r) { r.RecordID = job; r.JobID = std::to_string(1000 + job); r.Active = 1; });
        for (int line = 1; line <= costLines; ++line)
            add<data::JCCOST>([&](auto& r) {
                r.PrimaryRecordID = line; r.RecordID = std::to_string(line); r.JobID = std::to_string(1001 + (line - 1) / 20);
                r.CostCode = std::to_string(line % 20); r.CostType = "M"; r.CurrentBudget = Decimal(1000);
                r.CostToDate = Decimal(900 + line % 300);
            });
    }
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int ledgerLines = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const int invoices = argc > 2 ? std::atoi(argv[2]) : 200'000;
    const int costLines = argc > 3 ? std::atoi(argv[3]) : 20'000;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("bench_reminders_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    {
        // Must be gone before the folder is removed, which is why the block closes first.
        ReminderBench bench(root, ledgerLines, invoices, costLines);
        std::size_t items = 0;
        std::size_t rows = 0;
        bench.gather(); // warms the file's pages for both
        resetPeakMemory();
        const long before = peakMemoryKiB();
        double gathering = 1e9;
        double sql = 1e9;
        for (int run = 0; run < 3; ++run) {
            gathering = std::min(gathering, seconds([&] { items = bench.gather(); }));
            sql = std::min(sql, seconds([&] { rows = bench.directSql(); }));
        }
        const long added = peakMemoryKiB() - before;
        std::printf("ledger lines %d, AR and AP invoices %d each, cost lines %d\n", ledgerLines, invoices, costLines);
        std::printf("gathering: %zu items in %.3f s; SQL: %zu rows in %.3f s; ratio %.2f\n", items, gathering, rows, sql,
                    gathering / sql);
        std::printf("peak memory added while gathering: %ld KiB\n", added);
        // Each kind is timed once, not as the best of three, so a single slow run shows in these
        // figures.
        for (int kind = 1; kind <= corlane::cormisc::ReminderKindCount; ++kind)
            std::printf("  kind %2d alone: %.3f s\n", kind, bench.gatherKind(kind));
    }
    std::filesystem::remove_all(root);
    return 0;
}
