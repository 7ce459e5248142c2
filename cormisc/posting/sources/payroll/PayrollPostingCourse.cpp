/*
 * Supplies the payroll posting's own steps to the shared SourceCourse. The count of the tagged
 * timesheets fills work_, from which the week-to-date reset, the employee loop, the fund transfer
 * and the batch clean-up then work; payroll_ carries the run's figures, its voids and the rows
 * kept for the reports. The loop object is built in clearWorkFields, so lines can be posted only
 * after that step. A step that cannot go on sets the run state to Stopped with a halt text and
 * returns, and the steps after it test that state.
 */
#include "cormisc/posting/sources/payroll/PayrollPostingCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRDETAILALIAS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PROTHER.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRSTWC.h"
#include "cordata/tables/PRTAXITM.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cordata/tables/PRTAXYR.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTOTRAN.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRTRANSALIAS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNHD.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/Accruals.h"
#include "cormisc/posting/payroll/LineDistributionRoutines.h"
#include "cormisc/posting/payroll/PRcreateAP.h"
#include "cormisc/posting/payroll/PRfinal.h"
#include "cormisc/posting/payroll/PRTransYTDque.h"
#include "cormisc/posting/payroll/PayrollGLLineWrite.h"
#include "cormisc/posting/payroll/PayrollVoids.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/equipment/EQPost.h"
#include "cormisc/posting/sources/payroll/ClearWTDfields.h"
#include "cormisc/posting/sources/payroll/LastPayrollCheckRun.h"
#include "cormisc/posting/sources/payroll/PRBatchAdj.h"
#include "cormisc/posting/sources/payroll/PRPostSize.h"
#include "cormisc/posting/sources/payroll/PRposting.h"
#include "cormisc/posting/sources/payroll/RemoveSSAdjustmentLines.h"
#include "cormisc/posting/sources/payroll/TurnOffSSTesting.h"
#include "cormisc/posting/sources/payroll/PRpostReports.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// The fixed part of the course for payroll: its tables, texts and log tags. GLFISCAL is in neither
// list because checkBeforeStart opens it itself, before the course touches these tables.
SourceValues payrollPostingValues()
{
    SourceValues values;
    values.tablesMadeReady = {
        &data::APINVB::def(),   &data::APDETB::def(),   &data::EQCOST::def(),   &data::EQHEADER::def(),
        &data::EQLOG::def(),    &data::EQLOGB::def(),   &data::GLBAL::def(),    &data::GLTRANS::def(),
        &data::JCCOST::def(),   &data::JCHEADER::def(), &data::POSTLOG::def(),  &data::PRBATCH::def(),
        &data::PRDED::def(),    &data::PRDETAIL::def(), &data::PREMP::def(),    &data::PREMPD::def(),
        &data::PREMPL::def(),   &data::PREMPS::def(),   &data::PRPRIOR::def(),  &data::PRPRIORD::def(),
        &data::PRPRIORL::def(), &data::PRPRIORS::def(), &data::PRHCKDET::def(), &data::PRLOCAL::def(),
        &data::PRSTATE::def(),  &data::PRTAXITM::def(), &data::PRTAXTBL::def(), &data::PRTDED::def(),
        &data::PRTIMDET::def(), &data::PRTIMHD::def(),  &data::PRTRANS::def(),  &data::PRUNDET::def(),
        &data::PRUNHD::def(),   &data::PRUNTRAN::def(), &data::PRMONDED::def(), &data::ARINVC::def(),
        &data::ARINVCP::def(),  &data::PREMPHST::def(), &data::NOTES::def(),    &data::SYSTEMS::def(),
        // What the pay computation reads and writes besides.
        &data::PRTAXYR::def(),  &data::PROTHER::def(),  &data::PRSTWC::def(),   &data::PRPRIORF::def(),
        &data::PRFRINGE::def(), &data::PRTOTRAN::def(), &data::IMAGES::def(),   &data::JCCOD::def(),
        &data::JCWAGE::def(),   &data::EQBATCH::def(),  &data::GLMASTER::def(), &data::PRDETAILALIAS::def(),
        // The void pass finds an employee's latest paid work date through the second paycheck buffer.
        &data::PRTRANSALIAS::def()};
    // Each table here is also in the list above. The ones left out, such as PRTAXYR, GLMASTER and
    // the two alias buffers, are made ready but take no part in the transaction, so a table the
    // run starts to write belongs in both lists.
    values.transactionTables = {
        &data::SYSTEMS::def(),  &data::GLTRANS::def(),  &data::JCCOST::def(),   &data::GLBAL::def(),
        &data::PRBATCH::def(),  &data::PRTRANS::def(),  &data::PRDETAIL::def(), &data::PREMP::def(),
        &data::PREMPS::def(),   &data::PREMPL::def(),   &data::PRPRIOR::def(),  &data::PRPRIORS::def(),
        &data::PRTIMHD::def(),  &data::PRTIMDET::def(), &data::PRPRIORL::def(), &data::PRPRIORD::def(),
        &data::PRPRIORF::def(), &data::PREMPD::def(),   &data::PRDED::def(),    &data::PRUNHD::def(),
        &data::PRTAXTBL::def(), &data::PRTAXITM::def(), &data::PRUNDET::def(),  &data::PRSTATE::def(),
        &data::PRLOCAL::def(),  &data::PRUNTRAN::def(), &data::EQCOST::def(),   &data::PRHCKDET::def(),
        &data::PRTDED::def(),   &data::PRMONDED::def(), &data::JCHEADER::def(), &data::EQLOG::def(),
        &data::EQLOGB::def(),   &data::EQHEADER::def(), &data::APINVB::def(),   &data::APDETB::def(),
        &data::POSTLOG::def(),  &data::ARINVC::def(),   &data::ARINVCP::def(),  &data::PREMPHST::def(),
        &data::NOTES::def(),    &data::IMAGES::def(),   &data::JCCOD::def(),    &data::PRTOTRAN::def(),
        &data::PRFRINGE::def()};
    values.startText = "Start Payroll Posting";
    values.setupTag = "PRposting01";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "PRposting38";
    values.lastJournalHaltText = "GLTrans Read Error 38.|";
    values.recordIdTag = "PRposting03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = true;
    values.cancelCaption = "(8) Exit Posting Process";
    values.balanceWords = "P/R";
    values.balanceErrorHead = "ERROR: P/R Out of Balance Posting! Running Balance = ";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "PRposting";
    values.sourceName = "Payroll posting";
    values.sourceCode = "P/R";
    return values;
}

} // namespace

