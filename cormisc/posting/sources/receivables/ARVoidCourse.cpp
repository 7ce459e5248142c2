/*
 * Runs the void of the tagged A/R invoices as the steps of a SourceCourse. A list of tables, texts
 * and error tags goes to the base class at construction; after that the steps work through two
 * members, work_ for the receivables totals and voids_ for the batch, the void text and the
 * highest ids. resetSource has to come first, because it replaces both members, and
 * clearWorkFields then fills in the ids and the journal number. postNextLine hands both members to
 * voidARInvoice for each tag it reaches, and writeClosingLines passes the same work_ on to
 * ARInvFinal.
 */
#include "cormisc/posting/sources/receivables/ARVoidCourse.h"
#include "cormisc/posting/sources/receivables/ReceivablesRunStart.h"

#include "cordata/Session.h"
#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVALIAS.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/ARRETRECB.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INBIN.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCBILLHD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/ORASHD.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/receivables/ARInvFinal.h"
#include "cormisc/posting/sources/receivables/ARInvPostingReports.h"
#include "cormisc/posting/sources/receivables/ARVoid.h"
#include "cormisc/posting/sources/receivables/ARVoidInvoice.h"
#include "cormisc/posting/sources/receivables/VoidRefusal.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The tables of the void; with a void batch also the batch tables, the batch row and the rows
// that follow an invoice into its batch. The second buffers, the billing headers, the inventory
// ticket, serials and bins that the reversing posting writes are made ready and held too.
SourceValues arVoidValues(bool batchMode)
{
    SourceValues values;
    // Every table of the transaction list below except SYSTEMS also stands here, so a table added
    // to that list needs its entry in this one too.
    values.tablesMadeReady = {
        &data::ARCUST::def(),   &data::ARDETAIL::def(), &data::ARINV::def(),     &data::ARINVREC::def(),
        &data::ARRCPT::def(),   &data::ARRETREC::def(), &data::EQCOST::def(),    &data::EQHEADER::def(),
        &data::GLAMORT::def(),  &data::GLBAL::def(),    &data::GLLOAN::def(),    &data::GLTRANS::def(),
        &data::INITEM::def(),   &data::INMASTER::def(), &data::INPURCH::def(),   &data::INTKDET::def(),
        &data::JCCOST::def(),   &data::JCHEADER::def(), &data::POSTLOG::def(),   &data::ARINVALIAS::def(),
        &data::ARINVC::def(),   &data::JCBILLHD::def(), &data::GLTRANSALIAS::def(), &data::INTICKET::def(),
        &data::INSERIAL::def(), &data::INBIN::def()};
    // The transaction list is built in pieces so that each batch table can follow its posted
    // table. With a batch it begins SYSTEMS, ARINV, ARINVB, ARDETAIL, ARDETB; without one it
    // begins SYSTEMS, ARINV, ARDETAIL, and the order of the remaining tables is the same in both
    // cases.
    values.transactionTables = {&data::SYSTEMS::def(), &data::ARINV::def()};
    if (batchMode) {
        for (const data::TableDef* table :
             {&data::ARINVB::def(), &data::ARDETB::def(), &data::ARINVREB::def(), &data::ARRCPTB::def(),
              &data::ARRETRECB::def(), &data::ORASHD::def(), &data::IMAGES::def(), &data::NOTES::def(),
              &data::ARBATCH::def()})
            values.tablesMadeReady.push_back(table);
        values.transactionTables.push_back(&data::ARINVB::def());
    }
    values.transactionTables.push_back(&data::ARDETAIL::def());
    if (batchMode)
        values.transactionTables.push_back(&data::ARDETB::def());
    for (const data::TableDef* table :
         {&data::GLTRANS::def(), &data::JCCOST::def(), &data::EQCOST::def(), &data::GLBAL::def(),
          &data::ARINVREC::def()})
        values.transactionTables.push_back(table);
    if (batchMode)
        values.transactionTables.push_back(&data::ARINVREB::def());
    values.transactionTables.push_back(&data::ARRCPT::def());
    if (batchMode)
        values.transactionTables.push_back(&data::ARRCPTB::def());
    values.transactionTables.push_back(&data::JCBILLHD::def());
    for (const data::TableDef* table :
         {&data::JCHEADER::def(), &data::EQHEADER::def(), &data::ARCUST::def(), &data::ARRETREC::def()})
        values.transactionTables.push_back(table);
    if (batchMode)
        values.transactionTables.push_back(&data::ARRETRECB::def());
    for (const data::TableDef* table : {&data::INMASTER::def(), &data::INITEM::def(), &data::INTKDET::def(),
                                        &data::INPURCH::def(), &data::ARINVC::def()})
        values.transactionTables.push_back(table);
    // These four have no posted table directly before them, so they go in together after ARINVC.
    if (batchMode)
        for (const data::TableDef* table :
             {&data::ORASHD::def(), &data::IMAGES::def(), &data::NOTES::def(), &data::ARBATCH::def()})
            values.transactionTables.push_back(table);
    for (const data::TableDef* table : {&data::POSTLOG::def(), &data::GLAMORT::def(), &data::GLLOAN::def(),
                                        &data::INTICKET::def(), &data::INSERIAL::def(), &data::INBIN::def()})
        values.transactionTables.push_back(table);

    values.startText = "Start A/R Invoice Voiding";
    values.setupTag = "ARVoid01";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "ARVoid02";
    values.lastJournalHaltText = "GLTrans Read Error 46.|";
    values.recordIdTag = "ARVoid03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    // All the voids of a run share one journal number, the one clearWorkFields puts into
    // JournalList.
    values.postsOneJournal = true;
    values.balanceWords = "A/R Void";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "ARVoid25";
    values.sourceName = "Accounts Receivable voiding";
    values.sourceCode = "A/R";
    return values;
}

