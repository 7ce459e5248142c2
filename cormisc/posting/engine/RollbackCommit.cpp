#include "cormisc/posting/engine/RollbackCommit.h"

#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/CheckRunLog.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/ServerLossTexts.h"
#include "cordata/ErrorCodes.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace corlane::cormisc {

namespace {

// The step tags of the commit and rollback failure lines, one pair per path.
struct FailureTags {
    const char* commit;
    const char* rollback;
};
constexpr FailureTags NoWarningTags{"RollbackCommit05", "RollbackCommit06"};
constexpr FailureTags OneWarningTags{"RollbackCommit03", "RollbackCommit04"};
constexpr FailureTags WarningsTags{"RollbackCommit18", "RollbackCommit19"};
constexpr FailureTags WithErrorsTags{"RollbackCommit01", "RollbackCommit02"};
constexpr const char* MultiplePostingsCommitTag = "RollbackCommit07";
constexpr const char* NothingToPostRollbackTag = "RollbackCommit08";
constexpr const char* HaltedRollbackTag = "RollbackCommit10";
constexpr const char* OverrideRefusedRollbackTag = "RollbackCommit11";
// A run whose balances, posting-log copy, bank file or record of its files failed is rolled back
// instead of committed.
constexpr const char* NotFinishedRollbackTag = "RollbackCommit21";

constexpr const char* WithErrorsQuestion =
    " process is completed with ERROR(S).|Follow these steps to properly finsh this posting:||"
    "              1 - Press the \"Undo\" button|              2 - Fix the noted errors|"
    "              3 - Backup your data|              4 - Post again|"
    "              5 - If errors persist call Technical Support|";
constexpr const char* BackupQuestion =
    "  E R R O R S    w e r e    e n c o u n t e r e d !||      Did you backup prior to this posting?";

bool isCheckRun(std::uint8_t postType)
{
    return postType == PostType::APChecks || postType == PostType::PayrollChecks;
}

// How the override window's visits ended.
enum class OverrideOutcome { Granted, WindowCancelled, Refused };

// One call of RollbackCommit: the run's end, decided and carried out step by step.
class RunEnding {
public:
    RunEnding(PostingRun& run, RunEndings& endings)
        : run_(run), endings_(endings), name_(run.SourceName.clip()), code_(run.SourceCode.str())
    {
    }

    void carryOut()
    {
        enter();
        if (preview() && run_.runState == RunState::WentThrough) {
            endCompletedPreview();
            return;
        }
        // The server ended the run's session while it wrote: there is nothing left to finish,
        // and nothing to ask.
        if (!preview() && serverLost(data::Store::Company))
            loseServer(ServerLoss::BeforeCommit);
        else
            decide();
        if (serverLoss_ != ServerLoss::None) {
            endWithoutTheServer();
            return;
        }
        appendClosingLine();
        if (!preview() && isCheckRun(runPostingType_)) {
            // A check run with nothing to post has no check of its own: none to destroy, none to
            // account for in the check-run log.
            if (run_.runState != RunState::NothingToPost)
                KeepCheckRunLog(run_, runPostingType_, committed_);
            endings_.endBankFile(run_, runPostingType_, committed_);
        } else if (!preview() && run_.ReconciliationFiles) {
            // An AP invoice run's register of the invoices paid at entry staged the
            // reconciliation files of their checks: in place once committed, dropped otherwise.
            endings_.endBankFile(run_, runPostingType_, committed_);
        }
        endSideFiles();
    }

private:
    bool preview() const { return run_.module.PreviewMode != 0; }
    data::Globals& globals() { return run_.globals(); }

    int ask(std::string text, std::string caption, MessageIcon icon, std::string buttons = "&OK",
            int escapeButton = 0)
    {
        Message message;
        message.text = std::move(text);
        message.caption = std::move(caption);
        message.icon = icon;
        message.buttons = std::move(buttons);
        message.escapeButton = escapeButton;
        return ask(message);
    }
    int ask(const Message& message) { return run_.session.context().messages().ask(message); }

    void enter()
    {
        runPostingType_ = globals().POSTTYPE;
        run_.module.RunPostType = runPostingType_;
        globals().POSTTYPE = PostType::NotCommitted;
        run_.WorkNumber = run_.LogErrorCount + 1;
        run_.MemoryStatus = run_.session.context().memoryStatus();
        readUser(globals().USERID, "RollbackCommit13");
    }

    // A user row that cannot be read leaves a cleared buffer: no right to finish with errors.
    void readUser(std::string_view userId, const char* tag)
    {
        data::Table<data::USERFILE>& users = run_.session.access<data::USERFILE>();
        users.clear();
        users.rec().UserID = userId;
        int code = users.tryOpen();
        if (code == 0)
            code = users.tryFetch(data::USERFILE::KeyUserID);
        if (code != 0) {
            users.clear();
            logError(run_, "User Read Error" + std::to_string(code) + ", " + tag, tag);
        }
    }

