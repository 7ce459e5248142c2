/*
 * Makes the posting reports callable by name, each through the same adapter.
 * registerPostingReportProcedures runs once over the registry and prints nothing itself; it stores
 * closures made by postingReportProcedure. When one is called, it sets up the preview output for
 * the session and window environment of that call, if there is a print port, and then runs its
 * report function. The closures share nothing but the printer pointer.
 */
#include "cormisc/posting/windows/PostingReportProcedures.h"

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PrintAPCheckPostingReports.h"
#include "cormisc/postingreports/PrintAPCkGLPosting.h"
#include "cormisc/postingreports/PrintAPCkRegisterPost.h"
#include "cormisc/postingreports/PrintAPGLPosting.h"
#include "cormisc/postingreports/PrintAPInvoicePostingReports.h"
#include "cormisc/postingreports/PrintAPPost.h"
#include "cormisc/postingreports/PrintAPPostSaved.h"
#include "cormisc/postingreports/PrintARIGLPost.h"
#include "cormisc/postingreports/PrintARIPost.h"
#include "cormisc/postingreports/PrintARInvoicePostingReports.h"
#include "cormisc/postingreports/PrintARRGLPost.h"
#include "cormisc/postingreports/PrintARRPost.h"
#include "cormisc/postingreports/PrintARReceiptPostingReports.h"
#include "cormisc/postingreports/PrintCSGLPost.h"
#include "cormisc/postingreports/PrintCSPosting.h"
#include "cormisc/postingreports/PrintCashSalesPostingReports.h"
#include "cormisc/postingreports/PrintJCPost.h"
#include "cormisc/postingreports/PrintPRCkGLPosting.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/core/ProcedureRegistry.h"

#include <optional>

namespace corlane::cormisc {

// Adapts a report function, which takes a session and an output, to the session and window
// environment that a registered procedure is called with. The printer is captured as a plain
// pointer, so the port has to live as long as the returned procedure may be called.
fw::Procedure postingReportProcedure(PostingReportProcedure print, fw::ReportPrintPort* printer)
{
    return [print, printer](data::Session& session, fw::WindowEnvironment& environment) {
        // Lives on the stack of the call, so the output stays valid until the report function
        // returns. With a null printer it stays empty and the report gets a null output. The
        // report's result is dropped, so a caller by name learns nothing from it.
        std::optional<PreviewedPostingReports> reports;
        if (printer != nullptr)
            reports.emplace(session, environment, *printer);
        (void)print(session, reports ? &*reports : nullptr);
    };
}

// The first string of each entry is the key a caller uses. It is separate from the C++ function
// name, so renaming a function leaves the key as it was, and changing a key breaks callers that
// use the old one.
void registerPostingReportProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    registry.add("PrintAPPost", "Payables Detailed Posting Report", postingReportProcedure(PrintAPPost, printer));
    registry.add("PrintAPPostSaved", "Payables Detailed Posting Report (compact)",
                 postingReportProcedure(PrintAPPostSaved, printer));
    registry.add("PrintAPGLPosting", "General Ledger Summary of Payables Posting",
                 postingReportProcedure(PrintAPGLPosting, printer));
    registry.add("PrintAPCkGLPosting", "General Ledger Summary of Payables Check Posting",
                 postingReportProcedure(PrintAPCkGLPosting, printer));
    // Called by name, the check reports are handed no reconciliation run: they make no file.
    registry.add("PrintAPCkRegisterPost", "Accounts Payable Check Register",
                 postingReportProcedure(
                     [](data::Session& session, PostingReportOutput* output) {
                         // The lambda pins the call to these two arguments, the only ones the
                         // adapter can supply.
                         return PrintAPCkRegisterPost(session, output);
                     },
                     printer));
    registry.add("PrintAPCheckPostingReports", "A/P Check Posting Reports",
                 postingReportProcedure(
                     [](data::Session& session, PostingReportOutput* output) {
                         return PrintAPCheckPostingReports(session, output);
                     },
                     printer));
    registry.add("PrintAPInvoicePostingReports", "A/P Posting Reports",
                 postingReportProcedure(
                     [](data::Session& session, PostingReportOutput* output) {
                         return PrintAPInvoicePostingReports(session, output);
                     },
                     printer));
    // Called by name, the payroll check run's summary lists the company's last journal.
    registry.add("PrintPRCkGLPosting", "General Ledger Summary of Check Register Posting",
                 postingReportProcedure(
                     [](data::Session& session, PostingReportOutput* output) {
                         // The journal number is looked up inside the lambda, so it is read from
                         // the session at each call. Read at registration, it would stay fixed
                         // while later runs add journals.
                         return PrintPRCkGLPosting(session, output, companyLastJournalNo(session));
                     },
                     printer));
    // From here to the end the report functions are passed without a lambda, since session and
    // output are all they need.
    registry.add("PrintJCPost", "Cost Distribution of A/P Posting", postingReportProcedure(PrintJCPost, printer));
    registry.add("PrintARIPost", "Receivables Trade Invoice Posted Journal",
                 postingReportProcedure(PrintARIPost, printer));
    registry.add("PrintARIGLPost", "General Ledger Summary of Receivables Posting",
                 postingReportProcedure(PrintARIGLPost, printer));
    registry.add("PrintARInvoicePostingReports", "A/R Invoice Posting Reports",
                 postingReportProcedure(PrintARInvoicePostingReports, printer));
    registry.add("PrintARRPost", "Receipts Posting Detail", postingReportProcedure(PrintARRPost, printer));
    registry.add("PrintARRGLPost", "General Ledger Summary of Receipts Posting",
                 postingReportProcedure(PrintARRGLPost, printer));
    registry.add("PrintARReceiptPostingReports", "A/R Receipt Posting Reports",
                 postingReportProcedure(PrintARReceiptPostingReports, printer));
    registry.add("PrintCSPosting", "Cash Sales Posting Detail", postingReportProcedure(PrintCSPosting, printer));
    registry.add("PrintCSGLPost", "General Ledger Summary of Cash Sales Posting",
                 postingReportProcedure(PrintCSGLPost, printer));
    registry.add("PrintCashSalesPostingReports", "Cash Sales Posting Reports",
                 postingReportProcedure(PrintCashSalesPostingReports, printer));
}

} // namespace corlane::cormisc
