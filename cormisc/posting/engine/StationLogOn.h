#pragma once
// This program's station in NETUSER as the main program logged it on, for its postings. A
// posting starts only at a station that the other stations can see: their notice of it, their
// answers and the posting log's count of stations online all go through the station's row. A
// program that keeps no station (a tool, a test that drives procedures by itself) is not
// checked.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct StationLogOn {
    enum class State {
        NotKept,  // the program logs no station on
        LoggedOn, // its row is that of stationId
        Refused,  // the installation store did not take its row; reason says why
    };
    State state = State::NotKept;
    std::int32_t stationId = 0;
    std::string reason;
};

// Why a posting cannot start at this station, blank when it can: its log-on was refused, or its
// row (this user's and company's row of the station number) is gone or cannot be read. Reads
// NETUSER into the session's buffer.
std::string stationNotRecorded(data::Session& session, const StationLogOn& station);

} // namespace corlane::cormisc
