// The posting clearance between stations: what the posting control window writes into the
// station rows when it announces and withdraws a posting, and the window "Posting Notification
// In Progress..." in which the announcing user follows the other stations' answers.

#include "cormisc/posting/clearance/windows/GetPostingClearance.h"
#include "cormisc/posting/clearance/PostingAnnouncement.h"
#include "cormisc/posting/clearance/PostingClearanceList.h"
#include "cormisc/posting/engine/StaleStations.h"

#include "cordata/tables/NETUSER.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "framework/WindowBase.h"
#include "cormisc/posting/engine/PostingUsers.h"
#include "cormisc/posting/engine/RefusedStationWrites.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace clearance_test {

using testing::TestUser;
using testing::WindowTestProgram;

// Plays the announcing user's station and the answers of the others on one set of station rows.
// The fixture signs a user on, addStation writes the rows, and answer and logOff change them as
// another station would. The first tests call the announcing functions directly and read back
// Status, Advised and Response. The later ones open the window through clearance, whose action
// polls and presses buttons while the window is open, so no test waits for a timer. At the end
// TearDown checks that no scripted action or message is left over.
constexpr const char* Company = "ACME";
// Red and blue are equal here, so the colour check further down holds for either byte order.
constexpr std::int32_t Green = 0xC0FFC0;
const Date Today = makeDate(11, 5, 2024);
// Times count hundredths of a second: 100 is one second and 9000 is ninety. Dates count days. A
// fixed day and time keep the ages worked out below independent of the real clock.
const Time Now = makeTime(14, 7, 33);

// The defaults describe an idle station of the company under test, so a test spells out just what
// differs.
struct StationRow {
    const char* user;
    std::int32_t station;
    const char* company = Company;
    std::uint8_t status = 0;
};

class PostingClearanceTest : public ::testing::Test {
protected:
    PostingClearanceTest()
    {
        data::Globals& globals = program.globals();
        // ABC is the user at this program, and therefore the one who announces, unless a test sets
        // another USERID before it acts.
        globals.USERID = "ABC";
        globals.COMPANYID = Company;
        globals.GNAME = "Corlane";
        program.company.context.setToday(Today);
        // This is the same moment that addStation stamps on a row by default, so a station counts
        // as active unless a test gives it an older time.
        program.company.context.setClock(Now);
        // The right to finish with errors also decides who may delete another user's station: ABC
        // holds it, DEF and GHI do not.
        addUser({"ABC", "Ann", "", "Baker", "Baker, Ann", MayFinishWithErrors, "secret"});
        addUser({"DEF", "Dora", "", "Finch", "Finch, Dora", MayNotFinishWithErrors, "secret"});
        addUser({"GHI", "Gil", "", "Hart", "Hart, Gil", MayNotFinishWithErrors, "secret"});
    }

