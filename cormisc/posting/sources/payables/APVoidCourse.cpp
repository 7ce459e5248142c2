#include "cormisc/posting/sources/payables/APVoidCourse.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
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
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payables/APVoid.h"
#include "cormisc/posting/sources/payables/APVoidReversal.h"
#include "cormisc/posting/sources/payables/APpost.h"
#include "cormisc/posting/sources/payables/PayablesVoidTables.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The tables of the void; the batch mode also writes the batch tables and moves notes and
// attachments. The second buffers on APINV and GLTRANS are made ready as tables of their own. JCHEADER (job totals of the posted lines) and APHIST (the settling payments) are
// written by the run too, so they are made ready and held with the rest.
SourceValues apVoidValues(bool batchMode)
{
    SourceValues values;
    values.tablesMadeReady = {
        &data::APDETAIL::def(), &data::APDETPMT::def(), &data::APINV::def(),    &data::APINVPMT::def(),
        &data::APVENDOR::def(), &data::EQCOST::def(),   &data::GLAMORT::def(),  &data::GLBAL::def(),
        &data::GLLOAN::def(),   &data::GLTRANS::def(),  &data::INITEM::def(),   &data::INMASTER::def(),
        &data::INPURCH::def(),  &data::INTKDET::def(),  &data::JCCOST::def(),   &data::JCCOD::def(),
        &data::PODETAIL::def(), &data::POREC::def(),    &data::POMASTER::def(), &data::POSTLOG::def(),
        &data::JCHEADER::def(), &data::APHIST::def(),   &data::GLFISCAL::def(),  &data::APINVALIAS::def(),
        &data::GLTRANSALIAS::def()};
    addVoidBatchTables(values.tablesMadeReady, batchMode);

    values.transactionTables = voidHeldTables(
        batchMode,
        {&data::GLTRANS::def(), &data::JCCOST::def(), &data::EQCOST::def(), &data::GLBAL::def(),
         &data::APINVPMT::def(), &data::APVENDOR::def(), &data::PODETAIL::def(), &data::POREC::def(),
         &data::INPURCH::def(), &data::INMASTER::def(), &data::INITEM::def(), &data::INTKDET::def(),
         &data::POMASTER::def(), &data::APDETPMT::def(), &data::JCCOD::def()},
        {&data::POSTLOG::def(), &data::GLAMORT::def(), &data::GLLOAN::def(), &data::JCHEADER::def(),
         &data::APHIST::def()});

    values.startText = "Start Accounts Payable Voiding";
    values.setupTag = "APVoid01";
    values.setupHaltText = "Systems Read Error 01.|";
    values.lastJournalTag = "APVoid06";
    values.lastJournalHaltText = "GLTrans Read Error 26.|";
    values.recordIdTag = "APVoid07";
    values.recordIdHaltText = "GLTrans Read Error 08.|";
    values.postsOneJournal = true;
    applyAPpostValues(values);
    values.sourceName = "Accounts Payable voiding";
    values.sourceCode = "A/P";
    return values;
}

} // namespace

void APVoid(PostingRun& run, RunControl& control)
{
    // With the original-period option the run posts into the voided invoice's own period; the
    // period chosen in the posting dialog is the caller's again afterwards.
    const auto selectedPeriod = run.globals().SELECTEDFISCALPERIOD;
    APVoidCourse(run, control).run();
    run.globals().SELECTEDFISCALPERIOD = selectedPeriod;
}

APVoidCourse::APVoidCourse(PostingRun& run, RunControl& control)
    : PayablesCourse(run, control, apVoidValues(voidBatchNumber(run.globals()) >= 1))
{
}

// Step 1: the run's period and label (the posting dialog leaves the chosen period's row in the
// buffer), the run's work emptied.
void APVoidCourse::resetSource()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    resetVoidRun();
    void_ = APVoidWork();
    void_.batchNo = voidBatchNumber(globals);
}

void APVoidCourse::runOwnPasses()
{
    PostingRun& run = postingRun();
    loadPayablesSetup();
    findHighestInvoiceAndLineIds("APVoid02", "APVoid03");
    lineCount = static_cast<std::int32_t>(run.globals().TAGQUE.records());
    if (lineCount == 0) {
        run.runState = RunState::NothingToPost;
        return;
    }
    progressStep = 100.0 / lineCount;
    reverseTaggedInvoices();
    if (haltWhenNothingWasFound())
        return;
    clearJobCostFigures("APVoid05");
}

// A run whose tags name no invoice it could read would end with nothing to post, and the user
// would not learn why: it stops and names the ids it could not find.
bool APVoidCourse::haltWhenNothingWasFound()
{
    PostingRun& run = postingRun();
    if (void_.missingInvoiceIds.empty() || !work_.apInvAPIPque.empty() || run.runState != RunState::Running)
        return false;
    std::string ids;
    for (const std::int32_t id : void_.missingInvoiceIds)
        ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    const bool one = void_.missingInvoiceIds.size() == 1;
    run.HaltText = (one ? "AP Invoice ID " : "AP Invoice IDs ") + ids + (one ? " was" : " were") + " not found.|";
    run.runState = RunState::Stopped;
    return true;
}

// Last tag first, one invoice per step, each followed by its progress.
void APVoidCourse::reverseTaggedInvoices()
{
    PostingRun& run = postingRun();
    PostingModule& module = run.module;
    std::size_t position = run.globals().TAGQUE.records();
    stepRows([&] {
        if (position == 0)
            return false;
        if (reverseTaggedInvoice(run, work_, void_, position--)) {
            const data::APINV::Record& reversing = run.session.rec<data::APINV>();
            module.POSTINGMESSAGE3 = "Vendor ID: " + std::to_string(reversing.VendorID) +
                                     "  Invoice No: " + std::string(reversing.InvoiceNo.clip());
        }
        module.PERCENTCOMPLETE = Decimal::fromDouble(module.PERCENTCOMPLETE.value().toDouble() + progressStep, 2);
        run.redisplay();
        return true;
    });
}

// Steps 8 to 10: the run's one journal number, given back by the closing when no line is
// written; the burden's modes decided afresh.
void APVoidCourse::clearWorkFields()
{
    postingRun().BurdenModes = "LMSEG00000";
    startOneJournal(void_.batchNo);
}

// The reports, then, in a run that went through, the settling of the voided invoices.
void APVoidCourse::printReports()
{
    PayablesCourse::printReports();
    PostingRun& run = postingRun();
    if (run.runState == RunState::WentThrough)
        settleVoidedInvoices(run, work_, static_cast<std::int32_t>(highestJournalNumber));
}

} // namespace corlane::cormisc
