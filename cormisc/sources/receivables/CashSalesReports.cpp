#include "cormisc/sources/receivables/CashSalesReports.h"

#include "cordata/Session.h"

namespace corlane::cormisc {

// The reports themselves are the cash-sale posting reports' own (cormisc/postingreports); until
// they are in the tree the run prints none and its sales keep Posted 2.
void printCashSalesPostingReports(PostingRun& run, RunControl& control, bool runWroteLines)
{
    (void)run;
    (void)control;
    (void)runWroteLines;
}

} // namespace corlane::cormisc
