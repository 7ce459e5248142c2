/*
 * Judges from the last sign of life in a NETUSER row whether its station still runs, and removes
 * rows that are too old. The walk loads each row into the session's buffer, and
 * removeStaleStation() takes it from there.
 */
#include "cormisc/posting/engine/StaleStations.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"

namespace corlane::cormisc {

namespace {

constexpr std::int64_t HundredthsPerDay = 24LL * 60 * 60 * 100;

} // namespace

bool stationStillActive(const data::NETUSER::Record& row, Date today, Time now)
{
    // A sign at 8,637,000 yesterday, seen at 3,000 today, gives 8,640,000 - 8,634,000 = 6,000,
    // below the limit of 9,000: active. The sum needs 64 bits, as 249 days already overflow 32.
    const std::int64_t since = (static_cast<std::int64_t>(today) - row.LastDate) * HundredthsPerDay +
                               (static_cast<std::int64_t>(now) - row.LastTime);
    return since < StationActiveWithin;
}

bool stationStillActive(data::Session& session, const data::NETUSER::Record& row)
{
    return stationStillActive(row, session.context().today(), session.context().clock());
}

bool removeStaleStation(data::Session& session)
{
    if (stationStillActive(session, session.rec<data::NETUSER>()))
        return false;
    // A failed removal leaves a row that is skipped now and met again later.
    session.access<data::NETUSER>().tryRemove();
    return true;
}

std::int32_t removeStaleStations(data::Session& session, std::string_view companyId)
{
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (stations.tryOpen() != 0 || stations.setStored() != 0)
        return -1;
    std::int32_t active = 0;
    int code = 0;
    while ((code = stations.tryNext()) == 0) {
        if (!companyId.empty() && stations.rec().CompanyID != companyId)
            continue;
        if (!removeStaleStation(session))
            ++active;
    }
    // Running out of rows is the normal end; after another code the count would be incomplete.
    return code == data::ErrorCode::RecordNotAvailable ? active : -1;
}

} // namespace corlane::cormisc