// The course is a temporary, so the loop, the work lists and the kept rows last exactly as long as
// this one run.
void PRposting(PostingRun& run, RunControl& control)
{
    PayrollPostingCourse(run, control).run();
}

// The ordinary entry, which delegates with the standard pass 2 routines; the other constructor
// lets a caller put in its own.
PayrollPostingCourse::PayrollPostingCourse(PostingRun& run, RunControl& control)
    : PayrollPostingCourse(run, control, payroll::lineDistributionRoutines())
{
}

PayrollPostingCourse::PayrollPostingCourse(PostingRun& run, RunControl& control, payroll::PassTwoRoutines passTwo)
    : SourceCourse(run, control, payrollPostingValues()), payroll_(run), passTwo_(std::move(passTwo))
{
}

void PayrollPostingCourse::run()
{
    SourceCourse::run();
    // The watch points into payroll_, a member of this object, while the run outlives it. Clearing
    // it here also covers a run that ended before printReports, which otherwise does it.
    postingRun().ledgerLineWatch = nullptr;
    payroll::TurnOffSSTesting(postingRun());
}

// The fiscal period chosen in the posting dialog, before any table is touched: its label, and
// the earnings year and month of the run.
bool PayrollPostingCourse::checkBeforeStart()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    data::Table<data::GLFISCAL>& periods = run.session.access<data::GLFISCAL>();
    int code = periods.tryOpen();
    // For a single posting the label comes from the row already in the GLFISCAL buffer, so it has
    // to be taken before the clear below empties that buffer.
    if (code == 0 && globals.MULTIPLEPOSTINGS == 0)
        globals.SELECTEDFPLABEL = periods.rec().Label;
    if (code == 0) {
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
        code = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown);
    }
    // Reached by a failed open as well as a failed fetch, since the fetch is skipped once code is
    // non-zero. Answering false ends the step with the halt text naming the period.
    if (code != 0) {
        run.HaltText = "GET GLFiscal Error" + std::to_string(code) + ", FP=" +
                       std::to_string(globals.SELECTEDFISCALPERIOD);
        NoExclusiveAccess(run);
        return false;
    }
    const Date start = periods.rec().StartDate;
    const bool january = clip(run.module.PAYMONTH.str()) == "January";
    // The year and month come from the period's start date, and a pay month of January moves the
    // year on by one. A period starting 1 December 2023 with pay month January gives PayrollYear
    // 2024 and PostingMonth 12. readTaxYear later looks up the tax row by this year.
    payroll_.PayrollYear = static_cast<std::int16_t>(yearOf(start) + (january ? 1 : 0));
    payroll_.PostingMonth = static_cast<std::uint8_t>(monthOf(start));
    globals.BILLABLE = january ? 1 : 0;
    return true;
}

