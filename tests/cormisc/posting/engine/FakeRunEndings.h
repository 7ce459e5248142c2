#pragma once
// The end-of-run steps of other routines, faked for the tests of RollbackCommit and the engine:
// every call is noted in order, the override window answers from a script, the posting-log copy
// writes one POSTLOG row (so that a rollback can be seen to take it away) and the failures that
// decide a commit are set by the test.

#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// One visit of the override window.
struct OverrideAttempt {
    enum class Close { Ok, Cancel, Abort };
    std::string userId;
    std::string password;
    Close close = Close::Ok;
};

class FakeRunEndings : public RunEndings {
public:
    void previewPostingErrors(PostingRun& run) override
    {
        calls.push_back("PreviewPostingErrors");
        if (abortInExceptions)
            run.abortFlag = 1;
    }

    PostingReportOutput* reportOutput() override { return reports; }

    void browsePostingErrors(PostingRun&) override { calls.push_back("BrowsePostingErrors"); }

    void seekOverridePermission(PostingRun& run, OverrideCredentials& credentials) override
    {
        calls.push_back("SeekOverridePermission");
        userIdsShown.push_back(credentials.OVERRIDE_UN.str());
        passwordsShown.push_back(credentials.OVERRIDE_PW.str());
        ASSERT_FALSE(attempts.empty()) << "the override window opened once more than the test foresaw";
        const OverrideAttempt attempt = attempts.front();
        attempts.pop_front();
        credentials.OVERRIDE_UN = attempt.userId;
        if (attempt.close == OverrideAttempt::Close::Ok)
            credentials.OVERRIDE_PW = attempt.password;
        else
            run.module.OverrideState = attempt.close == OverrideAttempt::Close::Cancel ? OverrideWindow::Cancelled
                                                                                       : OverrideWindow::Aborted;
    }

    int addPostError(PostingRun& run) override
    {
        calls.push_back("AddPostError");
        if (addPostErrorCode != 0) {
            logError(run, "Error Inserting PostLog record, AddPostError02", "AddPostError02");
            return addPostErrorCode;
        }
        data::Table<data::POSTLOG>& postLog = run.session.access<data::POSTLOG>();
        EXPECT_EQ(postLog.tryOpen(), 0);
        postLog.clear();
        postLog.rec().Type = "P";
        postLog.rec().Error = run.HaltText;
        postLog.rec().ConfirmationNo = confirmationFileText(run.globals().CONFIRMATIONNO);
        EXPECT_EQ(postLog.tryPrimeAutoInc(), 0);
        EXPECT_EQ(postLog.tryInsert(), 0);
        return 0;
    }

    int completeBankFile(PostingRun& run, std::uint8_t runPostingType) override
    {
        calls.push_back("CompleteBankFile " + std::to_string(runPostingType));
        if (bankFileCode != 0)
            logError(run, "EFT - Post2 Write Error, RollbackCommit27", "RollbackCommit27");
        return bankFileCode;
    }

    void endBankFile(PostingRun&, std::uint8_t runPostingType, bool committed) override
    {
        calls.push_back("EndBankFile " + std::to_string(runPostingType) + (committed ? " committed" : " rolled back"));
    }

    void printUndoReport(PostingRun& run) override
    {
        calls.push_back("PrintUndoReport " + run.module.EndStateByte.str());
    }

    void mergePostingPdfs(PostingRun&) override { calls.push_back("MERGEPOSTINGPDFS"); }

    std::vector<std::string> calls;
    std::deque<OverrideAttempt> attempts;
    std::vector<std::string> userIdsShown;   // the entries the override window opened with
    std::vector<std::string> passwordsShown;
    int addPostErrorCode = 0;
    int bankFileCode = 0;
    bool abortInExceptions = false;       // the user chooses Abort in "Posting Exceptions"
    PostingReportOutput* reports = nullptr; // where the posting reports go besides their PDFs
};

} // namespace corlane::cormisc::testing
