// Every posting benchmark in one run and one table: each measure beside its baseline of the same
// run and the ratio of the two, so that the ratios hold on whatever machine runs them.
//
//   bench_postings [--lines N] [--memory-at M]... [--before PATH]
//     --lines N      journal lines and data-layer rows, 50,000 unless given (an even number)
//     --memory-at M  also the peak memory of a posting of M lines with its report, each in a
//                    program of its own (peak memory is a program's whole life)
//     --before PATH  also the posting with its report by bench_glposting built from an earlier
//                    version (PATH), run here on the same lines, against this one
//     --repeat N     every selected benchmark N times, each measure its best of the N (least
//                    time or memory, most lines a second), baselines too: a busy machine only
//                    ever adds time, so the best run is the closest to the code's own cost
//     --statements   the payroll benchmarks also list each statement they run with its runs (per
//                    check for the timesheet computation, per request for the voids, in all for
//                    the posting); their times then include the counting, and every benchmark
//                    runs once
//     --only NAME    only the benchmark of that name, or if none has it, those whose name holds
//                    NAME (general-journal, data-layer,
//                    inventory, ap-invoices, ap-checks, ar-invoices, ar-receipts, cash-sales,
//                    memory, earlier-build, server, payroll, payroll-posting,
//                    payroll-checks, payroll-voids); may be
//                    given again
//     --database CONNINFO  also the posting with its report on a company in that PostgreSQL
//                    database (schemas made and dropped by the run), against the one on SQLite;
//                    a throwaway cluster serves: tests/support/pg-cluster start DIR, then
//                    --database "$(cat DIR/connection)"
//
// A new benchmark is one more entry in `benchmarks` below: a function that measures and adds its
// rows to the table.