// Puts back what an earlier posting in the same session may have left in the run, the globals and
// the burden queues, so that nothing of it is carried into this journal.
void PayrollPostingCourse::resetSource()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    run.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    // A period without a usable label is shown by its number instead, so the texts that use the
    // label are not left blank.
    if (periodLabelMissing(globals.SELECTEDFPLABEL.str()))
        globals.SELECTEDFPLABEL = periodNumberLabel(globals.SELECTEDFISCALPERIOD);
    run.EquipmentJournal = 0;
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
    globals.REPORTFILTER = "";
    run.LogErrorCount = 1;
    run.LogWarningCount = 0;
    payroll_.GLDate = run.module.EFFECTIVEDATE;
    // SSTestOff answers a reference to a flag held outside this object, so the reset has to be
    // made for each run; a new course would not clear it by itself.
    payroll::SSTestOff() = 0;
}

// The order matters: the tax year is checked before anything is counted, and the week-to-date
// reset works through the employee lists that the count builds. With a posting size of 0 there is
// no employee to reset, and after a stop the reset must not begin.
void PayrollPostingCourse::runOwnPasses()
{
    payroll::warnOfLastPayrollCheckRun(postingRun());
    if (!readTaxYear())
        return;
    PrepareBurden(postingRun(), true);
    countTimesheets();
    if (stopped() || work_.postingSize == 0)
        return;
    clearWeekToDate();
}

// The tax year of the run's earnings; the run cannot be computed without it.
bool PayrollPostingCourse::readTaxYear()
{
    PostingRun& run = postingRun();
    data::Table<data::PRTAXYR>& years = run.session.access<data::PRTAXYR>();
    years.clear();
    years.rec().Year = payroll_.PayrollYear;
    // The key is the PayrollYear that checkBeforeStart derived, so a January pay month asks for
    // the row of the following year, which must already be set up.
    if (const int code = years.tryFetch(data::PRTAXYR::KeyYear)) {
        logError(run, "PRTaxYr Read Error" + std::to_string(code) + ", PRposting01.1", "PRposting01.1");
        run.runState = RunState::Stopped;
        run.HaltText = "PRTaxYr Read Error 02.1|";
        return false;
    }
    return true;
}

void PayrollPostingCourse::countTimesheets()
{
    PostingModule& module = postingRun().module;
    module.POSTINGMESSAGE1 = "---- Start P/R Posting Process ----";
    module.POSTINGMESSAGE2 = "         INITIALIZING ...          ";
    module.POSTINGMESSAGE3 = "";
    module.PERCENTCOMPLETE = Decimal(0);
    postingRun().redisplay();
    payroll::PRPostSize size(payroll_, work_);
    size.start();
    setCancelCaption("Exit Posting Process");
    // The step borrows the local size object by reference, so the whole count has to be done
    // before this method returns. Its results stay behind in work_.
    stepRows([&] { return size.step(); });
}

void PayrollPostingCourse::clearWeekToDate()
{
    PostingModule& module = postingRun().module;
    module.POSTINGMESSAGE1 = "-- P/R Posting Process continues --";
    module.POSTINGMESSAGE2 = " Zero Week-to-Date Fields:         ";
    module.POSTINGMESSAGE3 = " * INITALIZING *  Employee Records ";
    postingRun().redisplay();
    payroll::ClearWTDfields reset(payroll_, work_);
    stepRows([&] {
        // The caption is set again ahead of each step because the reset changes it as it moves on;
        // a cancel question asked between two rows then names the current stage.
        setCancelCaption(reset.caption());
        return reset.step();
    });
}

// The run's journal number is kept in SYSTEMS (written when the run closes); the employee loop
// is ready.
void PayrollPostingCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    // This only changes the SYSTEMS buffer; storeJournalNumber does the write. Until then the
    // buffer must not be read afresh, or the new number would be lost.
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
    highestJournalNumber = nextJournalNumber;
    // From here on the run keeps the detail and ledger lines it adds, for its reports.
    payroll_.WrittenRows.start(run.session);
    // The watch is set after start has made the kept rows ready, since ledger lines may reach it
    // from now on.
    run.ledgerLineWatch = &payroll_.WrittenRows;
    setCancelCaption("(8) Exit Posting Process");
    // The loop walks work_.employees by position, so it is built after the count has filled that
    // list, and the list must not change while the loop runs. passTwo_ is copied, not moved, and
    // stays usable here.
    loop_ = std::make_unique<payroll::PayrollEmployeeLoop>(payroll_, control(), work_, run.module.PAYMONTH.str(),
                                                           passTwo_);
}

