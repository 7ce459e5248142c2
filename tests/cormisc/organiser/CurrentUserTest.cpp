/*
 * Checks how the signed-in user's USERFILE row is read, how its rights are judged and how single
 * fields are written back. The fixture stores two users; a test picks one through the global
 * USERID, calls ReadCurrentUser and then looks at the session's USERFILE record. That record is
 * shared state that outlives a read, so the tests also cover a failed read after a good one and a
 * write after another session has changed the row.
 */
#include "cormisc/organiser/CurrentUser.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/USERFILE.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace corlane::cormisc {
namespace {

class CurrentUserTest : public ::testing::Test {
protected:
    CurrentUserTest() : company({&data::USERFILE::def()})
    {
        addUser("DEM", "Dana", 1);
        addUser("ANN", "Ann", 0);
    }

    // Both users get APEnterInvoices 1 and differ in APAccess. The record is cleared first because
    // the same session's record is filled again for the second user.
    void addUser(const char* id, const char* first, std::uint8_t apAccess)
    {
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = id;
        users.rec().FirstName = first;
        users.rec().APAccess = apAccess;
        users.rec().APEnterInvoices = 1;
        ASSERT_EQ(users.insert(), 0);
    }

    data::testing::TestCompany company;
};

TEST_F(CurrentUserTest, ReadsTheRowOfUserId)
{
    // The row is stored under "ANN", so the lower-case id also shows that the lookup ignores case.
    company.globals.USERID = "ann";
    ASSERT_EQ(ReadCurrentUser(company.session()), 0);
    const auto& user = company.session().rec<data::USERFILE>();
    EXPECT_EQ(user.FirstName.str(), "Ann");
    EXPECT_EQ(user.APAccess, 0);
}

TEST_F(CurrentUserTest, AMissingRowLendsNoRightOfTheUserReadBefore)
{
    company.globals.USERID = "DEM";
    ASSERT_EQ(ReadCurrentUser(company.session()), 0);
    // Makes sure the right was really in the record; otherwise the zeros expected below would
    // prove nothing.
    ASSERT_EQ(company.session().rec<data::USERFILE>().APAccess, 1);

    company.globals.USERID = "ZZZ";
    EXPECT_NE(ReadCurrentUser(company.session()), 0);
    const auto& user = company.session().rec<data::USERFILE>();
    // After the failed read the record carries the id that was asked for, with the name blank and
    // the rights zero, so code that ignores the result still finds no right.
    EXPECT_EQ(user.UserID.str(), "ZZZ");
    EXPECT_EQ(user.FirstName.str(), "");
    EXPECT_EQ(user.APAccess, 0);
    EXPECT_EQ(user.APEnterInvoices, 0);
}

TEST(RightWithAccess, GrantsOnlyWhenBothAreNonZero)
{
    struct Case {
        std::uint8_t access;
        std::uint8_t right;
        bool granted;
    };
    // Any non-zero value counts as set, as 7 with 2 shows, but even a right of 255 gives nothing
    // while the access is 0.
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}, {0, 255, false}, {7, 2, true}};
    for (const Case& c : cases)
        EXPECT_EQ(RightWithAccess(c.access, c.right), c.granted) << int(c.access) << " " << int(c.right);
}

TEST_F(CurrentUserTest, AWriterKeepsTheOtherFieldsChangedMeanwhile)
{
    company.globals.USERID = "DEM";
    ASSERT_EQ(ReadCurrentUser(company.session()), 0);

    // Another window changes a field of the same row after this one read it.
    auto other = company.newSession();
    data::Table<data::USERFILE>& otherUsers = other->access<data::USERFILE>();
    ASSERT_EQ(otherUsers.open(), 0);
    otherUsers.rec().UserID = "DEM";
    ASSERT_EQ(otherUsers.fetch(data::USERFILE::KeyUserID), 0);
    otherUsers.rec().ShowOverviewAtStartup = 1;
    ASSERT_EQ(otherUsers.update(), 0);

    // This session's record still dates from before the other session's update. Writing that copy
    // back whole would undo ShowOverviewAtStartup, so the change has to be applied to the row as
    // it is stored now.
    ASSERT_EQ(WriteCurrentUserFields(company.session(),
                                     [](data::USERFILE::Record& user) { user.AskPrePostBackup = 1; }),
              0);

    // Read back through the other session, so the values come from the stored row and not from the
    // writer's own record.
    ASSERT_EQ(ReadCurrentUser(*other), 0);
    EXPECT_EQ(other->rec<data::USERFILE>().AskPrePostBackup, 1);
    EXPECT_EQ(other->rec<data::USERFILE>().ShowOverviewAtStartup, 1);
    EXPECT_EQ(other->rec<data::USERFILE>().FirstName.str(), "Dana");
}

} // namespace
} // namespace corlane::cormisc