    void TearDown() override
    {
        // A leftover action means that a window never opened, and a leftover message that a
        // question was never asked. Without these checks either could go unnoticed in a test that
        // looks only at the result.
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    void addUser(const TestUser& user) { testing::addUser(program.session(), user); }

    // The time comes before the date because most tests that age a station stay within the same
    // day; only a step across midnight would need both.
    void addStation(const StationRow& station, Time lastTime = Now, Date lastDate = Today)
    {
        data::Table<data::NETUSER>& stations = program.session().access<data::NETUSER>();
        ASSERT_EQ(stations.tryOpen(), 0);
        stations.clear();
        data::NETUSER::Record& row = stations.rec();
        row.UserID = station.user;
        row.StationID = station.station;
        row.CompanyID = station.company;
        row.LastDate = lastDate;
        row.LastTime = lastTime;
        row.Status = station.status;
        ASSERT_EQ(stations.tryInsert(), 0);
    }

    // The row of a station, read afresh.
    data::NETUSER::Record station(std::int32_t stationId)
    {
        data::Table<data::NETUSER>& stations = program.session().access<data::NETUSER>();
        EXPECT_EQ(stations.tryOpen(), 0);
        stations.clear();
        stations.rec().StationID = stationId;
        // A row that is gone comes back as an empty record, so a check on its fields does not
        // prove that the row exists; stationExists does that.
        if (stations.tryFetch(data::NETUSER::KEYSTATIONID) != 0)
            return {};
        return stations.rec();
    }

    // The table is not opened here, nor in answer and logOff: they rely on addStation having done
    // so earlier in the test.
    bool stationExists(std::int32_t stationId)
    {
        data::Table<data::NETUSER>& stations = program.session().access<data::NETUSER>();
        stations.clear();
        stations.rec().StationID = stationId;
        return stations.tryFetch(data::NETUSER::KEYSTATIONID) == 0;
    }

    // What another station writes into its own row: its answer.
    void answer(std::int32_t stationId, std::uint8_t response)
    {
        data::Table<data::NETUSER>& stations = program.session().access<data::NETUSER>();
        stations.clear();
        stations.rec().StationID = stationId;
        // The row is fetched before Response is set, so the update writes the other fields back as
        // they were stored.
        ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYSTATIONID), 0);
        stations.rec().Response = response;
        ASSERT_EQ(stations.tryUpdate(), 0);
    }

    // Logging off is the removal of the station's row, which the window notices at its next poll.
    void logOff(std::int32_t stationId)
    {
        data::Table<data::NETUSER>& stations = program.session().access<data::NETUSER>();
        stations.clear();
        stations.rec().StationID = stationId;
        ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYSTATIONID), 0);
        ASSERT_EQ(stations.tryRemove(), 0);
    }

    // Opens the clearance window with `action` as what the user does; answers its response.
    int clearance(const std::function<void(fw::WindowBase&)>& action)
    {
        // The action is registered before the window opens, since it runs while
        // GetPostingClearance is still busy. Each action must leave the window closed, by a button
        // or by a poll that proceeds, so that the response can be read afterwards.
        program.script.on("GetPostingClearance", action);
        GetPostingClearance(program.session(), program.environment);
        return program.session().thread().GLOBALRESPONSE;
    }

    // NETUSER holds the stations, and USERFILE the names and rights of their users.
    WindowTestProgram program{{&data::NETUSER::def(), &data::USERFILE::def()}};
};

// ---- Announcing and withdrawing -----------------------------------------------------------------

TEST_F(PostingClearanceTest, AnnouncingMarksTheCompanysOtherUsersAndWithdrawingResetsTheirAnswers)
{
    addStation({"ABC", 1});
    addStation({"DEF", 2});
    addStation({"GHI", 3});
    addStation({"DEF", 4, "OTHER"});
    addStation({"ABC", 5, "OTHER"});

    // The result counts the stations marked, here 2 and 3. The second argument, 9, goes into
    // Status of the user's own row, not into the rows of the others.
    EXPECT_EQ(announcePosting(program.session(), 9), 2);
    EXPECT_EQ(station(1).Status, 9);
    EXPECT_EQ(station(1).Advised, 0);
    EXPECT_EQ(station(2).Advised, 1);
    EXPECT_EQ(station(3).Advised, 1);
    EXPECT_EQ(station(4).Advised, 0); // another company's stations hear nothing
    EXPECT_EQ(station(5).Status, 0);  // nor does the user's own station there

    announcePostingUnderWay(program.session());
    // The same row moves from the announced 9 to 2 once the posting is under way.
    EXPECT_EQ(station(1).Status, 2);

    answer(2, 1);
    answer(3, 2);
    // This answer belongs to the other company and has to survive the withdrawal, which is limited
    // to the announcing user's company.
    answer(4, 1);
    withdrawPostingAnnouncement(program.session());
    EXPECT_EQ(station(1).Status, 0);
    // Both kinds of answer, 1 and 2, go back to 0; otherwise the next announcement would find an
    // old answer waiting.
    EXPECT_EQ(station(2).Response, 0);
    EXPECT_EQ(station(3).Response, 0);
    EXPECT_EQ(station(2).Advised, 1); // left to the answering station
    EXPECT_EQ(station(4).Response, 1);
    EXPECT_EQ(program.messages().shown().size(), 0U);
}