    void endCompletedPreview()
    {
        if (run_.session.rollback() == 0)
            ask(name_ + " preview is completed.", code_ + " Preview Achieved", MessageIcon::Tick, "&Undo");
        else
            ask(name_ + " preview had a data problem.", code_ + " Preview Error", MessageIcon::Cross, "&Undo");
        deleteReportFiles();
    }

    void decide()
    {
        switch (run_.runState) {
        case RunState::WentThrough:
            decideWentThrough();
            break;
        // A run that posted nothing or stopped was never offered to the user: it is rolled back
        // without being "undone", and the end state stays as it was.
        case RunState::NothingToPost:
            if (globals().MULTIPLEPOSTINGS == 0)
                ask("Nothing to post; selected batches are empty.", code_ + " Terminated", MessageIcon::Exclamation);
            rollBackOnly(NothingToPostRollbackTag, "Nothing to Post - Selected Batches are empty");
            break;
        default:
            // The Missing Accounts test has shown its own message already.
            if (globals().MULTIPLEPOSTINGS == 0 && run_.runState != RunState::Terminated)
                ask(haltedText(), code_ + " Terminated", MessageIcon::Exclamation);
            rollBackOnly(HaltedRollbackTag, name_ + " Process was halted");
            break;
        }
    }

    // The reason on a line of its own, so that it does not run into the posting's name. The
    // source routines' halt texts end with their own "|" ("Fiscal Period must be Open to Post
    // G/L.|"); a second one would leave an empty line.
    std::string haltedText() const
    {
        std::string reason = run_.HaltText.str();
        if (!reason.empty() && reason.back() != '|')
            reason += '|';
        return reason + name_ + " process was halted.";
    }

    void decideWentThrough()
    {
        if (globals().MULTIPLEPOSTINGS != 0) {
            finish(MultiplePostingsCommitTag);
            return;
        }
        if (run_.LogErrorCount >= 2) {
            finishWithErrors();
            return;
        }
        if (run_.LogWarningCount == 0) {
            const int answer = ask(name_ + " process is completed.", code_ + " Achieved", MessageIcon::Tick,
                                   "&Finish|&Undo");
            finishOrUndo(answer == 1, NoWarningTags);
            return;
        }
        const bool oneWarning = run_.LogWarningCount == 1;
        const FailureTags& tags = oneWarning ? OneWarningTags : WarningsTags;
        for (;;) {
            Message question;
            question.text = warningText();
            question.caption = code_ + " Achieved";
            question.icon = MessageIcon::File;
            question.iconFile = "crosstick.ico";
            question.buttons = oneWarning ? "&Warning|&Finish|&Undo" : "&Warnings|&Finish|&Undo";
            const int answer = ask(question);
            if (answer == 1) {
                endings_.browsePostingErrors(run_);
                continue;
            }
            finishOrUndo(answer == 2, tags);
            return;
        }
    }

    std::string warningText() const
    {
        if (run_.LogWarningCount >= 2)
            return name_ + " process is completed with Warnings.";
        if (run_.HasWarningText != 0)
            return name_ + " process is completed with a Warning:||" + run_.WarningText.str();
        return name_ + " process is completed with a Warning.";
    }

    void finishOrUndo(bool finishing, const FailureTags& tags)
    {
        if (finishing)
            finish(tags.commit);
        else
            rollBack(tags.rollback, name_ + " Aborted");
    }

    void finishWithErrors()
    {
        run_.runState = 0;
        // A user who may not finish with errors is told so each time he presses Finish, and the
        // question comes back whole: he may still look at the errors or undo the run.
        for (;;) {
            const int answer = ask(name_ + WithErrorsQuestion, code_ + " Achieved", MessageIcon::Cross,
                                   "&Errors|&Finish|&Undo");
            if (answer == 1) {
                endings_.browsePostingErrors(run_);
                continue;
            }
            if (answer != 2) {
                rollBack(WithErrorsTags.rollback, name_ + " Aborted");
                return;
            }
            const std::uint8_t right = run_.session.rec<data::USERFILE>().FinishWithErrors;
            if (right != MayFinishWithConsent && right != MayFinishWithErrors) {
                showNotAllowed();
                continue;
            }
            // "No" is the safe answer, also when the box is closed without a button.
            if (ask(BackupQuestion, code_ + " Errors", MessageIcon::Question, "&No|&Yes", 1) != 2)
                continue;
            run_.module.OverrideState = run_.runState;
            currentUserId_ = run_.session.rec<data::USERFILE>().UserID;
            if (right == MayFinishWithErrors) {
                finish(WithErrorsTags.commit);
                return;
            }
            switch (seekOverride()) {
            case OverrideOutcome::Granted:
                finish(WithErrorsTags.commit);
                return;
            case OverrideOutcome::WindowCancelled:
                continue;
            case OverrideOutcome::Refused:
                rollBack(OverrideRefusedRollbackTag, name_ + " Aborted");
                return;
            }
        }
    }

