// The tagged register batches' sales moved into the posted tables: each sale that is not on hold
// with its card authorisations and lines, a sale without lines deleted.

#include "cormisc/posting/sources/receivables/CashSalesCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/CSBATCH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/CSHEADB.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/MakeCSAuth.h"
#include "cormisc/posting/sources/receivables/MakeCSDetail.h"
#include "cormisc/posting/sources/receivables/MakeCSHeader.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The tagged batches, last tag first, each stamped with today.
void CashSalesCourse::moveTaggedBatches()
{
    PostingRun& run = postingRun();
    findHighestLineSale();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    for (std::size_t position = tags.records(); position >= 1 && !stopped(); --position) {
        if (const int code = tags.get(position)) {
            logError(run, "GET(TagQue) Error" + std::to_string(code) + ", CashSales04", "CashSales04");
            continue;
        }
        const auto batchId = static_cast<std::int32_t>(tags.buffer.id);
        data::Table<data::CSBATCH>& batches = run.session.access<data::CSBATCH>();
        batches.clear();
        batches.rec().BatchID = static_cast<std::int16_t>(batchId);
        batches.tryFetch(data::CSBATCH::KeyBatchID);
        batches.rec().DatePosted = run.today();
        if (const int code = batches.tryUpdate())
            logError(run, "CSBatch Write Error" + std::to_string(code) + ", CashSales04", "CashSales04");
        moveBatchSales(static_cast<std::int16_t>(batchId));
    }
}

// The highest sale id that a posted line carries before the move, so that a sale the move writes
// above it is known to have no lines but those the move writes for it.
void CashSalesCourse::findHighestLineSale()
{
    data::Table<data::CSDETAIL>& lines = postingRun().session.access<data::CSDETAIL>();
    lines.clear();
    const int code = lines.last(data::CSDETAIL::KeyHeaderID);
    highestLineSaleKnown_ = code == 0 || code == data::ErrorCode::RecordNotAvailable;
    highestLineSale_ = code == 0 ? lines.rec().HeaderID : 0;
}

// The batch's sales in their order, each moved as the walk reads it: a write of the row the
// walk stands on (the sale deleted once moved) leaves the walk where it was.
void CashSalesCourse::moveBatchSales(std::int32_t batchId)
{
    data::Table<data::CSHEADB>& sales = postingRun().session.access<data::CSHEADB>();
    sales.clear();
    sales.rec().BatchID = batchId;
    if (sales.setPrefix(data::CSHEADB::KeyBatchID, 1) != 0)
        return;
    while (sales.tryNext() == 0) {
        // A sale on hold stays in its batch with its lines and authorisations.
        if (sales.rec().OnHold != 0)
            continue;
        moveSale(static_cast<std::int32_t>(sales.rec().RecordID));
    }
}

// One batch sale in the CSHEADB buffer, the row its walk stands on: moved when it has a line,
// else deleted. Its first line, read to tell, is the first the line move takes.
void CashSalesCourse::moveSale(std::int32_t batchSaleId)
{
    PostingRun& run = postingRun();
    const int code = firstBatchLine(batchSaleId);
    if (code == data::ErrorCode::RecordNotAvailable) {
        dropSaleWithoutLines();
        return;
    }
    // The sale moves whole or not at all: one whose posted row could not be written stays in
    // its batch with its lines and authorisations.
    if (!MakeCSHeader(run))
        return;
    ++salesMoved_;
    data::Table<data::CSHEADER>& posted = run.session.access<data::CSHEADER>();
    const auto saleId = static_cast<std::int32_t>(posted.rec().RecordID);
    movedSales_.push_back(saleId);
    movedSaleRows_[saleId] = {posted.rowId(), posted.rec()};
    if (highestLineSaleKnown_ && saleId > highestLineSale_)
        movedLines_[saleId];
    run.module.POSTINGMESSAGE2 = "Moved Cash Sales: " + std::to_string(salesMoved_);
    moveAuthorisations(batchSaleId);
    if (code == 0)
        moveLines(batchSaleId);
    if (const int removed = run.session.access<data::CSHEADB>().tryRemove())
        logError(run, "CSHeadB Delete Error" + std::to_string(removed) + ", CashSales26", "CashSales26");
}

// The sale's first batch line into the CSDETB buffer: 0, or 33 when it has none. A batch's sales
// come in ascending id and a sale's lines come right after those of the sale whose id is one
// less, so one walk of the header key serves a run of such sales: for the sale that follows the
// one before it goes on from where that sale left it; for any other sale it starts again.
int CashSalesCourse::firstBatchLine(std::int32_t batchSaleId)
{
    if (!batchLinesWalked_ || batchSaleId != batchLinesSaleId_ + 1) {
        data::Table<data::CSDETB>& lines = postingRun().session.access<data::CSDETB>();
        lines.clear();
        lines.rec().HeaderID = batchSaleId;
        batchLineWaiting_ = false;
        if (const int code = lines.set(data::CSDETB::KeyHeaderID)) {
            batchLinesWalked_ = false;
            return code;
        }
        batchLinesWalked_ = true;
    }
    batchLinesSaleId_ = batchSaleId;
    return nextBatchLine(batchSaleId);
}