// Void requests and timesheets without lines are included, because the count raises postingSize
// before it sorts them out. The number can therefore be higher than the number of timesheets the
// loop computes.
std::int32_t PayrollPostingCourse::countLines() { return work_.postingSize; }

bool PayrollPostingCourse::postNextLine()
{
    const bool more = loop_->step();
    PostingModule& module = postingRun().module;
    ++stepsDone_;
    // A regular timesheet takes two steps, one in each pass, hence twice the line count. With 10
    // lines the divisor is 23: the first step shows about 4.2 percent and the twentieth about
    // 84.3. The 3 keeps the divisor above zero, and the cap at 97 leaves room for the 98 and 99 of
    // the closing lines. Hand checks take one step, so the bar may end lower.
    module.PERCENTCOMPLETE = Decimal::fromDouble(std::min(97.0, stepsDone_ * 97.0 / (2.0 * lineCount + 3)), 2);
    postingRun().redisplay();
    return more;
}

// After the last employee: the void requests of the tagged batches. A request carried out
// leaves its batch with the posted timesheets; a refused one stays.
void PayrollPostingCourse::runLaterWalks()
{
    // The flag was set by the count when it met a void request in a tagged batch; without one the
    // void pass is left out.
    if (!work_.voidsPresent)
        return;
    PostingRun& run = postingRun();
    if (const std::uint8_t result = payroll::PRLoopVoids(payroll_, payroll_.Voids)) {
        haltRun("PRLoopVoids stopped the posting, result " + std::to_string(result) + ", PRposting", "PRposting",
                "PRLoopVoids stopped the posting.|");
        return;
    }
    // Adding the finished requests to the posted timesheets is what makes cleanUpBatches treat
    // them like posted ones, so this has to come before it.
    for (const std::uint32_t request : payroll_.Voids.RequestsDone)
        work_.postedTimesheets.insert(request);
    run.redisplay();
}

// Writes the journal's lines that belong to the run as a whole. The amounts gathered by the loop
// and the void pass must be complete by now.
void PayrollPostingCourse::writeClosingLines()
{
    PostingRun& run = postingRun();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // The closing lines are built in the same GLTRANS buffer as the checks' lines. Left as they
    // were, the last check's number and employee would appear on lines that belong to no single
    // employee.
    line.CheckNo = "";
    line.EmployeeID = 0;
    payroll::Accruals(payroll_);
    line.GroupCode = "";
    AddBurden(run);
    // The group code is emptied after each routine that may leave one behind, so the next
    // routine's lines do not carry it.
    line.GroupCode = "";
    run.module.PERCENTCOMPLETE = Decimal(98);
    payroll::PRfinal(payroll_, [this](std::string_view caption) { return summaryCancelled(caption); });
    // The callback given to PRfinal may have stopped the run halfway through its loops; the
    // contra, transfer and payables steps must not build on summary lines that are incomplete.
    if (stopped())
        return;
    AddBurdenContra(run);
    transferHandCheckFunds();
    writeUnassignedHandCheckLine();
    payroll::PRcreateAP(payroll_);
    payroll_.PRcreateAPQue.free();
    // With no records in PRTransYTDque there are no adjustment lines to take out, so the pass is
    // skipped.
    if (payroll::PRTransYTDque().records() > 0)
        payroll::RemoveSSAdjustmentLines(payroll_);
    run.module.PERCENTCOMPLETE = Decimal(99);
}

// Between two rows of the summary lines' loops: a close or quit request asks whether to cancel
// the posting; Yes stops the run there.
bool PayrollPostingCourse::summaryCancelled(std::string_view caption)
{
    if (!control().stopRequested())
        return false;
    // The user's answer is read back from the run state, not from the call: after No the state is
    // unchanged, false is returned and the loop in PRfinal goes on.
    askCancelPosting(postingRun(), control(), caption, MessageIcon::Warning);
    return stopped();
}

