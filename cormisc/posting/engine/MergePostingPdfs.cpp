/*
 * Chooses the POSTLOG row that is to own a posting's report PDFs and has PostingPdfMerge put them
 * there. MERGEPOSTINGPDFS builds a MergeCall, which finishes the user's stopped merges and then
 * merges the current run, while CompleteInterruptedMerges goes through the marks of all users.
 * Both pass a stopped merge to completeStoppedMerge, which finds its row again by confirmation
 * number. These steps share the POSTLOG buffer, so the current row's id has to be read before a
 * stopped merge is taken up. Failures come back as PostingStepResult values.
 */
#include "cormisc/posting/engine/MergePostingPdfs.h"

#include "cormisc/posting/engine/PostingPdfMerge.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/PostingsInProgress.h"
#include "cormisc/posting/runfiles/PostingRunLock.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/POSTLOG.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view HistoryMoveCommand = "Finished Moving Transactions";

// Adds the folder to the failure's text and leaves its code alone; meant for failures met before a
// PostingPdfMerge could run.
PostingStepResult keptFailure(const fs::path& pdfFolder, PostingStepResult failure)
{
    failure.text += "||The posting's report files are kept in the PDF folder:|" + pdfFolder.string();
    return failure;
}

// The merge of one number that stopped in the middle, under its run's lock.
PostingStepResult completeStoppedMerge(data::Session& session, const std::string& confirmationNo,
                                       const std::string& runId, bool& keptFiles)
{
    // Stays false when no row is waiting, because the report files are then to be deleted, not
    // kept.
    keptFiles = false;
    const fs::path pdfFolder = session.globals().PDFPATH.str();
    data::Table<data::POSTLOG>& postLog = session.access<data::POSTLOG>();
    int code = postLog.tryOpen();
    if (code == 0) {
        postLog.clear();
        // The key holds the number in the same form that addAbandonedRow writes, so the row of an
        // abandoned run is found by it too.
        postLog.rec().ConfirmationNo = confirmationFileText(confirmationNo);
        code = postLog.setPrefix(data::POSTLOG::KeyConfirmation, 1);
    }
    // The loop's last code decides what follows: RecordNotAvailable means that the rows ran out,
    // while another code means that POSTLOG could not be opened or read.
    while (code == 0 && (code = postLog.tryNext()) == 0) {
        const data::POSTLOG::Record& row = postLog.rec();
        const bool ended = instring("Completed", row.Error.clip()) > 0 || row.Type == "A";
        // An empty Report tells a row still waiting for its PDF from one that has it; the first
        // such row of an ended run takes the files.
        if (ended && row.Report.empty()) {
            PostingPdfMerge merge(session, confirmationNo, row.RecordID, runId);
            PostingStepResult merged = merge.run();
            keptFiles = merge.keptFiles();
            return merged;
        }
    }
    std::string errorText;
    PostingsInProgress marks(session.globals().DATAPATH.str(), session.globals().USERID);
    std::string markError;
    // The mark is taken away before the read outcome is judged, so once this succeeds neither
    // branch below leaves the number to be tried again.
    const int unmarked = marks.unmarkMerge(confirmationNo, markError);
    // After a read error a waiting row may still exist, so the report files are kept, and the read
    // error is answered in place of any failure to unmark.
    if (code != data::ErrorCode::RecordNotAvailable) {
        keptFiles = true;
        return keptFailure(pdfFolder, {code, "PostLog Read Error" + std::to_string(code) + ": " + session.errorText()});
    }
    // No row is waiting for these PDFs, so they are removed. A failed removal is answered ahead of
    // a failed unmarking.
    if (const int removed = removePostingPdfs(pdfFolder, confirmationNo, errorText))
        return {removed, errorText};
    return {unmarked, markError};
}