// A write failure shows the runtime's error text and what failed, nothing else.
void expectSavingFailure(const Message& shown, const std::string& errorText)
{
    EXPECT_EQ(shown.text, errorText + " Saving NetUser");
    EXPECT_EQ(shown.caption, "");
    EXPECT_EQ(shown.icon, MessageIcon::None);
    EXPECT_EQ(shown.buttons, "&OK");
}

TEST_F(PostingClearanceTest, AnOwnRowThatCannotBeWrittenIsShownAndTheOthersAreStillMarked)
{
    // ABC has no station row here, so writing the user's own status fails with "Record Not Found",
    // while station 2 must still be marked and counted.
    addStation({"DEF", 2});

    program.messages().answer(1);
    EXPECT_EQ(announcePosting(program.session(), 1), 1);
    EXPECT_EQ(station(2).Advised, 1);
    ASSERT_EQ(program.messages().shown().size(), 1U);
    expectSavingFailure(program.messages().shown()[0], "Record Not Found");
}

TEST_F(PostingClearanceTest, ANoticeThatCannotBeSavedIsShownAndItsStationStillCountsAsMarked)
{
    addStation({"ABC", 1});
    addStation({"DEF", 2});
    addStation({"GHI", 3});
    // Only the write to station 2 is refused. Its Advised therefore stays 0, yet the count below
    // is still 2, so the count tells how many stations were addressed and not how many rows were
    // saved.
    testing::refuseStationWrites(program.company.company(), 2);

    program.messages().answer(1);
    EXPECT_EQ(announcePosting(program.session(), 9), 2);
    EXPECT_EQ(station(2).Advised, 0);
    EXPECT_EQ(station(3).Advised, 1);
    EXPECT_EQ(station(1).Status, 9);
    ASSERT_EQ(program.messages().shown().size(), 1U);
    expectSavingFailure(program.messages().shown()[0], "Database Error: refused (Installation.sqlite)");
}

// ---- Stations gone without logging off ----------------------------------------------------------

struct SignOfLifeCase {
    const char* name;
    Date lastDate;
    Time lastTime;
    Date today;
    Time now;
    bool active;
};

TEST_F(PostingClearanceTest, AStationIsActiveWhileItsLastSignOfLifeIsLessThanNinetySecondsOld)
{
    // The limit itself is already too old: 8999 hundredths pass and 9000 do not. Date and time
    // count together, so 23:59:50 to 00:00:10 is 10 + 10 = 20 seconds, while the same time
    // yesterday is a full day. A stamp later than now counts as active, and a row with neither
    // date nor time does not.
    const std::vector<SignOfLifeCase> cases{
        {"signed now", Today, Now, Today, Now, true},
        {"89.99 seconds ago", Today, Now - 8999, Today, Now, true},
        {"90 seconds ago", Today, Now - 9000, Today, Now, false},
        {"an hour ago", Today, Now - 60 * 60 * 100, Today, Now, false},
        {"20 seconds ago, before midnight", Today - 1, makeTime(23, 59, 50), Today, makeTime(0, 0, 10), true},
        {"2 minutes ago, before midnight", Today - 1, makeTime(23, 58, 10), Today, makeTime(0, 0, 10), false},
        {"yesterday at this time", Today - 1, Now, Today, Now, false},
        {"later than now: the clock was set back", Today, Now + 60 * 100, Today, Now, true},
        {"never", 0, 0, Today, Now, false},
    };
    for (const SignOfLifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is filled by hand and never stored, since the check needs just the row, the
        // day and the time.
        data::NETUSER::Record row;
        row.LastDate = c.lastDate;
        row.LastTime = c.lastTime;
        EXPECT_EQ(stationStillActive(row, c.today, c.now), c.active);
    }
}

