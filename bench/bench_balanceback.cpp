// CalculateBalanceBack, historical (as of period 2 with the company in period 3, job lines of
// periods 1 and 2), on a company of L job ledger lines (1,000,000 unless given) and N AR and AP
// invoices (200,000 unless given) with receipt links and payments, against the same open totals
// summed by SQL aggregates run directly on the company's file. Beside them the least the run
// must read, stepped by SQLite alone: the receivable invoices of the as-of period and before with
// their receipt links, the payable invoices with their payments and the job lines of the periods,
// each with the columns the balance back's rules take from it (the tables the company leaves
// empty, receipts, retention billings and releases, are left out of it). Prints each time, their
// ratios, and the peak memory of the process (VmHWM) before and after, which should not grow with
// the size of the company.
//
//   bench_balanceback [lines] [invoices]

#include "bench/common/BenchCompanySession.h"
#include "bench/common/BenchRawColumns.h"
#include "bench/common/BenchSqlScalar.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/BalanceBack.h"
#include "runtime/Dates.h"
#include "runtime/AllocatorTuning.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace corlane::bench {
namespace balance_back_bench {

// Job lines are shared out by id % Jobs, so the ids run from J0 to J999 and none is longer than
// four characters, which the padding in fill counts on.
constexpr int Jobs = 1000;

// Whole cents rather than decimals, so main can compare the three ways of working them out for
// exact equality.
struct Totals {
    long long receivables = 0; // in cents
    long long payables = 0;
    long long labor = 0;
};

// The constructor fills the company once. throughBalanceBack then works through the session, while
// throughSql and throughLeastRead each open the committed file on a connection of their own; all
// three must give the same totals for periods up to 2.
class BalanceBackBench : BenchCompanySession {
public:
    BalanceBackBench(const std::filesystem::path& root, int lines, int invoices)
        : BenchCompanySession(root), lines_(lines), invoices_(invoices)
    {
        // fill writes the same period into the SYSTEMS row. Being later than the as-of period 2,
        // it is what makes the run a historical one.
        globals_.CURRENTFISCALPERIOD = 3;
        fill();
    }

    Totals throughBalanceBack()
    {
        cormisc::AccountingOverviewModule module;
        module.selection = {2, 2, 1, 2, 0};
        check(cormisc::CalculateBalanceBack(*session_, module) == 0, "the balance back run");
        const cormisc::BalanceBackFigures& f = module.figures;
        // Scaled up to cents, the unit the amount columns hold in the file: 404.00 becomes 40400,
        // as the two SQL methods give it.
        return {(f.arTrade.subsidiary * 100).toInt(), (f.apTrade.subsidiary * 100).toInt(),
                (f.labor.subsidiary * 100).toInt()};
    }

    Totals throughSql()
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        Totals totals;
        // TOTAL gives 0 over no rows where SUM gives NULL, which would swallow the subtraction. A
        // link counts only if both it and its invoice fall in period 2 or before: invoice 4
        // (period 2, link in period 1) leaves 504 - 100 = 404, while invoice 6 (period 1, link in
        // period 3) stays open at 506.
        totals.receivables = sqliteScalar(db, "SELECT (SELECT TOTAL(Amount) FROM ARINV WHERE FPPosted <= 2)"
                                              " - (SELECT TOTAL(l.AmountReceived) FROM ARINVREC l JOIN ARINV i"
                                              "      ON i.InvoiceID = l.InvoiceID WHERE i.FPPosted <= 2 AND l.FiscalPeriod <= 2)");
        // Payments must be posted as well as in time: invoice 12 with its payment in period 1
        // leaves 312 - 50 = 262, invoice 3 with its payment in period 4 stays at 303.
        totals.payables = sqliteScalar(db, "SELECT (SELECT TOTAL(ApprovedAmount) FROM APINV WHERE FPPosted <= 2)"
                                           " - (SELECT TOTAL(p.AMOUNTPAID) FROM APINVPMT p JOIN APINV i"
                                           "      ON i.InvoiceID = p.InvoiceID WHERE i.FPPosted <= 2 AND p.POSTED = 1"
                                           "       AND p.FPPaid <= 2)");
        totals.labor = sqliteScalar(db, "SELECT TOTAL(Amount) FROM GLTRANS WHERE JobID <> '' AND FiscalPeriod BETWEEN 1 AND 2"
                                        " AND CostType = 'L'");
        sqlite3_close(db);
        return totals;
    }

