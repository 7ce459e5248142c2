/*
 * Posts the tagged AR invoice batches under one journal number by filling in the steps of
 * SourceCourse. Invoices travel by id: the move hands batch rows to MakeARInvFiles, countLines
 * lists the ARINV rows still marked unposted, and postNextLine takes one id at a time through
 * postARInvoiceStamp and ARInvoicePost. The steps share work_, which carries the highest ids, the
 * map from posted to batch ids and the inventory rows held until finishLines writes them. The
 * highest ids must be found before the move, and the id map must outlast clearWorkFields because
 * the stamping step looks up its batch id there.
 */
#include "cormisc/posting/sources/receivables/ARInvPostingCourse.h"
#include "cormisc/posting/sources/receivables/ReceivablesRunStart.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVALIAS.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/ARRETRECB.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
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
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/receivables/ARInvFinal.h"
#include "cormisc/posting/sources/receivables/ARInvInventory.h"
#include "cormisc/posting/sources/receivables/ARInvPosting.h"
#include "cormisc/posting/sources/receivables/ARInvPostingReports.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"
#include "cormisc/posting/sources/receivables/MakeARInvFiles.h"

#include <charconv>
#include <string>

namespace corlane::cormisc {

namespace {

// countLines searches ARINV for this value of Posted. postARInvoiceStamp replaces it with 2, so an
// invoice whose stamp was written is not gathered again.
constexpr std::uint8_t InvoiceMoved = 0;

// Builds the settings that the constructor hands to SourceCourse. It runs before the course's own
// members are built, so it must not depend on them.
SourceValues arInvPostingValues()
{
    SourceValues values;
    values.tablesMadeReady = {
        &data::ARBATCH::def(),    &data::ARCUST::def(),   &data::ARDETAIL::def(), &data::ARINV::def(),
        &data::ARINVREC::def(),   &data::ARRCPT::def(),   &data::ARRETREC::def(), &data::EQCOST::def(),
        &data::EQHEADER::def(),   &data::GLBAL::def(),    &data::GLTRANS::def(),  &data::INITEM::def(),
        &data::INMASTER::def(),   &data::INPURCH::def(),  &data::INTKDET::def(),  &data::JCCOST::def(),
        &data::JCHEADER::def(),   &data::POSTLOG::def(),  &data::ARINVALIAS::def(), &data::ARINVB::def(),
        &data::ARDETB::def(),     &data::ARRETRECB::def(), &data::ARINVC::def(),  &data::GLAMORT::def(),
        &data::ORASHD::def(),     &data::CSAUTH::def(),   &data::CSAUTHB::def(),  &data::IMAGES::def(),
        &data::NOTES::def(),      &data::JCBILLHD::def(), &data::GLTRANSALIAS::def(), &data::INTICKET::def(),
        &data::INSERIAL::def(),   &data::INBIN::def()};
    // Not a copy of the list above: SYSTEMS is added here, while ARINVALIAS, GLTRANSALIAS and
    // INBIN appear only above. A table newly used by the posting has to be considered for both
    // lists.
    values.transactionTables = {
        &data::SYSTEMS::def(),  &data::ARINV::def(),     &data::ARDETAIL::def(), &data::GLTRANS::def(),
        &data::JCCOST::def(),   &data::EQCOST::def(),    &data::GLBAL::def(),    &data::ARBATCH::def(),
        &data::ARINVREC::def(), &data::ARRCPT::def(),    &data::JCHEADER::def(), &data::EQHEADER::def(),
        &data::ARCUST::def(),   &data::ARRETREC::def(),  &data::JCBILLHD::def(), &data::INMASTER::def(),
        &data::INITEM::def(),   &data::INTKDET::def(),   &data::INPURCH::def(),  &data::ARINVB::def(),
        &data::ARDETB::def(),   &data::ARRETRECB::def(), &data::ARINVC::def(),   &data::GLAMORT::def(),
        &data::ORASHD::def(),   &data::CSAUTH::def(),    &data::CSAUTHB::def(),  &data::IMAGES::def(),
        &data::NOTES::def(),    &data::INTICKET::def(),  &data::INSERIAL::def(), &data::POSTLOG::def()};
    values.startText = "Start A/R Invoice Posting";
    values.setupTag = "ARInvPosting02";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "ARInvPosting46";
    values.lastJournalHaltText = "GLTrans Read Error 46.|";
    values.recordIdTag = "ARInvPosting03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    // Goes with clearWorkFields, which takes the one next number as the highest journal number and
    // as the whole JournalList.
    values.postsOneJournal = true;
    values.cancelCaption = "(8) Exit Posting Process";
    values.balanceWords = "A/R Invoice";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "ARInvPosting59";
    values.sourceName = "Accounts Receivable posting";
    values.sourceCode = "A/R";
    return values;
}

// The batch number a batch invoice names, read as a number; -1 when it holds no number.
long batchNumberOf(const FixedText& text)
{
    // BatchNo is text while a batch id is a number, so the two are compared by value: "  12" and
    // "012" both read as 12 and match batch 12.
    const std::string_view digits = text.clip();
    const std::size_t start = digits.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return -1;
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data() + start, digits.data() + digits.size(), number);
    // The number must reach the end of the clipped text, so "12A" gives -1 and not 12. A number
    // too large for long also ends here, through the error code.
    if (error != std::errc() || end != digits.data() + digits.size())
        return -1;
    return number;
}

} // namespace

