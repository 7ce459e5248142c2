#include "cormisc/posting/sources/receivables/ARrecPostingCourse.h"
#include "cormisc/posting/sources/receivables/ReceivablesRunStart.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARBATCHR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARIRALIAS.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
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
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/receivables/ARReceiptApplication.h"
#include "cormisc/posting/sources/receivables/ARReceiptSteps.h"
#include "cormisc/posting/sources/receivables/ARrecPosting.h"
#include "cormisc/posting/sources/receivables/MakeARRcptFiles.h"
#include "cormisc/posting/sources/receivables/ReceiptRunReports.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t ReceiptMoved = 0;

SourceValues arRecPostingValues()
{
    SourceValues values;
    // The receipt's own tables in the order their failures are told, then those of the
    // invoices a receipt generates.
    values.tablesMadeReady = {
        &data::ARBATCHR::def(),  &data::ARCUST::def(),   &data::ARINV::def(),         &data::ARDETAIL::def(),
        &data::ARINVREC::def(),  &data::ARINVREB::def(), &data::ARRCPT::def(),        &data::ARRCPTB::def(),
        &data::EQCOST::def(),    &data::GLBAL::def(),    &data::GLTRANS::def(),       &data::GLTRANSGROUP::def(),
        &data::GLTRANSB::def(),  &data::JCCOST::def(),   &data::JCHEADER::def(),      &data::CSAUTH::def(),
        &data::CSAUTHB::def(),   &data::NOTES::def(),    &data::IMAGES::def(),        &data::POSTLOG::def(),
        &data::ARIRALIAS::def(), &data::JCBILLHD::def(), &data::EQHEADER::def(),      &data::INITEM::def(),
        &data::INMASTER::def(),  &data::INPURCH::def(),  &data::INTKDET::def(),       &data::INTICKET::def(),
        &data::INSERIAL::def(),  &data::INBIN::def(),    &data::GLTRANSALIAS::def()};
    values.transactionTables = {
        &data::SYSTEMS::def(),  &data::ARINV::def(),     &data::ARDETAIL::def(),     &data::GLTRANS::def(),
        &data::JCCOST::def(),   &data::EQCOST::def(),    &data::GLBAL::def(),        &data::ARBATCHR::def(),
        &data::ARINVREC::def(), &data::ARINVREB::def(),  &data::ARRCPT::def(),       &data::ARRCPTB::def(),
        &data::ARCUST::def(),   &data::JCHEADER::def(),  &data::JCBILLHD::def(),     &data::GLTRANSB::def(),
        &data::GLTRANSGROUP::def(), &data::CSAUTH::def(), &data::CSAUTHB::def(),     &data::IMAGES::def(),
        &data::NOTES::def(),    &data::EQHEADER::def(),  &data::INMASTER::def(),     &data::INITEM::def(),
        &data::INTKDET::def(),  &data::INPURCH::def(),   &data::INTICKET::def(),     &data::INSERIAL::def(),
        &data::POSTLOG::def()};
    values.startText = "Start Receipts Posting";
    values.setupTag = "ARrecPosting02";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "ARrecPosting33";
    values.lastJournalHaltText = "GLTrans Read Error 33.|";
    values.recordIdTag = "ARrecPosting03";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = true;
    values.cancelCaption = "Exit Posting Process";
    values.balanceWords = "A/R Receipts";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "ARrecPosting68";
    values.sourceName = "Receipts posting";
    values.sourceCode = "A/R";
    return values;
}

} // namespace

void ARrecPosting(PostingRun& run, RunControl& control)
{
    ARrecPostingCourse(run, control).run();
}

ARrecPostingCourse::ARrecPostingCourse(PostingRun& run, RunControl& control)
    : SourceCourse(run, control, arRecPostingValues())
{
}