// Hand-check amounts that could not be charged to an account wait on the Missing Accounts
// account, so that the journal still balances and the amount is found there.
void PayrollPostingCourse::writeUnassignedHandCheckLine()
{
    PostingRun& run = postingRun();
    // Rounding comes before the zero test, so a remainder such as 0.004 writes no line at all
    // instead of one for 0.00.
    const Decimal amount = payroll_.UnassignedLocalWH.roundedTo(2);
    if (amount.isZero())
        return;
    // The amount goes in with its sign turned, so 25.00 left unassigned becomes a line of -25.00.
    // Amount, description and account all have to be in place before GLTaddPR adds the line.
    payroll::setGLLineAmount(payroll_, -amount);
    run.session.rec<data::GLTRANS>().Description = "Missing Accounts";
    run.CurrentAccount = run.session.rec<data::SYSTEMS>().MissingAccounts;
    run.AccountLabel = "SYS:MissingAccounts";
    run.AccountReference = "";
    payroll::GLTaddPR(payroll_);
}

// The net pay of the hand checks the run paid moves from the fund source account to the payroll
// checking account, when the company transfers payroll funds.
void PayrollPostingCourse::transferHandCheckFunds()
{
    PostingRun& run = postingRun();
    const data::SYSTEMS::Record& company = run.session.rec<data::SYSTEMS>();
    // The loop adds a hand check's net to this total only once its row came back paid, so hand
    // checks that were taken away again move no funds.
    const Decimal total = work_.handCheckNetTotal;
    if (total.isZero() || company.PRFundTransfer == 0)
        return;
    const auto writeLine = [&](const Decimal& debit, const std::string& account, const char* label) {
        data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
        payroll::setGLLineAmount(payroll_, debit);
        line.Description = "Funds Transfer";
        run.CurrentAccount = account;
        run.AccountLabel = label;
        payroll::GLTaddPR(payroll_);
    };
    // The two lines cancel each other: a total of 500.00 gives -500.00 on the fund source and
    // 500.00 on the checking account, and the journal stays in balance. A new condition must apply
    // to both lines or to neither.
    writeLine(-total, company.PRFundSource.str(), "SYS:PRFundSource");
    writeLine(total, company.PRChecking.str(), "SYS:PRChecking");
}

// Has to follow both the employee loop and the void pass, because a timesheet missing from
// work_.postedTimesheets is left in its batch.
void PayrollPostingCourse::cleanUpBatches() { payroll::PRBatchAdj(payroll_, work_); }

void PayrollPostingCourse::storeJournalNumber()
{
    // A failed write is logged but does not set the run to Stopped here.
    PostingRun& run = postingRun();
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "Systems Write Error" + std::to_string(code) +
                          ": Unable to update Systems Journal Number, PRposting46",
                 "PRposting46");
}

// The reports list the run's own journal. The check registers of the hand checks and voids are
// not printed by this library yet; the checks of check-only voids are restored after the reports.
void PayrollPostingCourse::printReports()
{
    PostingRun& run = postingRun();
    // Taken before the reports, which may read other ledger rows into the buffer;
    // postSeparateEquipmentJournal needs this id to find the run's last line again.
    const std::int32_t lastRecordId = run.session.rec<data::GLTRANS>().RecordID;
    run.globals().LATESTJOURNALNO = static_cast<std::int32_t>(nextJournalNumber);
    PRpostReports(run, control(), nextJournalNumber, &payroll_.WrittenRows);
    // Switched off before the equipment journal, so that the lines EQPost adds are not gathered
    // with those of the payroll journal.
    run.ledgerLineWatch = nullptr;
    // Must stay behind the reports: restored any earlier, the checks would be listed with their
    // positive amounts and the void would not show.
    restoreCheckOnlyVoids();
    postSeparateEquipmentJournal(lastRecordId);
}