    void showNotAllowed()
    {
        ask("User " + clip(globals().USERID) + " is not allowed to finish postings with errors.|" +
                "To change this setting, go to Setup > User Information, |" +
                "edit the user, and click the \"Edit Menu Access Levels\"|" +
                "button. This setting can be found on the \"Setup\" tab.",
            "User Cannot Finish Posting", MessageIcon::Information);
    }

    // Up to three attempts in all, counted in the run state across visits of the window.
    OverrideOutcome seekOverride()
    {
        std::uint8_t& state = run_.module.OverrideState;
        for (;;) {
            endings_.seekOverridePermission(run_, credentials_);
            // Only an attempt confirmed with OK is judged: Cancel or Abort grant nothing, whatever
            // was typed.
            const bool confirmed = state != OverrideWindow::Cancelled && state != OverrideWindow::Aborted;
            if (confirmed && overrideGranted(run_.session, credentials_))
                state = Granted;
            credentials_.forgetPassword();
            readUser(currentUserId_, "RollbackCommit12");

            if (state < 2) {
                ask("Unable to Override with this Username and Password!", "Invalid!", MessageIcon::None);
                ++state;
                run_.runState = state;
                continue;
            }
            switch (state) {
            case OverrideWindow::Cancelled:
                state = run_.runState;
                return OverrideOutcome::WindowCancelled;
            case Granted:
                return OverrideOutcome::Granted;
            case OverrideWindow::Aborted:
                return OverrideOutcome::Refused;
            default:
                ask("Three attempts to override|were made unsuccessfully!|This posting has been aborted.",
                    "Excessive Attempts!", MessageIcon::None);
                return OverrideOutcome::Refused;
            }
        }
    }

    void finish(const char* commitTag)
    {
        run_.HaltText = name_ + " Completed";
        if (WritePendingBalances(run_) != 0) {
            notFinished();
            return;
        }
        if (endings_.addPostError(run_) != 0) {
            notFinished();
            return;
        }
        if (isCheckRun(runPostingType_) && endings_.completeBankFile(run_, runPostingType_) != 0) {
            notFinished();
            return;
        }
        if (!recordPendingFiles()) {
            notFinished();
            return;
        }
        if (run_.session.commit() != 0) {
            if (run_.session.errorCode() == data::ErrorCode::CommitNotConfirmed) {
                loseServer(ServerLoss::WhileCommitting);
                return;
            }
            if (run_.session.errorCode() == data::ErrorCode::ConnectionLost || serverLost(data::Store::Company)) {
                loseServer(ServerLoss::BeforeCommit);
                return;
            }
            logError(run_, run_.session.errorText() + " - COMMIT failed, " + commitTag, commitTag);
            endState(EndState::Undone);
            closingText_ = name_ + " Aborted";
            return;
        }
        committed_ = true;
        globals().POSTTYPE = PostType::Committed;
        endState(EndState::Finished);
        closingText_ = name_ + " Completed";
        run_.files.committed();
    }

    // What the commit will owe once it returns (the files staged beside their names, the merge
    // of the report PDFs into the memory line's row) is written with it, so that a stop before
    // that work is done leaves it to the next open of the company.
    bool recordPendingFiles()
    {
        const std::string confirmationNo = globals().CONFIRMATIONNO.str();
        const std::string files = confirmationNo.empty() ? std::string() : confirmationFileText(confirmationNo);
        std::string reason;
        const PostingStepResult recorded =
            run_.files.recordPending(files, run_.session.rec<data::POSTLOG>().RecordID, reason);
        if (!recorded.failed())
            return true;
        const std::string line = recorded.text;
        logError(run_, line, line.substr(line.rfind(' ') + 1));
        if (!reason.empty())
            run_.LastLogText = line + ": " + reason;
        return false;
    }

    // The balances, the posting log or the bank file failed: the run is not committed half
    // recorded.
    void notFinished()
    {
        if (serverLost(data::Store::Company)) {
            loseServer(ServerLoss::BeforeCommit);
            return;
        }
        ask(name_ + " could not be finished:||" + run_.LastLogText.str() + "||The posting has been undone.",
            code_ + " Error", MessageIcon::Cross);
        rollBack(NotFinishedRollbackTag, name_ + " Aborted");
    }

    // ---- The database server's session lost -------------------------------------------------------

    bool serverLost(data::Store kind) { return run_.session.company().store(kind).connectionLost(); }

