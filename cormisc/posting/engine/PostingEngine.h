#pragma once
// The posting engine's work for one run, as a stepped process that the window "Posting in
// Progress" drives (or a test, without an event loop):
//
//   open         the end state of the last run is forgotten, the memory status taken, the
//                fiscal periods made ready, the company's setup row read (a failure is shown and nothing runs), the posting type
//                looked up: an unknown type, or one whose source routine is not there yet, is
//                refused with a message and nothing runs; so is a run whose check dates,
//                effective date or batch rows' dates lie outside the company's fiscal calendar
//                (FiscalCalendar.h, PostingBatchDates.h)
//   test data    the data integrity test, unless the type is 6 or 7, the company's setting is 0,
//                the run was started by a program (a code above 20) or no test is installed;
//                when it stops the posting (CLOSEALL 9), nothing is posted
//   post         the source routine of the type, which ends the run through RollbackCommit
//   restore      PREVIEWPOSTINGREPORTS back to the company's setting (not for a program's run)
//
// How the run ended is left in the posting module's RunEnd (PostingRunEnd.h). Progress is
// PERCENTCOMPLETE of the posting module. A cancel request (a close or quit request)
// before the source routine starts ends the work with nothing posted; once it runs, the routine
// sees it through RunControl::stopRequested and ends the run itself.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "framework/core/ProcessClass.h"

#include <cstdint>
#include <functional>

namespace corlane::cormisc {

// The data integrity test, called with DITTestFlags set; it clears the bits of DITPassMask of
// the groups that fail, queues its findings in DITque and sets CLOSEALL to 9 when it stops the
// posting.
using DataIntegrityTest = std::function<void(PostingRun& run)>;

class PostingEngine : public fw::ProcessClass, private RunControl {
public:
    PostingEngine(data::Session& session, PostingModule& module, const SourceRoutineTable& routines,
                  RunEndings& endings, DataIntegrityTest dataIntegrityTest = {});

    PostingRun& postingRun() { return run_; }

    std::int64_t total() const override { return 100; }
    std::int64_t done() const override; // PERCENTCOMPLETE, whole percent
    fw::StepResult step() override;
    bool confirmCancel() override;

private:
    enum class Phase { Open, TestData, Post, RestorePreview };

    RunEndings& endings() override { return endings_; }
    bool stopRequested() const override { return cancelRequested(); }
    void declineStopRequest() override { withdrawCancelRequest(); }

    bool open();
    // The SELECTEDFISCALPERIOD row of GLFISCAL into its buffer, for the types that read it there.
    void readSelectedFiscalPeriod(std::uint8_t postType);
    // A type that no source routine posts: says so; the run ends UnknownType.
    bool refuse(const std::string& text);
    // The dates of the run (check dates, the effective date, the batch rows' dates) within the
    // company's fiscal calendar; otherwise says which date and the calendar's bounds: the run
    // ends Refused with nothing posted.
    bool datesInCalendar(std::uint8_t postType);
    // The "Posting Refused" message.
    void tellRefused(const std::string& text);
    void testData();
    void post();

    PostingRun run_;
    const SourceRoutineTable& routines_;
    RunEndings& endings_;
    DataIntegrityTest dataIntegrityTest_;
    const PostingSourceRoutine* routine_ = nullptr;
    Phase phase_ = Phase::Open;
    bool programStarted_ = false;
};

} // namespace corlane::cormisc