TEST_F(PostingClearanceTest, AnnouncingRemovesTheRowsOfStationsGoneWithoutLoggingOffAndNeitherMarksNorCountsThem)
{
    addStation({"ABC", 1}, Now - 5 * 60 * 100);          // this user's program, killed
    // 90 * 100 = 9000 hundredths is exactly the limit, so this row goes, while the next one, at
    // 8900, stays.
    addStation({"DEF", 2}, Now - 90 * 100);              // killed a minute and a half ago
    addStation({"GHI", 3}, Now - 89 * 100);              // signed within the last 90 seconds
    addStation({"ABC", 4});                              // this user's station
    // This row is as old as station 1's, so its survival shows that the removal keeps to the
    // announcing user's company.
    addStation({"DEF", 5, "OTHER"}, Now - 5 * 60 * 100); // another company's: not this notice's

    // Stations 1 and 2 are removed and station 4 is the user's own, which leaves station 3 as the
    // one counted.
    EXPECT_EQ(announcePosting(program.session(), 9), 1);
    EXPECT_FALSE(stationExists(1));
    EXPECT_FALSE(stationExists(2));
    EXPECT_EQ(station(3).Advised, 1);
    EXPECT_EQ(station(4).Status, 9); // the live row of the user, not the killed one
    EXPECT_TRUE(stationExists(5));
    EXPECT_EQ(station(5).Advised, 0);
    EXPECT_EQ(program.messages().shown().size(), 0U);
}

// ---- The clearance window -----------------------------------------------------------------------

const std::vector<ClearanceEntry>& entriesOf(fw::WindowBase& window)
{
    // This refers to the window's own list and is no copy, so a test that keeps the reference sees
    // the answers a later poll brings in.
    return postingClearanceList(window).entries().entries();
}

std::string labelText(const fw::WindowBase& window, const char* equate)
{
    // A control that cannot be found gives a text naming it, so the comparison fails with a
    // readable message instead of reading through a null pointer.
    const auto* label = window.control<QLabel>(equate);
    return label == nullptr ? "(no control " + std::string(equate) + ")" : label->text().toStdString();
}

std::string buttonText(const fw::WindowBase& window, const char* equate)
{
    const auto* button = window.control<QPushButton>(equate);
    return button == nullptr ? "(no control " + std::string(equate) + ")" : button->text().toStdString();
}

