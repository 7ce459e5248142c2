#pragma once
// The announcing side of the posting clearance: what the posting control window writes into the
// station rows (NETUSER) of the company when it opens, when its run starts and when it closes.
// A failed write shows the runtime's error text followed by " Saving NetUser", without caption
// or icon, and the walk goes on.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The notice to the other stations when the posting control window opens: the rows of stations
// gone without logging off are removed, then the own row (USERID, COMPANYID) gets NET:Status
// `status` (1 announced, 9 waiting for clearance) and every other user's row of the company
// NET:Advised 1. Answers how many other users' rows were marked, those whose write failed
// included: their stations are logged on, and a wait for clearance must not be skipped because
// a notice could not be written.
int announcePosting(data::Session& session, std::uint8_t status);
// NET:Status 2 on the own row when the run starts.
void announcePostingUnderWay(data::Session& session);
// When the posting control window closes: NET:Status 0 on the own row, NET:Response 0 on the
// other users' rows of the company.
void withdrawPostingAnnouncement(data::Session& session);

} // namespace corlane::cormisc
