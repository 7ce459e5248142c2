#pragma once
// The end-of-run steps of the program: RollbackCommit's RunEndings over the real routines, the
// run-log viewer and the override window on the window environment, the posting-log copy, the
// bank file completion, the final page and the merge. One object serves one run: it keeps a check
// run's prepared bank file between the completion before the commit and the hand-over after it.

#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/posting/engine/EndOfRunSteps.h"

#include <memory>

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

class PostingReportOutput;

class PostingRunEndings : public RunEndings {
public:
    // `reports`: where the final page and the error report go besides their PDF files (the
    // previewer or the printer); null writes only the PDF files.
    PostingRunEndings(fw::WindowEnvironment& environment, PostingReportOutput* reports);
    ~PostingRunEndings() override;

    void previewPostingErrors(PostingRun& run) override;
    PostingReportOutput* reportOutput() override { return reports_; }
    void browsePostingErrors(PostingRun& run) override;
    void seekOverridePermission(PostingRun& run, OverrideCredentials& credentials) override;
    int addPostError(PostingRun& run) override;
    int completeBankFile(PostingRun& run, std::uint8_t runPostingType) override;
    void endBankFile(PostingRun& run, std::uint8_t runPostingType, bool committed) override;
    void printUndoReport(PostingRun& run) override;
    void mergePostingPdfs(PostingRun& run) override;

private:
    fw::WindowEnvironment& environment_;
    PostingReportOutput* reports_;
    std::unique_ptr<BankFileCompletion> bankFile_;
};

// Whether a check run has a bank file to complete: an AP check run (6) that wrote EFT entries, a
// payroll check run (7) that wrote direct-deposit entries.
bool checkRunHasBankFile(const PostingRun& run, std::uint8_t runPostingType);

} // namespace corlane::cormisc