#include "runtime/AllocatorTuning.h"
#include "bench/common/DataLayerBench.h"
#include "bench/common/GeneralJournalBench.h"
#include "bench/common/PayrollComputationBench.h"
#include "bench/common/PayrollCheckPostingBench.h"
#include "bench/common/PayrollPostingBench.h"
#include "bench/common/PayrollVoidBench.h"
#include "bench/common/APCheckPostingBench.h"
#include "bench/common/APInvoicePostingBench.h"
#include "bench/common/ARInvoicePostingBench.h"
#include "bench/common/ARReceiptPostingBench.h"
#include "bench/common/CashSalesPostingBench.h"
#include "bench/common/InventoryPostingBench.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace corlane::bench {
namespace {

enum class Unit { Seconds, Microseconds, LinesPerSecond, KiB };

// One line of the table; a measure without a baseline leaves `baseline` empty.
struct Row {
    std::string measure;
    std::string baseline;
    double baselineValue = 0;
    double value = 0;
    Unit unit = Unit::Seconds;
};

struct Options {
    std::string program; // this program, to measure memory in programs of its own
    int lines = 50000;
    std::vector<int> memoryAt;
    std::string before;
    std::string database;
    std::vector<std::string> only;
    int repeat = 1;
    bool statements = false;
};

// A benchmark adds its rows to the table; answers false when its work did not go through.
using Benchmark = bool (*)(const Options&, std::vector<Row>&);

bool generalJournal(const Options& options, std::vector<Row>& rows)
{
    cormisc::bench::GeneralJournalRun run;
    if (cormisc::bench::measureGeneralJournal(options.lines, true, run) != 0)
        return false;
    const double posting = run.totalSeconds - run.reportSeconds;
    rows.push_back({"general journal posting without its report", "GLTRANS and GLBAL through the data layer",
                    run.baselineSeconds, posting, Unit::Seconds});
    rows.push_back({"  the same", "all its rows through the data layer", run.allRowsBaselineSeconds, posting,
                    Unit::Seconds});
    rows.push_back({"general journal report into PDF", "", 0,
                    run.reportSeconds > 0 ? run.reported / run.reportSeconds : 0.0, Unit::LinesPerSecond});
    rows.push_back({"general journal posting with its report", "", 0, run.totalSeconds, Unit::Seconds});
    rows.push_back({"peak memory, posting with its report", "", 0, static_cast<double>(run.peakMemoryKiB), Unit::KiB});
    return true;
}

// The payroll run's timesheet computation: a timesheet of three lines per check, one for every
// five journal lines (10,000 checks at the default 50,000), both passes in one transaction.
// Each statement with its runs, per check when `checks` is given, else in all.
void printStatementRuns(const std::string& title, const std::vector<std::pair<std::string, std::uint64_t>>& runs,
                        int checks)
{
    std::printf("%s\n", title.c_str());
    for (const auto& [statement, count] : runs) {
        if (checks > 0)
            std::printf("  %10.2f  %s\n", static_cast<double>(count) / checks, statement.c_str());
        else
            std::printf("  %10llu  %s\n", static_cast<unsigned long long>(count), statement.c_str());
    }
}

bool payrollComputation(const Options& options, std::vector<Row>& rows)
{
    cormisc::bench::PayrollComputationRun run;
    if (cormisc::bench::measurePayrollComputation(std::max(1, options.lines / 5), true, run, options.statements) != 0)
        return false;
    if (options.statements)
        printStatementRuns("statement runs per check, timesheet computation", run.runsByStatement, run.timesheets);
    cormisc::bench::PayrollComputationRun charges;
    if (cormisc::bench::measurePayrollComputation(std::max(1, options.lines / 5), false, charges) != 0)
        return false;
    rows.push_back({"timesheet computation, " + std::to_string(run.timesheets) + " checks of 3 lines", "", 0,
                    run.seconds, Unit::Seconds});
    rows.push_back({"timesheet computation per check", "its rows through the data layer",
                    run.baselineSecondsPerCheck * 1e6, run.secondsPerCheck * 1e6, Unit::Microseconds});
    rows.push_back({"  of which inside SQLite's " + std::to_string(static_cast<int>(run.statementRunsPerCheck + 0.5)) +
                        " statement runs",
                    "", 0, run.sqliteSecondsPerCheck * 1e6, Unit::Microseconds});
    rows.push_back({"  of which pass 1 and the lines' charges", "", 0, charges.secondsPerCheck * 1e6,
                    Unit::Microseconds});
    cormisc::bench::PayrollComputationRun paychecks;
    if (cormisc::bench::measurePaycheckComputation(std::max(1, options.lines / 5), paychecks, options.statements) != 0)
        return false;
    if (options.statements)
        printStatementRuns("statement runs per check, timesheet computation with taxes and deductions",
                           paychecks.runsByStatement, paychecks.timesheets);
    rows.push_back({"timesheet computation with taxes and deductions, " + std::to_string(paychecks.timesheets) +
                        " checks",
                    "", 0, paychecks.seconds, Unit::Seconds});
    rows.push_back({"  per check, with taxes and deductions", "its rows through the data layer",
                    paychecks.baselineSecondsPerCheck * 1e6, paychecks.secondsPerCheck * 1e6, Unit::Microseconds});
    rows.push_back({"  of which inside SQLite's " + std::to_string(static_cast<int>(paychecks.statementRunsPerCheck + 0.5)) +
                        " statement runs",
                    "", 0, paychecks.sqliteSecondsPerCheck * 1e6, Unit::Microseconds});
    return true;
}

// 10,000 ticket lines over 1,000 items of 20 purchase layers, with the merged report, against the
// rows the posting wrote, written through the data layer alone.
bool inventoryPosting(const Options&, std::vector<Row>& rows)
{
    cormisc::bench::InventoryPostingRun run;
    if (cormisc::bench::measureInventoryPosting(10000, 1000, 20, true, run) != 0)
        return false;
    rows.push_back({"inventory posting with its report, 10,000 lines", "the same rows through the data layer",
                    run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    rows.push_back({"inventory report into PDF", "", 0, run.reportSeconds > 0 ? run.lines / run.reportSeconds : 0.0,
                    Unit::LinesPerSecond});
    return true;
}

// 10,000 AP invoices of three ledger-account lines each, with their posting reports, against the
// rows the posting wrote, written through the data layer alone.
bool apInvoicePosting(const Options&, std::vector<Row>& rows)
{
    cormisc::bench::APInvoicePostingRun run;
    if (cormisc::bench::measureAPInvoicePosting(10000, 3, true, run) != 0)
        return false;
    rows.push_back({"AP invoice posting with its reports, 10,000 invoices of 3 lines",
                    "the same rows through the data layer", run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    rows.push_back({"  of which the AP posting reports", "", 0, run.reportSeconds, Unit::Seconds});
    return true;
}

// 5,000 AP checks paying 20,000 invoices, one check in five an EFT payment, with the check
// register, its account reconciliation file and the EFT file, against the rows the posting
// wrote, written through the data layer alone.
bool apCheckPosting(const Options&, std::vector<Row>& rows)
{
    cormisc::bench::APCheckPostingRun run;
    if (cormisc::bench::measureAPCheckPosting(5000, 4, true, run) != 0)
        return false;
    rows.push_back({"AP check posting with its register and files, 5,000 checks paying 20,000 invoices",
                    "the same rows through the data layer", run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    return true;
}

// 2,000 AR trade invoices of 10 lines, every fifth line relieving stock, with their posting
// reports, against the rows the posting wrote, written through the data layer alone.
bool arInvoicePosting(const Options&, std::vector<Row>& rows)
{
    cormisc::bench::ARInvoicePostingRun run;
    if (cormisc::bench::measureARInvoicePosting(2000, 10, true, run) != 0)
        return false;
    rows.push_back({"AR invoice posting with its reports, 2,000 invoices of 10 lines",
                    "the same rows through the data layer", run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    rows.push_back({"  of which the AR invoice posting reports", "", 0, run.reportSeconds, Unit::Seconds});
    return true;
}

// 10,000 AR receipts with 20,000 applications to invoices, with their posting reports, against
// the rows the posting wrote, written through the data layer alone.
bool arReceiptPosting(const Options&, std::vector<Row>& rows)
{
    cormisc::bench::ARReceiptPostingRun run;
    if (cormisc::bench::measureARReceiptPosting(10000, 2, true, run) != 0)
        return false;
    rows.push_back({"AR receipt posting with its reports, 10,000 receipts, 20,000 applications",
                    "the same rows through the data layer", run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    rows.push_back({"  of which the receipt posting reports", "", 0, run.reportSeconds, Unit::Seconds});
    return true;
}

// 4,000 cash sales of 5 lines (20,000 lines, every fifth selling stock), with their posting
// reports, against the rows the posting wrote, written through the data layer alone.
bool cashSalesPosting(const Options&, std::vector<Row>& rows)
{
    cormisc::bench::CashSalesPostingRun run;
    if (cormisc::bench::measureCashSalesPosting(4000, 5, true, run) != 0)
        return false;
    rows.push_back({"cash-sale posting with its reports, 4,000 sales of 5 lines",
                    "the same rows through the data layer", run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    rows.push_back({"  of which the cash-sale posting reports", "", 0, run.reportSeconds, Unit::Seconds});
    return true;
}

// The payroll timesheet posting of 5,000 timesheets of 1,000 employees with its reports.
bool payrollPosting(const Options& options, std::vector<Row>& rows)
{
    cormisc::bench::PayrollPostingRun run;
    if (cormisc::bench::measurePayrollPosting(1000, 5, run, options.statements) != 0)
        return false;
    if (options.statements)
        printStatementRuns("statement runs of the payroll posting with its reports, " + std::to_string(run.checks) +
                               " checks",
                           run.runsByStatement, 0);
    rows.push_back({"payroll posting with its reports, 5,000 timesheets of 1,000 employees",
                    "the same rows through the data layer", run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    rows.push_back({"  of which the payroll posting reports", "", 0, run.reportSeconds, Unit::Seconds});
    rows.push_back({"payroll posting reports, journal lines into PDF", "", 0,
                    run.reportSeconds > 0 ? run.journalLines / run.reportSeconds : 0.0, Unit::LinesPerSecond});
    return true;
}

// 500 paycheck voids, the seven kinds in turn, in one payroll posting with its reports.
bool payrollVoids(const Options& options, std::vector<Row>& rows)
{
    cormisc::bench::PayrollVoidRun run;
    if (cormisc::bench::measurePayrollVoids(500, run, options.statements) != 0)
        return false;
    if (options.statements)
        printStatementRuns("statement runs per void request, payroll posting of " + std::to_string(run.voids) +
                               " paycheck voids with its reports",
                           run.runsByStatement, run.voids);
    rows.push_back({"payroll posting of 500 paycheck voids with its reports", "the same rows through the data layer",
                    run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    rows.push_back({"  of which the payroll posting reports", "", 0, run.reportSeconds, Unit::Seconds});
    return true;
}

bool validLines(int lines) { return lines >= 2 && lines % 2 == 0 && lines <= cormisc::bench::MaxJournalLines; }

// The output of `command`, or nothing when it does not run to a good end.
bool runProgram(const std::string& command, std::string& output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return false;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    return pclose(pipe) == 0;
}

// The peak memory of a posting of each size with its report, each in a program of its own.
bool memoryAtSizes(const Options& options, std::vector<Row>& rows)
{
    for (const int lines : options.memoryAt) {
        std::string output;
        if (!runProgram("'" + options.program + "' --peak-memory-of " + std::to_string(lines), output)) {
            std::fprintf(stderr, "the posting of %d lines did not go through\n", lines);
            return false;
        }
        rows.push_back({"peak memory, posting of " + std::to_string(lines) + " lines with its report", "", 0,
                        std::atof(output.c_str()), Unit::KiB});
    }
    return true;
}

// The earlier build's posting with its report, against this one's of the same lines.
bool againstEarlierBuild(const Options& options, std::vector<Row>& rows)
{
    if (options.before.empty())
        return true;
    std::string output;
    if (!runProgram("'" + options.before + "' " + std::to_string(options.lines), output)) {
        std::fprintf(stderr, "%s did not run to its end\n", options.before.c_str());
        return false;
    }
    const std::string label = "total posting time";
    const std::size_t at = output.find(label);
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s printed no total posting time\n", options.before.c_str());
        return false;
    }
    const double earlier = std::atof(output.c_str() + at + label.size());
    cormisc::bench::GeneralJournalRun run;
    if (cormisc::bench::measureGeneralJournal(options.lines, false, run) != 0)
        return false;
    rows.push_back({"posting with its report, again", "the same by the earlier build", earlier, run.totalSeconds,
                    Unit::Seconds});
    return true;
}

// The same posting with its report on a company on the server, against the SQLite one measured
// first in this run.
bool generalJournalOnServer(const Options& options, std::vector<Row>& rows)
{
    if (options.database.empty())
        return true;
    double onSqlite = 0;
    for (const Row& row : rows)
        if (row.measure == "general journal posting with its report")
            onSqlite = row.value;
    cormisc::bench::GeneralJournalRun run;
    if (cormisc::bench::measureGeneralJournal(options.lines, false, run, options.database) != 0)
        return false;
    rows.push_back({"general journal posting with its report on the server", "the same on SQLite", onSqlite,
                    run.totalSeconds, Unit::Seconds});
    return true;
}

bool dataLayer(const Options& options, std::vector<Row>& rows)
{
    const data::bench::DataLayerTimes t = data::bench::measureDataLayer(options.lines);
    rows.push_back({"data layer insert", "raw SQLite", t.rawInsert, t.layerInsert, Unit::Seconds});
    rows.push_back({"data layer walk by key", "raw SQLite", t.rawWalk, t.layerWalk, Unit::Seconds});
    rows.push_back({"data layer update", "raw SQLite", t.rawUpdate, t.layerUpdate, Unit::Seconds});
    return true;
}

// A payroll check run of 5,000 printed checks, 2,000 of them direct deposits, with its reports,
// against the rows the posting wrote, written through the data layer alone.
bool payrollCheckPosting(const Options&, std::vector<Row>& rows)
{
    cormisc::bench::PayrollCheckPostingRun run;
    if (cormisc::bench::measurePayrollCheckPosting(5000, 2000, run) != 0)
        return false;
    rows.push_back({"payroll check posting with its reports, 5,000 checks (2,000 direct deposits)",
                    "the same rows through the data layer", run.baselineSeconds, run.totalSeconds, Unit::Seconds});
    return true;
}

struct NamedBenchmark {
    const char* name;
    Benchmark run;
};

// In this order: the general journal first, so that its peak memory is that of the posting with
// its report and of nothing run before it.
const NamedBenchmark benchmarks[] = {
    {"general-journal", generalJournal},
    {"data-layer", dataLayer},
    {"inventory", inventoryPosting},
    {"ap-invoices", apInvoicePosting},
    {"ap-checks", apCheckPosting},
    {"ar-invoices", arInvoicePosting},
    {"ar-receipts", arReceiptPosting},
    {"cash-sales", cashSalesPosting},
    {"memory", memoryAtSizes},
    {"earlier-build", againstEarlierBuild},
    {"server", generalJournalOnServer},
    {"payroll", payrollComputation},
    {"payroll-posting", payrollPosting},
    {"payroll-checks", payrollCheckPosting},
    {"payroll-voids", payrollVoids},
};

bool isBenchmarkName(const std::string& name)
{
    return std::any_of(std::begin(benchmarks), std::end(benchmarks),
                       [&](const NamedBenchmark& benchmark) { return name == benchmark.name; });
}

bool selected(const Options& options, const NamedBenchmark& benchmark)
{
    if (options.only.empty())
        return true;
    return std::any_of(options.only.begin(), options.only.end(), [&](const std::string& part) {
        if (isBenchmarkName(part))
            return part == benchmark.name;
        return std::string(benchmark.name).find(part) != std::string::npos;
    });
}

// The better of two measures of one row: less time or memory, more lines a second.
double better(double a, double b, Unit unit)
{
    if (unit == Unit::LinesPerSecond)
        return std::max(a, b);
    return std::min(a, b);
}

// Runs a benchmark `repeat` times; each of its rows keeps the best measure and the best baseline
// of the runs. Answers false when a run did not go through.
bool runBest(const Options& options, const NamedBenchmark& benchmark, std::vector<Row>& rows)
{
    std::vector<Row> best;
    for (int run = 0; run < options.repeat; ++run) {
        std::vector<Row> these;
        if (!benchmark.run(options, these))
            return false;
        if (run == 0) {
            best = these;
            continue;
        }
        for (std::size_t i = 0; i < best.size() && i < these.size(); ++i) {
            best[i].value = better(best[i].value, these[i].value, best[i].unit);
            best[i].baselineValue = better(best[i].baselineValue, these[i].baselineValue, best[i].unit);
        }
    }
    rows.insert(rows.end(), best.begin(), best.end());
    return true;
}

std::string formatted(double value, Unit unit)
{
    char text[32];
    switch (unit) {
    case Unit::Seconds:
        std::snprintf(text, sizeof text, "%.3f s", value);
        break;
    case Unit::Microseconds:
        std::snprintf(text, sizeof text, "%.0f us", value);
        break;
    case Unit::LinesPerSecond:
        std::snprintf(text, sizeof text, "%.0f lines/s", value);
        break;
    case Unit::KiB:
        std::snprintf(text, sizeof text, "%.1f MiB", value / 1024.0);
        break;
    }
    return text;
}

std::string ratio(const Row& row)
{
    if (row.baseline.empty() || row.baselineValue <= 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", row.value / row.baselineValue);
    return text;
}

void printTable(const Options& options, const std::vector<Row>& rows)
{
    std::printf("%-44s %-40s %12s %14s %7s\n", ("posting benchmarks, " + std::to_string(options.lines) + " lines").c_str(),
                "baseline", "", "measured", "ratio");
    for (const Row& row : rows) {
        const bool hasBaseline = !row.baseline.empty();
        std::printf("%-44s %-40s %12s %14s %7s\n", row.measure.c_str(), hasBaseline ? row.baseline.c_str() : "-",
                    hasBaseline ? formatted(row.baselineValue, row.unit).c_str() : "",
                    formatted(row.value, row.unit).c_str(), ratio(row).c_str());
    }
}

bool readOptions(int argc, char** argv, Options& options)
{
    options.program = argv[0];
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--statements") == 0) {
            options.statements = true;
            continue;
        }
        if (i + 1 == argc)
            return false;
        const std::string option = argv[i];
        const char* value = argv[++i];
        if (option == "--lines")
            options.lines = std::atoi(value);
        else if (option == "--memory-at" && validLines(std::atoi(value)))
            options.memoryAt.push_back(std::atoi(value));
        else if (option == "--before")
            options.before = value;
        else if (option == "--database")
            options.database = value;
        else if (option == "--only")
            options.only.push_back(value);
        else if (option == "--repeat" && std::atoi(value) >= 1)
            options.repeat = std::atoi(value);
        else
            return false;
    }
    if (options.statements)
        options.repeat = 1;
    return validLines(options.lines);
}

// The program of one --memory-at measure: the posting alone, then its peak memory in KiB.
int printPeakMemoryOf(int lines)
{
    cormisc::bench::GeneralJournalRun run;
    if (!validLines(lines) || cormisc::bench::measureGeneralJournal(lines, false, run) != 0)
        return 1;
    std::printf("%ld\n", run.peakMemoryKiB);
    return 0;
}

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    corlane::tuneAllocatorForReports();
    using namespace corlane::bench;
    // The posting report lays its pages out with Qt's fonts; no window opens.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory-of") == 0)
        return printPeakMemoryOf(std::atoi(argv[2]));
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_postings [--lines N] [--memory-at M]... [--before PATH] [--database CONNINFO] [--only NAME]... [--repeat N] [--statements]  (N and M even "
                             "numbers from 2 to %d)\n", corlane::cormisc::bench::MaxJournalLines);
        return 2;
    }
    std::vector<Row> rows;
    for (const NamedBenchmark& benchmark : benchmarks)
        if (selected(options, benchmark) && !runBest(options, benchmark, rows))
            return 1;
    printTable(options, rows);
    if (options.repeat > 1)
        std::printf("each measure and baseline the best of %d runs\n", options.repeat);
    return 0;
}
