#include "cormisc/posting/sources/payables/APCkVoidCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APIPALIAS.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payables/APCkVoid.h"
#include "cormisc/posting/sources/payables/APCkVoidClosing.h"
#include "cormisc/posting/sources/payables/APCkVoidCopies.h"
#include "cormisc/posting/sources/payables/APCkVoidLedger.h"
#include "cormisc/posting/sources/payables/APCkVoidReopen.h"
#include "cormisc/posting/sources/payables/APpost.h"
#include "cormisc/posting/sources/payables/PayablesVoidTables.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* CheckVoidTitle = "A/P Auto Check Voiding";

// The tables of the check void; with a batch for voided invoices also the batch tables, their
// notes and attachments. The second buffers on APINV, APINVPMT and GLTRANS are made ready as
// tables of their own; JCCOD, JCHEADER and GLFISCAL are read or written by the invoice posting of
// the void copies and are held with the rest.
SourceValues apCkVoidValues(bool batchGiven)
{
    SourceValues values;
    values.tablesMadeReady = {
        &data::APDETAIL::def(), &data::APDETPMT::def(), &data::APINV::def(),      &data::APINVPMT::def(),
        &data::APVOID::def(),   &data::APVENDOR::def(), &data::EQCOST::def(),     &data::GLAMORT::def(),
        &data::GLBAL::def(),    &data::GLLOAN::def(),   &data::GLTRANS::def(),    &data::INITEM::def(),
        &data::INMASTER::def(), &data::INPURCH::def(),  &data::INTKDET::def(),    &data::JCCOST::def(),
        &data::POSTLOG::def(),  &data::APINVALIAS::def(), &data::APIPALIAS::def(), &data::PODETAIL::def(),
        &data::POREC::def(),    &data::POMASTER::def(), &data::APHIST::def(),     &data::JCCOD::def(),
        &data::JCHEADER::def(), &data::GLFISCAL::def(), &data::GLTRANSALIAS::def()};
    addVoidBatchTables(values.tablesMadeReady, batchGiven);

    values.transactionTables = voidHeldTables(
        batchGiven,
        {&data::GLTRANS::def(), &data::JCCOST::def(), &data::EQCOST::def(), &data::GLBAL::def(),
         &data::APVOID::def(), &data::APINVPMT::def(), &data::APDETPMT::def(), &data::APVENDOR::def(),
         &data::INMASTER::def(), &data::INITEM::def(), &data::INTKDET::def(), &data::INPURCH::def(),
         &data::PODETAIL::def(), &data::POREC::def(), &data::POMASTER::def(), &data::JCCOD::def()},
        {&data::APHIST::def(), &data::POSTLOG::def(), &data::GLAMORT::def(), &data::GLLOAN::def(),
         &data::JCHEADER::def()});

    values.startText = "Start A/P Auto Check Voiding";
    values.setupTag = "APChecKVoid02";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "APChecKVoid43";
    values.lastJournalHaltText = "GLTrans Read Error 43.|";
    values.recordIdTag = "APChecKVoid04";
    values.recordIdHaltText = "GLTrans Read Error 04.|";
    values.postsOneJournal = true;
    applyAPpostValues(values);
    values.balanceWords = "A/P Check Void";
    values.balanceAdjustmentTag = "APChecKVoid58";
    values.sourceName = "A/P Check voiding";
    values.sourceCode = "A/P";
    return values;
}

} // namespace

void APChecKVoid(PostingRun& run, RunControl& control) { APCkVoidCourse(run, control).run(); }

APCkVoidCourse::APCkVoidCourse(PostingRun& run, RunControl& control)
    : PayablesCourse(run, control, apCkVoidValues(voidBatchNumber(run.globals()) >= 1))
{
}

// Step 1: the run's period and label (Posting Control leaves the chosen period's row in the
// buffer), the run's work emptied.
void APCkVoidCourse::resetSource()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    resetVoidRun();
    run.module.POSTINGMESSAGE1 = CheckVoidTitle;
    void_ = APCkVoidWork();
    void_.batchNo = voidBatchNumber(globals);
    checks_.clear();
    nextCheck_ = 0;
    unknownCashLines_.clear();
    cashLineFound_ = false;
}

void APCkVoidCourse::runOwnPasses()
{
    PostingRun& run = postingRun();
    if (run.session.access<data::APVOID>().records() == 0) {
        run.runState = RunState::NothingToPost;
        return;
    }
    loadPayablesSetup();
    clearJobCostFigures("APChecKVoid03");
}

