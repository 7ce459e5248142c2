/*
 * Finishes, run by run, what stopped postings left behind. The PENDFILE rows are grouped by run
 * and joined with the runs that have a lock file; for each run whose lock can be taken, a LeftRun
 * settles the rows, then removes staged files that no row names. The lock file goes only when
 * nothing of the run is left, because its entries tell the next opening what was staged and what
 * was already placed. Each step adds its texts to one shared list of notices, which is the answer.
 */
#include "cormisc/posting/runfiles/FinishPendingPostingFiles.h"

#include "cormisc/posting/engine/MergePostingPdfs.h"
#include "cormisc/posting/engine/PostingPdfMerge.h"
#include "cormisc/posting/engine/PostingsInProgress.h"
#include "cormisc/posting/runfiles/PostingRunLock.h"
#include "cormisc/posting/runfiles/RunFile.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PENDFILE.h"
#include "runtime/Picture.h"

#include <map>
#include <set>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

// One run's leftovers, finished under its lock.
class LeftRun {
public:
    LeftRun(data::Session& session, PostingRunLock& lock, std::vector<std::string>& notices)
        : session_(session), lock_(lock), notices_(notices)
    {
        // Any entry that is not "placed" counts as staged, and a staged entry that no row names is
        // deleted in finish.
        for (const PostingRunLock::Entry& entry : lock.entries())
            (entry.what == "placed" ? placed_ : staged_).insert(entry.file);
    }

    // Finishes the run's rows; answers whether nothing of the run is left.
    bool finish(const std::vector<data::PENDFILE::Record>& rows)
    {
        bool left = false;
        std::set<fs::path> owed;
        for (const data::PENDFILE::Record& row : rows) {
            // Noted before the row is handled, so the file of a row that fails or is marked is
            // still kept from the removal below.
            owed.insert(fs::path(row.StagedFile.str()));
            // Worked out on its own line because left || !placeFile(row) would skip the remaining
            // rows after the first one that could not be finished.
            const bool done = row.Kind == "M" ? mergeReports(row) : placeFile(row);
            left = left || !done;
        }
        // Staged by a run that never committed them: nobody is to receive them.
        for (const fs::path& staged : staged_) {
            // Paths are compared as written, not resolved on disk: the lock entry and the row must
            // spell the file the same way to match.
            if (owed.count(staged) != 0)
                continue;
            std::error_code error;
            // Removing a file that is already gone sets no error, so it does not keep the run
            // open; only a real failure does, and the next opening then tries again.
            fs::remove(staged, error);
            left = left || error;
        }
        return !left;
    }

private:
    std::string posting(const data::PENDFILE::Record& row) const
    {
        return "Posting " + row.ConfirmationNo.str() + " of " + format(Decimal(row.Date), "@D01");
    }

    // Answers true only when the row is gone. False keeps the run's lock file, whether the row was
    // marked for the user or is simply to be tried again.
    bool placeFile(const data::PENDFILE::Record& row)
    {
        const std::string stopped = posting(row) + " stopped before it put " + row.Description.str() + " in place";
        // A marked row is not tried again, even if its staged file has come back: only the stored
        // text is repeated.
        if (!row.State.empty()) {
            notices_.push_back(row.Problem.str());
            return false;
        }
        RunFile file;
        file.staged = row.StagedFile.str();
        file.final = row.FinalFile.str();
        // An empty Placing is taken as 'R'; otherwise the first character is used as the
        // enumeration value, without a check that it is a known one.
        file.placing = static_cast<FilePlacing>(row.Placing.empty() ? 'R' : row.Placing.str()[0]);
        file.removes = row.RemovesFile.str();
        file.digest = row.Digest.str();
        file.description = row.Description.str();
        // In place before the program stopped: the bank may have taken it since.
        if (placed_.count(file.staged) != 0)
            return forget(row);

        const PlacedFile result =
            putInPlace(file, PlacingTime::AfterStop, session_.context().today(), session_.context().clock());
        switch (result.outcome) {
        case PlacedFile::Outcome::AlreadyInPlace:
            return forget(row);
        case PlacedFile::Outcome::Placed:
            notices_.push_back(stopped + "; it is in place now: " + result.placedAs.string() + ".");
            return noteAndForget(row, file);
        // Counts as finished although the user still has to act: the row is dropped, so this
        // notice is given once, unlike the text of a marked row.
        case PlacedFile::Outcome::PlacedBeside:
            notices_.push_back(stopped + ", and another file has taken its name " + file.final.string() +
                               " since. The posting's file is " + result.placedAs.string() +
                               ": see that it reaches the bank.");
            return noteAndForget(row, file);
        case PlacedFile::Outcome::StagedGone:
            return mark(row, "G",
                        stopped + ", and the copy that waited beside " + file.final.string() + " (" +
                            file.staged.string() + ") is gone: " + row.Description.str() +
                            " did not reach its place. The posting itself is complete; make the file again.");
        case PlacedFile::Outcome::NotAsStaged:
            return mark(row, "D",
                        stopped + ", and the copy that waited beside " + file.final.string() + " (" +
                            file.staged.string() + ") is no longer the file the posting wrote: it was not put in "
                            "place. The posting itself is complete; make the file again.");
        case PlacedFile::Outcome::Failed:
            break;
        }
        // State stays empty here, unlike in mark, and that is what lets the next opening call
        // putInPlace for this row again.
        notices_.push_back(stopped + ", and it cannot be put in place now (" + result.failure +
                           "); the next opening of the company tries again.");
        return false;
    }

