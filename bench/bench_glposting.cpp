// Posts a general journal of N lines (50,000 unless given; an even number) through GLposting, the
// real source routine with its posting report PrintGLPosting written as a PDF only, in a company
// made for the run in a temporary folder. The lines come as balanced entries of one debit and one
// credit line (two or more pairs to an entry past 64,000 lines), 1,000 entries to a batch, all in
// one open fiscal period. Prints the run's total
// time, the time of the report, the report's lines per second and its share of the total.
//
//   bench_glposting [lines]

#include "runtime/AllocatorTuning.h"
#include "bench/common/GeneralJournalBench.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    corlane::tuneAllocatorForReports();
    // The report lays its pages out with Qt's fonts; no window opens.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 50000;
    if (lines < 2 || lines % 2 != 0 || lines > corlane::cormisc::bench::MaxJournalLines) {
        std::fprintf(stderr, "usage: bench_glposting [lines]  (an even number from 2 to %d)\n",
                     corlane::cormisc::bench::MaxJournalLines);
        return 2;
    }
    corlane::cormisc::bench::GeneralJournalRun run;
    if (corlane::cormisc::bench::measureGeneralJournal(lines, false, run) != 0)
        return 1;
    const double total = run.totalSeconds;
    const double report = run.reportSeconds;
    std::printf("general journal posting of %d lines (%d batches)\n", lines, run.batches);
    std::printf("journal lines written        %d, reported %d\n", run.written, run.reported);
    std::printf("report PDF                   %d file(s), %.1f KiB\n", run.pdfFiles, static_cast<double>(run.pdfBytes) / 1024.0);
    std::printf("total posting time           %.3f s\n", total);
    std::printf("report (PrintGLPosting)      %.3f s\n", report);
    std::printf("posting without the report   %.3f s\n", total - report);
    std::printf("report lines per second      %.0f\n", report > 0 ? run.reported / report : 0.0);
    std::printf("report share of the total    %.1f %%\n", total > 0 ? 100.0 * report / total : 0.0);
    return 0;
}