// The run's one journal number, and the highest invoice and line ids that the void copies and
// their lines count on from. A line id that cannot be read stops the run.
void APCkVoidCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    run.BurdenModes = "LMSEG00000";
    startOneJournal(void_.batchNo);
    run.module.POSTINGMESSAGE1 = CheckVoidTitle;
    data::Table<data::APDETAIL>& lines = run.session.access<data::APDETAIL>();
    int code = lines.last(data::APDETAIL::KeyDetailID);
    if (code == 0) {
        work_.lastAPDetailId = static_cast<std::int32_t>(lines.rec().DetailID);
    } else if (code != data::ErrorCode::RecordNotAvailable) {
        logError(run, "APDetail Read Error" + std::to_string(code) + ", APChecKVoid34", "APChecKVoid34");
        run.runState = RunState::Stopped;
        run.HaltText = "APDetail Read Error.|";
        return;
    }
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    code = invoices.last(data::APINV::KeyInvoiceID);
    if (code == 0)
        work_.nextAPInvoiceId = static_cast<std::int32_t>(invoices.rec().InvoiceID);
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "APInv Read Error" + std::to_string(code) + ", APChecKVoid15", "APChecKVoid15");
    void_.voidCheckTotal = Decimal(0);
}

// The waiting checks, gathered before the first is voided. A table of checks voided already
// still runs the closing (it stores the journal number and prints the reports), so the count is
// at least one.
std::int32_t APCkVoidCourse::countLines()
{
    checks_.clear();
    nextCheck_ = 0;
    data::Table<data::APVOID>& voids = postingRun().session.access<data::APVOID>();
    voids.clear();
    voids.rec().Posted = 0;
    if (voids.setPrefix(data::APVOID::KeyPosted, 1) == 0)
        while (voids.tryNext() == 0)
            checks_.push_back(voids.rec().RecordID);
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(checks_.size()));
}

bool APCkVoidCourse::postNextLine()
{
    if (nextCheck_ >= checks_.size()) {
        haltWhenNoCheckWasFound();
        return false;
    }
    voidCheck(checks_[nextCheck_++]);
    PostingModule& module = postingRun().module;
    module.PERCENTCOMPLETE = Decimal::fromDouble(module.PERCENTCOMPLETE.value().toDouble() + progressStep, 2);
    postingRun().redisplay();
    return true;
}

// One waiting check. Its cash line is read before anything is written: a check whose line
// cannot be read keeps waiting with an error, so that it is voided once the line is mended.
void APCkVoidCourse::voidCheck(std::uint32_t voidRecordId)
{
    PostingRun& run = postingRun();
    data::Table<data::APVOID>& voids = run.session.access<data::APVOID>();
    voids.clear();
    voids.rec().RecordID = voidRecordId;
    if (const int code = voids.tryFetch(data::APVOID::KeyRecordID)) {
        logError(run, "APVoid Read Error" + std::to_string(code) + ", APChecKVoid35", "APChecKVoid35");
        return;
    }
    data::APVOID::Record& check = voids.rec();
    if (check.Posted != 0)
        return;
    run.module.POSTINGMESSAGE2 = "Check No: " + check.CheckNo.str();
    if (!readCashLine())
        return;

    const data::Globals& globals = run.globals();
    check.FiscalPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    check.FPLabel = globals.SELECTEDFPLABEL;
    check.Posted = 1;
    if (const int code = voids.tryUpdate())
        logError(run, "APVoid Write Error" + std::to_string(code) + ", APChecKVoid35", "APChecKVoid35");

    const bool reopen = check.VoidMode == "R" || (run.module.VOIDORGFP == 1 && paidInAnotherPeriod());
    markCashLine();
    if (reopen)
        reopenVoidedCheck(run, work_, void_);
    else if (voidCheckInvoices(run, control(), work_, void_) != 0 && run.runState < RunState::WentThrough)
        run.runState = RunState::Stopped;
}

// The check's cash line into the GLTRANSALIAS buffer (the GLTRANS buffer keeps the run's last
// line).
bool APCkVoidCourse::readCashLine()
{
    PostingRun& run = postingRun();
    const data::APVOID::Record& check = run.session.rec<data::APVOID>();
    data::Table<data::GLTRANSALIAS>& lines = run.session.access<data::GLTRANSALIAS>();
    lines.clear();
    lines.rec().RecordID = check.GLTID;
    int code = lines.tryFetch(data::GLTRANSALIAS::KeyRecordID);
    if (code == 0 && lines.rec().RecordID != check.GLTID)
        code = data::ErrorCode::RecordNotAvailable;
    if (code == 0) {
        cashLineFound_ = true;
        return true;
    }
    const std::string named = "Check# " + std::string(check.CheckNo.clip()) + ", cash line GLT:RecordID=" +
                              std::to_string(check.GLTID);
    logError(run,
             "GLTrans Read Error" + std::to_string(code) + ", APChecKVoid61 - " + named +
                 " not found, stays waiting to be voided",
             "APChecKVoid61");
    unknownCashLines_.push_back("Check# " + std::string(check.CheckNo.clip()) + ": its cash line GLT:RecordID=" +
                                std::to_string(check.GLTID));
    return false;
}