TEST_F(PostingClearanceTest, TwoAnswersShowTheirPicturesAndTimesAndProceedGrantsAtOnce)
{
    program.globals().GLO_LISTBOXGREENBAR = Green;
    addStation({"ABC", 1, Company, 9});
    addStation({"DEF", 2});
    addStation({"ABC", 3});          // the user's own second station is not asked
    addStation({"GHI", 4, "OTHER"}); // nor is another company's
    addStation({"GHI", 5});
    addStation({"XYZ", 7}); // a user without a USERFILE row shows by id

    const int response = clearance([&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Posting Notification In Progress...");
        EXPECT_EQ(labelText(window, "?Explanation"),
                  "The following people are currently logged into this company, and have been notified of your "
                  "pending posting. Their responses can be tracked below.");
        EXPECT_EQ(labelText(window, "?ClearedLegend"), "User has been notified and has cleared you for posting.");
        EXPECT_EQ(buttonText(window, "?Proceed"), "Proceed with Posting");
        // The elapsed time is blank until the first poll.
        EXPECT_EQ(labelText(window, "?ElapsedTime"), "");

        const std::vector<ClearanceEntry>& entries = entriesOf(window);
        // Stations 2, 5 and 7 remain: 1 and 3 belong to the user, and 4 to another company.
        ASSERT_EQ(entries.size(), 3U);
        EXPECT_EQ(entries[0].name, "Dora Finch");
        EXPECT_EQ(entries[1].name, "Gil Hart");
        EXPECT_EQ(entries[2].name, "XYZ");
        EXPECT_EQ(entries[2].stationId, 7);
        const auto* list = window.control<QTableView>("?List");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->model()->index(1, 1).data().toString().toStdString(), "Gil Hart");
        // The green bar colours the first row and leaves the second without a background of its
        // own.
        EXPECT_EQ(list->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0xFF, 0xC0));
        EXPECT_FALSE(list->model()->index(1, 1).data(Qt::BackgroundRole).isValid());
        // The first row is selected from the start, so Delete has a target without a click.
        EXPECT_EQ(list->currentIndex().row(), 0);

        answer(2, 1);
        // Each poll counts as one second. Station 2 has answered before the first poll and gets
        // 00:00:01; stations 5 and 7 answer before the second and get 00:00:02, which is also the
        // elapsed time.
        pollPostingClearance(window);
        answer(5, 2);
        answer(7, 1);
        pollPostingClearance(window);
        EXPECT_EQ(labelText(window, "?ElapsedTime"), "00:00:02");
        EXPECT_EQ(entries[0].answer, AnsweredCleared);
        EXPECT_EQ(entries[0].picture, ClearancePicture::Cleared);
        // The second poll sees station 2's answer again but must keep the time at which it was
        // first seen.
        EXPECT_EQ(entries[0].responseTime, makeTime(0, 0, 1));
        EXPECT_EQ(entries[1].answer, AnsweredNotCleared);
        EXPECT_EQ(entries[1].picture, ClearancePicture::NotCleared);
        EXPECT_EQ(entries[1].responseTime, makeTime(0, 0, 2));
        EXPECT_EQ(list->model()->index(0, 2).data().toString().toStdString(), "00:00:01");
        testing::keepScreenshot(window.window(), "GetPostingClearance");

        window.press("?Proceed"); // a "not cleared" does not hold the user back
    });
    EXPECT_EQ(response, data::RequestCompleted);
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 1);
}

TEST_F(PostingClearanceTest, AStationThatHasNotAnsweredHoldsProceedUntilTheUserWaitsLongerOrGoesOn)
{
    addStation({"DEF", 2});
    addStation({"GHI", 3});

    // One answer is queued for two presses of Proceed: the first press has to ask, and the second,
    // with all answers in, must not.
    program.messages().expect("Not all stations have responded.", "Wait Longer");
    clearance([&](fw::WindowBase& window) {
        answer(2, 1);
        pollPostingClearance(window);
        window.press("?Proceed");
        EXPECT_TRUE(window.window().isVisible());
        // Waiting longer has to keep the polling alive, or the late answer would never be picked
        // up.
        EXPECT_TRUE(postingClearanceList(window).polling());

        // The late answer still reaches its entry.
        answer(3, 1);
        pollPostingClearance(window);
        EXPECT_EQ(entriesOf(window)[1].answer, AnsweredCleared);
        // Station 3 answers after the first poll, so the second one stamps it with two seconds.
        EXPECT_EQ(entriesOf(window)[1].responseTime, makeTime(0, 0, 2));
        window.press("?Proceed");
    });
    ASSERT_EQ(program.messages().shown().size(), 1U);
    const Message& question = program.messages().shown()[0];
    EXPECT_EQ(question.caption, "Confirm Posting Without Response");
    EXPECT_EQ(question.text, "Not all stations have responded.  Do you wish |to wait longer or continue with the "
                             "posting |without their response?");
    // The choices are separated by "|", and "&" stands before the letter that serves as access
    // key.
    EXPECT_EQ(question.buttons, "&Wait Longer|&Proceed|&Cancel Posting");
    EXPECT_EQ(question.icon, MessageIcon::Exclamation);
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 1);
}

