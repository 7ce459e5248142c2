// The AP posting reports that close an AP invoice run. A report the library does not hold yet
// is named in the run log as a warning; one that fails to write its PDF is shown to the user,
// and the run goes on to its end either way.

#include "cormisc/sources/payables/APpost.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/PostingStepResult.h"
#include "cormisc/posting/RunLog.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "cormisc/postingreports/PrintAPCkRegisterPost.h"
#include "cormisc/postingreports/PrintAPGLPosting.h"
#include "cormisc/postingreports/PrintAPInvoicePostingReports.h"
#include "cormisc/postingreports/PrintAPPost.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

using APReport = std::function<PostingStepResult(data::Session&, PostingReportOutput*)>;


// The reports of the library by name. The check register and the combined report are handed no
// reconciliation run: an invoice paid at entry makes no reconciliation file.
APReport payablesReport(const std::string& procedure)
{
    if (procedure == "PrintAPPost")
        return PrintAPPost;
    if (procedure == "PrintAPGLPosting")
        return PrintAPGLPosting;
    if (procedure == "PrintAPCkRegisterPost")
        return [](data::Session& session, PostingReportOutput* output) { return PrintAPCkRegisterPost(session, output); };
    if (procedure == "PrintAPInvoicePostingReports")
        return [](data::Session& session, PostingReportOutput* output) {
            return PrintAPInvoicePostingReports(session, output);
        };
    return {};
}

void printAPReport(PostingRun& run, RunControl& control, const char* procedure)
{
    const APReport report = payablesReport(procedure);
    if (!report) {
        logWarning(run, std::string(procedure) + " did not print: the report is not available.");
        return;
    }
    const PostingStepResult result = report(run.session, control.endings().reportOutput());
    if (!result.failed())
        return;
    Message message;
    message.text = result.text;
    message.caption = procedure;
    message.icon = MessageIcon::Exclamation;
    run.session.context().messages().ask(message);
}

} // namespace

void APpostReports(PostingRun& run, RunControl& control, const PayablesWork& work, std::int64_t journalNo)
{
    data::Globals& globals = run.globals();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.JournalNo = Decimal(journalNo);
    const bool wroteLedgerLines = !Decimal(line.LineNo).isZero();
    if (globals.SEPARATEPOSTINGREPORTS == 0) {
        printAPReport(run, control, "PrintAPInvoicePostingReports");
        return;
    }
    printAPReport(run, control, "PrintAPPost");
    if (wroteLedgerLines)
        printAPReport(run, control, "PrintAPGLPosting");
    if (work.checkRegisterFlag == 1) {
        globals.REPORTFILTER = "POSTING";
        printAPReport(run, control, "PrintAPCkRegisterPost");
    }
}

void APpostPrintReport(PostingRun& run, RunControl& control, const char* procedure)
{
    printAPReport(run, control, procedure);
}

} // namespace corlane::cormisc
