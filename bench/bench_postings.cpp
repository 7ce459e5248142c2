// Every posting benchmark in one run and one table: each measure beside its baseline of the same
// run and the ratio of the two, so that the ratios hold on whatever machine runs them.
//
//   bench_postings [--lines N]    (N journal lines and data-layer rows, 50,000 unless given;
//                                  an even number from 2 to 65,534)
//
// A new benchmark is one more entry in `benchmarks` below: a function that measures and adds its
// rows to the table.

#include "common/DataLayerBench.h"
#include "common/GeneralJournalBench.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace corlane::bench {
namespace {

enum class Unit { Seconds, LinesPerSecond, KiB };

// One line of the table; a measure without a baseline leaves `baseline` empty.
struct Row {
    std::string measure;
    std::string baseline;
    double baselineValue = 0;
    double value = 0;
    Unit unit = Unit::Seconds;
};

struct Options {
    int lines = 50000;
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
    rows.push_back({"general journal report into PDF", "", 0,
                    run.reportSeconds > 0 ? run.reported / run.reportSeconds : 0.0, Unit::LinesPerSecond});
    rows.push_back({"general journal posting with its report", "", 0, run.totalSeconds, Unit::Seconds});
    rows.push_back({"peak memory, posting with its report", "", 0, static_cast<double>(run.peakMemoryKiB), Unit::KiB});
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

// In this order: the general journal first, so that its peak memory is that of the posting with
// its report and of nothing run before it.
const Benchmark benchmarks[] = {
    generalJournal,
    dataLayer,
};

std::string formatted(double value, Unit unit)
{
    char text[32];
    switch (unit) {
    case Unit::Seconds:
        std::snprintf(text, sizeof text, "%.3f s", value);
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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") != 0 || i + 1 == argc)
            return false;
        options.lines = std::atoi(argv[++i]);
    }
    return options.lines >= 2 && options.lines % 2 == 0 && options.lines / 2 <= 32767;
}

} // namespace
} // namespace corlane::bench

int main(int argc, char** argv)
{
    using namespace corlane::bench;
    // The posting report lays its pages out with Qt's fonts; no window opens.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_postings [--lines N]  (an even number from 2 to 65534)\n");
        return 2;
    }
    std::vector<Row> rows;
    for (const Benchmark benchmark : benchmarks)
        if (!benchmark(options, rows))
            return 1;
    printTable(options, rows);
    return 0;
}
