#pragma once
// A station row that cannot be written: the installation store refuses every change of the row
// of one station, as a store would whose row another program holds or whose disk is full.

#include "cordata/Company.h"
#include "cordata/StoreConnection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc::testing {

inline void refuseStationWrites(data::Company& company, std::int32_t stationId)
{
    const std::string id = std::to_string(stationId);
    std::string errorText;
    ASSERT_EQ(company.store(data::Store::Installation)
                  .execute(("CREATE TRIGGER refuse_station_" + id + " BEFORE UPDATE ON \"NETUSER\" WHEN OLD.\"StationID\" = " +
                            id + " BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .c_str(),
                           errorText),
              0)
        << errorText;
}

} // namespace corlane::cormisc::testing
