// Posts AR receipts with 20,000 applications in all (10,000 receipts of two applications unless
// given) through ARrecPosting's course with its posting reports written as PDFs only, then writes
// the same rows through the data layer alone into a company set up the same way. Prints both
// times and their ratio.
//
//   bench_arreceipts [receipts [applications per receipt]]

#include "bench/common/ARReceiptPostingBench.h"
#include "runtime/AllocatorTuning.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    corlane::tuneAllocatorForReports();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int receipts = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int applications = argc > 2 ? std::atoi(argv[2]) : 2;
    if (receipts < 1 || applications < 1) {
        std::fprintf(stderr, "usage: bench_arreceipts [receipts [applications per receipt]]\n");
        return 2;
    }
    corlane::cormisc::bench::ARReceiptPostingRun run;
    if (corlane::cormisc::bench::measureARReceiptPosting(receipts, applications, true, run) != 0)
        return 1;
    std::printf("AR receipt posting of %d receipts, %d applications\n", receipts, run.applications);
    std::printf("total posting time           %.3f s\n", run.totalSeconds);
    std::printf("reports                      %.3f s\n", run.reportSeconds);
    std::printf("same rows, data layer alone  %.3f s\n", run.baselineSeconds);
    std::printf("ratio posting / data layer   %.2f\n",
                run.baselineSeconds > 0 ? run.totalSeconds / run.baselineSeconds : 0.0);
    return 0;
}