// Read in two places, by the constructor to choose the tables and by resetSource to fill voids_.
// The global must not change in between, or the tables made ready would no longer match the batch
// the voids work with.
Decimal voidBatchValue(data::Globals& globals)
{
    return globals.DECIMALVARIABLE.value();
}

} // namespace

void ARVoid(PostingRun& run, RunControl& control)
{
    ARVoidCourse(run, control).run();
}

// The table lists are needed before the base class exists, so the batch is tested here on the run
// parameter and not on voids_, which is not yet constructed. A value of 1 or more brings in the
// batch tables; 0 or 0.5 does not.
ARVoidCourse::ARVoidCourse(PostingRun& run, RunControl& control)
    : SourceCourse(run, control, arVoidValues(voidBatchValue(run.globals()) >= Decimal(1)))
{
}

// The run's period and label (the posting dialog leaves the chosen period's row in the buffer),
// the run's counters and queues emptied.
void ARVoidCourse::resetSource()
{
    PostingRun& run = postingRun();
    startReceivablesRun(run);
    // The burden queues belong to the run and not to work_, so replacing work_ below would leave
    // entries in them.
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
    // The date is set after the replacement, which would otherwise wipe it; the same holds for the
    // batch value and the text of voids_.
    work_ = ReceivablesWork();
    work_.effectiveDate = run.module.EFFECTIVEDATE;
    voids_ = ARVoidWork();
    voids_.batchValue = voidBatchValue(run.globals());
    // At most 30 characters are kept. A shorter text is taken whole, and an empty one stays empty.
    voids_.voidText = std::string(run.globals().GLTRANSDESC.clip().substr(0, 30));
}

// The target batch's row, whose repeating and numbering rule the batch copies follow; a batch
// without its row is a plain batch.
void ARVoidCourse::readVoidBatch()
{
    data::Table<data::ARBATCH>& batches = postingRun().session.access<data::ARBATCH>();
    batches.clear();
    batches.rec().BatchID = static_cast<std::int16_t>(voids_.batchNo());
    // Any failure of the read counts as a missing row and is not logged. The buffer is cleared
    // once more and given its number again, so nothing but BatchID is set for the code that reads
    // it later.
    if (batches.tryFetch(data::ARBATCH::KeyBatchID) != 0) {
        batches.clear();
        batches.rec().BatchID = static_cast<std::int16_t>(voids_.batchNo());
    }
}

void ARVoidCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    run.module.POSTINGMESSAGE1 = "   ----  A/R Void Process ----    ";
    run.module.POSTINGMESSAGE2 = std::string(34, ' ');
    run.module.POSTINGMESSAGE3 = "          INITIALIZING ...        ";
    run.redisplay();
    work_.clearTotals();
    // The run's single number goes to three places: the highest number used, the SYSTEMS buffer
    // and the journal list as text, so 1200 gives the list "1200". SYSTEMS is changed only in its
    // buffer here; storeJournalNumber writes the row.
    highestJournalNumber = nextJournalNumber;
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
    // This relies on resetSource having run, since a fresh ARVoidWork made afterwards would lose
    // the ids found here.
    findHighestIds();
    if (voids_.batchMode())
        readVoidBatch();
}

// Each value is read from the last entry of its key, so it is the highest one in use and not the
// next free one: with invoices 5010 to 5012 voidInvoiceId becomes 5012. An empty table, or a
// failed read, which is logged, leaves the value from the fresh ARVoidWork. The reads overwrite
// the ARINV and ARDETAIL buffers.
void ARVoidCourse::findHighestIds()
{
    PostingRun& run = postingRun();
    data::Session& session = run.session;
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    if (invoices.keyEntries(data::ARINV::KeyInvoiceID) > 0) {
        if (const int code = invoices.last(data::ARINV::KeyInvoiceID))
            logError(run, "ARInv Read Error" + std::to_string(code) + " - Can't find largest ARI:InvoiceID, ARVoid04");
        else
            voids_.voidInvoiceId = static_cast<std::int32_t>(invoices.rec().InvoiceID);
    }
    data::Table<data::ARDETAIL>& lines = session.access<data::ARDETAIL>();
    if (lines.keyEntries(data::ARDETAIL::KeyDetailID) > 0) {
        if (const int code = lines.last(data::ARDETAIL::KeyDetailID))
            logError(run,
                     "ARDetail Read Error" + std::to_string(code) + " - Can't find largest ARD:DetailID, ARVoid05");
        else
            voids_.voidDetailId = static_cast<std::int32_t>(lines.rec().DetailID);
    }
    // Read separately from the DetailID, because the line with the highest sequence number need
    // not be the one with the highest id.
    if (lines.keyEntries(data::ARDETAIL::KeySequenceNo) > 0) {
        if (const int code = lines.last(data::ARDETAIL::KeySequenceNo))
            logError(run,
                     "ARDetail Read Error" + std::to_string(code) + " - Can't find largest ARD:SequenceNo, ARVoid06");
        else
            voids_.voidSequenceNo = lines.rec().SequenceNo;
    }
}

// Counts the tags, although postNextLine works through them all in a single call.
std::int32_t ARVoidCourse::countLines()
{
    return static_cast<std::int32_t>(postingRun().globals().TAGQUE.records());
}

// Every tagged invoice, last tag first, in this one step.
bool ARVoidCourse::postNextLine()
{
    PostingRun& run = postingRun();
    std::int32_t voided = 0;
    // Positions count from 1, so three tags are taken as 3, 2, 1 and the unsigned position ends at
    // 0 without wrapping. A stop raised by one invoice ends the loop before the next tag is read.
    for (std::size_t position = run.globals().TAGQUE.records(); position > 0 && !stopped(); --position) {
        run.globals().TAGQUE.get(position);
        int stop = 0;
        // A refused tag does not end the loop. With three tags and one refused, voided is 2 and
        // the run goes on to its closing lines; the halt below needs a count of 0.
        if (voidARInvoice(run, work_, voids_, run.globals().TAGQUE.buffer.id, stop))
            ++voided;
        if (stop != 0)
            run.runState = RunState::Stopped;
    }
    // Every tag refused: nothing was written, and the run halts with the reason of the refusal
    // (no tag at all: nothing to post).
    if (voided == 0 && !stopped())
        haltForRefusal(run, voids_.refusal);
    // False in every case, as no tag is left for a second call.
    return false;
}

// Called once for all the voids together, with the work_ that went through each of them; a result
// other than 0 stops the run.
void ARVoidCourse::writeClosingLines()
{
    if (ARInvFinal(postingRun(), work_) != 0)
        postingRun().runState = RunState::Stopped;
}

void ARVoidCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    // Writes the SYSTEMS row as it stands in the session's buffer, with the number set in
    // clearWorkFields. A failed write is logged, and the run state is not changed here.
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "System Write Error" + std::to_string(code) + ": Unable to update Systems Journal Number.");
}

void ARVoidCourse::printReports()
{
    printARInvoicePostingReports(postingRun(), control());
}

} // namespace corlane::cormisc