    // The rows and columns the run's rules read, stepped by SQLite alone, with the plans SQLite
    // chooses for them; the three totals worked out from them as the aggregates give them.
    Totals throughLeastRead()
    {
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        // Prepares a statement, hands each row to the callback and finalizes it. Text pointers
        // taken from a row last only until the next step, so callbacks must finish with them
        // before returning.
        const auto stepped = [db](const char* sql, const std::function<void(sqlite3_stmt*)>& each) {
            sqlite3_stmt* statement = nullptr;
            check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
            while (sqlite3_step(statement) == SQLITE_ROW)
                each(statement);
            sqlite3_finalize(statement);
        };
        Totals totals;
        // An invoice comes once with each of its links (or alone): its amount counts on its first row.
        sqlite3_int64 invoice = -1;
        stepped("SELECT i.InvoiceID, i.Amount, l.FiscalPeriod, l.AmountReceived, i.Type, i.Tax1, i.Tax2, i.Tax3,"
                " i.Tax4, i.Tax5, i.Retention, i.VoidLinkID, i.ARAccount, i.Description, l.Discount,"
                " l.RetentionReceived FROM ARINV i LEFT JOIN ARINVREC l ON l.InvoiceID = i.InvoiceID"
                " WHERE i.FPPosted <= 2",
                [&](sqlite3_stmt* row) {
                    // Comparing with the row before is enough because SQLite walks the left table
                    // of a LEFT JOIN in the outer loop, which brings an invoice's links one after
                    // another. If the rows were ordered otherwise, an amount could be added twice.
                    if (sqlite3_column_int64(row, 0) != invoice)
                        totals.receivables += sqlite3_column_int64(row, 1);
                    invoice = sqlite3_column_int64(row, 0);
                    // An invoice without a link has NULL here, which sqlite3_column_int64 reads as
                    // 0 and the period test would let through.
                    if (sqlite3_column_type(row, 2) != SQLITE_NULL && sqlite3_column_int64(row, 2) <= 2)
                        totals.receivables -= sqlite3_column_int64(row, 3);
                    // These columns do not enter the totals; they are read so that the time
                    // includes fetching them. The first list names number columns, the second text
                    // ones.
                    readOtherColumns(row, {4, 5, 6, 7, 8, 9, 10, 11, 14, 15}, {12, 13});
                });
        // Both invoice tables number from 1, so the last receivable's id could equal the first
        // payable's. With a single invoice, leaving out this reset would drop the payable's
        // amount.
        invoice = -1;
        stepped("SELECT i.InvoiceID, i.ApprovedAmount, p.POSTED, p.FPPaid, p.AMOUNTPAID, i.Type, i.Retention,"
                " i.Payments, i.RetentionBillingsApplied, i.DiscountTaken, i.APAccount, i.SPAccount,"
                " p.RETENTIONPAID, p.DISCOUNTTAKEN FROM APINV i LEFT JOIN APINVPMT p ON p.InvoiceID = i.InvoiceID"
                " WHERE i.FPPosted <= 2",
                [&](sqlite3_stmt* row) {
                    if (sqlite3_column_int64(row, 0) != invoice)
                        totals.payables += sqlite3_column_int64(row, 1);
                    invoice = sqlite3_column_int64(row, 0);
                    // No NULL test is needed: an invoice without a payment reads POSTED as 0 and
                    // fails here.
                    if (sqlite3_column_int64(row, 2) == 1 && sqlite3_column_int64(row, 3) <= 2)
                        totals.payables -= sqlite3_column_int64(row, 4);
                    readOtherColumns(row, {6, 7, 8, 9, 12, 13}, {5, 10, 11});
                });
        stepped("SELECT CostType, CreditDebit, SubsidiaryCode, Amount, JobID, JournalID, ARInvoiceID FROM GLTRANS"
                " WHERE JobID <> '' AND FiscalPeriod BETWEEN 1 AND 2"
                " AND NOT (CostCode = '0000000000' AND JournalID = 'C/R')",
                [&](sqlite3_stmt* row) {
                    const std::string_view type(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
                    const std::string_view side(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)));
                    const std::string_view code(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)));
                    // The code is the job padded to ten characters and then the cost code, so
                    // position 10 starts the cost part: J5 and eight blanks before 01-100 give
                    // 01-100, a cost line. Ten zeros there, or nothing, make it no cost line.
                    const bool costLine = code.size() > 10 && code.substr(10, 10) != "0000000000";
                    // Debits add and everything else subtracts; fill writes debits only, so this
                    // agrees with the plain sum in throughSql.
                    if (costLine && type == "L")
                        totals.labor += side == "D" ? sqlite3_column_int64(row, 3) : -sqlite3_column_int64(row, 3);
                    readOtherColumns(row, {6}, {4, 5});
                });
        sqlite3_close(db);
        return totals;
    }