    bool mergeReports(const data::PENDFILE::Record& row)
    {
        PostingPdfMerge merge(session_, row.ConfirmationNo.str(), row.PostLogID, lock_.id());
        const PostingStepResult merged = merge.run();
        const std::string stopped = posting(row) + " stopped before it kept its report PDFs in the posting log";
        // A merge that neither failed nor merged anything adds no notice, but its row is dropped
        // all the same.
        if (merged.failed())
            notices_.push_back(stopped + ", and they cannot be kept there now: " + merged.text);
        else if (merge.mergedAny())
            notices_.push_back(stopped + "; they are kept there now.");
        // Tried once: a merge that fails keeps the report files in the PDF folder and says so.
        return forget(row);
    }

    // The lock file is noted before the row is removed. If the removal then fails, the next
    // opening finds the "placed" entry and only drops the row, instead of placing the file a
    // second time.
    bool noteAndForget(const data::PENDFILE::Record& row, const RunFile& file)
    {
        std::string ignored;
        lock_.note("placed", file.staged, ignored);
        placed_.insert(file.staged);
        return forget(row);
    }

    // The row in hand is a copy, so the stored one is fetched by its key before it is removed. A
    // failed fetch or removal answers false and leaves the run for the next opening.
    bool forget(const data::PENDFILE::Record& row)
    {
        data::Table<data::PENDFILE>& pending = session_.access<data::PENDFILE>();
        pending.clear();
        pending.rec().RecordID = row.RecordID;
        return pending.tryFetch(data::PENDFILE::KeyRecordID) == 0 && pending.tryRemove() == 0;
    }

    // The row stays, with what was found: every open of the company tells it again.
    bool mark(const data::PENDFILE::Record& row, const char* state, const std::string& problem)
    {
        notices_.push_back(problem);
        data::Table<data::PENDFILE>& pending = session_.access<data::PENDFILE>();
        pending.clear();
        pending.rec().RecordID = row.RecordID;
        // If the row cannot be fetched or updated its State stays empty, and the next opening
        // judges the file afresh; the user has the notice either way.
        if (pending.tryFetch(data::PENDFILE::KeyRecordID) == 0) {
            pending.rec().State = state;
            pending.rec().Problem = problem;
            pending.tryUpdate();
        }
        return false;
    }

    data::Session& session_;
    PostingRunLock& lock_;
    std::vector<std::string>& notices_;
    std::set<fs::path> staged_;
    // Starts from the lock's entries and grows in noteAndForget, so a later row naming the same
    // staged file is dropped without placing it again.
    std::set<fs::path> placed_;
};

// Every PENDFILE row, by run.
std::map<std::string, std::vector<data::PENDFILE::Record>> pendingRowsByRun(data::Session& session,
                                                                            std::vector<std::string>& notices)
{
    std::map<std::string, std::vector<data::PENDFILE::Record>> runs;
    data::Table<data::PENDFILE>& pending = session.access<data::PENDFILE>();
    int code = pending.tryOpen();
    if (code == 0)
        code = pending.setFirst(data::PENDFILE::KeyRecordID);
    // Running past the last row ends the loop with RecordNotAvailable, the one code that is not
    // reported; a failure of the open, the positioning or a read ends up in the notice below.
    while (code == 0 && (code = pending.tryNext()) == 0)
        runs[pending.rec().RunID.str()].push_back(pending.rec());
    if (code != data::ErrorCode::RecordNotAvailable)
        notices.push_back("The files that postings left to put in place cannot be read: " + session.errorText());
    return runs;
}

} // namespace

std::vector<std::string> FinishPendingPostingFiles(data::Session& session)
{
    std::vector<std::string> notices;
    const fs::path dataFolder = session.company().folders().data;
    std::map<std::string, std::vector<data::PENDFILE::Record>> runs = pendingRowsByRun(session, notices);
    // Indexing adds an empty row list for a run that has only a lock file, so its uncommitted
    // staged files are removed too; a run that already has rows keeps them.
    for (const std::string& id : PostingRunLock::runsIn(dataFolder))
        runs[id];
    for (const auto& [id, rows] : runs) {
        std::unique_ptr<PostingRunLock> lock = PostingRunLock::take(dataFolder, id);
        if (!lock)
            continue; // at work, here or on another station: it finishes its own
        // When finish answers false the lock file stays on disk with its entries, ready for the
        // next opening.
        if (LeftRun(session, *lock, notices).finish(rows))
            lock->remove();
    }
    // Called once after all runs, even when no run had anything left, since these merges are not
    // looked up by run.
    for (std::string& notice : CompleteInterruptedMerges(session))
        notices.push_back(std::move(notice));
    return notices;
}

} // namespace corlane::cormisc