void ARrecPostingCourse::resetSource()
{
    PostingRun& run = postingRun();
    startReceivablesRun(run);
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
    work_ = ReceivablesWork();
    work_.effectiveDate = run.module.EFFECTIVEDATE;
    receipt_ = ReceiptWork();
    receiptReads_ = ReceiptReads(data::ARRCPT::KeyReceiptNumber, &data::ARRCPT::Record::ReceiptNumber);
    receiptsMoved_ = 0;
    movedReceipts_.clear();
    noReceiptWaitedBefore_ = false;
    highestApplicationReceipt_.reset();
    heldReceipts_.clear();
    depositLines_.clear();
}

void ARrecPostingCourse::runOwnPasses()
{
    PostingRun& run = postingRun();
    PrepareBurden(run, true);
    findHighestReceiptNumber();
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().Posted = ReceiptMoved;
    noReceiptWaitedBefore_ = receipts.prefixEntries(data::ARRCPT::KeyPosted, 1) == 0 && run.session.errorCode() == 0;
    findHighestApplicationReceipt();
    for (std::size_t position = run.globals().TAGQUE.records(); position >= 1 && !stopped(); --position)
        moveTaggedBatch(position);
    if (!stopped() && receiptsMoved_ == 0)
        run.runState = RunState::NothingToPost;
}

// New receipts are numbered above the highest receipt number in use.
void ARrecPostingCourse::findHighestReceiptNumber()
{
    PostingRun& run = postingRun();
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    work_.nextARId = 0;
    work_.QuePTR.clear();
    const int code = receipts.last(data::ARRCPT::KeyReceiptNumber);
    if (code == 0)
        work_.nextARId = receipts.rec().ReceiptNumber;
    else if (code != data::ErrorCode::RecordNotAvailable)
        logError(run, "Read Error" + std::to_string(code) + " - Find largest ARR:ReceiptNumber, ARrecPosting38",
                 "ARrecPosting38");
}

// A receipt the move numbers above the highest receipt number of the applications before it has
// no applications but those the move writes for it.
void ARrecPostingCourse::findHighestApplicationReceipt()
{
    data::Table<data::ARINVREC>& links = postingRun().session.access<data::ARINVREC>();
    links.clear();
    const int code = links.last(data::ARINVREC::KeyReceiptNumber);
    if (code == 0)
        highestApplicationReceipt_ = links.rec().ReceiptNumber;
    else if (code == data::ErrorCode::RecordNotAvailable)
        highestApplicationReceipt_ = 0;
}

// The receipts the move added, and the applications it wrote for receipts it numbered above
// that, for the posting walk.
void ARrecPostingCourse::takeMovedRows()
{
    heldReceipts_ = std::move(work_.movedReceipts);
    work_.movedReceipts.clear();
    receipt_.movedApplications.clear();
    if (!highestApplicationReceipt_)
        return;
    for (auto& [number, applications] : work_.movedApplications)
        if (number > 0 && static_cast<std::uint32_t>(number) > *highestApplicationReceipt_)
            receipt_.movedApplications.emplace(number, std::move(applications));
    work_.movedApplications.clear();
}

// The batch of a TAGQUE entry is stamped with today and its receipts are moved.
void ARrecPostingCourse::moveTaggedBatch(std::size_t position)
{
    PostingRun& run = postingRun();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    if (const int code = tags.get(position)) {
        logError(run, "GET(TagQue) Error" + std::to_string(code) + ", ARInvPosting44", "ARInvPosting44");
        return;
    }
    const auto batchId = static_cast<std::int16_t>(tags.buffer.id);
    data::Table<data::ARBATCHR>& batches = run.session.access<data::ARBATCHR>();
    batches.clear();
    batches.rec().BatchID = batchId;
    int code = batches.tryFetch(data::ARBATCHR::KeyBatchID);
    if (code == 0) {
        batches.rec().PostedDate = run.today();
        code = batches.tryUpdate();
    }
    if (code != 0)
        logError(run, "ARBatchR Write Error" + std::to_string(code) + ", ARInvPosting44", "ARInvPosting44");
    moveBatchReceipts(batchId);
}

