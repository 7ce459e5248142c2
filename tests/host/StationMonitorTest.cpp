// The answering side of the posting clearance: the station's log-on row, its answers to other
// stations' notices and its signs of life, each tick driven by the test.

#include "host/StationMonitor.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/USERFILE.h"
#include "StationUserPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace station_monitor_test {

// Lets a StationMonitor work on the NETUSER rows of a test company while the tests play the other
// stations. Two sessions share that company: the monitor has its own, and the helpers use the
// company's, so a test sees what was stored and not the monitor's buffer. The day and clock move
// only when a test sets them, and the port records each question and supplies the answer. A notice
// needs two rows: Advised in the station's own row, and an announcing Status in another station's
// row of the same company.
constexpr const char* Company = "ACME";
const Date Today = makeDate(11, 5, 2024);
// Times count hundredths of a second, so Now + 10 * 100 is ten seconds later.
const Time Now = makeTime(14, 7, 33);

class StationMonitorTest : public ::testing::Test {
protected:
    // Runs after the monitor member is built, so the user and company set here reach the row only
    // because logOn reads them later. ABC's user record supplies the "Ann Baker" of the questions.
    StationMonitorTest()
    {
        company.globals.USERID = "DEF";
        company.globals.COMPANYID = Company;
        company.globals.COMPANYNAME = "Acme Builders";
        context.setToday(Today);
        context.setClock(Now);
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        EXPECT_EQ(users.tryOpen(), 0);
        users.clear();
        users.rec().UserID = "ABC";
        users.rec().FirstName = "Ann";
        users.rec().LastName = "Baker";
        EXPECT_EQ(users.tryInsert(), 0);
    }

    // Another station's row, written by the test's own session.
    void addStation(const char* user, std::int32_t stationId, std::uint8_t status = 0, const char* companyId = Company)
    {
        data::Table<data::NETUSER>& stations = company.session().access<data::NETUSER>();
        ASSERT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().StationID = stationId;
        stations.rec().CompanyID = companyId;
        stations.rec().Status = status;
        ASSERT_EQ(stations.tryInsert(), 0);
    }

    // Returns a copy, so a later fetch does not change it. A missing row fails the test;
    // stationExists is the helper for asking whether there is one.
    data::NETUSER::Record station(std::int32_t stationId)
    {
        data::Table<data::NETUSER>& stations = company.session().access<data::NETUSER>();
        EXPECT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().StationID = stationId;
        EXPECT_EQ(stations.tryFetch(data::NETUSER::KEYSTATIONID), 0) << "station " << stationId;
        return stations.rec();
    }

    bool stationExists(std::int32_t stationId)
    {
        data::Table<data::NETUSER>& stations = company.session().access<data::NETUSER>();
        EXPECT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().StationID = stationId;
        return stations.tryFetch(data::NETUSER::KEYSTATIONID) == 0;
    }

    void removeStation(std::int32_t stationId)
    {
        data::Table<data::NETUSER>& stations = company.session().access<data::NETUSER>();
        ASSERT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().StationID = stationId;
        ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYSTATIONID), 0);
        ASSERT_EQ(stations.tryRemove(), 0);
    }

    // Writes into a station's row as another station would.
    void change(std::int32_t stationId, const std::function<void(data::NETUSER::Record&)>& write)
    {
        // Unlike the other helpers this one does not open the table, so addStation or station must
        // have run before it. The row is fetched first, so fields that write leaves alone keep
        // their stored values.
        data::Table<data::NETUSER>& stations = company.session().access<data::NETUSER>();
        stations.clear();
        stations.rec().StationID = stationId;
        ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYSTATIONID), 0);
        write(stations.rec());
        ASSERT_EQ(stations.tryUpdate(), 0);
    }

    // The notice of a posting (or restore) announced by ABC's station 1.
    std::int32_t loggedOnWithNotice(std::uint8_t announcedStatus)
    {
        addStation("ABC", 1, announcedStatus);
        EXPECT_EQ(monitor.logOn(), 0) << session->errorText();
        const std::int32_t own = monitor.stationId();
        change(own, [](data::NETUSER::Record& row) { row.Advised = 1; });
        return own;
    }

    data::testing::TestCompany company{{&data::NETUSER::def(), &data::USERFILE::def()}};
    testing::StationUserPort port;
    FixedRuntimeContext context{port};
    // Declared after the company, globals and context it is built on and before the monitor that
    // uses it; members are destroyed in reverse, so the monitor goes first.
    std::unique_ptr<data::Session> session =
        std::make_unique<data::Session>(company.company(), company.globals, context, company.errors);
    StationMonitor monitor{*session};
};

