// The account reconciliation file written afterwards for a year of checks (one check posting of
// that many checks on account 1000) on a company of many ledger lines, against one SQL query of
// the same checks and payees on the company's SQLite file. Prints both times, their ratio
// (export / SQL) and the peak resident memory the export added; run it at two company sizes to
// see that the memory stays flat in the company's size.
//
//   bench_reconciliation_export [ledger lines] [checks]   (1,000,000 50,000)

#include "bench/common/BenchCompanySession.h"

#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/transfer/outsidefiles/ReconciliationExport.h"
#include "framework/ScriptedDesktopOpener.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace corlane::bench {
namespace {

// One company is filled once, then read in two ways: through the reconciliation export and through
// a joined SELECT on a connection of its own. The constructor commits all rows before either
// reader runs, and both pick the checks by the same journal number. main makes one unmeasured
// export, resets the peak and keeps the lowest time of three rounds for each way. The company's
// folder lies under the system's temporary directory and is removed at both ends of the run.
constexpr Date ExportToday = 82600;
// The other ledger lines get journal numbers from 1000 up, so this journal holds the checks and
// nothing else.
constexpr std::int32_t CheckJournal = 500;

class ReconciliationExportBench : BenchCompanySession {
public:
    // bank_ is set before the body runs, and fill depends on it for the layout's file name. A
    // check count above the ledger line count gives no more checks than there are lines, because
    // the checks are simply the first of the lines.
    ReconciliationExportBench(const std::filesystem::path& root, int ledgerLines, int checks)
        : BenchCompanySession(root), bank_(root / "bank")
    {
        context_.setToday(ExportToday);
        context_.setClock(makeTime(10, 0, 0));
        std::filesystem::create_directories(bank_);
        data::Transaction transaction(*session_);
        check(transaction.begin(30, {&data::GLTRANS::def()}) == 0, "taking the transaction");
        fill(ledgerLines, checks);
        check(transaction.commit() == 0, "committing the company");
    }

    std::size_t exportFile()
    {
        port_.answer(1);
        fw::ScriptedDesktopOpener desktop;
        const cormisc::ReconciliationExportResult result =
            cormisc::exportAccountReconciliation(*session_, std::vector<std::uint32_t>{CheckJournal}, desktop);
        check(result.files.size() == 1, "writing the file");
        std::error_code ignored;
        // The dated copies of earlier runs would only take new names.
        for (const auto& entry : std::filesystem::directory_iterator(bank_))
            std::filesystem::remove(entry.path(), ignored);
        return result.files.size();
    }