// One call of MERGEPOSTINGPDFS.
class MergeCall {
public:
    MergeCall(data::Session& session, PostingModule& module)
        : session_(session), module_(module), globals_(session.globals()),
          pdfFolder_(globals_.PDFPATH.str()), marks_(globals_.DATAPATH.str(), globals_.USERID)
    {
    }

    PostingStepResult run()
    {
        data::Table<data::POSTLOG>& postLog = session_.access<data::POSTLOG>();
        if (const int code = postLog.tryOpen())
            return shown(keptFailure(pdfFolder_, {code, "Access:PostLog.Usefile() Failed: " + session_.errorText()}));
        // With the state set to finished, mergeCurrent uses the caller's row and adds no abandoned
        // one, even if the state was undone before.
        if (globals_.REPORTFILTER == HistoryMoveCommand)
            module_.EndStateByte = EndState::Finished;
        // The current run's row, taken before a resumed merge reads POSTLOG into the buffer.
        const std::int64_t currentRow = postLog.rec().RecordID;
        const std::string confirmationNo = globals_.CONFIRMATIONNO.str();
        const std::string ownFiles = confirmationNo.empty() ? std::string() : confirmationFileText(confirmationNo);

        const PostingStepResult resumed = resumeStopped(ownFiles);
        if (confirmationNo.empty())
            return resumed;
        // The current run is merged even when a stopped merge failed; the earlier failure is then
        // the one answered.
        PostingStepResult current = mergeCurrent(currentRow, confirmationNo);
        return resumed.failed() ? resumed : current;
    }

private:
    // The user's merges that stopped in the middle are completed first: those marked by a run no
    // longer at work, and one an older program left in the user's value. A merge whose run is at
    // work (on another station, or on another thread of this program) is its run's own, and so
    // is this run's own number.
    PostingStepResult resumeStopped(const std::string& ownFiles)
    {
        PostingStepResult first;
        // Remembers the first failure and lets the work go on, so that one merge that cannot be
        // completed does not hold up the others.
        const auto keep = [&first](PostingStepResult result) {
            if (result.failed() && !first.failed())
                first = std::move(result);
        };
        const std::string user = clip(globals_.USERID.clip());
        const fs::path companyFolder = session_.company().folders().data;
        // A copy taken before any mark is removed: the loop runs over it undisturbed, and the test
        // of the older value below still sees the numbers the loop has dealt with.
        const std::vector<PostingsInProgress::Merge> merges = marks_.merges();
        for (const PostingsInProgress::Merge& merge : merges) {
            if (merge.userId != user || merge.files == ownFiles)
                continue;
            // Held until the end of this pass, so the run's lock covers the whole merge and not
            // just the test whether the run is at work.
            const std::unique_ptr<PostingRunLock> lock = PostingRunLock::take(companyFolder, merge.runId);
            if (!lock)
                continue;
            keep(resume(fullConfirmationNo(merge.files), lock->id()));
        }
        const std::string pending = fullConfirmationNo(marks_.pending());
        const std::string pendingFiles = confirmationFileText(pending);
        // A number that the loop completed, or left to its working run, must not be taken up again
        // here, where no lock is held.
        const bool marked = std::any_of(merges.begin(), merges.end(), [&](const PostingsInProgress::Merge& merge) {
            return merge.files == pendingFiles;
        });
        // The older value names no run, so the merge is resumed with an empty run id.
        if (marks_.pending() != PostingsInProgress::None && !marked && pendingFiles != ownFiles)
            keep(resume(pending, {}));
        return first;
    }

    // Shows a failure that kept the report files; another failure is returned without a message.
    PostingStepResult resume(const std::string& confirmationNo, const std::string& runId)
    {
        bool kept = false;
        PostingStepResult resumed = completeStoppedMerge(session_, confirmationNo, runId, kept);
        return kept ? shown(std::move(resumed)) : resumed;
    }

