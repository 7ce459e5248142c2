#include "cormisc/posting/sources/payables/APpostingCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APDETPMB.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INCNVRT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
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
#include "cormisc/posting/sources/payables/APpost.h"
#include "cormisc/posting/sources/payables/APposting.h"
#include "cormisc/posting/sources/payables/MakeAPInvFiles.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

SourceValues apPostingValues()
{
    SourceValues values;
    // Besides the AP tables, the inventory tables that the invoices' inventory lines write (the
    // run's ticket) and read (unit conversions, bins), and the second buffers over APINV and
    // GLTRANS that the line posting reads through.
    values.tablesMadeReady = {
        &data::APBATCH::def(),  &data::APDETAIL::def(), &data::APDETPMT::def(), &data::APINV::def(),
        &data::APINVPMT::def(), &data::APVENDOR::def(), &data::EQCOST::def(),   &data::GLBAL::def(),
        &data::GLTRANS::def(),  &data::INITEM::def(),   &data::INMASTER::def(), &data::INPURCH::def(),
        &data::INTKDET::def(),  &data::JCHEADER::def(), &data::JCCOST::def(),   &data::JCCOD::def(),
        &data::PODETAIL::def(), &data::POREC::def(),    &data::POMASTER::def(), &data::APINVB::def(),
        &data::APINVPMB::def(), &data::APDETB::def(),   &data::APDETPMB::def(), &data::GLAMORT::def(),
        &data::IMAGES::def(),   &data::NOTES::def(),    &data::APHIST::def(),   &data::POSTLOG::def(),
        &data::APINVALIAS::def(), &data::GLTRANSALIAS::def(), &data::INTICKET::def(), &data::INCNVRT::def(),
        &data::INBIN::def()};
    values.transactionTables = {
        &data::SYSTEMS::def(),  &data::APINV::def(),    &data::APDETAIL::def(), &data::GLTRANS::def(),
        &data::JCHEADER::def(), &data::JCCOST::def(),   &data::EQCOST::def(),   &data::GLBAL::def(),
        &data::APBATCH::def(),  &data::APINVPMT::def(), &data::APVENDOR::def(), &data::PODETAIL::def(),
        &data::INPURCH::def(),  &data::INMASTER::def(), &data::INITEM::def(),   &data::INTKDET::def(),
        &data::POMASTER::def(), &data::APDETPMT::def(), &data::APINVB::def(),   &data::APINVPMB::def(),
        &data::JCCOD::def(),    &data::POREC::def(),    &data::APDETB::def(),   &data::APDETPMB::def(),
        &data::GLAMORT::def(),  &data::IMAGES::def(),   &data::NOTES::def(),    &data::APHIST::def(),
        &data::INTICKET::def(), &data::POSTLOG::def()};
    values.startText = "Start Accounts Payable Posting";
    values.setupTag = "APposting01";
    values.setupHaltText = "Systems Read Error-01.|";
    values.lastJournalHaltText = "GLTrans Read Error-26.|";
    values.recordIdHaltText = "GLTrans Read Error-08.|";
    values.lastJournalTag = "APposting26";
    values.recordIdTag = "APposting08";
    values.postsOneJournal = true;
    values.sourceName = "Accounts Payable posting";
    applyAPpostValues(values);
    return values;
}

} // namespace

void APposting(PostingRun& run, RunControl& control)
{
    APpostingCourse(run, control).run();
}

APpostingCourse::APpostingCourse(PostingRun& run, RunControl& control)
    : PayablesCourse(run, control, apPostingValues())
{
}

// The fiscal period chosen in the posting dialog, before any table is touched.
bool APpostingCourse::checkBeforeStart()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    data::Table<data::GLFISCAL>& periods = run.session.access<data::GLFISCAL>();
    int code = periods.tryOpen();
    if (code == 0) {
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
        code = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown);
    }
    if (code != 0) {
        run.HaltText = "GET GLFiscal Error" + std::to_string(code) + ", FP=" +
                       std::to_string(globals.SELECTEDFISCALPERIOD);
        NoExclusiveAccess(run);
        return false;
    }
    globals.SELECTEDFPLABEL = periods.rec().Label;
    run.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    return true;
}