TEST_F(StationMonitorTest, LogsOnWithANumberNoOtherStationHasAndLogsOffItsOwnRowOnly)
{
    // With 4 and 2 taken, 5 shows that the number is one above the highest: not the free 1 or 3,
    // nor one above the row inserted last.
    addStation("ABC", 4);
    addStation("GHI", 2);

    ASSERT_EQ(monitor.logOn(), 0) << session->errorText();
    EXPECT_EQ(monitor.stationId(), 5);
    const data::NETUSER::Record own = station(5);
    EXPECT_EQ(own.UserID, "DEF");
    EXPECT_EQ(own.CompanyID, Company);
    EXPECT_EQ(own.LastDate, Today);
    EXPECT_EQ(own.LastTime, Now);

    StationMonitor second(*session);
    ASSERT_EQ(second.logOn(), 0);
    EXPECT_EQ(second.stationId(), 6);

    EXPECT_EQ(monitor.logOff(), 0);
    EXPECT_FALSE(stationExists(5));
    EXPECT_TRUE(stationExists(4));
    EXPECT_TRUE(stationExists(6));
    EXPECT_FALSE(monitor.loggedOn());
}

// One announcement and its expected outcome. The button counts from 1 in "&Clear|&Do Not Clear",
// so 1 clears and 2 does not, and the response stored is the same number.
struct NoticeCase {
    const char* name;
    std::uint8_t announcedStatus;
    int button;
    std::uint8_t response;
    const char* caption;
    const char* text;
};

TEST_F(StationMonitorTest, AnswersANoticeWithTheUsersChoiceAndClearsIt)
{
    const char* posting = "Ann Baker is about to post to Acme Builders.|Do you clear the posting?";
    const std::vector<NoticeCase> cases{
        {"posting announced, cleared", 9, 1, 1, "Posting Notice", posting},
        {"posting announced, not cleared", 1, 2, 2, "Posting Notice", posting},
        {"posting under way", 2, 1, 1, "Posting Notice", posting},
        {"restore awaiting clearance", 19, 2, 2, "Restore Notice",
         "Ann Baker is about to restore a backup of Acme Builders.|Do you clear the restore?"},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        addStation("ABC", 1, c.announcedStatus);
        // Each case has its own monitor, but the port and the table are shared. The questions are
        // therefore emptied here, and both rows are removed at the end so that station 1 can be
        // added again.
        StationMonitor fresh(*session);
        ASSERT_EQ(fresh.logOn(), 0);
        change(fresh.stationId(), [](data::NETUSER::Record& row) { row.Advised = 1; });
        port.answer = c.button;
        port.asked.clear();

        EXPECT_EQ(fresh.tick(), StationState::Working);
        ASSERT_EQ(port.asked.size(), 1U);
        EXPECT_EQ(port.asked[0].caption, c.caption);
        EXPECT_EQ(port.asked[0].text, c.text);
        EXPECT_EQ(port.asked[0].buttons, "&Clear|&Do Not Clear");
        EXPECT_EQ(station(fresh.stationId()).Response, c.response);
        EXPECT_EQ(station(fresh.stationId()).Advised, 0);

        fresh.tick(); // answered once, asked once
        EXPECT_EQ(port.asked.size(), 1U);
        EXPECT_EQ(fresh.logOff(), 0);
        removeStation(1);
    }
}

TEST_F(StationMonitorTest, ANoticeWhoseAnnouncementWasWithdrawnIsClearedWithoutAQuestion)
{
    const std::int32_t own = loggedOnWithNotice(0);
    addStation("GHI", 7, 9, "OTHER"); // another company's announcement is not this one's

    monitor.tick();
    EXPECT_TRUE(port.asked.empty());
    EXPECT_EQ(station(own).Advised, 0);
    EXPECT_EQ(station(own).Response, 0);
}