TEST_F(PostingClearanceTest, ProceedingWithoutTheMissingAnswerGrantsTheUser)
{
    addStation({"DEF", 2});

    // Here Proceed is the answer to the question, not the window's button. It grants the posting
    // just as a full set of answers would, although station 2 stays silent.
    program.messages().expect("Not all stations have responded.", "Proceed");
    const int response = clearance([&](fw::WindowBase& window) { window.press("?Proceed"); });
    EXPECT_EQ(response, data::RequestCompleted);
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 1);
}

TEST_F(PostingClearanceTest, AStationThatLogsOffLeavesTheListAtTheNextPoll)
{
    addStation({"DEF", 2});
    addStation({"GHI", 3});

    clearance([&](fw::WindowBase& window) {
        ASSERT_EQ(entriesOf(window).size(), 2U);
        logOff(2);
        pollPostingClearance(window);
        // One poll drops the entry from the list and from the table's model alike, and GHI moves
        // up to index 0.
        ASSERT_EQ(entriesOf(window).size(), 1U);
        EXPECT_EQ(entriesOf(window)[0].userId, "GHI");
        EXPECT_EQ(window.control<QTableView>("?List")->model()->rowCount(), 1);

        // Proceed drops a station gone meanwhile too, and no unanswered one is left.
        logOff(3);
        window.press("?Proceed");
    });
    // An empty list has nobody left to wait for, so the posting is granted without a question.
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 1);
}

TEST_F(PostingClearanceTest, CancelLeavesThePostingRefused)
{
    addStation({"DEF", 2});

    const int response = clearance([&](fw::WindowBase& window) { window.press("?Cancel"); });
    EXPECT_EQ(response, data::RequestCancelled);
    // Cancel asks nothing, although station 2 has not answered.
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 0);
}

TEST_F(PostingClearanceTest, InRestoreModeTheWindowSpeaksOfTheRestoreAndItsThirdButtonCancelsIt)
{
    // PERMISSIONGRANTED is input as well as result: a 2 on entry selects the wording for a
    // restore, so it must be set before the window opens.
    program.globals().PERMISSIONGRANTED = 2;
    addStation({"DEF", 2});

    program.messages().expect("Not all stations have responded.", "Cancel Restore");
    const int response = clearance([&](fw::WindowBase& window) {
        EXPECT_EQ(labelText(window, "?Explanation"),
                  "The following people are currently logged into this company, and have been notified of your "
                  "pending data file restore. Their responses can be tracked below.");
        EXPECT_EQ(labelText(window, "?ClearedLegend"), "User has been notified and has cleared you for restoring.");
        EXPECT_EQ(labelText(window, "?NotClearedLegend"),
                  "User has been notified and has NOT cleared you for posting.");
        EXPECT_EQ(buttonText(window, "?Proceed"), "Proceed with Data Restore");
        window.press("?Proceed");
    });
    EXPECT_EQ(program.messages().shown().at(0).buttons, "&Wait Longer|&Proceed|&Cancel Restore");
    EXPECT_EQ(response, data::RequestCancelled);
    // Cancelling through the question overwrites the 2 with 0, unlike the window's own Cancel
    // button in the next test.
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 0);
}

TEST_F(PostingClearanceTest, CancelInRestoreModeKeepsTheEntryValue)
{
    program.globals().PERMISSIONGRANTED = 2;
    addStation({"DEF", 2});

    clearance([&](fw::WindowBase& window) { window.press("?Cancel"); });
    // The value on entry is still there after Cancel, so a nonzero value alone does not mean
    // consent; the response tells that the user cancelled.
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 2);
}

