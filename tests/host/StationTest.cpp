// The program's station on the demonstration company, on the program's own clock: its ticks keep
// its row alive also while a run holds the program, while its own question is open and when it
// is a call's station, so that other stations never take it for a killed program's row; notices
// wait for the run to end, and a call's station leaves them alone.

#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "HostTestProgram.h"
#include "host/Station.h"
#include "StationUserPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::host {
namespace station_test {

using testing::HostTestProgram;

class StationTest : public ::testing::Test {
protected:
    StationTest()
    {
        std::string errorText;
        EXPECT_TRUE(station.logOn(errorText)) << errorText;
    }

    data::Session& session() { return test.program.session(); }
    Date today() { return session().context().today(); }

    // Changes this station's row as another station would.
    void changeOwnRow(const std::function<void(data::NETUSER::Record&)>& write)
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        ASSERT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().StationID = station.monitor().stationId();
        ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYSTATIONID), 0);
        write(stations.rec());
        ASSERT_EQ(stations.tryUpdate(), 0);
    }

    data::NETUSER::Record ownRow()
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        stations.clear();
        stations.rec().StationID = station.monitor().stationId();
        EXPECT_EQ(stations.tryFetch(data::NETUSER::KEYSTATIONID), 0);
        return stations.rec();
    }

    // Another user's station announces a posting, and this station's row holds its notice.
    void giveNotice()
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        ASSERT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().UserID = "OTH";
        stations.rec().StationID = station.monitor().stationId() + 1;
        stations.rec().CompanyID = test.globals.COMPANYID;
        stations.rec().LastDate = today();
        stations.rec().LastTime = session().context().clock();
        stations.rec().Status = 9;
        ASSERT_EQ(stations.tryInsert(), 0);
        changeOwnRow([](data::NETUSER::Record& row) { row.Advised = 1; });
    }

    // The row's last sign of life lies a day back, as if the station had stopped signing.
    void ageOwnRow()
    {
        changeOwnRow([this](data::NETUSER::Record& row) { row.LastDate = today() - 1; });
    }

    testing::StationUserPort port;
    HostTestProgram test{&port};
    Station station{test.program};
};

TEST_F(StationTest, WhileARunHoldsTheProgramATickOnlySignsLifeAndTheNoticeWaitsForTheRunsEnd)
{
    station.startAnswering({});
    giveNotice();
    ageOwnRow();
    {
        const fw::RunRegistry::Registration run = test.program.runs().enter([] {});
        station.tick();
        EXPECT_EQ(ownRow().LastDate, today());
        EXPECT_EQ(ownRow().Advised, 1);
        EXPECT_TRUE(port.asked.empty());
    }

    station.tick();
    ASSERT_EQ(port.asked.size(), 1U);
    EXPECT_EQ(port.asked[0].caption, "Posting Notice");
    EXPECT_EQ(ownRow().Response, 1);
    EXPECT_EQ(ownRow().Advised, 0);
}

TEST_F(StationTest, TheRowStaysAliveWhileTheStationsOwnQuestionIsOpen)
{
    station.startAnswering({});
    giveNotice();
    port.meanwhile = [this] {
        // The user takes long to answer: the timer's ticks go on meanwhile.
        ageOwnRow();
        station.tick();
        EXPECT_EQ(ownRow().LastDate, today());
    };

    station.tick();
    ASSERT_EQ(port.asked.size(), 1U);
    EXPECT_EQ(ownRow().LastDate, today());
    EXPECT_EQ(ownRow().Response, 1);
}

TEST_F(StationTest, ACallsStationSignsLifeAndLeavesNoticesToTheCall)
{
    station.startSigningLife();
    giveNotice();
    ageOwnRow();

    station.tick();
    EXPECT_EQ(ownRow().LastDate, today());
    EXPECT_EQ(ownRow().Advised, 1);
    EXPECT_TRUE(port.asked.empty());
}

} // namespace station_test
} // namespace corlane::host