private:
    // Builds the whole company in one transaction, the setup, periods, accounts and jobs before
    // the lines and invoices that refer to them.
    void fill()
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::GLTRANS::def()}) == 0, "taking the transaction");
        data::Table<data::SYSTEMS>& systems = opened<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Balance Back Bench";
        systems.rec().CurrentFiscalPeriod = Decimal(3);
        // 1100, 2000 and 1410 return on the AR invoices, AP invoices and job lines below, and all
        // four numbers in the GLMASTER rows, so a change has to be made in each place.
        systems.rec().AccountsReceivableTrade = "1100";
        systems.rec().AccountsPayable = "2000";
        systems.rec().JobIncome = "4000";
        systems.rec().LaborOpen = "1410";
        check(systems.tryInsert() == 0, "the setup row");
        data::Table<data::GLFISCAL>& periods = opened<data::GLFISCAL>();
        for (int period = 1; period <= 12; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            check(periods.tryInsert() == 0, "a period");
        }
        data::Table<data::GLMASTER>& accounts = opened<data::GLMASTER>();
        int accountId = 0;
        for (const auto& [number, type] : {std::pair{"1100", "R"}, {"2000", "P"}, {"4000", "I"}, {"1410", "X"}}) {
            accounts.clear();
            accounts.rec().RecordID = ++accountId;
            accounts.rec().AccountNumber = number;
            accounts.rec().AccountType = type;
            check(accounts.tryInsert() == 0, "an account");
        }
        data::Table<data::JCHEADER>& jobs = opened<data::JCHEADER>();
        for (int job = 0; job < Jobs; ++job) {
            jobs.clear();
            jobs.rec().RecordID = job + 1;
            jobs.rec().JobID = "J" + std::to_string(job);
            check(jobs.tryInsert() == 0, "a job");
        }
        data::Table<data::GLTRANS>& journal = opened<data::GLTRANS>();
        for (int id = 1; id <= lines_; ++id) {
            journal.clear();
            data::GLTRANS::Record& line = journal.rec();
            line.RecordID = id;
            line.AccountNumber = "1410";
            line.JobID = "J" + std::to_string(id % Jobs);
            // Spread evenly over periods 1 to 3: id 3 falls in 1, id 1 in 2, id 2 in 3. The last
            // third lies after the as-of period and must be left out of the labor total.
            line.FiscalPeriod = Decimal(1 + id % 3);
            line.JournalID = "P/R";
            line.CostCode = "01-100";
            line.CostType = "L";
            // Reads JobID back, so it must follow that assignment. J7 gets eight blanks and J999
            // six, which puts the cost code at position 10, where throughLeastRead cuts it off.
            line.SubsidiaryCode = line.JobID.str() + std::string(10 - line.JobID.str().size(), ' ') + "01-100";
            line.CreditDebit = "D";
            line.Amount = Decimal(10 + id % 50);
            check(journal.tryInsert() == 0, "a job line");
        }
        data::Table<data::ARINV>& arInvoices = opened<data::ARINV>();
        data::Table<data::ARINVREC>& links = opened<data::ARINVREC>();
        data::Table<data::APINV>& apInvoices = opened<data::APINV>();
        data::Table<data::APINVPMT>& payments = opened<data::APINVPMT>();
        for (int id = 1; id <= invoices_; ++id) {
            arInvoices.clear();
            data::ARINV::Record& invoice = arInvoices.rec();
            invoice.InvoiceID = static_cast<std::uint32_t>(id);
            invoice.Amount = Decimal(500 + id % 900);
            invoice.PayStatusFlag = "O";
            invoice.Type = 1;
            invoice.ARAccount = "1100";
            // The same cycle of three periods, so every third invoice, from id 2 on, is too late
            // for the as-of totals.
            invoice.FPPosted = static_cast<std::int16_t>(1 + id % 3);
            check(arInvoices.tryInsert() == 0, "an AR invoice");
            if (id % 2 == 0) {
                links.clear();
                links.rec().RECORDID = static_cast<std::uint32_t>(id / 2);
                links.rec().InvoiceID = static_cast<std::uint32_t>(id);
                links.rec().ReceiptNumber = static_cast<std::uint32_t>(id / 2);
                // With even ids only, this gives 3 for id 2 and 1 for id 4, and so on in turn:
                // half the links lie after the as-of period and must not reduce the receivables.
                links.rec().FiscalPeriod = static_cast<std::int16_t>(1 + id % 4);
                links.rec().AmountReceived = Decimal(100);
                check(links.tryInsert() == 0, "a receipt link");
            }
            apInvoices.clear();
            data::APINV::Record& payable = apInvoices.rec();
            payable.InvoiceID = static_cast<std::uint32_t>(id);
            payable.ApprovedAmount = Decimal(300 + id % 700);
            payable.Type = "T";
            payable.PayStatusFlag = "O";
            payable.APAccount = "2000";
            payable.FPPosted = static_cast<std::uint16_t>(1 + id % 3);
            check(apInvoices.tryInsert() == 0, "an AP invoice");
            // Every third invoice has one payment. These ids all divide by 3, so their invoices
            // are posted in period 1.
            if (id % 3 == 0) {
                payments.clear();
                payments.rec().RecordID = static_cast<std::uint32_t>(id / 3);
                payments.rec().InvoiceID = static_cast<std::uint32_t>(id);
                payments.rec().POSTED = 1;
                // Ids 3, 6, 9 and 12 give periods 4, 3, 2 and 1, so half the payments fall after
                // the as-of period.
                payments.rec().FPPaid = static_cast<std::int16_t>(1 + id % 4);
                payments.rec().AMOUNTPAID = Decimal(50);
                check(payments.tryInsert() == 0, "a payment");
            }
        }
        // The raw connections cannot see the rows until this succeeds.
        check(transaction.commit() == 0, "committing the company");
    }

    int lines_;
    int invoices_;
};

} // namespace balance_back_bench
} // namespace corlane::bench

