#pragma once
// The files of one posting run that people and banks receive once the run is committed, and
// the lock that says the run is at work (PostingRunLock.h). The run frame holds it from the
// start of the run log to the end of the run. A committed run hands over its files in steps,
// each one named, so that a stop between any two of them is finished by the next open of the
// company (FinishPendingPostingFiles.h):
//
//   stage()            each file written whole beside its final name (the check register's
//                      reconciliation files, the bank file before the commit)
//   recordPending()    PendingRowsWritten: a PENDFILE row for every staged file and one for the
//                      merge of the report PDFs, inside the run's transaction
//   ... commit ...     committed(): Committed
//   place()            FilePlaced, once per file: the file takes its name, its row goes
//   reportsMerged()    ReportsMerged: the merge is done, its row goes
//
// A run that is not committed puts nothing in place: its staged files are removed when it ends
// (a run killed first leaves them listed in its lock file, and the next open removes them).
// watchSteps() hangs an observer on the steps; a test that stops the run at a step throws from
// the observer after stopAsKilled(), which leaves everything as a killed process would.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/runfiles/RunFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingRunLock;

enum class RunFileStep {
    PendingRowsWritten, // the rows are written; the transaction is still open
    Committed,          // the run's commit has returned
    FilePlaced,         // one file is in place (the step's detail names it)
    ReportsMerged,      // the report PDFs are merged and archived
};

// The name of a step as a kill point names it: "PendingRowsWritten" ...
std::string_view runFileStepName(RunFileStep step);

class RunFiles {
public:
    using StepWatch = std::function<void(RunFileStep step, const std::string& detail)>;

    explicit RunFiles(data::Session& session);
    ~RunFiles(); // end()
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    // The run's lock, made at the first call (the start of the run log); its id becomes the
    // thread's RunLogID. 0, or the error code with the reason.
    int begin(std::string& errorText);
    // The run's id; blank before begin().
    const std::string& runId() const;
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    PostingRunLock* lock() { return lock_.get(); }

    // Stages `bytes` beside `file.final` (the staged name and the digest are filled in here);
    // `handle` (from 0) names the file to place() and withdraw(). 0, or the error code with the
    // file system's answer in `errorText`.
    int stage(RunFile file, std::string_view bytes, int& handle, std::string& errorText);
    const RunFile& file(int handle) const { return entries_[static_cast<std::size_t>(handle)].file; }
    // The file will not be put in place: it goes, unless a committed row owes it.
    void withdraw(int handle);

    // PendingRowsWritten. Inside the run's transaction, just before the commit: a row for
    // every staged file, and (when `confirmationFiles` is not blank) one for merging the run's
    // report PDFs into POSTLOG row `postLogRow`. The first failed write is answered with the
    // run-log line that names it ("Error Inserting PendFile record, RollbackCommit42"), the
    // reason in `reason`; the run must then not be committed.
    PostingStepResult recordPending(std::string_view confirmationFiles, std::int32_t postLogRow,
                                    std::string& reason);
    // Committed: the rows written are committed with the run.
    void committed();
    // FilePlaced: the file takes its final name (PlacingTime::RunEnd) and its row goes.
    PlacedFile place(int handle);
    // ReportsMerged: the merge's row goes.
    void reportsMerged();

    void watchSteps(StepWatch watch) { watch_ = std::move(watch); }
    // Leaves the files, the rows and the lock file as a process killed at this moment leaves
    // them: nothing is removed when the run ends, and the lock goes at once.
    void stopAsKilled();

    // The run ends: a staged file no committed row owes goes; the lock goes, and its file too
    // when nothing is left for the next open. Also done by the destructor.
    void end();

private:
    struct Entry {
        RunFile file;
        std::int32_t row = 0; // its PENDFILE row; 0 before recordPending()
        bool done = false;    // in place, or withdrawn and removed
    };

    void reached(RunFileStep step, const std::string& detail);
    bool owed(const Entry& entry) const { return committed_ && entry.row != 0 && !entry.done; }
    bool forgetRow(std::int32_t row);

    data::Session& session_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<PostingRunLock> lock_;
    std::vector<Entry> entries_;
    std::int32_t mergeRow_ = 0;
    bool committed_ = false;
    bool killed_ = false;
    bool leftRows_ = false; // a row whose work is done could not be removed
    StepWatch watch_;
};

} // namespace corlane::cormisc