// The course lives only for this call, so the ids, totals and held rows in its work_ do not
// outlive the posting.
void ARInvPosting(PostingRun& run, RunControl& control)
{
    ARInvPostingCourse(run, control).run();
}

ARInvPostingCourse::ARInvPostingCourse(PostingRun& run, RunControl& control)
    : SourceCourse(run, control, arInvPostingValues())
{
}

void ARInvPostingCourse::resetSource()
{
    PostingRun& run = postingRun();
    startReceivablesRun(run);
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
    // A fresh object drops the totals, id maps and held rows of an earlier run. The effective date
    // has to be set after this assignment, which would otherwise wipe it.
    work_ = ReceivablesWork();
    work_.effectiveDate = run.module.EFFECTIVEDATE;
    invoicesMoved_ = 0;
}

void ARInvPostingCourse::runOwnPasses()
{
    PrepareBurden(postingRun(), true);
    // Has to come before the move, for two reasons: the move numbers its new rows above the ids
    // found here, and this step empties QuePTR and DetailIDQue, so running it later would lose the
    // id map.
    findHighestIds();
    moveTaggedBatches();
    // Reached with zero when no batch is tagged, when no tagged batch could be read, or when none
    // of them holds a readable invoice.
    if (invoicesMoved_ == 0)
        postingRun().runState = RunState::NothingToPost;
}

// The highest line id and sequence number, and the highest invoice id that either the invoices
// or their lines use: new rows are numbered above them.
void ARInvPostingCourse::findHighestIds()
{
    PostingRun& run = postingRun();
    data::Table<data::ARDETAIL>& lines = run.session.access<data::ARDETAIL>();
    work_.lastARDetailId = 0;
    // Starting values for an empty ARDETAIL: the last line id stays 0 and the sequence stays 1.
    // RecordNotAvailable is therefore an expected answer below and is not logged.
    work_.arLineSequence = 1;
    std::int32_t lineInvoiceId = 0;
    int code = lines.last(data::ARDETAIL::KeyDetailID);
    if (code == 0)
        work_.lastARDetailId = static_cast<std::int32_t>(lines.rec().DetailID);
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "Error" + std::to_string(code) + " - Find largest ARD:DetailID, ARInvPosting47", "ARInvPosting47");
    code = lines.last(data::ARDETAIL::KeySequenceNo);
    if (code == 0)
        work_.arLineSequence = lines.rec().SequenceNo;
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "Error" + std::to_string(code) + " - Find largest ARD:SequenceNo, ARInvPosting52",
                 "ARInvPosting52");
    code = lines.last(data::ARDETAIL::KeyInvoiceID);
    if (code == 0)
        lineInvoiceId = static_cast<std::int32_t>(lines.rec().InvoiceID);
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "Error" + std::to_string(code) + " - Find largest ARI:InvoiceID, ARInvPosting50.2",
                 "ARInvPosting50.2");
    // Holds the highest id in use, not the next free one. With lines up to invoice 120 and
    // invoices up to 125 it becomes 125. With invoices only up to 118 it stays 120, and the
    // warning names 121 as the new id. Taking 118 would let new invoices pick up the lines already
    // stored under 119 and 120.
    work_.nextARId = lineInvoiceId;
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    code = invoices.last(data::ARINV::KeyInvoiceID);
    if (code == 0) {
        const auto highestInvoice = static_cast<std::int32_t>(invoices.rec().InvoiceID);
        if (lineInvoiceId <= highestInvoice)
            work_.nextARId = highestInvoice;
        else
            logWarning(run, "Warning: Some ARdetail records exist without ARInv records! New InvoiceID=" +
                                std::to_string(lineInvoiceId + 1) + ", ARInvPosting50");
    } else if (code != data::ErrorCode::RecordNotAvailable) {
        logError(run, "Error" + std::to_string(code) + " - Find largest ARI:InvoiceID, ARInvPosting50.1",
                 "ARInvPosting50.1");
    }
    work_.QuePTR.clear();
    work_.DetailIDQue.clear();
}

