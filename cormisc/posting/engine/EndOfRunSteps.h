#pragma once
// The routines of other parts of the posting engine that the end of a run calls: the exceptions
// window and the posting reports' output, which a source routine reaches before it hands the
// run over, and, in RollbackCommit, the run-log viewer, the override window, the copy of the run
// log into the posting log, the completion of a check run's bank file, the final report page and
// the merge of the run's report PDFs. The source routines and RollbackCommit reach them through
// this interface, so that they stay batch code and a test can watch their decisions with a fake;
// PostingRunEndings calls the real routines.
//
// Failures that decide whether a run may be committed (the posting-log copy, the bank file)
// come back as error codes: RollbackCommit acts on them before it commits. Each routine has
// logged its own failure in the run log (LogError) before it answers.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/OverridePermission.h"

#include <cstdint>

namespace corlane::cormisc {

class PostingReportOutput;

class RunEndings {
public:
    virtual ~RunEndings() = default;

    // PreviewPostingErrors: the window "Posting Exceptions", which a source routine opens after
    // its posting work when anything was logged; Abort sets the run's abort flag.
    virtual void previewPostingErrors(PostingRun& run) = 0;

    // Where the run's posting reports go besides their PDF files (the previewer or the printer);
    // null: they write only their PDF files.
    virtual PostingReportOutput* reportOutput() = 0;

    // BrowsePostingErrors: the window "View Posting Errors" over the run log.
    virtual void browsePostingErrors(PostingRun& run) = 0;

    // SeekOverridePermission: the window "Authorization Required"; sets OverrideState
    // (run.module) to 4 or 5 when it was not closed by OK.
    virtual void seekOverridePermission(PostingRun& run, OverrideCredentials& credentials) = 0;

    // AddPostError: the run log into POSTLOG, inside the run's transaction, just before the
    // commit; the memory line's row stays in the POSTLOG buffer. 0, or the code of the failure.
    virtual int addPostError(PostingRun& run) = 0;

    // The bank file of a committed check run (`runPostingType` 6: the EFT file of an AP check
    // run that queued EFT payments; 7: the ACH file of a payroll check run whose direct-deposit
    // totals are not 0), done before the commit: the closing records and filler lines, the
    // PLDDEP rows, the copy for PrintACH and the copy for the bank, each written so that it can
    // still be withdrawn. 0 also when the run has no bank file; on a failure nothing of it is
    // left in the bank's export folder.
    virtual int completeBankFile(PostingRun& run, std::uint8_t runPostingType) = 0;

    // At the end of every check run (6 or 7) that was no preview, after its commit or rollback:
    // committed, the bank's copy prepared by completeBankFile goes into place under "EFT.TXT" or
    // "ACH.TXT" and PrintACH prints the file; otherwise a prepared copy is withdrawn. Either
    // way the work files, which hold bank account numbers, go. The run's account reconciliation
    // files go into place beside it when committed; an AP invoice run whose register of the
    // invoices paid at entry staged such files ends through here too, without a bank file.
    virtual void endBankFile(PostingRun& run, std::uint8_t runPostingType, bool committed) = 0;

    // PrintUndoReport: the final page, the report PDF with the digit 9.
    virtual void printUndoReport(PostingRun& run) = 0;

    // MERGEPOSTINGPDFS: the run's report PDFs 1 to 9 merged and archived with its POSTLOG row
    // (a new "Abandoned Posting" row when the end state is "U").
    virtual void mergePostingPdfs(PostingRun& run) = 0;
};

} // namespace corlane::cormisc