    // The same checks and payees in check-number order, every column read.
    std::size_t directSql()
    {
        sqlite3* db = nullptr;
        // Each call opens its own read-only connection, so opening, preparing and closing count in
        // the SQL time.
        check(sqlite3_open_v2((folders_.data / "Corlane.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
                  SQLITE_OK,
              "opening the file");
        // Sorting by length before text puts digit strings in number order: 99999 comes before
        // 100000, which text order alone would turn round. A check has one payment and one
        // invoice, so the join gives one row for each check.
        const char* sql = "SELECT t.CheckNo, t.TransDate, t.Amount, v.VendorName FROM GLTRANS t "
                          "JOIN APINVPMT p ON p.GLTID = t.RecordID JOIN APINV i ON i.InvoiceID = p.InvoiceID "
                          "JOIN APVENDOR v ON v.VendorID = i.VendorID "
                          "WHERE t.JournalNo = ? AND t.CheckNo <> '' ORDER BY length(t.CheckNo), t.CheckNo";
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
        sqlite3_bind_int(statement, 1, CheckJournal);
        std::size_t rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                (void)sqlite3_column_value(statement, c);
            ++rows;
        }
        // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still
        // unfinalized, and the connection would stay open.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

private:
    template <class T, class Fill>
    void add(Fill fill)
    {
        // The table object is reused from row to row, so clear comes before the callback, which
        // then sets only the fields it needs.
        auto& table = session_->access<T>();
        check(table.open() == 0, "opening a table");
        table.clear();
        fill(table.rec());
        check(table.tryInsert() == 0, "inserting a row");
    }

    void fill(int ledgerLines, int checks)
    {
        add<data::SYSTEMS>([](auto& r) { r.CompanyName = "Bench"; });
        for (const char* account : {"1000", "2000", "5000"})
            add<data::GLMASTER>([&](auto& r) { r.AccountNumber = account; r.Description = "Account"; });
        add<data::JCLIMITS>([&](auto& r) {
            r.LimitID = 1;
            r.Report = cormisc::ReconciliationLayoutReport;
            r.NameTo = "1000";
            r.NameFrom = (bank_ / "Checks1000.csv").string();
            r.LAYOUT = ">CKN000LSN>CKD000LSN>PA1000LSN>AMT000LSY#R3>CNT000LSN>F_T000LSY";
            r.ORIENTATION = "C";
            r.ACCOUNTFROM = "mm/dd/yyyy";
            r.TYPEM = 1;
        });
        for (int vendor = 1; vendor <= 100; ++vendor)
            add<data::APVENDOR>([&](auto& r) { r.VendorID = vendor; r.VendorName = "Vendor " + std::to_string(vendor); });
        for (int line = 1; line <= ledgerLines; ++line) {
            const bool isCheck = line <= checks;
            add<data::GLTRANS>([&](auto& r) {
                r.RecordID = line;
                r.JournalNo = isCheck ? CheckJournal : 1000 + line / 50;
                r.JournalID = isCheck ? "A/P" : "G/J";
                r.AccountNumber = isCheck ? "1000" : (line % 2 == 0 ? "2000" : "5000");
                r.CheckNo = isCheck ? std::to_string(10000 + line) : "";
                r.TransDate = ExportToday - line % 365;
                r.CreditDebit = "C";
                r.Amount = Decimal(line % 1000 + 1);
            });
            if (!isCheck)
                continue;
            add<data::APINV>([&](auto& r) { r.InvoiceID = static_cast<std::uint32_t>(line); r.VendorID = 1 + line % 100; });
            add<data::APINVPMT>([&](auto& r) {
                r.RecordID = static_cast<std::uint32_t>(line);
                r.InvoiceID = static_cast<std::uint32_t>(line);
                r.CheckNo = std::to_string(10000 + line);
                r.CheckingAccount = "1000";
                // Ties the payment to the ledger row just inserted, whose RecordID is the same
                // number; the SQL joins on this pair.
                r.GLTID = line;
            });
        }
    }

    std::filesystem::path bank_;
};

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    const int ledgerLines = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const int checks = argc > 2 ? std::atoi(argv[2]) : 50'000;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("bench_reconciliation_export_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    {
        // The inner block ends the bench, and with it the session, before the folder under it is
        // deleted.
        ReconciliationExportBench bench(root, ledgerLines, checks);
        std::size_t rows = 0;
        bench.exportFile(); // warms the file's pages for both
        // Comes after the fill and the warming export, so that their peaks are not in the starting
        // figure.
        resetPeakMemory();
        const long before = peakMemoryKiB();
        double exporting = 1e9;
        double sql = 1e9;
        for (int run = 0; run < 3; ++run) {
            exporting = std::min(exporting, seconds([&] { bench.exportFile(); }));
            sql = std::min(sql, seconds([&] { rows = bench.directSql(); }));
        }
        const long added = peakMemoryKiB() - before;
        std::printf("ledger lines %d, checks %d\n", ledgerLines, checks);
        std::printf("export: %.3f s; SQL: %zu rows in %.3f s; ratio %.2f\n", exporting, rows, sql, exporting / sql);
        std::printf("peak memory added while exporting: %ld KiB\n", added);
    }
    std::filesystem::remove_all(root);
    return 0;
}
