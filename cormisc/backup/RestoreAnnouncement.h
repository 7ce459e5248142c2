#pragma once
// How a restore window warns the company's other stations: "Posting Alert" in the company's
// section of "NetNotify.ini" in the control folder, and the station rows (NETUSER): its own
// row's status and activity, the others marked as advised.

#include <cstdint>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::backup {

inline constexpr std::uint8_t StationRestoreAnnounced = 11;
inline constexpr std::uint8_t StationRestoreWaiting = 19;
inline constexpr std::uint8_t StationRestoring = 12;

// Writes "1" or "0" under "Posting Alert".
void writePostingAlert(data::Session& session, bool on);

// Sets the own row's status and activity; with `adviseOthers` marks every other station of the
// company advised and answers how many it marked. A write that fails is shown with the runtime's
// text and " Saving NetUser", and the window goes on.
int markStations(data::Session& session, std::uint8_t status, std::string_view activity, bool adviseOthers);

} // namespace corlane::cormisc::backup
