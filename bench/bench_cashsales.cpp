// Posts cash sales of 20,000 lines in all (4,000 sales of five lines unless given), every fifth
// line selling a stocked item, through CashSales's course with its posting reports written as
// PDFs only, then writes the same rows through the data layer alone into a company set up the
// same way. Prints both times and their ratio.
//
//   bench_cashsales [sales [lines per sale]]

#include "bench/common/CashSalesPostingBench.h"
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
    const int sales = argc > 1 ? std::atoi(argv[1]) : 4000;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 5;
    if (sales < 1 || lines < 1) {
        std::fprintf(stderr, "usage: bench_cashsales [sales [lines per sale]]\n");
        return 2;
    }
    corlane::cormisc::bench::CashSalesPostingRun run;
    if (corlane::cormisc::bench::measureCashSalesPosting(sales, lines, true, run) != 0)
        return 1;
    std::printf("cash-sale posting of %d sales, %d lines (%d selling stock)\n", sales, sales * lines, run.stockLines);
    std::printf("total posting time           %.3f s\n", run.totalSeconds);
    std::printf("reports                      %.3f s\n", run.reportSeconds);
    std::printf("same rows, data layer alone  %.3f s\n", run.baselineSeconds);
    std::printf("ratio posting / data layer   %.2f\n",
                run.baselineSeconds > 0 ? run.totalSeconds / run.baselineSeconds : 0.0);
    return 0;
}
