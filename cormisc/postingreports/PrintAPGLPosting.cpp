/*
 * Prints the invoice ledger summary and, from the mark in DECIMALVARIABLE and the setting in the
 * SYSTEMS buffer, decides whether the job cost summary follows.
 */
#include "cormisc/postingreports/PrintAPGLPosting.h"

#include "cormisc/postingreports/PayablesGLSummaryReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PrintJCSummaryGLPost.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc {

PostingStepResult PrintAPGLPosting(data::Session& session, PostingReportOutput* output)
{
    PayablesGLSummaryReport report(PayablesGLSummaryKind::Invoices);
    PostingReportFrame frame(session, report, output);
    PostingStepResult printed = frame.run();
    session.globals().REPORTFILTER = "POSTING";
    // The SYSTEMS buffer holds the company's row, read as the summary opened.
    const bool summaryWanted = session.access<data::SYSTEMS>().rec().APJobCostSummary == 1;
    if (session.globals().DECIMALVARIABLE == Decimal(100) && summaryWanted) {
        // The second report may overwrite GLOBALRESPONSE, so the value left by the first is put
        // back for the caller.
        const int response = session.thread().GLOBALRESPONSE;
        PostingStepResult summary = PrintJCSummaryGLPost(session, output);
        session.thread().GLOBALRESPONSE = static_cast<std::uint8_t>(response);
        // An earlier failure is kept; the second report runs even so.
        if (!printed.failed())
            printed = summary;
    }
    return printed;
}

} // namespace corlane::cormisc