// Every batch receipt of the batch, in file order, one per step, each moved as the one walk over
// the batch receipts reads it: a move removes only its own batch receipt, which keeps the walk's
// place.
void ARrecPostingCourse::moveBatchReceipts(std::int16_t batchId)
{
    PostingRun& run = postingRun();
    data::Table<data::ARRCPTB>& receipts = run.session.access<data::ARRCPTB>();
    receipts.clear();
    if (receipts.setFirst(data::ARRCPTB::KeyReceiptNumber) != 0)
        return;
    stepRows([&] {
        while (receipts.tryNext() == 0) {
            if (receipts.rec().BatchID != batchId)
                continue;
            MakeARRcptFiles(run, work_);
            movedReceipts_.push_back(work_.nextARId);
            ++receiptsMoved_;
            run.module.POSTINGMESSAGE2 = "Moved Receipts: " + std::to_string(receiptsMoved_);
            run.redisplay();
            return true;
        }
        return false;
    });
}

// After the journal number: the run's totals emptied (the number map of the move stays) and
// the journal number kept for SYSTEMS.
void ARrecPostingCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    work_.clearTotals();
    work_.recordCount = receiptsMoved_;
    highestJournalNumber = nextJournalNumber;
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
}

// The receipts moved and not yet posted, by the posted-state key: those the move numbered when
// the key counts as many, none having waited before the move; else as the key's walk reads them.
std::vector<std::int32_t> ARrecPostingCourse::receiptsToPost()
{
    std::vector<std::int32_t> numbers;
    data::Table<data::ARRCPT>& receipts = postingRun().session.access<data::ARRCPT>();
    receipts.clear();
    receipts.rec().Posted = ReceiptMoved;
    if (noReceiptWaitedBefore_ && !movedReceipts_.empty() &&
        receipts.prefixEntries(data::ARRCPT::KeyPosted, 1) == static_cast<std::int64_t>(movedReceipts_.size()))
        return movedReceipts_;
    if (receipts.setPrefix(data::ARRCPT::KeyPosted, 1) == 0)
        while (receipts.tryNext() == 0)
            numbers.push_back(receipts.rec().ReceiptNumber);
    return numbers;
}

// The receipts to post, taken before the first is posted. The two walks share the progress:
// half each.
std::int32_t ARrecPostingCourse::countLines()
{
    receiptNumbers_ = receiptsToPost();
    nextReceipt_ = 0;
    batchNumbers_.clear();
    for (const ARInvoiceIdPair& pair : work_.QuePTR)
        batchNumbers_.emplace(pair.postedInvoiceId, pair.batchInvoiceId);
    findReceiptsWithCards();
    findPrepaidInvoices(postingRun(), receipt_);
    takeMovedRows();
    const auto count = static_cast<std::int32_t>(receiptNumbers_.size());
    receiptProgressStep_ = count > 0 ? 50.0 / count : 0;
    return count;
}

// The batch receipts that card authorisations were entered with, found once for the walk.
void ARrecPostingCourse::findReceiptsWithCards()
{
    receiptsWithCards_.clear();
    data::Table<data::CSAUTHB>& cards = postingRun().session.access<data::CSAUTHB>();
    cards.clear();
    if (cards.setFirst(data::CSAUTHB::KeyReceiptID) == 0)
        while (cards.tryNext() == 0)
            if (cards.rec().ReceiptID != 0)
                receiptsWithCards_.insert(cards.rec().ReceiptID);
}

bool ARrecPostingCourse::postNextLine()
{
    if (nextReceipt_ >= receiptNumbers_.size())
        return false;
    postReceipt(receiptNumbers_[nextReceipt_++]);
    return true;
}

