#pragma once
// The cash-sale posting with its reports, and its data-layer baseline.

namespace corlane::cormisc::bench {

struct CashSalesPostingRun {
    int sales = 0;
    int linesPerSale = 0;
    int stockLines = 0;         // lines that sell items from stock
    double totalSeconds = 0;    // the posting with its reports
    double reportSeconds = 0;   // the reports alone
    double baselineSeconds = 0; // the rows the posting wrote, written through the data layer alone
};

// Posts `sales` cash sales of `linesPerSale` lines each (every fifth line selling one of ten
// stocked items, the others services; cash and card sales in turn) from one register batch, with
// its posting reports and, with `withBaseline`, writes the rows the posting added, changed and
// removed through the data layer alone into a company set up the same way. Needs a
// QGuiApplication. Answers 0, or 1 after printing why the run did not go through.
int measureCashSalesPosting(int sales, int linesPerSale, bool withBaseline, CashSalesPostingRun& result);

} // namespace corlane::cormisc::bench
