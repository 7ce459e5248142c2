#pragma once
// The announcing side of the posting clearance: what the posting control window writes into the
// station rows (NETUSER) of the company when it opens, when its run starts and when it closes.

#include <cstdint>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

// The notice to the other stations when the posting control window opens: the own row (USERID,
// COMPANYID) gets NET:Status `status` (1 announced, 9 waiting for clearance), every other user's
// row of the company NET:Advised 1. A failed write shows the error text and " Saving NetUser"
// and the walk goes on. Answers how many other users' rows were marked.
int announcePosting(data::Session& session, fw::WindowEnvironment& environment, std::uint8_t status);
// NET:Status 2 on the own row when the run starts.
void announcePostingUnderWay(data::Session& session, fw::WindowEnvironment& environment);
// When the posting control window closes: NET:Status 0 on the own row, NET:Response 0 on the
// other users' rows of the company.
void withdrawPostingAnnouncement(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
