#include "cormisc/posting/engine/PostingEngine.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/FiscalCalendar.h"
#include "cormisc/posting/engine/PostingBatchDates.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The types that skip the data integrity test: AP and payroll checks start at once.
bool skipsDataIntegrityTest(std::uint8_t postType)
{
    return postType == PostType::APChecks || postType == PostType::PayrollChecks ||
           postType == PostType::Committed;
}

} // namespace

PostingEngine::PostingEngine(data::Session& session, PostingModule& module, const SourceRoutineTable& routines,
                             RunEndings& endings, DataIntegrityTest dataIntegrityTest)
    : run_(session, module), routines_(routines), endings_(endings), dataIntegrityTest_(std::move(dataIntegrityTest))
{
}

std::int64_t PostingEngine::done() const
{
    return std::clamp<std::int64_t>(run_.module.PERCENTCOMPLETE.value().toInt(), 0, 100);
}

fw::StepResult PostingEngine::step()
{
    switch (phase_) {
    case Phase::Open:
        return open() ? fw::StepResult::More : fw::StepResult::Stopped;
    case Phase::TestData:
        testData();
        // A stopped test posts nothing and leaves PREVIEWPOSTINGREPORTS as the caller set it.
        return run_.globals().CLOSEALL == 9 ? fw::StepResult::Done : fw::StepResult::More;
    case Phase::Post:
        post();
        return programStarted_ ? fw::StepResult::Done : fw::StepResult::More;
    case Phase::RestorePreview:
        run_.globals().PREVIEWPOSTINGREPORTS = run_.session.rec<data::SYSTEMS>().PreviewPostingReports;
        return fw::StepResult::Done;
    }
    return fw::StepResult::Done;
}

// Before the source routine runs, a cancel request ends the work with nothing posted; once it
// has run, the routine has acted on the request itself.
bool PostingEngine::confirmCancel()
{
    return phase_ != Phase::RestorePreview;
}

bool PostingEngine::open()
{
    data::Globals& globals = run_.globals();
    // Whatever the last run ended as, this run states only its own end. Until the source
    // routine starts, nothing is posted.
    run_.module.EndStateByte = EndState::None;
    run_.module.RunEnd = PostingRunEnd::Refused;
    run_.module.ServerLost = ServerLoss::None;
    run_.MemoryStatus = run_.session.context().memoryStatus();
    if (run_.session.access<data::GLFISCAL>().tryOpen() != 0) {
        Message message;
        message.text = "Access:GLFiscal.Usefile() Failed at Get.FP.01";
        run_.session.context().messages().ask(message);
        return false;
    }
    if (GetSystemsRecord(run_.session) != 0)
        return false;
    run_.DataRevisionLevel = run_.session.rec<data::SYSTEMS>().DATAREVISIONLEVEL;

    const std::uint8_t callerType = globals.POSTTYPE;
    programStarted_ = callerType > PostType::ProgramStarted;
    const std::uint8_t postType = programStarted_ ? callerType - PostType::ProgramStarted : callerType;
    const PostingSourceName* names = postingSourceName(postType);
    if (names == nullptr)
        return refuse("Posting type " + std::to_string(callerType) + " is unknown.|Nothing was posted.");
    routine_ = routines_.find(postType);
    if (routine_ == nullptr)
        return refuse(std::string(names->sourceName) + " is not available yet.|Nothing was posted.");

    if (!datesInCalendar(postType))
        return false;

    run_.module.DITPassMask = AllDataIntegrityGroups;
    if (programStarted_) {
        globals.POSTTYPE = postType;
        phase_ = Phase::Post;
        return true;
    }
    readSelectedFiscalPeriod(postType);
    globals.CLOSEALL = 0;
    phase_ = Phase::TestData;
    return true;
}

void PostingEngine::readSelectedFiscalPeriod(std::uint8_t postType)
{
    // General-ledger and check postings take their periods from their own lines; the others find
    // the chosen period's row in the buffer. A failed read is not reported: the source routine
    // meets it.
    if (postType == PostType::GeneralLedger || postType == PostType::APChecks ||
        postType == PostType::PayrollChecks)
        return;
    auto& fiscal = run_.session.access<data::GLFISCAL>();
    fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(run_.globals().SELECTEDFISCALPERIOD);
    fiscal.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown);
}

// The dates the caller hands the run and those its batch rows carry, within the company's fiscal
// calendar: a date no period holds is refused before anything is taken or written.
bool PostingEngine::datesInCalendar(std::uint8_t postType)
{
    const std::optional<FiscalCalendar> calendar = fiscalCalendar(run_.session);
    if (!calendar)
        return true;
    const data::Globals& globals = run_.globals();
    std::vector<std::pair<Date, const char*>> handed;
    if (postType == PostType::APChecks || postType == PostType::PayrollChecks) {
        handed = {{globals.GLOBALDATE, "the check date"}, {globals.OFFSETDATE, "the date of the offsetting lines"}};
    } else if (!programStarted_ && postType != PostType::GeneralLedger) {
        // A posting started by a program takes today, whatever it is; the general ledger's
        // lines carry their own dates.
        handed = {{run_.module.EFFECTIVEDATE, "the posting's effective date"}};
    }
    std::optional<OutsideDate> outside;
    for (const auto& [date, what] : handed)
        if (!outside && !calendar->holds(date))
            outside = OutsideDate{what, date};
    if (!outside)
        outside = batchDateOutsideCalendar(run_.session, postType, *calendar);
    if (!outside)
        return true;
    tellRefused(outsideCalendarText(outside->what, outside->date, *calendar) + "|Nothing was posted.");
    return false;
}

bool PostingEngine::refuse(const std::string& text)
{
    run_.module.RunEnd = PostingRunEnd::UnknownType;
    tellRefused(text);
    return false;
}

void PostingEngine::tellRefused(const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = "Posting Refused";
    message.icon = MessageIcon::Exclamation;
    run_.session.context().messages().ask(message);
}

void PostingEngine::testData()
{
    phase_ = Phase::Post;
    const std::uint32_t setting = run_.session.rec<data::SYSTEMS>().DataIntegrityTests;
    if (skipsDataIntegrityTest(run_.globals().POSTTYPE) || setting == 0 || !dataIntegrityTest_)
        return;
    run_.module.DITTestFlags = setting;
    dataIntegrityTest_(run_);
}

void PostingEngine::post()
{
    phase_ = Phase::RestorePreview;
    run_.module.RunEnd = PostingRunEnd::Running;
    (*routine_)(run_, *this);
    // A run that could not start has said so already (TablesHeld); every other run ended
    // through RollbackCommit.
    if (run_.module.RunEnd == PostingRunEnd::Running)
        run_.module.RunEnd = runEndAfterRollbackCommit(run_);
}

} // namespace corlane::cormisc
