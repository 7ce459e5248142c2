#include "cormisc/posting/sources/inventory/InventoryPostingCourse.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INASHD.h"
#include "cordata/tables/INBATCH.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"
#include "cormisc/posting/sources/inventory/INVdetail.h"
#include "cormisc/posting/sources/inventory/INVposting.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// The batch of the adjustment tickets.
constexpr std::int16_t AdjustmentBatch = -2;
constexpr std::uint8_t TicketTaken = 2;
constexpr std::uint8_t TicketPosted = 1;

SourceValues inventoryPostingValues()
{
    SourceValues values;
    values.tablesMadeReady = {&data::EQCOST::def(),   &data::EQHEADER::def(), &data::GLBAL::def(),
                              &data::GLTRANS::def(),  &data::INITEM::def(),   &data::INMASTER::def(),
                              &data::INPURCH::def(),  &data::INBATCH::def(),  &data::INTICKET::def(),
                              &data::INTKDET::def(),  &data::JCCOST::def(),   &data::JCCOD::def(),
                              &data::JCHEADER::def(), &data::POSTLOG::def(),  &data::INASHD::def()};
    values.transactionTables = {&data::SYSTEMS::def(), &data::INMASTER::def(), &data::INTICKET::def(),
                                &data::INTKDET::def(), &data::GLTRANS::def(),  &data::JCCOST::def(),
                                &data::EQCOST::def(),  &data::GLBAL::def(),    &data::INBATCH::def(),
                                &data::JCHEADER::def(), &data::EQHEADER::def(), &data::INITEM::def(),
                                &data::INPURCH::def(), &data::JCCOD::def(),    &data::POSTLOG::def()};
    values.startText = "Start Inventory Posting";
    values.setupTag = "INVposting02";
    values.setupHaltText = "Systems Read Error 02.|";
    values.lastJournalTag = "INVposting04";
    values.lastJournalHaltText = "GLTrans Read Error 46.|";
    values.recordIdTag = "INVposting05";
    values.recordIdHaltText = "GLTrans Read Error 03.|";
    values.postsOneJournal = true;
    values.balanceWords = "Inventory";
    values.writesBalanceAdjustment = true;
    values.balanceAdjustmentTag = "INVposting49";
    values.sourceName = "Inventory posting";
    values.sourceCode = "INV";
    return values;
}

} // namespace

void INVposting(PostingRun& run, RunControl& control)
{
    InventoryPostingCourse(run, control).run();
}

InventoryPostingCourse::InventoryPostingCourse(PostingRun& run, RunControl& control)
    : SourceCourse(run, control, inventoryPostingValues())
{
    work_.adjustment = run.globals().POSTTYPE == PostType::InventoryAdjustments;
}

// Step 1: the run's period and its label (the posting dialog leaves the chosen period's row in
// the buffer), the run's queues emptied.
void InventoryPostingCourse::resetSource()
{
    PostingRun& run = postingRun();
    data::Globals& globals = run.globals();
    run.LogErrorCount = 1;
    run.LogWarningCount = 0;
    if (globals.MULTIPLEPOSTINGS == 0)
        globals.SELECTEDFPLABEL = run.session.rec<data::GLFISCAL>().Label;
    if (periodLabelMissing(globals.SELECTEDFPLABEL.str()))
        globals.SELECTEDFPLABEL = periodNumberLabel(globals.SELECTEDFISCALPERIOD);
    run.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    run.abortFlag = 0;
    work_.purAccQue.clear();
    work_.assemblyQue.clear();
    work_.heldItems.clear();
    work_.heldLayers.clear();
    work_.heldStock.clear();
    run.BurdenCostQue.clear();
    run.BurdenContraQue.clear();
}

// Steps 7, 9 and 10: the company's burden setup; the run's one journal number, stored with
// SYSTEMS at the end whatever the run wrote.
void InventoryPostingCourse::clearWorkFields()
{
    PostingRun& run = postingRun();
    PrepareBurden(run, true);
    highestJournalNumber = nextJournalNumber;
    run.session.rec<data::SYSTEMS>().LastJournalNo = static_cast<std::uint32_t>(nextJournalNumber);
    run.JournalList = std::to_string(nextJournalNumber);
    run.OutOfBalance = Decimal(0);
    work_.clearLine();
    batches_.clear();
    batchIndex_ = 0;
    ticketsToPost_.clear();
    linesToPost_.clear();
    ticketBeingPosted_ = 0;
    linesWalked_ = false;
    stop_ = 0;
}

std::int32_t InventoryPostingCourse::countLines()
{
    return work_.adjustment ? countAdjustments() : countPickTickets();
}

