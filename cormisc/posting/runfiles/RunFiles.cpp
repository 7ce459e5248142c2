/*
 * Takes the files of one run from staging through their PENDFILE rows and the commit to their
 * final names, and clears up at the end. Files are known by their index in entries_; an entry's
 * row and done flag, together with committed_, decide whether its staged file is still owed to a
 * later open or may be deleted. The lock is made on first need and held until end() or
 * stopAsKilled(). Each step of the hand-over is announced through reached() once its own state is
 * set.
 */
#include "cormisc/posting/runfiles/RunFiles.h"

#include "cormisc/posting/runfiles/FileDigest.h"
#include "cormisc/posting/runfiles/PostingRunLock.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/Session.h"
#include "cordata/tables/PENDFILE.h"

#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

std::string_view runFileStepName(RunFileStep step)
{
    switch (step) {
    case RunFileStep::PendingRowsWritten:
        return "PendingRowsWritten";
    case RunFileStep::Committed:
        return "Committed";
    case RunFileStep::FilePlaced:
        return "FilePlaced";
    case RunFileStep::ReportsMerged:
        return "ReportsMerged";
    }
    return "";
}

RunFiles::RunFiles(data::Session& session) : session_(session), dataFolder_(session.company().folders().data) {}

RunFiles::~RunFiles()
{
    end();
}

int RunFiles::begin(std::string& errorText)
{
    // A repeated call keeps the lock and the id, so stage() and recordPending() can call this
    // without knowing whether the run log did.
    if (lock_)
        return 0;
    lock_ = PostingRunLock::begin(dataFolder_, errorText);
    // Whatever stopped the lock, the code is AccessDenied; the actual cause is in `errorText`.
    if (!lock_)
        return data::ErrorCode::AccessDenied;
    session_.thread().RunLogID = lock_->id();
    return 0;
}

const std::string& RunFiles::runId() const
{
    // The result is a reference, so the blank id needs an object that outlives the call.
    static const std::string none;
    return lock_ ? lock_->id() : none;
}

int RunFiles::stage(RunFile file, std::string_view bytes, int& handle, std::string& errorText)
{
    handle = -1;
    if (const int code = begin(errorText))
        return code;
    // Names count from 1 and handles from 0: the first file is "-1" with handle 0. A stage that
    // fails adds no entry, so the next one uses the same number.
    const int number = static_cast<int>(entries_.size()) + 1;
    file.staged = stagedNameFor(file.final, lock_->id(), number);
    file.digest = digestOf(bytes);
    // Listed before it exists: a run killed while it writes the file leaves it known.
    if (const int code = lock_->note("staged", file.staged, errorText))
        return code;
    if (const int code = writeStagedFile(file.staged, bytes, errorText))
        return code;
    entries_.push_back({std::move(file)});
    handle = static_cast<int>(entries_.size()) - 1;
    return 0;
}

void RunFiles::withdraw(int handle)
{
    Entry& entry = entries_[static_cast<std::size_t>(handle)];
    // Before the commit a row does not bind, so the staged file may go; after it the row still
    // needs the file.
    if (entry.done || owed(entry) || killed_)
        return;
    std::error_code error;
    fs::remove(entry.file.staged, error);
    // A file that could not be removed stays not done, and end() tries it again.
    entry.done = !error;
}

PostingStepResult RunFiles::recordPending(std::string_view confirmationFiles, std::int32_t postLogRow,
                                          std::string& reason)
{
    data::Table<data::PENDFILE>& pending = session_.access<data::PENDFILE>();
    const auto failed = [&](int code, const char* line) {
        // Takes the session's text, so it fits only failures of the table calls; begin() below
        // fills `reason` itself.
        reason = session_.errorText();
        return PostingStepResult{code, line};
    };
    constexpr const char* PrimeFailure = "Error AutoIncrementing PendFile, RollbackCommit41";
    constexpr const char* InsertFailure = "Error Inserting PendFile record, RollbackCommit42";
    if (const int code = pending.tryOpen())
        return failed(code, PrimeFailure);
    // The rows name the run, whose lock tells whether it is still at work.
    if (const int code = begin(reason))
        return {code, PrimeFailure};
    const auto insert = [&](const data::PENDFILE::Record& row, std::int32_t& id) -> PostingStepResult {
        pending.rec() = row;
        if (const int code = pending.tryPrimeAutoInc())
            return failed(code, PrimeFailure);
        if (const int code = pending.tryInsert())
            return failed(code, InsertFailure);
        // Set only after the insert succeeded, so a nonzero id stands for a row that was written.
        id = pending.rec().RecordID;
        return {};
    };
    pending.clear();
    // The file rows and the merge row are copies of this one, so they share run, confirmation
    // files, date and time.
    data::PENDFILE::Record row = pending.rec();
    row.RunID = runId();
    row.ConfirmationNo = confirmationFiles;
    row.Date = session_.context().today();
    row.Time = session_.context().clock();
    for (Entry& entry : entries_) {
        // A second call writes rows only for files staged since the first.
        if (entry.done || entry.row != 0)
            continue;
        data::PENDFILE::Record file = row;
        file.Kind = "F";
        file.Placing = std::string(1, static_cast<char>(entry.file.placing));
        file.StagedFile = entry.file.staged.string();
        file.FinalFile = entry.file.final.string();
        file.RemovesFile = entry.file.removes.string();
        file.Digest = entry.file.digest;
        file.Description = entry.file.description;
        if (PostingStepResult inserted = insert(file, entry.row); inserted.failed())
            return inserted;
    }
    if (!confirmationFiles.empty() && postLogRow != 0 && mergeRow_ == 0) {
        data::PENDFILE::Record merge = row;
        merge.Kind = "M";
        merge.PostLogID = postLogRow;
        merge.Description = "the report PDFs";
        if (PostingStepResult inserted = insert(merge, mergeRow_); inserted.failed())
            return inserted;
    }
    reached(RunFileStep::PendingRowsWritten, "");
    return {};
}