// The sale's next batch line into the CSDETB buffer: 0, or 33 after its last, the first line of
// a later sale then waiting in the buffer for that sale.
int CashSalesCourse::nextBatchLine(std::int32_t batchSaleId)
{
    data::Table<data::CSDETB>& lines = postingRun().session.access<data::CSDETB>();
    for (;;) {
        if (!batchLineWaiting_) {
            if (const int code = lines.tryNext()) {
                batchLinesWalked_ = false;
                return code;
            }
        }
        batchLineWaiting_ = lines.rec().HeaderID > batchSaleId;
        if (batchLineWaiting_)
            return data::ErrorCode::RecordNotAvailable;
        if (lines.rec().HeaderID == batchSaleId)
            return data::ErrorCode::Ok;
    }
}

// A sale without lines cannot be edited or posted: it is deleted, with a warning that names its
// total when that is not 0. Either way the run is kept even when it moves no sale.
void CashSalesCourse::dropSaleWithoutLines()
{
    PostingRun& run = postingRun();
    data::Table<data::CSHEADB>& sales = run.session.access<data::CSHEADB>();
    const data::CSHEADB::Record& sale = sales.rec();
    const Decimal total = sale.Total;
    if (!total.isZero()) {
        const String<20> amount = EDITCURRENCY(total.toDouble(), "Amount", "", run.globals().GLO_CURRENCY);
        const std::string text = ("Cash Sale #" + sale.InvoiceNo.str() + " for " + amount.str() +
                                  " is missing details. It cannot be edited or processed so it will be deleted.")
                                     .substr(0, 150);
        logWarning(run, "Warning: " + text);
        run.WarningText = text;
    }
    sales.tryRemove();
    run.HasWarningText = 1;
}

// The sale's card authorisations, filed against the posted sale in the CSHEADER buffer; a batch
// row whose posted copy could not be written stays. A sale that has none is not searched: the
// buffer is left as its search would leave it.
void CashSalesCourse::moveAuthorisations(std::int32_t batchSaleId)
{
    PostingRun& run = postingRun();
    data::Table<data::CSAUTHB>& cards = run.session.access<data::CSAUTHB>();
    std::vector<std::int32_t> ids;
    const bool search = mayHaveAuthorisations(batchSaleId);
    cards.clear();
    cards.rec().HeaderID = batchSaleId;
    if (!search)
        return;
    if (cards.setPrefix(data::CSAUTHB::KeyHeaderID, 1) == 0)
        while (cards.tryNext() == 0)
            ids.push_back(static_cast<std::int32_t>(cards.rec().RecordID));
    for (const std::int32_t cardId : ids) {
        cards.clear();
        cards.rec().RecordID = cardId;
        if (cards.tryFetch(data::CSAUTHB::KeyRecordID) != 0 || !MakeCSAuth(run))
            continue;
        if (const int code = cards.tryRemove())
            logError(run, "CSAuthB Delete Error" + std::to_string(code) + ", CashSales31", "CashSales31");
    }
}

// Whether a batch sale may have card authorisations. At the first sale of the run one walk of
// the header key, narrowed to it, finds the sales that have any; nothing in the run adds an
// authorisation to the batch table, so a sale not among them has none. Every sale may have some
// when that walk cannot be made or read to its end, and a sale of an id below 1, which the walk
// does not reach.
bool CashSalesCourse::mayHaveAuthorisations(std::int32_t batchSaleId)
{
    if (!authorisedSalesFound_) {
        authorisedSalesFound_ = true;
        authorisedSalesKnown_ = findAuthorisedSales();
    }
    return !authorisedSalesKnown_ || batchSaleId < 1 ||
           std::binary_search(authorisedSales_.begin(), authorisedSales_.end(), batchSaleId);
}

bool CashSalesCourse::findAuthorisedSales()
{
    data::Table<data::CSAUTHB>& cards = postingRun().session.access<data::CSAUTHB>();
    static constexpr std::array<int, 1> Fields = {data::CSAUTHB::F::HeaderID};
    cards.clear();
    cards.rec().HeaderID = 1;
    if (cards.set(data::CSAUTHB::KeyHeaderID) != 0 || cards.narrowWalk(Fields) != 0)
        return false;
    int code = 0;
    while ((code = cards.tryNext()) == 0) {
        const auto saleId = static_cast<std::int32_t>(cards.rec().HeaderID);
        if (authorisedSales_.empty() || authorisedSales_.back() != saleId)
            authorisedSales_.push_back(saleId);
    }
    return code == data::ErrorCode::RecordNotAvailable;
}

// The sale's lines in line order, from the one in the CSDETB buffer on, as its walk reads them:
// each filed as a posted line unless excluded, then deleted (the walk stands on it, so it goes
// on from there); a line whose posted copy could not be written stays in the batch table. The
// posted lines of a sale whose lines the run holds are held as written.
void CashSalesCourse::moveLines(std::int32_t batchSaleId)
{
    PostingRun& run = postingRun();
    data::Table<data::CSDETB>& lines = run.session.access<data::CSDETB>();
    const auto held = movedLines_.find(static_cast<std::int32_t>(run.session.rec<data::CSHEADER>().RecordID));
    do {
        if (lines.rec().Excluded == 0) {
            if (!MakeCSDetail(run, work_.relief.DetailIDQue))
                continue;
            if (held != movedLines_.end())
                held->second.push_back(run.session.rec<data::CSDETAIL>());
        }
        if (const int code = lines.tryRemove())
            logError(run, "CSDetB Delete Error" + std::to_string(code) + ", CashSales25", "CashSales25");
    } while (nextBatchLine(batchSaleId) == 0);
}

} // namespace corlane::cormisc
