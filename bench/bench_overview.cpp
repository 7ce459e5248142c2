// OverviewCalc in mode "Overview" on a company of N AR invoices and as many AP invoices (200,000
// unless given), N/2 receipts, L general-ledger lines (1,000,000 unless given) and balances of
// 1,000 accounts over 14 periods, against the same receivables and payables figures (balances,
// aging buckets, billings and receipts of the period and year, retention, the weeks ahead,
// discounts) computed by SQL aggregates run directly on the company's file; the two balances
// alone in SQL are timed too. Prints each time on the clock and in processor time, their ratio,
// and the peak memory of the process (VmHWM), which should not grow with N or L.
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::bench {
namespace overview_bench {

// Fills a made-up company in a temporary folder, computes its overview figures through
// OverviewCalc and again through SQL on a second SQLite connection, and compares the two as lists
// of hundredths before any time is printed. The filling must be committed first, as both ways read
// the same rows. The lists carry no names, so throughSql() and figuresOf() have to keep the same
// order. main keeps the best of three runs, then times the two balances alone and the single
// steps.
constexpr int Accounts = 1000;
// fillLedger() writes this limit and the one above as plain numbers, i % 14 and i % 1000, so a
// change here has to be made there too.
constexpr int Periods = 14;

// The base is private, so main reaches the session and the folders only through the public
// methods. Today is fixed and the rows follow from their numbers, so runs with the same arguments
// meet the same company.
class OverviewBench : BenchCompanySession {
public:
    // Today is set before fill(), which counts its dates from context_.today(). The ledger comes
    // last because it is written over a connection of its own, which can take the write lock only
    // once fill() has committed.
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
        // Each call starts from fresh figures, and a result other than Stored fails the check. The
        // time measured therefore includes storing the figures, which the SQL way does not do.
        cormisc::OverviewFigures figures;
        check(cormisc::OverviewCalc(*session_, figures, "3", "1", "Overview") == cormisc::OverviewCalcResult::Stored,
              "the overview run");
        return figures;
    }

    // The receivables and payables figures of the overview as SQL aggregates: the balances, the
    // aging buckets, the period's and year's billings and receipts, retention, the weeks ahead
    // and the discounts, by the overview's rules. Amounts in hundredths, in the order of
    // figuresOf().
    std::vector<long long> throughSql()
    {
        // Opened read-only beside the session's own connection, and opened and closed within the
        // timed call, so that this cost counts in the SQL time.
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        const Date today = context_.today();
        // Dates are day numbers in the file, so today goes into the SQL as an integer and a bucket
        // limit is a plain subtraction.
        const std::string t = std::to_string(today);
        const std::string yearStart = std::to_string(makeDate(1, 1, yearOf(today)));
        const std::string yearEnd = std::to_string(makeDate(12, 31, yearOf(today)));
        // Has to be the same period as the "3" handed to OverviewCalc.
        const std::string period = "3";
        // The sums of `amount` over the six buckets of a date `d` (not yet due, then past due by
        // the aging periods 30, 60, 90 and 120), each bucket's range written out so that the
        // rows are read once and no row is sorted.
        const auto perBucket = [&](const std::string& d, const std::string& amount) {
            // The ranges touch without overlapping, so a row counts in one bucket only. Invoice 50
            // is due at today - 50 + 20, 30 days ago, and falls in the second range; invoice 51,
            // 31 days late, falls in the third. The limits repeat the AgingPeriod values that
            // fill() stores in SYSTEMS, and both must change together.
            const std::string ranges[] = {d + " >= " + t,
                                          d + " >= " + t + " - 30 AND " + d + " < " + t,
                                          d + " >= " + t + " - 60 AND " + d + " < " + t + " - 30",
                                          d + " >= " + t + " - 90 AND " + d + " < " + t + " - 60",
                                          d + " >= " + t + " - 120 AND " + d + " < " + t + " - 90",
                                          d + " < " + t + " - 120"};
            std::string columns;
            // A CASE without a match yields NULL, which TOTAL skips; if no row matches, TOTAL
            // still gives 0.0 where SUM would give NULL. The leading comma lets the columns follow
            // others in a SELECT.
            for (const std::string& range : ranges)
                columns += ", TOTAL(CASE WHEN " + range + " THEN " + amount + " END)";
            return columns;
        };
        // With today at March 15, January 1 lies 73 days back, so the invoices with id % 200 up to
        // 73 count towards the year.
        const std::string thisYear = " BETWEEN " + yearStart + " AND " + yearEnd;
        const std::string amount = "(i.Amount + CASE WHEN i.Type = 2 THEN i.Tax1 + i.Tax2 + i.Tax3 + i.Tax4 + i.Tax5"
                                   " ELSE 0 END)";
        // AmountReceived includes the retention received, so that part is taken off before the
        // receipts are set against the amount without retention. Invoice 6 has an amount of 506, a
        // retention of 50 and a link of 400, which leaves 456 - 400 = 56 open. IFNULL covers
        // invoices without a link, such as invoice 1, whose 501 stays open in full.
        const std::string open = "(CASE WHEN UPPER(i.PayStatusFlag) <> 'P' THEN (" + amount +
                                 " - i.Retention) - (IFNULL(l.applied, 0) - IFNULL(l.retention, 0)) END)";
        // Billings count whether paid or not, so receipts and the pay status play no part here.
        const std::string net = "(" + amount + " - i.RetentionReconciled - i.RetentionBillingsApplied)";
        // The links are summed per invoice before the join; joined one by one, an invoice with two
        // links would be counted twice. The WHERE lets paid invoices through when they belong to
        // the period or the year, and the CASE of each column decides what they add. The ten
        // columns become figures 0 to 9.
        const std::string invoices =
            "SELECT TOTAL(" + open + "), TOTAL(CASE WHEN i.FPPosted = " + period + " THEN " + net +
            " END), TOTAL(CASE WHEN i.InvoiceDate" + thisYear + " THEN " + net +
            " END), TOTAL(CASE WHEN UPPER(i.PayStatusFlag) <> 'P' AND i.Retention <> 0"
            " THEN i.Retention - IFNULL(l.retention, 0) - i.RetentionBillingsApplied END)" +
            perBucket("i.DueDate", open) +
            " FROM ARINV i LEFT JOIN (SELECT InvoiceID, SUM(AmountReceived) applied, SUM(RetentionReceived) retention"
            "                           FROM ARINVREC GROUP BY InvoiceID) l ON l.InvoiceID = i.InvoiceID"
            " WHERE i.Voided = 0 AND (UPPER(i.PayStatusFlag) = 'O' OR i.FPPosted = " + period +
            " OR i.InvoiceDate" + thisYear + ")";
        // A refund settles the receipt as a link would.
        const std::string refunded = "(r.RefundAmount <> 0 AND r.RefundGroupID <> 0)";
        // Retention settled through links and through a refund. It serves both the unapplied
        // amount and the retention column of the receipts, so the two stay in step.
        const std::string linkRetention =
            "(IFNULL(l.retention, 0) + CASE WHEN " + refunded + " THEN r.RefundRetention ELSE 0 END)";
        // A receipt with MiscReceipt set yields NULL and so lowers neither the balance nor a
        // bucket. Receipt 7, made for invoice 14, is 400 with a link of 300 and leaves 100
        // unapplied; receipt 1 is linked in full and leaves 0.
        const std::string unapplied = "(CASE WHEN r.MiscReceipt = 0 THEN (r.Amount - r.Retention) - (IFNULL(l.applied, 0)"
                                      " + CASE WHEN " + refunded + " THEN r.RefundAmount ELSE 0 END - " +
                                      linkRetention + ") END)";
        // Nine columns, which become figures 10 to 18. The period's receipts take the full Amount,
        // applied or not. A receipt has no due date, so its bucket goes by RECEIPTDATE.
        const std::string receipts =
            "SELECT TOTAL(" + unapplied + "), TOTAL(CASE WHEN r.FPPosted = " + period +
            " THEN r.Amount END), TOTAL(CASE WHEN r.MiscReceipt = 0 AND r.Retention <> 0 THEN " + linkRetention +
            " - r.Retention END)" + perBucket("r.RECEIPTDATE", unapplied) +
            " FROM ARRCPT r LEFT JOIN (SELECT ReceiptNumber, SUM(AmountReceived) applied, SUM(RetentionReceived) retention"
            "                            FROM ARINVREC GROUP BY ReceiptNumber) l ON l.ReceiptNumber = r.ReceiptNumber"
            " WHERE r.VoidID = 0";
        const std::string due = "(ApprovedAmount - Payments - RetentionBillingsApplied)";
        // Twelve columns, figures 19 to 30, already in the order of figuresOf(). Payables are due
        // at today - k + 30, with k = id % 150: k up to 16 lands in the column from 14 days on, 17
        // to 23 in the next, 24 to 29 in the last. One due today, k = 30, is in none of these
        // three but counts as not yet due in the buckets.
        const std::string payables =
            "SELECT TOTAL(ApprovedAmount - Retention - Payments - DiscountTaken),"
            "       TOTAL(CASE WHEN RetentionBillingsApplied <> Retention THEN Retention - RetentionBillingsApplied END),"
            "       TOTAL(CASE WHEN DueDate >= " + t + " + 14 THEN " + due + " END),"
            "       TOTAL(CASE WHEN DueDate >= " + t + " + 7 AND DueDate < " + t + " + 14 THEN " + due + " END),"
            "       TOTAL(CASE WHEN DueDate > " + t + " AND DueDate < " + t + " + 7 THEN " + due + " END),"
            "       TOTAL(CASE WHEN DISCOUNTEXPIRES >= " + t + " THEN DISCOUNT END)" +
            perBucket("DueDate", "(ApprovedAmount - Payments - DiscountTaken - RetentionBillingsApplied)") +
            " FROM APINV WHERE UPPER(PayStatusFlag) IN ('O', 'U') AND Voided = 0";
        std::vector<long long> figures;
        // row() appends, so the order of the queries and of their columns fixes the positions used
        // below.
        for (const std::string* sql : {&invoices, &receipts, &payables})
            row(db, *sql, figures);
        sqlite3_close(db);
        // The receipts' columns are folded into the invoices': the balance and the buckets lose
        // what is unapplied; retention gains what is applied of it.
        std::vector<long long> combined;
        combined.push_back(figures[0] - figures[10]);  // CurrentARBalance
        combined.push_back(figures[1]);                // MTDSales
        combined.push_back(figures[2]);                // YTDSales
        combined.push_back(figures[11]);               // MTDReceipts
        combined.push_back(figures[3] + figures[12]);  // RetentionReceivable
        // Invoices and receipts share the six ranges but not the date: receipt 7 is 14 days old,
        // so its unapplied 100 comes off the bucket up to 30 days past due, whatever the due date
        // of its invoice.
        for (int b = 0; b < 6; ++b)
            combined.push_back(figures[static_cast<std::size_t>(4 + b)] - figures[static_cast<std::size_t>(13 + b)]);
        // The payables need no folding. A column added to either query before them shifts this 19
        // and the positions above.
        for (std::size_t i = 19; i < figures.size(); ++i)
            combined.push_back(figures[i]);
        return combined;
    }

    // The two balances alone (open receivables less unapplied receipts, open payables), the
    // narrowest aggregate, for comparison: the overview computes far more than these.
    void throughSqlBalancesAlone()
    {
        // The sums are dropped at the end, since this call is only timed. It leaves out the taxes
        // and the refunds, neither of which fill() sets.
        sqlite3* db = nullptr;
        const std::string file = (folders_.data / "Corlane.sqlite").string();
        check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw open");
        const std::string receivables =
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
        const std::string payables = "SELECT TOTAL(ApprovedAmount - Retention - Payments - DiscountTaken) FROM APINV"
                                     " WHERE UPPER(PayStatusFlag) IN ('O', 'U') AND Voided = 0";
        std::vector<long long> balances;
        row(db, receivables, balances);
        row(db, payables, balances);
        sqlite3_close(db);
    }

    // The same figures of the overview, in hundredths, in the order of throughSql().
    static std::vector<long long> figuresOf(const cormisc::OverviewFigures& f)
    {
        // The bucket not yet due goes in ahead of the array of those past due, for receivables and
        // payables alike. main compares whole vectors, so a different length fails just as a
        // different sum does.
        std::vector<Decimal> amounts = {f.CurrentARBalance, f.MTDSales, f.YTDSales, f.MTDReceipts,
                                        f.RetentionReceivable, f.ARAgingCurrent};
        amounts.insert(amounts.end(), f.ARAging.begin(), f.ARAging.end());
        for (const Decimal& amount : {f.CurrentAPBalance, f.CurrentRetention, f.AP3Weeks, f.AP2Weeks, f.AP1Week,
                                      f.APDiscount, f.APAgingCurrent})
            amounts.push_back(amount);
        amounts.insert(amounts.end(), f.APAging.begin(), f.APAging.end());
        std::vector<long long> hundredths;
        // Times 100 gives the whole hundredths that the file's columns hold, so integers are
        // compared and no tolerance is needed: the 102 open on invoice 2 is 10,200 here.
        for (const Decimal& amount : amounts)
            hundredths.push_back(static_cast<long long>((amount * 100).toInt()));
        return hundredths;
    }

    // Each step of the figures on its own, in seconds: where a run spends its time.
    std::vector<double> steps()
    {
        cormisc::OverviewFigures figures;
        cormisc::OverviewComputation computation(*session_, figures, cormisc::OverviewScope::Everything);
        std::vector<double> times;
        // Gives one time per step, in the order in which the steps run; main pairs them with its
        // labels by that order.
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
        // The session has the same file open, so a lock is waited for up to 5 seconds instead of
        // failing at once.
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

    // The columns of an aggregate's one row, added to `values`.
    static void row(sqlite3* db, const std::string& sql, std::vector<long long>& values)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
        // An aggregate without GROUP BY returns one row even over an empty table, so a company
        // without invoices still yields its zeros.
        check(sqlite3_step(statement) == SQLITE_ROW, "an aggregate row");
        // TOTAL returns a double, which holds whole hundredths exactly up to 2^53, so the rounding
        // loses nothing below that.
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            values.push_back(std::llround(sqlite3_column_double(statement, column)));
        sqlite3_finalize(statement);
    }

    void fill()
    {
        data::Transaction transaction(*session_);
        check(transaction.begin(5, {&data::ARINV::def()}) == 0, "taking the transaction");
        data::Table<data::SYSTEMS>& systems = opened<data::SYSTEMS>();
        // The record is reused from row to row, so clear() comes before each one is filled; fields
        // not set afterwards would otherwise keep the previous row's values.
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
            // Day 0 of the next month stands for the last day of this one. Periods 12 to 14 pass
            // months past 12, up to 15, and rely on makeDate to carry them into the next year.
            periods.rec().EndDate = makeDate(period + 1, 0, 2027);
            check(periods.tryInsert() == 0, "a period");
        }
        data::Table<data::GLMASTER>& accounts = opened<data::GLMASTER>();
        data::Table<data::GLBAL>& balances = opened<data::GLBAL>();
        for (int account = 1; account <= Accounts; ++account) {
            accounts.clear();
            accounts.rec().RecordID = account;
            accounts.rec().AccountNumber = std::to_string(10000 + account);
            // Of ten accounts in a row one is C, one V and eight are E, which makes 100, 100 and
            // 800.
            accounts.rec().AccountType = account % 10 == 0 ? "C" : (account % 10 == 1 ? "V" : "E");
            check(accounts.tryInsert() == 0, "an account");
            for (int period = 1; period <= Periods; ++period) {
                balances.clear();
                // Keeps the numbers unique across accounts: account 1 takes 1 to 14 and account 2
                // starts at 15.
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
            // Every fourth invoice is paid: it leaves the balance and the buckets but still counts
            // in the billings.
            invoice.PayStatusFlag = id % 4 == 0 ? "P" : "O";
            // Periods 1 to 3 in turn, so ids 2, 5 and 8 fall in the current period.
            invoice.FPPosted = static_cast<std::int16_t>(1 + id % 3);
            invoice.InvoiceDate = today - id % 200;
            // From 20 days ahead to 139 days late, which reaches all six buckets.
            invoice.DueDate = today - id % 160 + 20;
            check(arInvoices.tryInsert() == 0, "an AR invoice");
            apInvoices.clear();
            data::APINV::Record& payable = apInvoices.rec();
            payable.InvoiceID = static_cast<std::uint32_t>(id);
            payable.VendorID = static_cast<std::uint32_t>(1 + id % 300);
            payable.ApprovedAmount = Decimal(300 + id % 700);
            payable.PayStatusFlag = id % 5 == 0 ? "U" : "O";
            // From 30 days ahead to 119 days late, so the payables' bucket beyond 120 days stays
            // empty.
            payable.DueDate = today - id % 150 + 30;
            payable.Payments = Decimal(id % 100);
            check(apInvoices.tryInsert() == 0, "an AP invoice");
            if (id % 2 == 0) {
                // Only even ids get a receipt, numbered without gaps: 200,000 invoices bring
                // 100,000 receipts and as many links.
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
                // Ids divisible by 14 leave 100 of their receipt unapplied. Without them the
                // receipts would take nothing off the balance, and that part of the comparison
                // would be zero on both sides.
                links.rec().AmountReceived = Decimal(id % 7 == 0 ? 300 : 400);
                check(links.tryInsert() == 0, "a receipt link");
            }
        }
        // The raw connections see the rows only after this commit.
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
    // atoi turns text that is not a number into 0, which gives a company without invoices.
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int ledgerLines = argc > 2 ? std::atoi(argv[2]) : 1000000;
    TemporaryFolder folder;
    OverviewBench bench(folder.path(), invoices, ledgerLines);
    // VmHWM is a high-water mark and does not fall again, so a later value above this one comes
    // from the runs.
    const long filled = peakMemoryKiB();
    constexpr int Runs = 3;
    double sql = 1e9;
    double overview = 1e9;
    double sqlCpu = 1e9;
    double overviewCpu = 1e9;
    for (int run = 0; run < Runs; ++run) {
        std::vector<long long> sums;
        corlane::cormisc::OverviewFigures figures;
        // Processor time is taken inside the clock time, over the same call. The minima are kept
        // apart, so the best of each may come from different runs.
        sql = std::min(sql, seconds([&] {
                           sqlCpu = std::min(sqlCpu, threadCpuSeconds([&] { sums = bench.throughSql(); }));
                       }));
        overview = std::min(overview, seconds([&] {
                                overviewCpu = std::min(overviewCpu,
                                                       threadCpuSeconds([&] { figures = bench.throughOverviewCalc(); }));
                            }));
        check(sums == OverviewBench::figuresOf(figures), "the same figures both ways");
    }
    std::printf("%d AR and AP invoices, %d receipts, %d ledger lines   SQL s  OverviewCalc s  ratio  peak KB"
                " (after filling)\n",
                invoices, invoices / 2, ledgerLines);
    // The peak is read here, before the balances alone and the single steps run, so those do not
    // count in it.
    std::printf("Overview figures, on the clock        %7.3f  %8.3f  %8.2f  %ld (%ld)\n", sql, overview, overview / sql,
                peakMemoryKiB(), filled);
    std::printf("Overview figures, processor time      %7.3f  %8.3f  %8.2f\n", sqlCpu, overviewCpu,
                overviewCpu / sqlCpu);
    // Only processor time is taken for this query, so its ratio is formed with overviewCpu.
    double balances = 1e9;
    for (int run = 0; run < Runs; ++run)
        balances = std::min(balances, threadCpuSeconds([&] { bench.throughSqlBalancesAlone(); }));
    std::printf("The two balances alone in SQL, processor time  %7.3f  (ratio %.2f)\n", balances,
                overviewCpu / balances);
    const std::vector<double> steps = bench.steps();
    // Labels go to the steps by position, so the list needs a name for each step, in running
    // order.
    const char* names[] = {"cash", "receivables", "payables", "ratio", "jobs", "payroll", "equipment", "orders"};
    for (std::size_t i = 0; i < steps.size(); ++i)
        std::printf("  step %-12s %8.3f s\n", names[i], steps[i]);
    return 0;
}
