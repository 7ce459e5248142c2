// The posting control window and the other stations of the company: the notice when it opens,
// the wait for their clearance, the posting under way, the withdrawal when it closes, and the
// postings that start by themselves.

#include "PostingControlProgram.h"
#include "cormisc/posting/engine/RefusedStationWrites.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class PostingControlStationsTest : public PostingControlTest {
protected:
    PostingControlStationsTest()
    {
        addStation("ABC", 1);
        addStation(OtherUser, 2);
        addStation("QRS", 3, "OTHER"); // a station of another company
    }

    // A program's posting (the wizard's batch, type 24) in a company that waits for the other
    // stations' clearance; the clearance, when it is asked, answers `answer`.
    void runProgramsPosting(std::uint8_t answer)
    {
        globals().ADVISEPOSTING = 2;
        globals().POSTTYPE = 24;
        clearanceAnswer = answer;
        runControl();
    }

    // A program's posting that waits for clearance, while the other user's row (station 2)
    // cannot be written: its notice and its withdrawal each show the failure plainly, and the
    // clearance is still waited for (and here refused).
    void expectWaitDespiteAnUnsavedNotice()
    {
        refuseStationWrites(program.company.company(), 2);
        messages().answer(1).answer(1);

        runProgramsPosting(0);

        EXPECT_EQ(clearanceCalls, 1);
        EXPECT_TRUE(engineCalls.empty());
        EXPECT_EQ(station(OtherUser)->Advised, 0);
        const std::vector<Message>& shown = messages().shown();
        ASSERT_EQ(shown.size(), 2u);
        for (const Message& message : shown) {
            EXPECT_EQ(message.text, "Database Error: refused (Installation.sqlite) Saving NetUser");
            EXPECT_EQ(message.caption, "");
            EXPECT_EQ(message.icon, MessageIcon::None);
            EXPECT_EQ(message.buttons, "&OK");
        }
    }
};

TEST_F(PostingControlStationsTest, AnAPCheckPostingNeitherAnnouncesNorWaitsAndStartsAtOnce)
{
    globals().ADVISEPOSTING = 2;
    globals().POSTTYPE = PostType::APChecks;
    // No script action: the window presses Post by itself.

    runControl();

    EXPECT_EQ(clearanceCalls, 0);
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().postType, PostType::APChecks);
    EXPECT_EQ(engineCalls.front().period, 2);
    EXPECT_EQ(engineCalls.front().ownStatus, 0);
    EXPECT_EQ(station(OtherUser)->Advised, 0);
}

TEST_F(PostingControlStationsTest, AProgramsPostingWaitsForClearanceAndClosesWhenItIsRefused)
{
    globals().ADVISEPOSTING = 2;
    globals().POSTTYPE = 24;
    clearanceAnswer = 0;

    runControl();

    EXPECT_EQ(clearanceCalls, 1);
    EXPECT_TRUE(engineCalls.empty());
    EXPECT_TRUE(program.script.opened().empty());
    EXPECT_EQ(globals().POSTTYPE, 24);
    // The notice was withdrawn: this station announces nothing, the answers are reset.
    EXPECT_EQ(station("ABC")->Status, 0);
    EXPECT_EQ(station(OtherUser)->Advised, 1);
    EXPECT_EQ(station(OtherUser)->Response, 0);
}

TEST_F(PostingControlStationsTest, AProgramsPostingStartsOnceItIsCleared)
{
    globals().ADVISEPOSTING = 2;
    globals().POSTTYPE = 24;
    clearanceAnswer = 1;

    runControl();

    EXPECT_EQ(clearanceCalls, 1);
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().postType, 24);
    EXPECT_EQ(engineCalls.front().ownStatus, 2); // under way
    EXPECT_EQ(station("ABC")->Status, 0);
    EXPECT_EQ(station("QRS", "OTHER")->Advised, 0);
}

TEST_F(PostingControlStationsTest, WithoutAnotherStationOfTheCompanyNobodyIsWaitedFor)
{
    data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
    stations.rec().UserID = OtherUser;
    stations.rec().CompanyID = "TEST1";
    ASSERT_EQ(stations.tryFetch(data::NETUSER::KEYUSERCOMPANY), 0);
    ASSERT_EQ(stations.tryRemove(), 0);
    globals().ADVISEPOSTING = 2;
    globals().POSTTYPE = 24;

    runControl();

    EXPECT_EQ(clearanceCalls, 0);
    EXPECT_EQ(engineCalls.size(), 1u);
}

TEST_F(PostingControlStationsTest, AStationGoneWithoutLoggingOffIsNotWaitedForAndItsRowIsRemoved)
{
    ASSERT_TRUE(station(OtherUser));
    ASSERT_EQ(session().access<data::NETUSER>().tryRemove(), 0); // the other user logged off ...
    addStation(OtherUser, 4, "TEST1", 1);                         // ... and a killed program's row stays

    runProgramsPosting(0);

    EXPECT_EQ(clearanceCalls, 0);
    EXPECT_EQ(engineCalls.size(), 1u);
    EXPECT_FALSE(station(OtherUser));
}

