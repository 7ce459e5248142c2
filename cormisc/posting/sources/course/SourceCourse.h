#pragma once
// The course that every source routine of the posting engine runs, told once:
//
//    1  reset: HaltText and CONFIRMATIONNO cleared, no journal number written yet
//    2  the source's tables made ready ("Access:GLBatch.Usefile() Failed": NoExclusiveAccess)
//    3  its tables taken into one transaction, waiting 5 seconds for other stations
//    4  the run log emptied, 5 headed with the start text, 6 the data integrity test's lines
//    7  the company's setup read, the integrity test groups that failed kept, Missing Accounts;
//       then the source's own passes over its rows, where it has any (the AP posting moves its
//       batch invoices into the posted tables and clears the job-cost figures of the last
//       posting before it takes its journal number)
//    8  the run's first journal number: the larger of SYS:LastJournalNo + 1 and the highest
//       GLT:JournalNo + 1
//    9  the record id: new lines take the ids above the highest GLT:RecordID
//   10  the work fields cleared, run state 0
//   11  the tagged batches: the lines counted, then posted one per step, with the progress shown
//       after each; between two lines a close or quit request of the program asks "Do you wish
//       to cancel the posting?"; then the source's further walks, where it has any (the receipt
//       posting's deposit walk), under the same question
//   12  while the run is not stopped: the source's closing lines written, the balance checked, the batches cleaned up, the journal
//       number stored, distribution accounts distributed, the exceptions window when anything
//       was logged, then (no Abort) the confirmation number and the posting reports
//   13  the source's names set and the run handed to RollbackCommit, which finishes or undoes it
//
// A source routine derives from SourceCourse, gives its values (SourceValues) and its own work
// in the hooks, and calls run(). The engine calls a source routine once and waits for it, so the
// course steps through the lines itself; the engine's window keeps the program responsive while
// the routine redisplays its progress after each line.
//
// A run whose tables cannot be made ready or taken ends through NoExclusiveAccess, one whose run
// log cannot be emptied through CvtLogProblem; neither reaches RollbackCommit, and nothing has
// been written. A run log that cannot be emptied once the transaction is taken rolls the
// transaction back, so that no station is kept out by a run that has ended.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::data {
struct TableDef;
}

namespace corlane::cormisc {

// What varies from source to source in the fixed steps of the course.
struct SourceValues {
    // Step 2: made ready in this order; a failure names the table as messages spell it.
    std::vector<const data::TableDef*> tablesMadeReady;
    // Step 3: the transaction; it begins with SYSTEMS and holds GLTRANS and POSTLOG.
    std::vector<const data::TableDef*> transactionTables;
    // Step 5: the run log's header text ("Start General Ledger Posting").
    std::string startText;
    // Step 7, 8 and 9: the step tags ("GLposting02") and halt texts of the three reads that
    // stop the run.
    std::string setupTag;
    std::string setupHaltText;
    std::string lastJournalTag;
    std::string lastJournalHaltText;
    std::string recordIdTag;
    std::string recordIdHaltText;
    // Step 9: true when the run writes one journal, whose number the lines take from
    // PrimeGLTrans; false when every batch entry brings its own (the general journal).
    bool postsOneJournal = true;
    // Step 11: the caption of the question "Do you wish to cancel the posting?".
    std::string cancelCaption = "Exit Posting Process";
    // Step 11: the positions of the amount in the second progress text.
    int progressAmountPositions = 14;
    // Step 12.1: the words between "ERROR: " and ", Out of Balance Posting!", and whether an
    // adjustment line to the Missing Accounts account follows the error.
    std::string balanceWords;
    // The whole head of that error line, when the source words it otherwise ("ERROR: P/R Out of
    // Balance Posting! Running Balance = "); the amount follows it.
    std::string balanceErrorHead;
    bool writesBalanceAdjustment = true;
    // Step 12.1: the step tag that a failed adjustment line names ("INVposting49"); empty, the
    // failure names the balance error instead. The adjustment line carries sourceCode as its
    // journal code.
    std::string balanceAdjustmentTag;
    // Step 13: SourceName and SourceCode.
    std::string sourceName;
    std::string sourceCode;
};

class SourceCourse {
public:
    SourceCourse(PostingRun& run, RunControl& control, SourceValues values);
    virtual ~SourceCourse() = default;
    SourceCourse(const SourceCourse&) = delete;
    SourceCourse& operator=(const SourceCourse&) = delete;