    PostingStepResult mergeCurrent(std::int64_t currentRow, const std::string& confirmationNo)
    {
        // A row id of 0 means that the caller left no row in the buffer: nothing is merged and
        // success is answered.
        if (module_.EndStateByte != EndState::Undone)
            return currentRow == 0 ? PostingStepResult{} : mergeInto(currentRow, confirmationNo);
        std::int64_t abandonedRow = 0;
        if (PostingStepResult added = addAbandonedRow(confirmationNo, abandonedRow); added.failed())
            return shown(keptFailure(pdfFolder_, added));
        return mergeInto(abandonedRow, confirmationNo);
    }

    // Type "A" and the Report left empty by clear() are what completeStoppedMerge looks for, so a
    // merge that stops after this insert can find its row again. The id is handed out once the row
    // is in the table.
    PostingStepResult addAbandonedRow(const std::string& confirmationNo, std::int64_t& recordId)
    {
        data::Table<data::POSTLOG>& postLog = session_.access<data::POSTLOG>();
        postLog.clear();
        data::POSTLOG::Record& row = postLog.rec();
        row.Type = "A";
        row.Error = "Abandoned Posting";
        row.PostType = PostType::logged(module_.RunPostType);
        row.UserID = globals_.USERID;
        row.VersionNumber = globals_.REVISIONLEVEL;
        row.Date = session_.context().today();
        row.Time = session_.context().clock();
        row.ConfirmationNo = confirmationFileText(confirmationNo);
        if (const int code = postLog.tryPrimeAutoInc())
            return {code, "Error AutoIncrementing PostLog, MERGEPOSTINGPDFS01: " + session_.errorText()};
        if (const int code = postLog.tryInsert())
            return {code, "Error Inserting PostLog record, MERGEPOSTINGPDFS02: " + session_.errorText()};
        recordId = row.RecordID;
        return {};
    }

    // Merges the number's report files into the row's archive; a failure that keeps the report
    // files is shown.
    PostingStepResult mergeInto(std::int64_t recordId, const std::string& confirmationNo)
    {
        PostingPdfMerge merge(session_, confirmationNo, recordId);
        PostingStepResult merged = merge.run();
        if (merge.keptFiles())
            return shown(std::move(merged));
        return merged;
    }

    // Returns the failure unchanged, so that a caller can show and answer it in one statement.
    PostingStepResult shown(PostingStepResult failure)
    {
        Message message;
        message.text = failure.text;
        message.caption = "Combine Files Error";
        message.icon = MessageIcon::Exclamation;
        session_.context().messages().ask(message);
        return failure;
    }

    data::Session& session_;
    PostingModule& module_;
    // Must stay declared ahead of pdfFolder_ and marks_: members are built in the order of
    // declaration, and the initialisers of those two read it.
    data::Globals& globals_;
    fs::path pdfFolder_;
    PostingsInProgress marks_;
};

} // namespace

PostingStepResult MERGEPOSTINGPDFS(data::Session& session, PostingModule& module)
{
    return MergeCall(session, module).run();
}

// Asks the user nothing: a failure becomes a text in the answer and the loop goes on. The older
// program's single value is left to resumeStopped.
std::vector<std::string> CompleteInterruptedMerges(data::Session& session)
{
    std::vector<std::string> notices;
    const fs::path companyFolder = session.company().folders().data;
    const PostingsInProgress marks(session.globals().DATAPATH.str(), session.globals().USERID);
    for (const PostingsInProgress::Merge& merge : marks.merges()) {
        // Without the lock the run counts as still at work, and its mark and files are left alone.
        const std::unique_ptr<PostingRunLock> lock = PostingRunLock::take(companyFolder, merge.runId);
        if (!lock)
            continue;
        bool kept = false;
        const PostingStepResult completed =
            completeStoppedMerge(session, fullConfirmationNo(merge.files), lock->id(), kept);
        if (completed.failed())
            notices.push_back("Posting " + merge.files + " stopped while it kept its report PDFs in the posting log, "
                              "and they cannot be kept there now: " + completed.text);
    }
    return notices;
}

} // namespace corlane::cormisc