// The tagged batches, last tag first.
void ARInvPostingCourse::moveTaggedBatches()
{
    PostingRun& run = postingRun();
    // Positions count from 1, so the unsigned counter ends the loop at 0 without wrapping, and an
    // empty queue gives no pass. The stop is tested between batches only: a batch once begun is
    // moved to its end.
    for (std::size_t position = run.globals().TAGQUE.records(); position >= 1 && !stopped(); --position) {
        std::int16_t batchId = 0;
        if (fetchTaggedBatch(position, batchId))
            moveBatchInvoices(batchId);
    }
}

// The batch of a TAGQUE entry, stamped with today. A batch that cannot be read is logged and its
// invoices stay in it: none is moved under another batch's settings.
bool ARInvPostingCourse::fetchTaggedBatch(std::size_t position, std::int16_t& batchId)
{
    PostingRun& run = postingRun();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    if (const int code = tags.get(position)) {
        logError(run, "GET(TagQue) Error" + std::to_string(code) + ", ARInvPosting34", "ARInvPosting34");
        return false;
    }
    batchId = static_cast<std::int16_t>(tags.buffer.id);
    data::Table<data::ARBATCH>& batches = run.session.access<data::ARBATCH>();
    batches.clear();
    batches.rec().BatchID = batchId;
    // Leaves the batch row in the ARBATCH buffer, where it stays current while moveBatchInvoices
    // works on its invoices.
    if (const int code = batches.tryFetch(data::ARBATCH::KeyBatchID)) {
        logError(run, "ARBatch Read Error" + std::to_string(code) + ", ARInvPosting34 - ARB:BatchID=" +
                          std::to_string(batchId),
                 "ARInvPosting34");
        return false;
    }
    batches.rec().PostedDate = run.today();
    batches.rec().LastPosted = run.today();
    // A stamp that cannot be written is only logged. The answer is still true, so the batch's
    // invoices move all the same.
    if (const int code = batches.tryUpdate())
        logError(run, "ARBatch Write Error" + std::to_string(code) + ", ARInvPosting34", "ARInvPosting34");
    return true;
}

// Every batch invoice whose batch number reads as the batch's, in file order; the ids are
// gathered first because the move deletes the rows.
void ARInvPostingCourse::moveBatchInvoices(std::int16_t batchId)
{
    PostingRun& run = postingRun();
    data::Table<data::ARINVB>& invoices = run.session.access<data::ARINVB>();
    std::vector<std::uint32_t> ids;
    invoices.clear();
    // Walks the whole batch table in id order and picks by the parsed batch number, because
    // BatchNo is text that may be written in several ways.
    if (invoices.setFirst(data::ARINVB::KeyInvoiceID) == 0)
        while (invoices.tryNext() == 0)
            if (batchNumberOf(invoices.rec().BatchNo) == batchId)
                ids.push_back(invoices.rec().InvoiceID);
    for (const std::uint32_t invoiceId : ids) {
        // Puts the invoice into the ARINVB buffer, from which MakeARInvFiles has to take it, as no
        // id is passed. An invoice that cannot be read is skipped, stays in its batch and is not
        // counted. The ids arrive in ascending order, as the reader's declaration expects.
        if (const int code = batchInvoiceReads_.read(invoices, invoiceId)) {
            logError(run, "ARInvB Read Error" + std::to_string(code) + ", ARInvPosting - ARIB:InvoiceID=" +
                              std::to_string(invoiceId));
            continue;
        }
        MakeARInvFiles(run, work_);
        ++invoicesMoved_;
        run.module.POSTINGMESSAGE2 = "Moved A/R Invoices: " + std::to_string(invoicesMoved_);
    }
}