    void loseServer(ServerLoss loss)
    {
        if (serverLoss_ != ServerLoss::WhileCommitting)
            serverLoss_ = loss;
    }

    // The user is told in words whether the posting was saved, and how to find out when the
    // server could not say. The run's transaction went with the session (or the server committed
    // it): what remains to give back is given back quietly, since the failures of a session that
    // is gone tell nobody anything. The final page and the merge of the report files need the
    // company's store: the merge stays pending for the user's next posting.
    void endWithoutTheServer()
    {
        run_.module.ServerLost = serverLoss_;
        (void)run_.session.rollback();
        const bool saved = false;
        if (serverLoss_ == ServerLoss::BeforeCommit) {
            if (!preview())
                endState(EndState::Undone);
            closingText_ = name_ + " Not Saved: the connection to the database server was lost";
            ask(std::string(PostingNotSavedText) + "|Post the batches again once the server can be reached.",
                code_ + " Not Saved", MessageIcon::Cross);
        } else {
            closingText_ = name_ + " Not Confirmed: the connection to the database server was lost during the commit";
            ask(std::string(PostingSaveUnknownText) + "|" + saveUnknownAdvice(clip(globals().CONFIRMATIONNO.str())),
                code_ + " Not Confirmed", MessageIcon::Exclamation);
        }
        const bool journalAnswers = !serverLost(data::Store::Journal);
        if (journalAnswers)
            appendClosingLine(false);
        if (preview())
            return;
        if (isCheckRun(runPostingType_)) {
            // Checks printed for a run that was not saved are not accounted for; whether those of
            // a run whose commit was not confirmed are, the posting log tells.
            if (serverLoss_ == ServerLoss::BeforeCommit && journalAnswers)
                KeepCheckRunLog(run_, runPostingType_, saved);
            endings_.endBankFile(run_, runPostingType_, saved);
        } else if (run_.ReconciliationFiles) {
            endings_.endBankFile(run_, runPostingType_, saved);
        }
    }

    // Undo: the run is rolled back and, unless it was a preview, ends as undone.
    void rollBack(const char* tag, std::string closingText)
    {
        rollBackOnly(tag, std::move(closingText));
        if (!preview())
            endState(EndState::Undone);
    }

    void rollBackOnly(const char* tag, std::string closingText)
    {
        if (run_.session.rollback() != 0) {
            // A session the server ended took the transaction with it: nothing was saved.
            if (serverLost(data::Store::Company))
                loseServer(ServerLoss::BeforeCommit);
            else
                logError(run_, run_.session.errorText() + " - ROLLBACK failed, " + tag, tag);
        }
        closingText_ = std::move(closingText);
    }

    void endState(std::string_view state) { run_.module.EndStateByte = state; }

    // `browseOwnErrors`: the run log is shown when this routine logged errors of its own.
    void appendClosingLine(bool browseOwnErrors = true)
    {
        // This routine logged errors of its own: the user sees them now.
        if (AppendClosingLine(run_, closingText_) && browseOwnErrors && run_.WorkNumber < run_.LogErrorCount)
            endings_.browsePostingErrors(run_);
    }

    // The final page and the merge belong to runs that drew a confirmation number; a preview's
    // report files are only deleted.
    void endSideFiles()
    {
        if (preview()) {
            deleteReportFiles();
            return;
        }
        if (globals().CONFIRMATIONNO.empty())
            return;
        // A run that was neither committed nor undone has no posting-log row of its own; the
        // buffer may still hold an earlier run's row, which must not take this run's pages.
        if (!committed_ && run_.module.EndStateByte != EndState::Undone)
            run_.session.access<data::POSTLOG>().clear();
        endings_.printUndoReport(run_);
        endings_.mergePostingPdfs(run_);
        run_.files.reportsMerged();
    }

    void deleteReportFiles()
    {
        if (globals().CONFIRMATIONNO.empty())
            return;
        for (const std::filesystem::path& file : postingReportPdfNames(globals().PDFPATH.str(), globals().CONFIRMATIONNO)) {
            std::error_code ignored; // a file that is not there is what we want
            std::filesystem::remove(file, ignored);
        }
    }

    static constexpr std::uint8_t Granted = 6;

    PostingRun& run_;
    RunEndings& endings_;
    const std::string name_;
    const std::string code_;
    std::uint8_t runPostingType_ = 0;
    String<3> currentUserId_;
    OverrideCredentials credentials_;
    std::string closingText_;
    bool committed_ = false;
    ServerLoss serverLoss_ = ServerLoss::None;
};

} // namespace

void RollbackCommit(PostingRun& run, RunEndings& endings)
{
    RunEnding(run, endings).carryOut();
}

} // namespace corlane::cormisc