// The unposted tickets of a batch, in ticket order; on a pick-ticket run none above the limit.
std::vector<std::int32_t> InventoryPostingCourse::unpostedTickets(std::int16_t batchId)
{
    data::Table<data::INTICKET>& tickets = postingRun().session.access<data::INTICKET>();
    std::vector<std::int32_t> ids;
    tickets.clear();
    tickets.rec().BatchID = batchId;
    if (tickets.setPrefix(data::INTICKET::KeyBatchID, 1) != 0)
        return ids;
    while (tickets.tryNext() == 0) {
        const data::INTICKET::Record& ticket = tickets.rec();
        if (ticket.Posted == TicketPosted)
            continue;
        if (!work_.adjustment && ticket.TicketID > ticketLimit_)
            continue;
        ids.push_back(ticket.TicketID);
    }
    return ids;
}

std::int32_t InventoryPostingCourse::countAdjustments()
{
    const std::vector<std::int32_t> tickets = unpostedTickets(AdjustmentBatch);
    ticketsToPost_.assign(tickets.begin(), tickets.end());
    return static_cast<std::int32_t>(tickets.size());
}

// The first pass over the tagged batches, last tag first.
std::int32_t InventoryPostingCourse::countPickTickets()
{
    PostingRun& run = postingRun();
    if (!findLimits())
        return 0;
    std::int32_t count = 0;
    for (std::size_t position = run.globals().TAGQUE.records(); position >= 1; --position) {
        std::int16_t batchId = 0;
        if (!readTaggedBatch(position, batchId))
            continue;
        batches_.push_back(batchId);
        const bool repeating = run.session.rec<data::INBATCH>().Repeating == 1;
        for (const std::int32_t ticketId : unpostedTickets(batchId)) {
            if (repeating)
                copyRepeatingTicket(ticketId);
            ++count;
        }
    }
    return count;
}

// The highest ticket and line ids: the tickets above the first are not this run's, and the
// copies of a repeating batch take the ids above both.
bool InventoryPostingCourse::findLimits()
{
    PostingRun& run = postingRun();
    data::Table<data::INTICKET>& tickets = run.session.access<data::INTICKET>();
    int code = tickets.last(data::INTICKET::KeyTicketID);
    if (code == 0)
        lastTicketId_ = tickets.rec().TicketID;
    else if (code == data::ErrorCode::RecordNotAvailable)
        lastTicketId_ = 0;
    else
        logError(run, "INTicket Read Error" + std::to_string(code) + " - Find largest INT:TicketID, INVposting07",
                 "INVposting07");
    ticketLimit_ = lastTicketId_;
    data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
    code = details.last(data::INTKDET::KeyDetailID);
    if (code == 0)
        lastDetailId_ = details.rec().DetailID;
    else if (code == data::ErrorCode::RecordNotAvailable)
        lastDetailId_ = 0;
    else
        logError(run, "INTkDet Read Error" + std::to_string(code) + " - Find largest INTD:DetailID, INVposting07",
                 "INVposting07");
    return true;
}

// The batch of a TAGQUE entry, stamped with today. A tag without its batch row is logged and
// its batch left out: no other batch row is written in its place.
bool InventoryPostingCourse::readTaggedBatch(std::size_t position, std::int16_t& batchId)
{
    PostingRun& run = postingRun();
    Queue<data::TagEntry>& tags = run.globals().TAGQUE;
    if (const int code = tags.get(position)) {
        logError(run, "GET(TagQue,i1#) Error" + std::to_string(code) + ", INVposting06", "INVposting06");
        return false;
    }
    // The batch tables keep the low 16 bits of the tagged id.
    batchId = static_cast<std::int16_t>(tags.buffer.id);
    data::Table<data::INBATCH>& batches = run.session.access<data::INBATCH>();
    batches.clear();
    batches.rec().BatchID = batchId;
    if (const int code = batches.tryFetch(data::INBATCH::KeyBatchID)) {
        logError(run, "INBatch Read Error" + std::to_string(code) + ", INVposting06 - INB:BatchID=" +
                          std::to_string(batchId),
                 "INVposting06");
        return false;
    }
    batches.rec().LastPosted = run.today();
    if (const int code = batches.tryUpdate())
        logError(run, "INBatch Write Error" + std::to_string(code) + ", INVposting06", "INVposting06");
    return true;
}

bool InventoryPostingCourse::postNextLine()
{
    const bool more = work_.adjustment ? postNextAdjustment() : postNextPickStep();
    if (stop_ != 0)
        postingRun().runState = RunState::Stopped;
    return more;
}

