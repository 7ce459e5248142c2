// The AP posting reports that close an AP invoice run. A report the library does not hold yet
// is named in the run log as a warning; one that fails to write its PDF is shown to the user,
// and the run goes on to its end either way. The check register of the invoices paid at entry
// (alone, or as a group of the combined report) makes the account reconciliation files of their
// checks: it stages them in the run's reconciliation files, which the run's end puts in place
// once the run is committed and drops otherwise.

#include "cormisc/posting/sources/payables/APpost.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "cormisc/postingreports/PrintAPCkRegisterPost.h"
#include "cormisc/postingreports/PrintAPGLPosting.h"
#include "cormisc/postingreports/PrintAPInvoicePostingReports.h"
#include "cormisc/postingreports/PrintAPPost.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

using APReport = std::function<PostingStepResult(data::Session&, PostingReportOutput*, ReconciliationRun*)>;

// The reports of the library by name. The check register and the combined report take the
// reconciliation files they stage (none: they make no file).
APReport payablesReport(const std::string& procedure)
{
    if (procedure == "PrintAPPost")
        return [](data::Session& session, PostingReportOutput* output, ReconciliationRun*) {
            return PrintAPPost(session, output);
        };
    if (procedure == "PrintAPGLPosting")
        return [](data::Session& session, PostingReportOutput* output, ReconciliationRun*) {
            return PrintAPGLPosting(session, output);
        };
    if (procedure == "PrintAPCkRegisterPost")
        return [](data::Session& session, PostingReportOutput* output, ReconciliationRun* files) {
            return PrintAPCkRegisterPost(session, output, files);
        };
    if (procedure == "PrintAPInvoicePostingReports")
        return [](data::Session& session, PostingReportOutput* output, ReconciliationRun* files) {
            return PrintAPInvoicePostingReports(session, output, files);
        };
    return {};
}

void printAPReport(PostingRun& run, RunControl& control, const char* procedure, ReconciliationRun* files = nullptr)
{
    const APReport report = payablesReport(procedure);
    if (!report) {
        logWarning(run, std::string(procedure) + " did not print: the report is not available.");
        return;
    }
    const PostingStepResult result = report(run.session, control.endings().reportOutput(), files);
    if (!result.failed())
        return;
    Message message;
    message.text = result.text;
    message.caption = procedure;
    message.icon = MessageIcon::Exclamation;
    run.session.context().messages().ask(message);
}

// The run's reconciliation files, new for the check register about to print; a preview's
// register builds and checks the files but stages none.
ReconciliationRun* newReconciliationFiles(PostingRun& run)
{
    run.ReconciliationFiles = std::make_unique<ReconciliationRun>(run.session, ReconciliationSource::Payables,
                                                                  run.module.PreviewMode != 0, &run.files);
    return run.ReconciliationFiles.get();
}

} // namespace

void APpostReports(PostingRun& run, RunControl& control, const PayablesWork& work, std::int64_t journalNo)
{
    data::Globals& globals = run.globals();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.JournalNo = Decimal(journalNo);
    const bool wroteLedgerLines = !Decimal(line.LineNo).isZero();
    if (globals.SEPARATEPOSTINGREPORTS == 0) {
        printAPReport(run, control, "PrintAPInvoicePostingReports", newReconciliationFiles(run));
        return;
    }
    printAPReport(run, control, "PrintAPPost");
    if (wroteLedgerLines)
        printAPReport(run, control, "PrintAPGLPosting");
    if (work.checkRegisterFlag == 1) {
        globals.REPORTFILTER = "POSTING";
        printAPReport(run, control, "PrintAPCkRegisterPost", newReconciliationFiles(run));
    }
}

void APpostPrintReport(PostingRun& run, RunControl& control, const char* procedure)
{
    printAPReport(run, control, procedure);
}

} // namespace corlane::cormisc
