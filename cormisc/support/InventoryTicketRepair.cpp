/*
 * Repairs inventory tickets in two walks: the first rebuilds ticket ids of detail lines that hold
 * just the low part of the number, the second fills the missing fiscal period of posted tickets
 * from the ledger. The second finds a ticket's lines by ticket id, so it must follow the first.
 * TicketIdRebuild carries the last id from line to line and therefore has to see the lines in
 * order.
 */
#include "cormisc/support/InventoryTicketRepair.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/support/RepairWalks.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Decimal.h"

#include <memory>
#include <string>

namespace corlane::cormisc {

std::int32_t TicketIdRebuild::next(std::int32_t storedId)
{
    // An id that does not fall back, or is 256 or more, is taken as whole. It ends a run of cut
    // ids; 256 marks "no run", as no id that gets past this test can equal it.
    if (storedId >= previous_ || storedId >= 256) {
        runStart_ = 256;
        previous_ = storedId;
        return storedId;
    }
    std::int32_t rebuilt = previous_;
    // The same low part as the line before means the same ticket, so the id is repeated.
    if (storedId == runStart_) {
        rebuilt = previous_;
    } else if (runStart_ == 256) {
        runStart_ = storedId;
        // First cut id after a whole one. After 1000 the candidate is 1001, whose low part is 233.
        // A stored 235 is 2 further on and gives 1003; a stored 100 is 123 further on, not under
        // 20, and gives 1001.
        const std::int32_t candidate = previous_ + 1;
        const std::int32_t lowPart = candidate % 256;
        const std::int32_t distance = lowPart <= storedId ? storedId - lowPart : storedId + 256 - lowPart;
        rebuilt = distance < 20 ? candidate + distance : candidate;
    } else {
        // Within a run the step between two low parts is added, going round at 256: after 235,
        // rebuilt as 1003, a stored 3 is 3 + 256 - 235 = 24 further on and gives 1027.
        rebuilt = previous_ + (storedId > runStart_ ? storedId - runStart_ : storedId + 256 - runStart_);
        runStart_ = storedId;
    }
    previous_ = rebuilt;
    return rebuilt;
}

namespace {

RepairWalk ticketIdWalk()
{
    auto rebuild = std::make_shared<TicketIdRebuild>();
    // Lines in the order they were written, which their auto-numbered line ids keep: rows that a
    // restore or an import stored out of that order must not read as damaged.
    RepairWalk walk = repairWalkByKey<data::INTKDET>(
        " Saving INTkDet", data::INTKDET::KeyDetailID, [rebuild](data::Session&, data::INTKDET::Record& line) {
            const std::int32_t stored = line.TicketID;
            // Called for unchanged lines too, because it remembers their id as the base for the
            // next one.
            const std::int32_t rebuilt = rebuild->next(stored);
            if (rebuilt == stored)
                return RowVerdict::Leave;
            line.TicketID = rebuilt;
            return RowVerdict::Write;
        });
    const auto start = walk.start;
    // The rebuild state starts afresh with the walk; otherwise a second run would measure its
    // first line against the last id of the run before.
    walk.start = [rebuild, start](data::Session& session) {
        *rebuild = TicketIdRebuild();
        return start(session);
    };
    walk.failureText = [](data::Session& session) {
        return "INTkDet Write Error" + std::to_string(session.errorCode()) + " at Record# " +
               std::to_string(session.access<data::INTKDET>().rec().DetailID);
    };
    return walk;
}

// The fiscal period of the first detail line whose ledger line is found; false when none is.
bool ticketPeriodFromLedger(data::Session& session, std::int32_t ticketId, data::INTICKET::Record& ticket)
{
    data::Table<data::INTKDET>& lines = session.access<data::INTKDET>();
    data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
    lines.clear();
    lines.rec().TicketID = ticketId;
    if (lines.setPrefix(data::INTKDET::KeyTicketID, 1) != 0)
        return false;
    while (lines.next() == 0) {
        // A line without a ledger link, or whose ledger line is not found, is passed over. The
        // first one found decides, and the ticket is changed just before true is returned.
        if (lines.rec().GLRecordID == 0)
            continue;
        ledger.clear();
        ledger.rec().RecordID = lines.rec().GLRecordID;
        if (ledger.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            continue;
        ticket.FiscalPeriod = static_cast<std::int16_t>(Decimal(ledger.rec().FiscalPeriod).toInt());
        ticket.FiscalPeriodLabel = ledger.rec().FiscalPeriodLabel;
        return true;
    }
    return false;
}

RowVerdict fillTicketPeriod(data::Session& session, data::INTICKET::Record& ticket)
{
    // A ticket not posted, or one that already has a period, is left alone.
    if (ticket.Posted != 1 || ticket.FiscalPeriod != 0)
        return RowVerdict::Leave;
    return ticketPeriodFromLedger(session, ticket.TicketID, ticket) ? RowVerdict::Write : RowVerdict::Leave;
}

} // namespace

RepairDescriptor inventoryTicketRepair(bool shown)
{
    RepairDescriptor repair;
    repair.title = "Repair Inventory Files";
    repair.taken = {&data::INTICKET::def(), &data::INTKDET::def()};
    repair.read = {&data::GLTRANS::def()};
    repair.walks = {
        ticketIdWalk(),
        repairWalkInFileOrder<data::INTICKET>(" Saving INTicket", fillTicketPeriod),
    };
    repair.completion.form = shown ? RepairCompletion::Form::Plain : RepairCompletion::Form::None;
    repair.completion.caption = "Note";
    return repair;
}

RepairOutcome runInventoryTicketRepair(data::Session& session, bool shown, RepairDisplay* display,
                                       RepairTally* tally)
{
    // The table must be open before its rows can be counted. Without detail lines the repair is
    // not started and the result is Declined, even if there are tickets.
    if (!openUtilityTables(session, {&data::INTKDET::def()}))
        return RepairOutcome::NotOpened;
    if (session.access<data::INTKDET>().records() == 0)
        return RepairOutcome::Declined;
    const RepairDescriptor repair = inventoryTicketRepair(shown);
    return runRepair(session, repair, display, tally);
}

} // namespace corlane::cormisc