void RunFiles::committed()
{
    // From here owed() can be true. It is set before the step is announced, because an observer
    // may throw and end() must then know that the rows count.
    committed_ = true;
    reached(RunFileStep::Committed, "");
}

PlacedFile RunFiles::place(int handle)
{
    Entry& entry = entries_[static_cast<std::size_t>(handle)];
    const PlacedFile result =
        putInPlace(entry.file, PlacingTime::RunEnd, session_.context().today(), session_.context().clock());
    // The entry stays not done, so after a commit end() finds it owed and keeps both the staged
    // file and the lock file.
    if (!result.inPlace())
        return result;
    entry.done = true;
    std::string ignored;
    // The lock file says so before the row goes: should the row stay, the next open knows the
    // file took its name and that a bank may have taken it since.
    lock_->note("placed", entry.file.staged, ignored);
    // A row that stays does not undo the placing; it only makes end() keep the lock file for the
    // next open.
    if (entry.row != 0 && !forgetRow(entry.row))
        leftRows_ = true;
    reached(RunFileStep::FilePlaced, entry.file.final.string());
    return result;
}

void RunFiles::reportsMerged()
{
    if (mergeRow_ != 0 && committed_ && !forgetRow(mergeRow_))
        leftRows_ = true;
    // Cleared even when the row could not be removed; leftRows_ carries that to end().
    mergeRow_ = 0;
    reached(RunFileStep::ReportsMerged, "");
}

bool RunFiles::forgetRow(std::int32_t row)
{
    data::Table<data::PENDFILE>& pending = session_.access<data::PENDFILE>();
    if (pending.tryOpen() != 0)
        return false;
    pending.clear();
    pending.rec().RecordID = row;
    // The row is fetched by its id first, so that the removal acts on it. A row not found counts
    // as a failure.
    if (pending.tryFetch(data::PENDFILE::KeyRecordID) != 0)
        return false;
    return pending.tryRemove() == 0;
}

void RunFiles::reached(RunFileStep step, const std::string& detail)
{
    data::faultAtStep(runFileStepName(step));
    if (watch_)
        watch_(step, detail);
}

void RunFiles::stopAsKilled()
{
    // Turns off the removals in withdraw() and end(), which the destructor still calls.
    killed_ = true;
    if (lock_ && session_.thread().RunLogID == lock_->id())
        session_.thread().RunLogID = "";
    lock_.reset();
}

void RunFiles::end()
{
    if (killed_ || !lock_)
        return;
    // Two committed files, one placed and one refused: the second is owed, so its staged file and
    // the lock file stay. Without a commit neither is owed: both staged files are removed and, if
    // that works, the lock file too.
    bool leftForLater = leftRows_;
    for (Entry& entry : entries_) {
        if (entry.done)
            continue;
        if (owed(entry)) {
            leftForLater = true;
            continue;
        }
        std::error_code error;
        fs::remove(entry.file.staged, error);
        entry.done = !error;
        leftForLater = leftForLater || error;
    }
    if (committed_ && mergeRow_ != 0)
        leftForLater = true;
    // Removed while still locked, so no other process can take the lock of a file that is about to
    // vanish.
    if (!leftForLater)
        lock_->remove();
    // Compared before the reset below, which destroys the id; a RunLogID that another run has set
    // since is left alone.
    if (session_.thread().RunLogID == lock_->id())
        session_.thread().RunLogID = "";
    lock_.reset();
}

} // namespace corlane::cormisc
