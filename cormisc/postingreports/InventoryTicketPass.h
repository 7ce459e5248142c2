#pragma once
// The ticket pass of the inventory detail reports: the tickets the running posting has just
// posted (INT:Posted 2) are listed, and each one listed is marked reported (INT:Posted 1) inside
// the posting's transaction. Tickets in any other state are not listed.
//
// The tickets are gathered first and marked one by one as they are listed, so that marking a
// ticket never moves the walk over INT:KeyPosted.

#include "cordata/tables/INTICKET.h"
#include "framework/report/Report.h"

#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The tickets at INT:Posted 2, in INT:KeyPosted order; the walk stops at its first read error.
std::vector<data::INTICKET::Record> postedTickets(data::Session& session);

// Marks `ticket` reported. A ticket that cannot be written back prints the error band with the
// runtime's error text and " - INTicket Write Error01"; it is listed all the same. Leaves the
// ticket, marked, in the INTICKET buffer.
void markTicketReported(data::Session& session, report::Report& page, const data::INTICKET::Record& ticket);

} // namespace corlane::cormisc
