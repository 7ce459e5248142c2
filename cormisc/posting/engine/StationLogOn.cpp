/*
 * Answers why a posting cannot start here as a sentence for the user, or blank when it can. The
 * log-on state alone settles the kept-none and refused cases; a logged-on station has its row
 * looked up in NETUSER.
 */
#include "cormisc/posting/engine/StationLogOn.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"

namespace corlane::cormisc {

std::string stationNotRecorded(data::Session& session, const StationLogOn& station)
{
    switch (station.state) {
    case StationLogOn::State::NotKept:
        return {};
    case StationLogOn::State::Refused:
        return "Its log-on was refused: " + station.reason;
    case StationLogOn::State::LoggedOn:
        break;
    }
    const std::string record = "Its log-on record (station " + std::to_string(station.stationId) + ")";
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    int code = stations.tryOpen();
    if (code == 0) {
        stations.clear();
        stations.rec().StationID = station.stationId;
        code = stations.setPrefix(data::NETUSER::KEYSTATIONID, 1);
    }
    const data::Globals& globals = session.globals();
    // The station number alone does not settle it: a row under another user or company is passed
    // over. A match returns from inside the loop, so code is not 0 after it.
    while (code == 0 && (code = stations.tryNext()) == 0)
        if (stations.rec().UserID == globals.USERID && stations.rec().CompanyID == globals.COMPANYID)
            return {};
    if (code == data::ErrorCode::RecordNotAvailable)
        return record + " is no longer there: another station removed it.";
    return record + " cannot be read: " + session.errorText();
}

} // namespace corlane::cormisc