TEST_F(PostingClearanceTest, AnUnattendedWindowProceedsOnceEveryStationHasAnswered)
{
    addStation({"DEF", 2});
    addStation({"GHI", 3});

    clearance([&](fw::WindowBase& window) {
        // From here on the window closes itself at the first poll that finds every station
        // answered. The first poll still lacks station 3 and leaves it open. The second finds a 2,
        // "not cleared", which counts as an answer too, and grants the posting with no button
        // pressed.
        proceedWhenAllAnswered(window);
        answer(2, 1);
        pollPostingClearance(window);
        EXPECT_TRUE(window.window().isVisible());
        answer(3, 2);
        pollPostingClearance(window);
        EXPECT_FALSE(window.window().isVisible());
    });
    EXPECT_EQ(program.globals().PERMISSIONGRANTED, 1);
}

// ---- Delete -------------------------------------------------------------------------------------

struct DeleteCase {
    const char* name;
    Time lastTime;
    // The question depends on the age of the stamp: a station still active gets the warning in
    // front of the plain question.
    std::string question;
};

TEST_F(PostingClearanceTest, DeleteWarnsOfAStationStillAtWorkAndRemovesTheRowOnYes)
{
    const std::string plain = "Are you sure you want to delete this user record?";
    // 30 * 100 = 3000 hundredths is below the limit of 9000, so the warning appears; 5 * 60 * 100
    // = 30000 is above it, so it does not. The old row is still listed, because removing such rows
    // belongs to the announcing and not to opening the window.
    const std::vector<DeleteCase> cases{
        {"stamped 30 seconds ago", Now - 30 * 100,
         "Deleting this user record will cause the user's |Corlane session to close down.|" + plain},
        {"stamped 5 minutes ago", Now - 5 * 60 * 100, plain},
    };
    std::int32_t stationId = 10;
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a new station number, 11 and then 12, so no row of the case before can
        // be mistaken for it.
        addStation({"DEF", ++stationId}, c.lastTime);
        // The same question comes up twice: No must leave row and entry alone, and Yes must remove
        // both.
        program.messages().expect(c.question, "No").expect(c.question, "Yes");
        clearance([&](fw::WindowBase& window) {
            window.press("?Delete");
            EXPECT_TRUE(stationExists(stationId));
            EXPECT_EQ(entriesOf(window).size(), 1U);
            window.press("?Delete");
            // The entry disappears at once, without waiting for a poll.
            EXPECT_TRUE(entriesOf(window).empty());
            EXPECT_EQ(window.control<QTableView>("?List")->model()->rowCount(), 0);
            window.press("?Cancel");
        });
        EXPECT_FALSE(stationExists(stationId));
        // The messages of both cases gather in one list, so the latest is taken from its end.
        const Message& question = program.messages().shown().back();
        EXPECT_EQ(question.text, c.question);
        EXPECT_EQ(question.caption, "Confirm Delete User");
        EXPECT_EQ(question.buttons, "&Yes|&No");
    }
}

TEST_F(PostingClearanceTest, OnlyASupervisorMayDeleteAnotherUsersStation)
{
    // The right is looked up for the user signed on now, so changing USERID is enough to lose it.
    program.globals().USERID = "GHI"; // may not finish with errors, so may not delete either
    addStation({"DEF", 2}, Now - 5 * 60 * 100);

    // The refusal comes in place of the confirming question, even though the station's stamp is
    // old enough for it to count as gone.
    program.messages().expect("You may not delete another user's log-on record.", 1);
    clearance([&](fw::WindowBase& window) {
        window.press("?Delete");
        EXPECT_EQ(entriesOf(window).size(), 1U);
        window.press("?Cancel");
    });
    EXPECT_TRUE(stationExists(2));
    EXPECT_EQ(program.messages().shown().at(0).caption, "Delete User Refused");
}

TEST_F(PostingClearanceTest, DeleteWithoutASelectedUserSaysSo)
{
    // No station was added, so the list is empty and Delete finds no selected row.
    program.messages().expect("Please select a user to delete.", 1);
    clearance([&](fw::WindowBase& window) {
        window.press("?Delete");
        window.press("?Cancel");
    });
    EXPECT_EQ(program.messages().shown().at(0).caption, "No User Selected");
}

} // namespace clearance_test
} // namespace corlane::cormisc