TEST_F(PostingControlStationsTest, BesideAStationGoneWithoutLoggingOffALiveOneIsMarkedAndWaitedFor)
{
    addStation("DEF", 4, "TEST1", 1); // killed yesterday

    runProgramsPosting(0);

    EXPECT_EQ(clearanceCalls, 1);
    EXPECT_TRUE(engineCalls.empty());
    EXPECT_FALSE(station("DEF"));
    EXPECT_EQ(station(OtherUser)->Advised, 1);
}

TEST_F(PostingControlStationsTest, ANoticeThatCannotBeSavedIsShownPlainlyAndThePostingWaitsForTheOneThatWas)
{
    addStation("DEF", 4);
    expectWaitDespiteAnUnsavedNotice();
    EXPECT_EQ(station("DEF")->Advised, 1);
}

TEST_F(PostingControlStationsTest, APostingWaitsEvenWhenTheOnlyOtherStationsNoticeCannotBeSaved)
{
    expectWaitDespiteAnUnsavedNotice();
}

TEST_F(PostingControlStationsTest, AnAnnouncedPostingMarksTheOthersAndIsUnderWayWhileItRuns)
{
    globals().ADVISEPOSTING = 1;
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([this](fw::WindowBase& window) {
        EXPECT_EQ(station("ABC")->Status, 1);
        EXPECT_EQ(station(OtherUser)->Advised, 1);
        window.press("?PROCEED");
    });

    runControl();

    EXPECT_EQ(clearanceCalls, 0);
    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().ownStatus, 2);
    EXPECT_EQ(station("ABC")->Status, 0);
}

TEST_F(PostingControlStationsTest, ANoticeGivenIsWithdrawnAlsoWhenTheOpeningEndsEarly)
{
    globals().ADVISEPOSTING = 1;
    globals().POSTTYPE = PostType::Payroll;
    tag(8); // no such batch: nothing to post
    messages().expect("There are no items to post.", "OK");

    runControl();

    EXPECT_EQ(station("ABC")->Status, 0);
}

TEST_F(PostingControlStationsTest, WithNoticesOffTheStationsAreLeftAlone)
{
    globals().ADVISEPOSTING = 0;
    globals().POSTTYPE = PostType::ARReceipts;
    onWindow([](fw::WindowBase& window) { window.press("?PROCEED"); });

    runControl();

    ASSERT_EQ(engineCalls.size(), 1u);
    EXPECT_EQ(engineCalls.front().ownStatus, 0);
    EXPECT_EQ(station(OtherUser)->Advised, 0);
}

// This station as the program logged it on: a posting starts only at a station whose row the
// other stations can see, and one that is refused announces and withdraws nothing.
struct LogOnCase {
    const char* name;
    StationLogOn station;
    const char* refusal; // in the message; blank: the posting starts
};

void PrintTo(const LogOnCase& c, std::ostream* out) { *out << c.name; }

class PostingControlLogOnTest : public PostingControlStationsTest,
                                public ::testing::WithParamInterface<LogOnCase> {};

TEST_P(PostingControlLogOnTest, APostingStartsOnlyAtAStationWhoseRowIsThere)
{
    const LogOnCase& c = GetParam();
    module.Station = c.station;
    globals().ADVISEPOSTING = 1;
    globals().POSTTYPE = 24; // presses Post by itself
    const bool refused = std::string(c.refusal) != "";
    if (refused)
        messages().expect(c.refusal, "OK");

    runControl();

    if (!refused) {
        EXPECT_EQ(engineCalls.size(), 1u);
        return;
    }
    EXPECT_TRUE(engineCalls.empty());
    EXPECT_TRUE(program.script.opened().empty());
    const Message& shown = messages().shown().back();
    EXPECT_EQ(shown.caption, "Station Not Logged On");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_NE(shown.text.find("The posting does not start."), std::string::npos) << shown.text;
    EXPECT_EQ(station(OtherUser)->Advised, 0) << "nothing was announced";
}

INSTANTIATE_TEST_SUITE_P(
    Stations, PostingControlLogOnTest,
    ::testing::Values(
        LogOnCase{"a program that keeps no station", {}, ""},
        LogOnCase{"a station logged on as station 1", {StationLogOn::State::LoggedOn, 1, {}}, ""},
        LogOnCase{"a log-on the installation store refused",
                  {StationLogOn::State::Refused, 0, "Database Error: refused (Installation.sqlite)"},
                  "Its log-on was refused: Database Error: refused (Installation.sqlite)"},
        LogOnCase{"a station whose row is gone", {StationLogOn::State::LoggedOn, 7, {}},
                  "Its log-on record (station 7) is no longer there"},
        LogOnCase{"a station whose number is another user's row", {StationLogOn::State::LoggedOn, 2, {}},
                  "Its log-on record (station 2) is no longer there"}),
    [](const ::testing::TestParamInfo<LogOnCase>& logOn) {
        std::string name = logOn.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
} // namespace corlane::cormisc::testing
