// The run log's checks and messages that stop a run before it posts: the Missing Accounts
// test, and the two messages of a run that cannot empty its log or take its tables.

#include "cormisc/posting/engine/RunLog.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::string_view SetupHint = "|(Go to \"Accounting Options\" under Setup and edit that field)||"
                                       "The posting process was halted.";

void showStop(PostingRun& run, std::string text, std::string caption)
{
    Message message;
    message.text = std::move(text);
    message.caption = std::move(caption);
    message.icon = MessageIcon::Exclamation;
    run.session.context().messages().ask(message);
}

} // namespace

void TestMissingAccounts(PostingRun& run)
{
    const String<12> account = run.session.rec<data::SYSTEMS>().MissingAccounts;
    data::Table<data::GLMASTER>& accounts = run.session.access<data::GLMASTER>();
    int code = accounts.tryOpen();
    if (code == 0) {
        accounts.rec().AccountNumber = account;
        code = accounts.tryFetch(data::GLMASTER::KeyAccount);
    }

    std::string line;
    std::string userText;
    if (code != 0) {
        line = "Error:" + std::to_string(code) + ", Failed Missing Accounts Test, Acc:" + account.padded();
        userText = "\"Missing Accounts\" in Setup must have a valid account." + std::string(SetupHint);
    } else if (accounts.rec().DistributionAccount != 0) {
        line = "Error:0, Failed Missing Accounts Test, Acc:" + account.padded();
        userText = "\"Missing Accounts\" in Setup must NOT be a distribution account." + std::string(SetupHint);
    } else {
        return;
    }
    logError(run, line);
    run.runState = RunState::Terminated;
    if (run.globals().MULTIPLEPOSTINGS == 0)
        showStop(run, userText, "Posting Terminated");
}

void CvtLogProblem(PostingRun& run, int errorCode)
{
    const std::string code = std::to_string(errorCode);
    if (run.globals().MULTIUSER != 0)
        showStop(run,
                 " A Backup or Posting is most likely in progress.|| --- Please TRY AGAIN Momentarily "
                 "--- (Error" + code + ", CVTLOG Problem)",
                 "Conflict Error");
    else
        showStop(run,
                 " One or more files are not responding. A proper|restart of your computer may clear "
                 "this problem.|| --- Restart your computer after logging off. --- ||Error" + code +
                     ", CVTLOG Problem.",
                 "Access Error");
    run.globals().POSTTYPE = PostType::NotCommitted;
    // Only a run log that another station holds is a conflict; a log the storage failed to
    // write is a start that failed, and is not to be retried as if another run were at work.
    run.module.RunEnd =
        errorCode == data::ErrorCode::FileLocked ? PostingRunEnd::TablesHeld : PostingRunEnd::Refused;
}

void NoExclusiveAccess(PostingRun& run)
{
    const std::string halt = run.HaltText.str();
    if (run.globals().MULTIUSER != 0)
        showStop(run,
                 halt + "|" + "This posting process cannot gain exclusive|" +
                     "access to one or more required data files.||" +
                     "    --- Please TRY AGAIN Momentarily --- ",
                 "Conflict Error");
    else
        showStop(run,
                 halt + "|One or more files are not responding. A proper|restart of your computer may "
                        "clear this problem.|| --- Restart your computer after logging off.",
                 "Access Error");
    run.globals().POSTTYPE = PostType::NotCommitted;
    run.module.RunEnd = PostingRunEnd::TablesHeld;
}

} // namespace corlane::cormisc