// One adjustment ticket with its one line. A ticket without its line is logged and left
// unposted: no other ticket's line is posted for it.
bool InventoryPostingCourse::postNextAdjustment()
{
    PostingRun& run = postingRun();
    while (!ticketsToPost_.empty()) {
        const std::int32_t ticketId = ticketsToPost_.front();
        ticketsToPost_.pop_front();
        if (!fetchTicket(ticketId))
            continue;
        data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
        details.clear();
        details.rec().TicketID = ticketId;
        int code = details.setPrefix(data::INTKDET::KeyTicketID, 1);
        if (code == 0)
            code = details.tryNext();
        if (code != 0) {
            logError(run, "INTkDet Read Error" + std::to_string(code) + ", INVposting - INT:TicketID=" +
                              std::to_string(ticketId) + " has no line",
                     "INVposting");
            raiseProgress(true);
            return true;
        }
        data::Table<data::INTICKET>& tickets = run.session.access<data::INTICKET>();
        data::INTICKET::Record& ticket = tickets.rec();
        ticket.Posted = TicketTaken;
        ticket.PostedBy = run.globals().USERID;
        ticket.FiscalPeriod = static_cast<std::int16_t>(run.PostingPeriod);
        ticket.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
        if (const int written = tickets.tryUpdate())
            logError(run, "INTicket Write Error" + std::to_string(written) + ", INVposting", "INVposting");
        postLine();
        raiseProgress(true);
        return true;
    }
    return false;
}

// One step of a pick-ticket run: the next line of the ticket being posted, else the start of
// the next ticket, else the tickets of the next batch.
bool InventoryPostingCourse::postNextPickStep()
{
    for (;;) {
        if (!linesToPost_.empty()) {
            const std::int32_t detailId = linesToPost_.front();
            linesToPost_.pop_front();
            if (readLineToPost(detailId))
                postLine();
            if (linesToPost_.empty())
                raiseProgress(false);
            return true;
        }
        if (!ticketsToPost_.empty()) {
            const std::int32_t ticketId = ticketsToPost_.front();
            ticketsToPost_.pop_front();
            linesWalked_ = false;
            startPickTicket(ticketId);
            return true;
        }
        if (batchIndex_ >= batches_.size())
            return false;
        const std::vector<std::int32_t> tickets = unpostedTickets(batches_[batchIndex_++]);
        ticketsToPost_.assign(tickets.begin(), tickets.end());
    }
}

bool InventoryPostingCourse::fetchTicket(std::int32_t ticketId)
{
    PostingRun& run = postingRun();
    data::Table<data::INTICKET>& tickets = run.session.access<data::INTICKET>();
    tickets.clear();
    tickets.rec().TicketID = ticketId;
    if (const int code = tickets.tryFetch(data::INTICKET::KeyTicketID)) {
        logError(run, "INTicket Read Error" + std::to_string(code) + ", INVposting10 - INT:TicketID=" +
                          std::to_string(ticketId),
                 "INVposting10");
        return false;
    }
    return true;
}

bool InventoryPostingCourse::fetchLine(std::int32_t detailId)
{
    PostingRun& run = postingRun();
    data::Table<data::INTKDET>& details = run.session.access<data::INTKDET>();
    details.clear();
    details.rec().DetailID = detailId;
    if (const int code = details.tryFetch(data::INTKDET::KeyDetailID)) {
        logError(run, "INTkDet Read Error" + std::to_string(code) + ", INVposting - INTD:DetailID=" +
                          std::to_string(detailId),
                 "INVposting");
        return false;
    }
    return true;
}

// The next line of the ticket being posted, read as fetchLine() reads it. The ticket's lines post
// in the order of the ticket key, and posting one writes only its own row (which leaves a walk
// where it was), so one walk of the ticket's lines serves them: the first is the row it reads
// first, each other the row it reads next. A line it does not find there is fetched, and the
// walk starts again with the line after it.
bool InventoryPostingCourse::readLineToPost(std::int32_t detailId)
{
    data::Table<data::INTKDET>& details = postingRun().session.access<data::INTKDET>();
    if (linesWalked_ && details.tryNext() == 0 && details.rec().TicketID == ticketBeingPosted_ &&
        details.rec().DetailID == detailId)
        return true;
    linesWalked_ = false;
    const std::int32_t ticketId = postingRun().session.rec<data::INTICKET>().TicketID;
    details.clear();
    details.rec().TicketID = ticketId;
    if (details.setPrefix(data::INTKDET::KeyTicketID, 1) == 0 && details.tryNext() == 0 &&
        details.rec().DetailID == detailId) {
        linesWalked_ = true;
        ticketBeingPosted_ = ticketId;
        return true;
    }
    return fetchLine(detailId);
}

// However the lines ended, the layers and item rows they changed are written before anything
// that follows.
void InventoryPostingCourse::finishLines()
{
    work_.heldLayers.writeAll(postingRun());
    work_.heldItems.writeAll(postingRun());
    work_.heldStock.writeAll(postingRun());
}

void InventoryPostingCourse::postLine() { stop_ |= INVdetail(postingRun(), work_); }

// Pick tickets raise the percentage after each ticket's last line, adjustments after each
// ticket, at most to 100.
void InventoryPostingCourse::raiseProgress(bool capped)
{
    PostingRun& run = postingRun();
    double percent = run.module.PERCENTCOMPLETE.value().toDouble() + progressStep;
    if (capped)
        percent = std::min(percent, 100.0);
    run.module.PERCENTCOMPLETE = Decimal::fromDouble(percent, 2);
    run.redisplay();
}

} // namespace corlane::cormisc
