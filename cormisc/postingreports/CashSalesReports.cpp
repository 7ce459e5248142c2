/*
 * Picks which report ends a cash-sale posting from one company setting, passes the session, output
 * and held lines on unchanged, and returns the chosen report's result.
 */
#include "cormisc/postingreports/CashSalesReports.h"

#include "cormisc/postingreports/PrintCSPosting.h"
#include "cormisc/postingreports/PrintCashSalesPostingReports.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"

namespace corlane::cormisc {

PostingStepResult printCashSalesReports(data::Session& session, PostingReportOutput* output, bool wroteLedgerLines,
                                        const CashSalesHeldLines* heldLines)
{
    // The combined report runs whether or not ledger lines were written.
    if (session.globals().SEPARATEPOSTINGREPORTS == 0)
        return printCashSalesPostingReportsOfRun(session, output, heldLines);
    if (!wroteLedgerLines)
        return {};
    return printCSPostingOfRun(session, output, heldLines);
}

} // namespace corlane::cormisc