void APpostingCourse::resetSource()
{
    resetPayablesRun();
    work_.holdWrites = true;
    invoicesMoved_ = 0;
    PostingRun& run = postingRun();
    run.LogErrorCount = 1;
    run.LogWarningCount = 0;
}

void APpostingCourse::runOwnPasses()
{
    PostingRun& run = postingRun();
    loadPayablesSetup();
    findHighestIds();
    moveTaggedBatches();
    if (invoicesMoved_ == 0) {
        run.runState = RunState::NothingToPost;
        return;
    }
    clearJobCostFigures("APposting07");
}

// The posted tables' highest ids, which the moved rows count on from.
void APpostingCourse::findHighestIds()
{
    findHighestInvoiceAndLineIds("APposting03", "APposting04");
    PostingRun& run = postingRun();
    data::Table<data::APINVPMT>& payments = run.session.access<data::APINVPMT>();
    const int code = payments.last(data::APINVPMT::KeyRecordID);
    if (code == 0)
        work_.lastAPPaymentId = static_cast<std::int32_t>(payments.rec().RecordID);
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "APInvPmt Read Error" + std::to_string(code) + " - can't find APIP:RecordID, APposting02",
                 "APposting02");
    work_.invoiceIdMap.clear();
    work_.paymentIdMap.clear();
}

// The tagged batches, last tag first.
void APpostingCourse::moveTaggedBatches()
{
    PostingRun& run = postingRun();
    for (std::size_t position = run.globals().TAGQUE.records(); position >= 1; --position) {
        std::int16_t batchId = 0;
        if (fetchTaggedBatch(position, batchId))
            moveBatchInvoices(batchId);
    }
}

// The batch of a TAGQUE entry, stamped with today. A batch that cannot be fetched is logged and
// its invoices stay in it: no other batch row is written in its place, and no invoice is moved
// under another batch's settings.
bool APpostingCourse::fetchTaggedBatch(std::size_t position, std::int16_t& batchId)
{
    PostingRun& run = postingRun();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    if (const int code = tags.get(position)) {
        logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + ", APposting24", "APposting24");
        return false;
    }
    // The batch tables keep the low 16 bits of the tagged id.
    batchId = static_cast<std::int16_t>(tags.buffer.id);
    data::Table<data::APBATCH>& batches = run.session.access<data::APBATCH>();
    batches.clear();
    batches.rec().BatchID = static_cast<std::uint32_t>(static_cast<std::uint16_t>(batchId));
    if (const int code = batches.tryFetch(data::APBATCH::KeyBatchID)) {
        logError(run, "APBatch Read Error" + std::to_string(code) + ", APposting24 - APB:BatchID=" +
                          std::to_string(batchId),
                 "APposting24");
        return false;
    }
    batches.rec().LastPosted = run.today();
    if (const int code = batches.tryUpdate())
        logError(run, "APBatch Write Error" + std::to_string(code) + ", APposting24", "APposting24");
    work_.lastBatchId = batchId;
    return true;
}

// Every batch invoice of the batch, in the batch key's order, moved as the walk over the batch
// reads it: a move removes, or in a repeating batch rewrites, only the batch invoice the walk
// stands on, which keeps the walk's place.
void APpostingCourse::moveBatchInvoices(std::int16_t batchId)
{
    PostingRun& run = postingRun();
    data::Table<data::APINVB>& invoices = run.session.access<data::APINVB>();
    invoices.clear();
    invoices.rec().BatchNo = std::to_string(batchId);
    if (invoices.setPrefix(data::APINVB::KeyBatchNo, 1) != 0)
        return;
    while (invoices.tryNext() == 0) {
        MakeAPInvFiles(run, work_);
        ++invoicesMoved_;
        run.module.POSTINGMESSAGE2 = "Zero A/P Records: " + std::to_string(invoicesMoved_);
    }
}

// After the journal number: the run's one journal, stored in SYSTEMS at once.
void APpostingCourse::clearWorkFields()
{
    startOneJournal(work_.lastBatchId);
}

} // namespace corlane::cormisc