// The receipt into the ARRCPT buffer with its number in the batch: as the move wrote it, or read;
// false when it cannot be read.
bool ARrecPostingCourse::takeReceipt(std::int32_t receiptNumber)
{
    PostingRun& run = postingRun();
    receipt_.PostedReceiptNumber = receiptNumber;
    receipt_.BatchReceiptNumber = 0;
    data::Table<data::ARRCPT>& receipts = run.session.access<data::ARRCPT>();
    const auto held = heldReceipts_.find(receiptNumber);
    if (held != heldReceipts_.end()) {
        receipts.rec() = held->second;
        heldReceipts_.erase(held);
    } else if (const int code = receiptReads_.read(receipts, receiptNumber)) {
        logError(run, "ARRcpt Read Error" + std::to_string(code) + ", ARrecPosting - ARR:ReceiptNumber=" +
                          std::to_string(receiptNumber));
        return false;
    }
    const auto mapped = batchNumbers_.find(receiptNumber);
    if (mapped != batchNumbers_.end())
        receipt_.BatchReceiptNumber = mapped->second;
    else
        logError(run, "QuePTR Read Error" + std::to_string(data::ErrorCode::EntryNotFound) +
                          ", ARrecPosting39 - ARR:ReceiptNumber=" + receiptSuffix(receipt_),
                 "ARrecPosting39");
    return true;
}

void ARrecPostingCourse::postReceipt(std::int32_t receiptNumber)
{
    PostingRun& run = postingRun();
    if (!takeReceipt(receiptNumber))
        return;
    if (receipt_.BatchReceiptNumber != 0 && receiptsWithCards_.count(receipt_.BatchReceiptNumber) != 0)
        fileReceiptAuthorisations(run, receipt_);
    updateReceiptCustomer(run, receipt_);
    const data::ARRCPT::Record& row = run.session.rec<data::ARRCPT>();
    receipt_.lastReceiptDate = row.RECEIPTDATE;
    receipt_.RefundTotal += Decimal(row.RefundAmount);
    if (!Decimal(row.RefundAmount).isZero())
        writeInstantCheck(run, receipt_);
    if (row.MiscReceipt == 1) {
        postMiscReceipt(run, receipt_);
    } else {
        const Decimal discount(row.Discount);
        const Decimal cardFee(row.CreditCardFee);
        applyReceipt(run, work_, receipt_, &control());
        receipt_.DiscountTotal += discount;
        receipt_.CardFeeTotal += cardFee;
    }
    advanceProgress();
}

// After the posting walk, also a cancelled one: the customer row its last receipts changed.
void ARrecPostingCourse::finishLines()
{
    writeHeldCustomer(postingRun(), receipt_);
}

void ARrecPostingCourse::advanceProgress()
{
    PostingRun& run = postingRun();
    run.module.PERCENTCOMPLETE =
        Decimal::fromDouble(run.module.PERCENTCOMPLETE.value().toDouble() + receiptProgressStep_, 2);
    run.redisplay();
}

// After the posting walk: the summary lines, the deposit walk, the deposit lines written and,
// when the run wrote no line at all, its zero line. The balance test follows in the course.
void ARrecPostingCourse::runLaterWalks()
{
    PostingRun& run = postingRun();
    writeReceiptSummaryLines(run, receipt_, work_.effectiveDate);
    const data::GLTRANS::Record& last = run.session.rec<data::GLTRANS>();
    lastRecordId_ = last.RecordID;
    lastLineNo_ = last.LineNo;
    walkIds(receiptsToPost(), [this](std::int32_t number) { depositReceipt(number); });
    if (stopped())
        return;
    run.module.PERCENTCOMPLETE = Decimal(100);
    writeDepositLines();
    if (lastLineNo_.isZero())
        writeZeroOffsetLine();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.RecordID = lastRecordId_;
    line.LineNo = lastLineNo_;
}

void ARrecPostingCourse::storeJournalNumber()
{
    PostingRun& run = postingRun();
    if (const int code = WriteSystemsRecord(run.session))
        logError(run, "System Write Error" + std::to_string(code) + ": Unable to update System's Journal Number.");
}

// The invoice reports of the invoices the run generated, then the receipt reports.
void ARrecPostingCourse::printReports()
{
    printReceiptRunReports(postingRun(), control(), receipt_.InvoicesPosted != 0, &receipt_.invoicesPaid);
}

} // namespace corlane::cormisc
