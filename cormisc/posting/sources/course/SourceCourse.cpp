#include "cormisc/posting/sources/course/SourceCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RollbackCommit.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>
#include <utility>

namespace corlane::cormisc {

SourceCourse::SourceCourse(PostingRun& run, RunControl& control, SourceValues values)
    : run_(run), control_(control), values_(std::move(values))
{
}

namespace {

// A row the run read holds a value its field cannot hold: the run must not go on without the
// value (a line left out of a move would be lost with its batch), so it stops and names the
// table, field and row. A run that went through is stopped too: nothing of it is committed.
void stopOnUnreadableValue(PostingRun& run)
{
    if (!run.session.hasUnreadableValue() || run.runState == RunState::Stopped)
        return;
    const std::string text = run.session.takeUnreadableValue();
    logError(run, "Read Error: " + text);
    run.HaltText = text.substr(0, text.find(": ")) + ".|";
    run.runState = RunState::Stopped;
}

} // namespace

void SourceCourse::run()
{
    if (!checkBeforeStart())
        return;
    // A value found unreadable before the run is not the run's.
    run_.session.takeUnreadableValue();
    // Step 1.
    run_.HaltText = "";
    run_.globals().CONFIRMATIONNO = "";
    highestJournalNumber = 0;
    resetSource();
    // Steps 2 to 6: a run that cannot start has written nothing and does not reach RollbackCommit.
    if (!makeTablesReady() || !takeTransaction())
        return;
    run_.balances.startGathering();
    if (StartRunLog(run_, values_.startText) != 0) {
        // CvtLogProblem has told the user; the tables are not kept from other stations.
        run_.session.rollback();
        return;
    }
    // Steps 7 to 12: every path from here ends through RollbackCommit.
    if (readSetup() && runSourcePasses() && pickJournalNumber() && pickRecordId()) {
        // Step 10.
        run_.module.PERCENTCOMPLETE = Decimal(0);
        lineCount = 0;
        run_.runState = RunState::Running;
        clearWorkFields();
        postBatches();
        if (!stopped())
            runLaterWalks();
        if (!stopped())
            close();
    }
    end();
}

bool SourceCourse::makeTablesReady()
{
    for (const data::TableDef* table : values_.tablesMadeReady) {
        if (run_.session.manager(*table).tryOpen() != 0) {
            run_.HaltText = "Access:" + std::string(table->messageName) + ".Usefile() Failed";
            NoExclusiveAccess(run_);
            return false;
        }
    }
    return true;
}

bool SourceCourse::takeTransaction()
{
    if (const int code = run_.session.logout(5, values_.transactionTables)) {
        run_.HaltText = "Error" + std::to_string(code) + ", LOGOUT failed:";
        NoExclusiveAccess(run_);
        return false;
    }
    return true;
}

// Step 7.
bool SourceCourse::readSetup()
{
    if (const int code = ReadSystemsRecord(run_.session)) {
        logError(run_, "Systems Read Error" + std::to_string(code) + ", " + values_.setupTag, values_.setupTag);
        run_.runState = RunState::Stopped;
        run_.HaltText = values_.setupHaltText;
        return false;
    }
    // The groups that failed stay to be tested again; SYSTEMS is written in step 12.
    run_.session.rec<data::SYSTEMS>().DataIntegrityTests &= run_.module.DITPassMask;
    TestMissingAccounts(run_);
    return run_.runState != RunState::Terminated;
}

// After step 7: the source's own passes; a run they stop or find empty goes to its end.
bool SourceCourse::runSourcePasses()
{
    runOwnPasses();
    return !stopped();
}

// Step 8.
bool SourceCourse::pickJournalNumber()
{
    run_.JournalList = "";
    if (const int code = NextJournalNo(run_, nextJournalNumber)) {
        logError(run_, "GLTrans Read Error" + std::to_string(code) + ", " + values_.lastJournalTag,
                 values_.lastJournalTag);
        run_.runState = RunState::Stopped;
        run_.HaltText = values_.lastJournalHaltText;
        return false;
    }
    return true;
}

// Step 9.
bool SourceCourse::pickRecordId()
{
    std::int32_t lastRecordId = 0;
    if (const int code = LastGLRecordId(run_, lastRecordId)) {
        logError(run_, "GLTrans Read Error" + std::to_string(code) + ", " + values_.recordIdTag, values_.recordIdTag);
        run_.runState = RunState::Stopped;
        run_.HaltText = values_.recordIdHaltText;
        return false;
    }
    run_.GLTransRecordID = lastRecordId;
    run_.JournalLineNo = Decimal(0);
    run_.JournalNo = Decimal(values_.postsOneJournal ? nextJournalNumber : 0);
    PrimeGLTrans(run_);
    return true;
}

// Step 11: one line per step, a close or quit request taken between two lines.
void SourceCourse::postBatches()
{
    lineCount = countLines();
    if (stopped())
        return;
    if (lineCount == 0) {
        run_.runState = RunState::NothingToPost;
        return;
    }
    progressStep = 100.0 / lineCount;
    stepRows([this] { return postNextLine(); });
    finishLines();
}

void SourceCourse::takeStopRequest()
{
    askCancelPosting(run_, control_, values_.cancelCaption);
}

void SourceCourse::showLineProgress(std::int32_t recordId, std::string_view account, const Decimal& amount,
                                    Date transDate, std::string_view description)
{
    PostingModule& module = run_.module;
    module.POSTINGMESSAGE1 = "GLTrans: " + std::to_string(recordId) + " Account#" + clip(account);
    const ProgressPictures& pictures = progressPictures();
    module.POSTINGMESSAGE2 =
        "Amount=" + pictures.amount.format(amount) + "  Date: " + pictures.date.format(Decimal(transDate));
    module.POSTINGMESSAGE3 = description;
    module.PERCENTCOMPLETE = Decimal::fromDouble(module.PERCENTCOMPLETE.value().toDouble() + progressStep, 2);
    run_.redisplay();
}

const SourceCourse::ProgressPictures& SourceCourse::progressPictures()
{
    const int positions = values_.progressAmountPositions;
    if (!progressPictures_ || progressPictures_->amountPositions != positions)
        progressPictures_ = ProgressPictures{positions, Picture::parse("@N" + std::to_string(positions) + ".2"),
                                             Picture::parse("@D1")};
    return *progressPictures_;
}

void SourceCourse::storeHighestJournalNumber()
{
    data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
    if (highestJournalNumber > static_cast<std::int64_t>(setup.LastJournalNo))
        setup.LastJournalNo = static_cast<std::uint32_t>(highestJournalNumber);
    if (const int code = WriteSystemsRecord(run_.session))
        logError(run_, "Systems Write Error" + std::to_string(code) + ": Unable to update Systems Journal Number.");
}

// Step 12.
void SourceCourse::close()
{
    writeClosingLines();
    if (stopped())
        return;
    const Decimal balance = run_.OutOfBalance.value().round(Cent);
    if (!balance.isZero()) {
        const String<32> amountText =
            EDITCURRENCY(balance.toDouble(), "Amount", "", run_.globals().GLO_CURRENCY);
        if (values_.balanceErrorHead.empty())
            logError(run_, "ERROR: " + values_.balanceWords + ", Out of Balance Posting! Running Balance = " +
                               amountText.str());
        else
            logError(run_, values_.balanceErrorHead + clip(amountText.str()));
        if (values_.writesBalanceAdjustment)
            writeBalanceAdjustment();
    }
    run_.module.PERCENTCOMPLETE = Decimal(100);
    run_.redisplay();
    cleanUpBatches();
    storeJournalNumber();
    distributeAccounts();

    if (run_.LogErrorCount + run_.LogWarningCount > 1) {
        run_.abortFlag = 0;
        control_.endings().previewPostingErrors(run_);
    }
    if (run_.abortFlag != 0) {
        run_.runState = RunState::Stopped;
        run_.abortFlag = 0;
        return;
    }
    run_.runState = RunState::WentThrough;
    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    line.JournalNo = Decimal(highestJournalNumber);
    NewConfirmationNo(run_);
    printReports();
    line.JournalNo = Decimal(highestJournalNumber);
}

// The adjustment line on the Missing Accounts account, under the source's journal code; a failed
// write names the source's tag when it has one. Once written it counts in the running balance,
// which is then 0.
void SourceCourse::writeBalanceAdjustment()
{
    if (!values_.balanceAdjustmentTag.empty()) {
        run_.session.rec<data::GLTRANS>().JournalID = values_.sourceCode;
        run_.session.rec<data::CONVERTLOG>().Error = values_.balanceAdjustmentTag;
    }
    OutOfBalanceAdjustment(run_);
    addToOutOfBalance(run_);
}

void SourceCourse::distributeAccounts() { DistributeAccount(run_); }

// Step 13.
void SourceCourse::end()
{
    stopOnUnreadableValue(run_);
    run_.SourceName = values_.sourceName;
    run_.SourceCode = values_.sourceCode;
    RollbackCommit(run_, control_.endings());
}

bool SourceCourse::stopped() const
{
    if (run_.runState < 2)
        stopOnUnreadableValue(run_);
    return run_.runState >= 2;
}

} // namespace corlane::cormisc
