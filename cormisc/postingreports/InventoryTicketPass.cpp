/*
 * Gathers whole copies of the tickets in state 2, then moves them to state 1 one at a time by
 * their ids. Both functions work in the session's one INTICKET buffer, so a caller keeps its
 * tickets in the returned vector and not in the buffer.
 */
#include "cormisc/postingreports/InventoryTicketPass.h"

#include "cormisc/postingreports/InventoryReportParts.h"

#include "cordata/Session.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t TicketJustPosted = 2;
constexpr std::uint8_t TicketReported = 1;

} // namespace

std::vector<data::INTICKET::Record> postedTickets(data::Session& session)
{
    std::vector<data::INTICKET::Record> tickets;
    data::Table<data::INTICKET>& table = session.access<data::INTICKET>();
    if (table.tryOpen() != 0)
        return tickets;
    table.clear();
    table.rec().Posted = TicketJustPosted;
    if (table.set(data::INTICKET::KeyPosted) != 0)
        return tickets;
    while (table.tryNext() == 0 && table.rec().Posted == TicketJustPosted)
        tickets.push_back(table.rec());
    return tickets;
}

void markTicketReported(data::Session& session, report::Report& page, const data::INTICKET::Record& ticket)
{
    data::Table<data::INTICKET>& table = session.access<data::INTICKET>();
    table.clear();
    table.rec().TicketID = ticket.TicketID;
    // Reads the stored row again, so that the update writes back its present fields with only
    // Posted changed.
    int code = table.tryFetch(data::INTICKET::KeyTicketID);
    if (code == 0) {
        table.rec().Posted = TicketReported;
        code = table.tryUpdate();
    }
    if (code != 0)
        printInventoryDetailError(page, clip(session.errorText()) + " - INTicket Write Error01");
    // Done after a failure too: the buffer then says reported although the stored row was not
    // updated.
    table.rec() = ticket;
    table.rec().Posted = TicketReported;
}

} // namespace corlane::cormisc