// When no waiting check's cash line is in the journal the run would close with nothing voided,
// and the user would not learn why: it stops and names the checks and the lines it could not
// find.
bool APCkVoidCourse::haltWhenNoCheckWasFound()
{
    PostingRun& run = postingRun();
    if (unknownCashLines_.empty() || cashLineFound_ || run.runState != RunState::Running)
        return false;
    std::string named;
    for (const std::string& line : unknownCashLines_)
        named += (named.empty() ? "" : "; ") + line;
    run.HaltText = named + (unknownCashLines_.size() == 1 ? " was" : " were") + " not found.|";
    run.runState = RunState::Stopped;
    return true;
}

// With the original-period option a void copy would go into the invoice's own period; a check
// that paid an invoice posted in another period than its payment is reopened instead.
bool APCkVoidCourse::paidInAnotherPeriod()
{
    PostingRun& run = postingRun();
    const data::APVOID::Record& check = run.session.rec<data::APVOID>();
    const data::APINVPMT::Record& payment = run.session.rec<data::APINVPMT>();
    data::Table<data::APINVALIAS>& invoices = run.session.access<data::APINVALIAS>();
    for (const std::uint32_t paymentId : voidedCheckPaymentRows(run, check.GLTID)) {
        if (fetchVoidedCheckPayment(run, paymentId) != 0)
            continue;
        invoices.clear();
        invoices.rec().InvoiceID = payment.InvoiceID;
        if (invoices.tryFetch(data::APINVALIAS::KeyInvoiceID) != 0)
            continue;
        if (static_cast<std::int32_t>(invoices.rec().FPPosted) == payment.FPPaid)
            continue;
        if (!void_.periodReminderGiven) {
            logWarning(run, "Reminder:     -----  Posting to multiple fiscal periods is not allowed  -----");
            void_.periodReminderGiven = true;
        }
        const std::string invoiceId = std::to_string(payment.InvoiceID);
        logWarning(run, "Warning:  Voiding to \"Original Fiscal Period\" Failed on Invoice #" + invoiceId + ".");
        logWarning(run, "Warning:  Check number " + std::string(payment.CheckNo.clip()) +
                            " has been voided to its original FP, and Invoice #" + invoiceId + " set to \"Open\".");
        return true;
    }
    return false;
}

// A cash line of the check's amount and date is marked with the id that the run's next line
// takes and the void's text; only then do the void's lines point back at it.
void APCkVoidCourse::markCashLine()
{
    PostingRun& run = postingRun();
    const data::APVOID::Record& check = run.session.rec<data::APVOID>();
    data::Table<data::GLTRANSALIAS>& lines = run.session.access<data::GLTRANSALIAS>();
    data::GLTRANSALIAS::Record& cashLine = lines.rec();
    work_.voidLink = 0;
    if (Decimal(cashLine.Amount) != Decimal(check.Amount) || cashLine.TransDate != check.CheckDate)
        return;
    cashLine.Voided = run.session.rec<data::GLTRANS>().RecordID + 1;
    cashLine.VoidText = check.VoidText;
    if (const int code = lines.tryUpdate())
        logError(run,
                 "GLTrans Write Error" + std::to_string(code) + ", original GL Transaction for Check# " +
                     std::string(check.CheckNo.clip()) + " was inaccessible - APCheckVoid53",
                 "APChecKVoid53");
    work_.voidLink = cashLine.RecordID;
}

void APCkVoidCourse::writeClosingLines() { APCkVoidClosingLines(postingRun(), work_); }

// The journal number stays taken, also when the run wrote no line.
void APCkVoidCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    if (WriteSystemsRecord(run.session) != 0)
        logError(run, "Write Error: Unable to update Systems Journal Number. APChecKVoid37", "APChecKVoid37");
}

// A run that posted void copies prints the invoice reports; one that only reopened checks the
// combined report or its ledger summary.
void APCkVoidCourse::printReports()
{
    PostingRun& run = postingRun();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.JournalNo = Decimal(highestJournalNumber);
    const bool wroteLedgerLines = !Decimal(line.LineNo).isZero();
    data::Table<data::APINV>& invoices = run.session.access<data::APINV>();
    const bool postedCopies = invoices.last(data::APINV::KeyJournalNo) == 0 &&
                              invoices.rec().PostedJournalNo == highestJournalNumber;
    if (run.globals().SEPARATEPOSTINGREPORTS == 0) {
        APpostPrintReport(run, control(), "PrintAPInvoicePostingReports");
    } else if (postedCopies) {
        APpostPrintReport(run, control(), "PrintAPPost");
        if (wroteLedgerLines)
            APpostPrintReport(run, control(), "PrintAPGLPosting");
    } else {
        APpostPrintReport(run, control(), "PrintAPGLPosting");
    }
    run.runState = RunState::WentThrough;
}

} // namespace corlane::cormisc