    // Runs the course from reset to RollbackCommit (or to NoExclusiveAccess or CvtLogProblem).
    void run();

protected:
    // ---- The source's own work ----
    // Before step 1: a check that must pass before any table is touched (the AP posting's fiscal
    // period). False ends the run there; the source has told the user why.
    virtual bool checkBeforeStart() { return true; }
    // Step 1, after the fixed reset: the source's own start values (its first fiscal period).
    virtual void resetSource() {}
    // After step 7: the source's own passes over its rows before the journal number is taken,
    // each through stepRows. A pass that stops the run, or finds nothing to post, sets the run
    // state; the run then goes to its end.
    virtual void runOwnPasses() {}
    // Step 10: the source's own work fields and queues.
    virtual void clearWorkFields() {}
    // Step 11: the lines of the tagged batches, counted before any is posted (and whatever the
    // source does on that first pass). None ends the run with nothing to post.
    virtual std::int32_t countLines() = 0;
    // Step 11: posts the next line; false when no line is left. A check that stops the run sets
    // a run state of 2 or more (and HaltText).
    virtual bool postNextLine() = 0;
    // Step 11, once the walk over the lines has ended, also when the user cancelled it: work
    // over what the walk gathered that every run does before its end (the cash sales relieve
    // the items they sold and write their run totals).
    virtual void finishLines() {}
    // Step 12, before the balance is tested: the lines that close the source's journal (its
    // summary lines, the burden), so that the balance test and its adjustment take them in.
    virtual void writeClosingLines() {}
    // Step 11, after the line walk and before the closing lines above: the source's further
    // walks over its rows (the receipts' summary lines and their deposit walk), each through
    // stepRows or walkIds. A cancel stops the run there and the run goes to its end without
    // closing lines.
    virtual void runLaterWalks() {}
    // Step 12.2: the source's clean-up of its batches.
    virtual void cleanUpBatches() = 0;
    // Step 12.3: the journal number back into SYSTEMS (storeHighestJournalNumber for a source
    // that takes each batch entry's number).
    virtual void storeJournalNumber() = 0;
    // Step 12.4: DistributeAccount over the journal of the last line written; a source that
    // writes several journals distributes each of them.
    virtual void distributeAccounts();
    // Step 12.6: the source's posting reports, once the confirmation number is drawn.
    virtual void printReports() = 0;

    // ---- For the source's work ----
    PostingRun& postingRun() { return run_; }
    RunControl& control() { return control_; }
    const SourceValues& values() const { return values_; }
    // Calls `step` once per row until it answers false (no row left) or the run is stopped.
    // Between two rows a close or quit request asks "Do you wish to cancel the posting?"; Yes
    // stops the run (run state 4). The step shows its own progress.
    template <class Step>
    void stepRows(Step&& step)
    {
        while (!stopped() && step()) {
            if (!stopped() && control_.stopRequested())
                takeStopRequest();
        }
    }
    // A walk over rows named by `ids`, taken before the first row is handled: a walk that
    // rewrites the field its key is ordered by (ARR:Posted) would otherwise meet a row twice or
    // miss one. Calls `step` with each id, as stepRows does, until the run is stopped.
    template <class Id, class Step>
    void walkIds(const std::vector<Id>& ids, Step&& step)
    {
        std::size_t next = 0;
        stepRows([&] {
            if (next >= ids.size())
                return false;
            step(ids[next++]);
            return true;
        });
    }
    bool stopped() const;
    // The caption of the question asked between the rows of the loops that follow.
    void setCancelCaption(std::string caption) { values_.cancelCaption = std::move(caption); }
    // The progress after a posted line: "GLTrans: " with the record id and the account, the
    // amount and the transaction date, the description; the percentage raised by one line's
    // share.
    void showLineProgress(std::int32_t recordId, std::string_view account, const Decimal& amount, Date transDate,
                          std::string_view description);
    // Step 12.3 of a source that takes each entry's journal number: the highest number written
    // becomes SYS:LastJournalNo when it is larger, and the SYSTEMS row is written.
    void storeHighestJournalNumber();

    // The run's journal numbers: the next free one, and the highest written to a line.
    std::int64_t nextJournalNumber = 0;
    std::int64_t highestJournalNumber = 0;
    // The lines to post, counted in step 11, and one line's share of the percentage.
    std::int32_t lineCount = 0;
    double progressStep = 0;

private:
    bool makeTablesReady();
    bool takeTransaction();
    bool readSetup();
    bool runSourcePasses();
    bool pickJournalNumber();
    bool pickRecordId();
    void postBatches();
    void takeStopRequest();
    void close();
    void writeBalanceAdjustment();
    void end();

    PostingRun& run_;
    RunControl& control_;
    SourceValues values_;
    // The pictures of the progress text, parsed once a run rather than once a line; the amount's
    // follows progressAmountPositions.
    struct ProgressPictures {
        int amountPositions = 0;
        Picture amount;
        Picture date;
    };
    const ProgressPictures& progressPictures();
    std::optional<ProgressPictures> progressPictures_;
};

} // namespace corlane::cormisc
