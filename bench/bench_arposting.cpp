// Posts AR trade invoices of 20,000 lines in all (2,000 invoices of ten lines unless given),
// every fifth line relieving stock, through ARInvPosting's course with its posting reports written
// as PDFs only, then writes the same rows through the data layer alone into a company set up the
// same way. Prints both times and their ratio.
//
//   bench_arposting [invoices [lines per invoice]]

#include "bench/common/ARInvoicePostingBench.h"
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
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 10;
    if (invoices < 1 || lines < 1) {
        std::fprintf(stderr, "usage: bench_arposting [invoices [lines per invoice]]\n");
        return 2;
    }
    corlane::cormisc::bench::ARInvoicePostingRun run;
    if (corlane::cormisc::bench::measureARInvoicePosting(invoices, lines, true, run) != 0)
        return 1;
    std::printf("AR invoice posting of %d invoices, %d lines (%d relieving stock)\n", invoices, invoices * lines,
                run.stockLines);
    std::printf("total posting time           %.3f s\n", run.totalSeconds);
    std::printf("reports                      %.3f s\n", run.reportSeconds);
    std::printf("same rows, data layer alone  %.3f s\n", run.baselineSeconds);
    std::printf("ratio posting / data layer   %.2f\n",
                run.baselineSeconds > 0 ? run.totalSeconds / run.baselineSeconds : 0.0);
    return 0;
}
