#pragma once
// Station rows left behind by programs that ended without logging off (killed, or their
// machine stopped). Every running station signs life in its NETUSER row every few seconds, also
// while a run or a question holds its program; a row whose last sign of life is older than
// StationActiveWithin belongs to no running program. Such a row is not counted among the
// stations online, is neither notified of a posting nor waited for, and is removed when it is
// met.

#include "cordata/tables/NETUSER.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A station that signed life within this many hundredths of a second is still at work.
inline constexpr Time StationActiveWithin = 90 * 100;

// Whether the station of `row` signed life within StationActiveWithin before `now` on `today`,
// counted across midnight. A sign of life later than now (the clock was set back) is recent.
bool stationStillActive(const data::NETUSER::Record& row, Date today, Time now);
// The same on the session's clock.
bool stationStillActive(data::Session& session, const data::NETUSER::Record& row);

// The row in the session's NETUSER buffer: when its station is no longer active, the row is
// removed and the answer is true. A removal that fails (the store busy) is tried again the
// next time the row is met; the row is skipped all the same.
bool removeStaleStation(data::Session& session);

// Walks every NETUSER row (only those of `companyId` when it is not blank), removes the stale
// ones and answers how many active rows it met; -1 when the table cannot be read.
std::int32_t removeStaleStations(data::Session& session, std::string_view companyId = {});

} // namespace corlane::cormisc