int main(int argc, char** argv)
{
    // The allocator as the program sets it (host/main.cpp): large blocks kept in the heap.
    corlane::tuneAllocatorForReports();
    using namespace corlane::bench;
    using namespace corlane::bench::balance_back_bench;
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int invoices = argc > 2 ? std::atoi(argv[2]) : 200000;
    TemporaryFolder folder;
    BalanceBackBench bench(folder.path(), lines, invoices);
    // A peak cannot fall, so the later reading exceeds this one only if the runs needed more
    // memory than the filling did.
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double sql = 1e9;
    double balanceBack = 1e9;
    double sqlProcessor = 1e9;
    double balanceBackProcessor = 1e9;
    double leastRead = 1e9;
    // Each side's best time on the clock and in processor time: on a machine shared with other
    // work the clock also counts the time spent waiting for a processor.
    const auto timed = [](double& clock, double& processor, const std::function<void()>& work) {
        // One call of the work gives both figures, the processor time being taken inside the
        // clock's. The two minimums are kept apart and may come from different runs.
        double used = 0;
        clock = std::min(clock, seconds([&] { used = threadCpuSeconds(work); }));
        processor = std::min(processor, used);
    };
    for (int run = 0; run < Runs; ++run) {
        Totals bySql;
        Totals byRun;
        timed(sql, sqlProcessor, [&] { bySql = bench.throughSql(); });
        timed(balanceBack, balanceBackProcessor, [&] { byRun = bench.throughBalanceBack(); });
        check(bySql.receivables == byRun.receivables, "the same receivables both ways");
        check(bySql.payables == byRun.payables, "the same payables both ways");
        check(bySql.labor == byRun.labor, "the same labor both ways");
        Totals byLeastRead;
        leastRead = std::min(leastRead, threadCpuSeconds([&] { byLeastRead = bench.throughLeastRead(); }));
        check(byLeastRead.receivables == bySql.receivables && byLeastRead.payables == bySql.payables &&
                  byLeastRead.labor == bySql.labor,
              "the same totals by the least read");
    }
    std::printf("lines %d, invoices %d\n", lines, invoices);
    std::printf("CalculateBalanceBack %.3f s, SQL aggregates %.3f s, ratio %.2f (processor time)\n",
                balanceBackProcessor, sqlProcessor, balanceBackProcessor / sqlProcessor);
    std::printf("CalculateBalanceBack %.3f s, SQL aggregates %.3f s, ratio %.2f (clock)\n", balanceBack, sql,
                balanceBack / sql);
    std::printf("the least the run reads, by SQLite alone, %.3f s: %.2f of the SQL aggregates; the run takes %.2f of it"
                " (processor time)\n",
                leastRead, leastRead / sqlProcessor, balanceBackProcessor / leastRead);
    std::printf("peak memory after filling %ld KiB, after the runs %ld KiB\n", filled, peakMemoryKiB());
    return 0;
}
