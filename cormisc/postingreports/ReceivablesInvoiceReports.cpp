/*
 * Starts one report and hands back its result unchanged: the combined report when
 * SEPARATEPOSTINGREPORTS is zero, the separate one for any other value.
 */
#include "cormisc/postingreports/ReceivablesInvoiceReports.h"

#include "cormisc/postingreports/PrintARInvoicePostingReports.h"
#include "cormisc/postingreports/PrintARIPost.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"

namespace corlane::cormisc {

PostingStepResult printReceivablesInvoiceReports(data::Session& session, PostingReportOutput* output)
{
    if (session.globals().SEPARATEPOSTINGREPORTS == 0)
        return PrintARInvoicePostingReports(session, output);
    return PrintARIPost(session, output);
}

} // namespace corlane::cormisc