// The checks a check-only void returned to unpaid were negated so that the reports list the
// void; they get their amounts back and wait, without number, date or paying journal, for the
// next check run. Done whether or not a check register printed: a row left negated would be paid
// as a negative check.
void PayrollPostingCourse::restoreCheckOnlyVoids()
{
    if (!payroll_.Voids.VoidsReverseChecks)
        return;
    PostingRun& run = postingRun();
    const std::int32_t journal = static_cast<std::int32_t>(nextJournalNumber);
    data::Table<data::PRTRANS>& checks = run.session.access<data::PRTRANS>();
    // The ids are gathered first and the rows changed afterwards, because the fetches and updates
    // below use the same table buffer and would disturb the walk along KeyPaid.
    std::vector<std::uint32_t> ids;
    checks.clear();
    checks.rec().Paid = 0;
    if (checks.setPrefix(data::PRTRANS::KeyPaid, 1) == 0)
        while (checks.tryNext() == 0)
            if (checks.rec().PaidJournalNo == journal)
                ids.push_back(checks.rec().TransID);
    for (const std::uint32_t id : ids) {
        checks.clear();
        checks.rec().TransID = id;
        int code = checks.tryFetch(data::PRTRANS::KeyTransID);
        if (code == 0) {
            Decimal reportedTips;
            // Turning the signs a second time brings back the first amounts: a net pay of -500.00
            // becomes 500.00. It must happen exactly once per check, and clearing PaidJournalNo
            // below also keeps the row from being picked again. The tips value is not used here.
            payroll::ReverseCheckAmounts(payroll_, reportedTips);
            data::PRTRANS::Record& check = checks.rec();
            check.PaidJournalNo = 0;
            check.CHECKNO = "";
            check.CHECKDATE = 0;
            code = checks.tryUpdate();
        }
        // A check that cannot be read or written is logged, and the remaining ones are still
        // restored.
        if (code != 0)
            logError(run, "PRTRans Write Error" + std::to_string(code) + ", Check Void Failed, PRposting45.", "PRposting45");
    }
}

// After the payroll journal: the equipment time of the run, when the company keeps it apart,
// is posted by EQPost under the next journal number, which SYSTEMS then keeps. The company row
// and the run's last line are read back first; the run cannot go on without either.
void PayrollPostingCourse::postSeparateEquipmentJournal(std::int32_t lastRecordId)
{
    PostingRun& run = postingRun();
    if (const int code = ReadSystemsRecord(run.session)) {
        haltRun("Systems Read Error" + std::to_string(code) + ", PRposting32", "PRposting32",
                "Systems Read Error 32.|");
        return;
    }
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    // Reading the last line back gives the equipment journal its starting point, since the journal
    // number and the other fields of the line carry over from it.
    journal.clear();
    journal.rec().RecordID = lastRecordId;
    if (const int code = journal.tryFetch(data::GLTRANS::KeyRecordID)) {
        haltRun("GLTrans Read Error" + std::to_string(code) + ", PRposting22", "PRposting22",
                "GLTrans Read Error 22.|");
        return;
    }
    data::SYSTEMS::Record& company = run.session.rec<data::SYSTEMS>();
    // resetSource puts EquipmentJournal at 0, so a 1 here was set during this run. Both the run's
    // mark and the company's setting are needed; otherwise the payroll journal remains the last
    // one.
    if (run.EquipmentJournal != 1 || company.PRSeparateEquipmentJournal != 1)
        return;
    // The burden queues still hold what the payroll journal gathered. Emptied here, they cannot
    // add payroll's entries to the equipment journal.
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
    data::GLTRANS::Record& line = journal.rec();
    // Numbering starts over in the next journal: if the last payroll line is in journal 118,
    // EQPost begins with journal 119 and line number 0 in the buffer.
    line.LineNo = Decimal(0);
    line.JournalNo = Decimal(line.JournalNo) + 1;
    const std::int64_t equipmentJournal = Decimal(line.JournalNo).toInt();
    run.EquipmentJournal = 2;
    run.FirstJournalLines = run.LogErrorCount;
    // The list grows in step with the journals, for example from 118 to 118,119. The clip takes
    // off trailing blanks so the comma follows the number directly.
    run.JournalList = clip(run.JournalList.str()) + "," + std::to_string(equipmentJournal);
    // The run's last journal is the equipment journal: the posting log names both from it.
    highestJournalNumber = equipmentJournal;
    // EQPost takes up the run as it stands, so the buffer, the queues, the mark and the journal
    // list above have to be set before this call.
    EQPost(run, control());
    // Raised by one to match the journal just posted, so 118 becomes 119 and the next run does not
    // draw the same number. company refers to the SYSTEMS buffer, which the write below stores.
    company.LastJournalNo = company.LastJournalNo + 1;
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "System Write Error" + std::to_string(code) +
                          ": Unable to update Systems Journal Number, PRposting47",
                 "PRposting47");
}

// Logs the error and marks the run as stopped, but does not leave the calling step: each caller
// has to return by itself. The log text and the shorter halt text are kept apart.
void PayrollPostingCourse::haltRun(const std::string& text, const std::string& tag, const std::string& haltText)
{
    PostingRun& run = postingRun();
    logError(run, text, tag);
    run.runState = RunState::Stopped;
    run.HaltText = haltText;
}

} // namespace corlane::cormisc
