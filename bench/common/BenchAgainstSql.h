#pragma once
// A benchmark that sets a run of the product against plain SQL doing the same work: each fills a
// company of its own, the run's first, and the figures of the two must agree. The process's
// peak memory is taken after the filling and after the run.

#include "bench/common/BenchSupport.h"

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace corlane::bench {

// The process's peak resident memory in KiB as the kernel accounts it for getrusage (never reset).
inline long maxResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct AgainstSql {
    double run = 0;
    double plain = 0;
    long filledMemory = 0;
    long runMemory = 0;
    std::string figures; // of the run, the same as plain SQL's
};

// The run in a company filled under folder/"run", then plain SQL in one under folder/"sql".
// `figures` tells what the company holds afterwards; the benchmark stops when the two differ.
template <class Company, class Fill, class Run, class Plain, class Figures>
AgainstSql measureAgainstSql(const std::filesystem::path& folder, Fill fill, Run run, Plain plain, Figures figures)
{
    AgainstSql measured;
    {
        Company company(folder / "run");
        fill(company);
        measured.filledMemory = maxResidentKiB();
        measured.run = run(company);
        measured.figures = figures(company);
    }
    measured.runMemory = maxResidentKiB();
    std::string sqlFigures;
    {
        Company company(folder / "sql");
        fill(company);
        measured.plain = plain(company);
        sqlFigures = figures(company);
    }
    check(measured.figures == sqlFigures, "the same rows: " + measured.figures + " against " + sqlFigures);
    return measured;
}

// The labels of the report's lines, each padded to `width`.
struct AgainstSqlLabels {
    int width;
    const char* run;      // "RecalcAP"
    const char* plain;    // "plain SQL, the same rows"
    const char* ratio;    // "ratio RecalcAP / plain SQL"
    const char* afterRun; // "peak memory after the run"
};

inline void printAgainstSql(const AgainstSql& measured, const AgainstSqlLabels& labels)
{
    std::printf("%-*s%.3f s\n", labels.width, labels.run, measured.run);
    std::printf("%-*s%.3f s\n", labels.width, labels.plain, measured.plain);
    std::printf("%-*s%.2f\n", labels.width, labels.ratio, measured.plain > 0 ? measured.run / measured.plain : 0.0);
    std::printf("%-*s%ld kB\n", labels.width, "peak memory after filling", measured.filledMemory);
    std::printf("%-*s%ld kB\n", labels.width, labels.afterRun, measured.runMemory);
}

} // namespace corlane::bench
