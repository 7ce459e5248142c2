// EQPost: the course of the equipment cost step, from its setup to the read-back of its last
// line. One row's work is in EquipmentCostStepLines.cpp, the income lines in
// EquipmentCostStepIncome.cpp.

#include "cormisc/posting/sources/equipment/EQPost.h"

#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/postingreports/PrintEQLogPostingReports.h"
#include "cormisc/postingreports/PrintEQPosting.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t EquipmentRowWaiting = 0;     // for the equipment posting
constexpr std::uint8_t EquipmentRowWaitingPay = 99; // for the equipment step of the payroll posting

} // namespace

void EQPost(PostingRun& run, RunControl& control, std::int32_t linesCounted)
{
    EquipmentCostStep(run, control, linesCounted).post();
}

EquipmentCostStep::EquipmentCostStep(PostingRun& run, RunControl& control, std::int32_t linesCounted)
    : run_(run), control_(control), lineCount_(linesCounted)
{
}

void EquipmentCostStep::post()
{
    setUp();
    if (!countRows())
        return;
    if (lineCount_ < 1) {
        run_.runState = RunState::NothingToPost;
        return;
    }
    progressStep_ = 100.0 / lineCount_;
    resetCurrentPostingTotals();
    postRows();
    if (run_.runState < 2)
        close();
}

// Step 1: the burden setup of the company, the running balance.
void EquipmentCostStep::setUp()
{
    const data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
    for (std::size_t type = 0; type < run_.BurdenTargets.size(); ++type) {
        run_.BurdenTargets[type] = setup.BurdenTargets[type];
        run_.BurdenContraAccounts[type] = setup.BurdenContraAccounts[type];
    }
    run_.OutOfBalance = Decimal(0);
    run_.runState = RunState::Running;
    journalNo_ = run_.session.rec<data::GLTRANS>().JournalNo.toInt();
}

// Step 2: the rows waiting for this step, in their key's order, counted one by one; false when
// the user cancelled the posting meanwhile.
bool EquipmentCostStep::countRows()
{
    const bool payroll = run_.globals().POSTTYPE == PostType::Payroll;
    data::Table<data::EQLOG>& log = run_.session.access<data::EQLOG>();
    log.clear();
    log.rec().Posted = payroll ? EquipmentRowWaitingPay : EquipmentRowWaiting;
    const int key = payroll ? data::EQLOG::KeyPostedDown : data::EQLOG::KeyPostedUp;
    if (log.tryOpen() != 0 || log.setPrefix(key, 1) != 0)
        return true;
    while (log.tryNext() == 0) {
        rows_.push_back(log.rec().LOGID);
        ++lineCount_;
        if (cancelRequested())
            return false;
    }
    return true;
}

// The four totals of the current posting start again at 0 on every unit.
void EquipmentCostStep::resetCurrentPostingTotals()
{
    data::Table<data::EQHEADER>& units = run_.session.access<data::EQHEADER>();
    data::EQHEADER::Record& unit = units.rec();
    if (units.setStored() != 0)
        return;
    while (units.tryNext() == 0) {
        unit.RentalIncomePosted = Decimal(0);
        unit.RentalUnitsPosted = Decimal(0);
        unit.InternalIncomePosted = Decimal(0);
        unit.InternalUnitsPosted = Decimal(0);
        if (const int code = units.tryUpdate())
            logError(run_, "EQHeader Write Error" + std::to_string(code) + ", EQPost01", "EQPost01");
    }
}

// Step 3: every row once, a close or quit request taken between two rows.
void EquipmentCostStep::postRows()
{
    for (const std::int32_t logId : rows_) {
        postRow(logId);
        if (cancelRequested())
            return;
    }
}

// A close or quit request asks whether to cancel; Yes stops the run (run state 4).
bool EquipmentCostStep::cancelRequested()
{
    return control_.stopRequested() && askCancelPosting(run_, control_);
}

// Steps 4 to 9.
void EquipmentCostStep::close()
{
    run_.module.PERCENTCOMPLETE = Decimal(100);
    run_.redisplay();
    writeIncomeLines();
    AddBurden(run_);
    AddBurdenContra(run_);
    incomeQueue_.clear();

    data::GLTRANS::Record& line = run_.session.rec<data::GLTRANS>();
    const Decimal balance = run_.OutOfBalance.value().round(Cent);
    if (!balance.isZero()) {
        const String<32> amountText = EDITCURRENCY(balance.toDouble(), "Amount", "", run_.globals().GLO_CURRENCY);
        logError(run_, "ERROR: Equipment, Out of Balance Posting! Running Balance = " + amountText.str());
        line.JournalID = "E/C";
        run_.session.rec<data::CONVERTLOG>().Error = "EQPost17";
        OutOfBalanceAdjustment(run_);
    }

    lastGLRecordId_ = line.RecordID;
    if (const int code = WriteSystemsRecord(run_.session))
        logError(run_, "System Write Error" + std::to_string(code) + ": Unable to update Systems Journal Number.");

    if (run_.LogErrorCount + run_.LogWarningCount > 1) {
        run_.abortFlag = 0;
        control_.endings().previewPostingErrors(run_);
    }
    if (run_.abortFlag != 0) {
        run_.runState = RunState::Stopped;
        run_.abortFlag = 0;
    } else {
        run_.runState = RunState::WentThrough;
        DistributeAccount(run_);
        lastGLRecordId_ = line.RecordID;
        printReports();
    }
    readBackLastLine();
}

// The journal and its general-ledger summary as two reports, or both as one.
void EquipmentCostStep::printReports()
{
    PostingReportOutput* output = control_.endings().reportOutput();
    const bool separate = run_.globals().SEPARATEPOSTINGREPORTS != 0;
    const RunJournals journals = run_.runJournals.only(journalNo_);
    const PostingStepResult printed = separate ? PrintEQPosting(run_.session, output, journals)
                                               : PrintEQLogPostingReports(run_.session, output, journals);
    if (printed.failed()) {
        // The run goes on to its end; the user learns that a report has no PDF file.
        Message message;
        message.text = printed.text;
        message.caption = separate ? "PrintEQPosting" : "PrintEQLogPostingReports";
        message.icon = MessageIcon::Exclamation;
        run_.session.context().messages().ask(message);
    }
}

// The reports read GLTRANS through its buffer: the last line written goes back into it.
void EquipmentCostStep::readBackLastLine()
{
    data::Table<data::GLTRANS>& journal = run_.session.access<data::GLTRANS>();
    journal.clear();
    journal.rec().RecordID = lastGLRecordId_;
    if (const int code = journal.tryFetch(data::GLTRANS::KeyRecordID)) {
        logError(run_, "GLTrans Read Error" + std::to_string(code) + ", EQPost11 - Rec#" + std::to_string(lastGLRecordId_),
                 "EQPost11");
        run_.runState = RunState::Stopped;
        run_.HaltText = "GLTrans Read Error, EQPost11.|";
    }
}

void EquipmentCostStep::insertLine(std::string_view failureTag)
{
    if (const int code = PostAndCountGLTransLine(run_))
        logError(run_, "GLTrans Write Error" + std::to_string(code) + ", " + std::string(failureTag), failureTag);
}

} // namespace corlane::cormisc
