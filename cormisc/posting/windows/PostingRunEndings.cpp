#include "cormisc/posting/windows/PostingRunEndings.h"

#include "cordata/Session.h"
#include "cormisc/posting/windows/BrowsePostingErrors.h"
#include "cormisc/posting/engine/MergePostingPdfs.h"
#include "cormisc/posting/engine/PostingLog.h"
#include "cormisc/posting/windows/PreviewPostingErrors.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/windows/SeekOverridePermission.h"
#include "cormisc/postingreports/PrintACH.h"
#include "cormisc/postingreports/PrintErrorLog.h"
#include "cormisc/postingreports/PrintUndoReport.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"
#include "framework/core/WindowEnvironment.h"

namespace corlane::cormisc {

PostingRunEndings::PostingRunEndings(fw::WindowEnvironment& environment, PostingReportOutput* reports)
    : environment_(environment), reports_(reports)
{
}

PostingRunEndings::~PostingRunEndings() = default;

bool checkRunHasBankFile(const PostingRun& run, std::uint8_t runPostingType)
{
    // A payroll run whose prenote employees have no bank accounts has direct-deposit totals but no
    // file: the entries written decide, as for an AP run.
    if (runPostingType == PostType::APChecks || runPostingType == PostType::PayrollChecks)
        return run.ACHEntryCount > 0;
    return false;
}

void PostingRunEndings::previewPostingErrors(PostingRun& run)
{
    PreviewPostingErrors(run, environment_, [this, &run] { PrintErrorLog(run.session, reports_); });
}

void PostingRunEndings::browsePostingErrors(PostingRun& run)
{
    BrowsePostingErrors(run.session, environment_, [this, &run] { PrintErrorLog(run.session, reports_); });
}

void PostingRunEndings::seekOverridePermission(PostingRun& run, OverrideCredentials& credentials)
{
    SeekOverridePermission(run.session, environment_, credentials, run.module.OverrideState);
}

int PostingRunEndings::addPostError(PostingRun& run)
{
    return AddPostError(run).code;
}

int PostingRunEndings::completeBankFile(PostingRun& run, std::uint8_t runPostingType)
{
    if (!checkRunHasBankFile(run, runPostingType))
        return 0;
    const BankFileKind kind = runPostingType == PostType::APChecks ? BankFileKind::EFT : BankFileKind::ACH;
    bankFile_ = std::make_unique<BankFileCompletion>(run, kind);
    const PostingStepResult prepared = bankFile_->prepare();
    if (prepared.failed())
        bankFile_.reset(); // nothing of it stays in the bank's folder
    return prepared.code;
}

void PostingRunEndings::endBankFile(PostingRun& run, std::uint8_t runPostingType, bool committed)
{
    (void)runPostingType;
    if (committed && bankFile_) {
        // The run is committed: a failure here has been logged in the run log, and there is
        // nothing left to undo.
        [[maybe_unused]] const PostingStepResult published = bankFile_->publish(PrintACH);
    }
    bankFile_.reset();
    // The check register's account reconciliation files: in place beside the bank's file once
    // the run is committed; a run that was not leaves none.
    if (committed && run.ReconciliationFiles)
        run.ReconciliationFiles->publish(environment_.desktop());
    run.ReconciliationFiles.reset();
    // The work files hold bank account numbers: they go whether the run was committed or not.
    const PostingStepResult removed = RemoveBankWorkFiles(run);
    if (removed.failed())
        logError(run, removed.text + ", RollbackCommit40", "RollbackCommit40");
}

void PostingRunEndings::printUndoReport(PostingRun& run)
{
    const PostingStepResult printed = PrintUndoReport(run, reports_);
    if (printed.failed()) {
        Message message;
        message.text = printed.text;
        message.icon = MessageIcon::Exclamation;
        run.session.context().messages().ask(message);
    }
}

void PostingRunEndings::mergePostingPdfs(PostingRun& run)
{
    // A failure has been shown to the user by the merge itself.
    [[maybe_unused]] const PostingStepResult merged = MERGEPOSTINGPDFS(run.session, run.module);
}

} // namespace corlane::cormisc
