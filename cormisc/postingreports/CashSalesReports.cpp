#include "cormisc/postingreports/CashSalesReports.h"

#include "cormisc/postingreports/PrintCSPosting.h"
#include "cormisc/postingreports/PrintCashSalesPostingReports.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"

namespace corlane::cormisc {

PostingStepResult printCashSalesReports(data::Session& session, PostingReportOutput* output, bool wroteLedgerLines)
{
    if (session.globals().SEPARATEPOSTINGREPORTS == 0)
        return PrintCashSalesPostingReports(session, output);
    if (!wroteLedgerLines)
        return {};
    return PrintCSPosting(session, output);
}

} // namespace corlane::cormisc
