// The posting control window and the other stations of the company: the notice when it opens,
// the wait for their clearance, the posting under way, the withdrawal when it closes, and the
// postings that start by themselves.

#include "PostingControlProgram.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace corlane::cormisc::testing