// After the journal number: the run's totals emptied (the id maps of the move stay) and the
// journal number kept for SYSTEMS.
void ARInvPostingCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    work_.clearTotals();
    work_.recordCount = invoicesMoved_;
    highestJournalNumber = nextJournalNumber;
    // Changes only the SYSTEMS buffer. The row itself is written by storeJournalNumber.
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
}

// The invoices waiting to be posted, gathered before the first is posted so that an invoice
// whose stamp cannot be written is posted once.
std::int32_t ARInvPostingCourse::countLines()
{
    invoicesToPost_.clear();
    nextInvoice_ = 0;
    data::Table<data::ARINV>& invoices = postingRun().session.access<data::ARINV>();
    invoices.clear();
    // Must be set before setPrefix, which limits the walk to rows equal in the first key field.
    // The stamp later changes Posted, the very key walked here, which is a further reason to
    // finish the walk before posting.
    invoices.rec().Posted = InvoiceMoved;
    if (invoices.setPrefix(data::ARINV::KeyPosted, 1) == 0)
        while (invoices.tryNext() == 0)
            invoicesToPost_.push_back(static_cast<std::int32_t>(invoices.rec().InvoiceID));
    return static_cast<std::int32_t>(invoicesToPost_.size());
}

bool ARInvPostingCourse::postNextLine()
{
    if (nextInvoice_ >= invoicesToPost_.size())
        return false;
    // The index moves on before postInvoice runs, so an invoice that fails is passed over and not
    // tried again.
    postInvoice(invoicesToPost_[nextInvoice_++]);
    return true;
}

void ARInvPostingCourse::postInvoice(std::int32_t invoiceId)
{
    PostingRun& run = postingRun();
    data::Table<data::ARINV>& invoices = run.session.access<data::ARINV>();
    // Makes the invoice the current ARINV row, on which both postARInvoiceStamp and ARInvoicePost
    // rely. If the read fails the invoice is logged and left out, and the walk goes on with the
    // next.
    if (const int code = invoiceReads_.read(invoices, static_cast<std::uint32_t>(invoiceId))) {
        logError(run, "ARInv Read Error" + std::to_string(code) + " - ARI:InvoiceID=" + std::to_string(invoiceId));
        return;
    }
    postARInvoiceStamp(run, work_);
    // A nonzero answer stops the run, but the comparison keeps a state of WentThrough or beyond
    // from being overwritten.
    if (ARInvoicePost(run, work_, &control()) != 0 && run.runState < RunState::WentThrough)
        run.runState = RunState::Stopped;
    run.module.PERCENTCOMPLETE =
        Decimal::fromDouble(run.module.PERCENTCOMPLETE.value().toDouble() + progressStep, 2);
    run.redisplay();
}

// However the lines ended, the layers, items and stock rows they changed are written before
// anything that follows.
void ARInvPostingCourse::finishLines()
{
    writeHeldReliefRows(postingRun(), work_);
}

void ARInvPostingCourse::writeClosingLines()
{
    ARInvFinal(postingRun(), work_);
}

void ARInvPostingCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    // Writes the journal number that clearWorkFields put into the buffer. A failure is logged and
    // does not change the run state here.
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "System Write Error" + std::to_string(code) + ": Unable to update Systems Journal Number.");
}

void ARInvPostingCourse::printReports()
{
    printARInvoicePostingReports(postingRun(), control());
}

} // namespace corlane::cormisc
