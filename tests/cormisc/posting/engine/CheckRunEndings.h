#pragma once
// The end of the run as the program has it for a check run: the bank's file (an AP run's EFT
// file, a payroll run's ACH file) prepared before the commit and put in place after it, the
// reconciliation files published after the commit, the work files removed either way.

#include "FakeRunEndings.h"

#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"
#include "framework/ScriptedDesktopOpener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class CheckRunEndings : public FakeRunEndings {
public:
    int completeBankFile(PostingRun& run, std::uint8_t runPostingType) override
    {
        calls.push_back("CompleteBankFile " + std::to_string(runPostingType));
        const bool checkRun = runPostingType == PostType::APChecks || runPostingType == PostType::PayrollChecks;
        if (!checkRun || run.ACHEntryCount == 0)
            return 0;
        bankFile = std::make_unique<BankFileCompletion>(
            run, runPostingType == PostType::APChecks ? BankFileKind::EFT : BankFileKind::ACH);
        const PostingStepResult prepared = bankFile->prepare();
        if (prepared.failed())
            bankFile.reset();
        for (const std::filesystem::path& file : watched)
            filesBeforeCommit = filesBeforeCommit || std::filesystem::exists(file);
        return prepared.code;
    }

    void endBankFile(PostingRun& run, std::uint8_t runPostingType, bool committed) override
    {
        FakeRunEndings::endBankFile(run, runPostingType, committed);
        if (committed && bankFile) {
            EXPECT_TRUE(bankFile->publish([](data::Session&, const std::filesystem::path&) { return PostingStepResult{}; }));
        }
        bankFile.reset();
        if (committed && run.ReconciliationFiles)
            run.ReconciliationFiles->publish(desktop);
        run.ReconciliationFiles.reset();
        EXPECT_TRUE(RemoveBankWorkFiles(run));
    }

    std::unique_ptr<BankFileCompletion> bankFile;
    fw::ScriptedDesktopOpener desktop;
    // Files that must not exist yet when the bank file is prepared, just before the commit.
    std::vector<std::filesystem::path> watched;
    bool filesBeforeCommit = false;
};

} // namespace corlane::cormisc::testing