TEST_F(StationMonitorTest, AnAnswerGivenAfterTheAnnouncementEndedIsNotKept)
{
    const std::int32_t own = loggedOnWithNotice(9);
    // The announcing row goes from 9 to 0 while the question is open, after the monitor has found
    // it announced. The monitor must look again once it has the answer, or it would store a
    // response to a posting that is over.
    port.meanwhile = [&] { change(1, [](data::NETUSER::Record& row) { row.Status = 0; }); };

    monitor.tick();
    EXPECT_EQ(port.asked.size(), 1U);
    // A later posting must ask afresh, so no answer may stand from this one.
    EXPECT_EQ(station(own).Response, 0);
    EXPECT_EQ(station(own).Advised, 0);
}

TEST_F(StationMonitorTest, WhatOtherStationsWroteMeanwhileIsKept)
{
    const std::int32_t own = loggedOnWithNotice(9);
    // This changes the monitor's own row while the question is open. Storing the answer from a
    // copy read before the question would wipe out Activity, so the row has to be read again
    // first.
    port.meanwhile = [&] { change(own, [](data::NETUSER::Record& row) { row.Activity = "Restoring a Backup"; }); };

    monitor.tick();
    EXPECT_EQ(station(own).Response, 1);
    EXPECT_EQ(station(own).Activity, "Restoring a Backup");
}

TEST_F(StationMonitorTest, SignsLifeEveryTenSeconds)
{
    ASSERT_EQ(monitor.logOn(), 0);
    const std::int32_t own = monitor.stationId();

    context.advanceClock(9 * 100);
    monitor.tick();
    EXPECT_EQ(station(own).LastTime, Now);
    context.advanceClock(100);
    monitor.tick();
    EXPECT_EQ(station(own).LastTime, Now + 10 * 100);

    // The clock goes from 14:07:43 back to 00:00:05, so the time of day alone would give a
    // negative interval; the date has to count too.
    context.setToday(Today + 1); // a new day signs at once
    context.setClock(makeTime(0, 0, 5));
    monitor.tick();
    EXPECT_EQ(station(own).LastDate, Today + 1);
    EXPECT_EQ(station(own).LastTime, makeTime(0, 0, 5));
}

TEST_F(StationMonitorTest, ASignOfLifeThatAnotherStationsWriteTookBackIsGivenAgain)
{
    ASSERT_EQ(monitor.logOn(), 0);
    const std::int32_t own = monitor.stationId();
    EXPECT_EQ(station(own).LastTime, Now);
    // Another station wrote the whole row as it had read it an hour ago.
    change(own, [](data::NETUSER::Record& row) { row.LastTime = Now - 60 * 60 * 100; });

    // The clock has not moved since log-on, so a monitor that only remembered its own last sign
    // would see nothing due. The stored LastTime has to be looked at.
    monitor.tick();
    EXPECT_EQ(station(own).LastTime, Now);
}

TEST_F(StationMonitorTest, KeepingAliveSignsLifeWhenDueAndLeavesANoticeAlone)
{
    const std::int32_t own = loggedOnWithNotice(9);

    context.advanceClock(9 * 100);
    // Where tick would ask about the waiting notice, keepAlive only signs, under the same
    // ten-second rule.
    monitor.keepAlive();
    EXPECT_EQ(station(own).LastTime, Now);
    context.advanceClock(100);
    monitor.keepAlive();
    EXPECT_EQ(station(own).LastTime, Now + 10 * 100);
    EXPECT_TRUE(port.asked.empty());
    EXPECT_EQ(station(own).Advised, 1);
    EXPECT_EQ(station(own).Response, 0);
}

TEST_F(StationMonitorTest, ARowDeletedByAnotherStationEndsTheStationsWork)
{
    ASSERT_EQ(monitor.logOn(), 0);
    removeStation(monitor.stationId());

    EXPECT_EQ(monitor.tick(), StationState::RowGone);
    EXPECT_FALSE(monitor.loggedOn());
    // Logging off once the row is gone still returns 0, so ending the program after RowGone
    // reports no error.
    EXPECT_EQ(monitor.logOff(), 0);
}

} // namespace station_monitor_test
} // namespace corlane::host
