// The e-mail log's rows: the "To" and "Sent" columns, the senders offered, and the deletion of
// messages with all their attachment rows.

#include "cormisc/utilities/logtools/LogToolsCompany.h"

#include "cordata/tables/EMAILLOG.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/utilities/logtools/EmailLogRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace email_log_rows_test {

TEST(EmailLogRowsTest, TheToColumnShowsTheNameBeforeAnAddress)
{
    // The text is cut at the first "<" or "(", and the space before it stays. With several
    // recipients only the first name is left; a bare address is shown whole. The last case shows
    // the limit: 120 characters become 100.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"John Smith <js@x.com>", "John Smith "},
        {"Ann Lee (ann@x.com)", "Ann Lee "},
        {"ann@x.com", "ann@x.com"},
        {"Bob <b@x.com>, Carl (c@x.com)", "Bob "},
        {std::string(120, 'a'), std::string(100, 'a')},
    };
    for (const auto& [recipient, shown] : cases)
        EXPECT_EQ(emailRecipientShown(recipient), shown) << recipient;
}

TEST(EmailLogRowsTest, TheSentColumnStartsWithTheWeekday)
{
    // The month and the hour have no leading zero, but the day and the minutes do. The hour is on
    // the twelve-hour clock: 17:30 becomes 5:30PM.
    EXPECT_EQ(emailSentText(makeDate(6, 6, 2027), makeTime(17, 30, 0)), "Sun 6/06/2027 5:30PM");
    EXPECT_EQ(emailSentText(makeDate(6, 7, 2027), makeTime(9, 5, 0)), "Mon 6/07/2027 9:05AM");
}

class EmailLogDeleteTest : public ::testing::Test {
protected:
    // The messages get the ids 1, 2 and 3. Message 1 has two attachment rows, message 3 has one
    // and message 2 has none.
    void SetUp() override
    {
        addMessage("John Smith <js@x.com>", "ann@x.com");
        addMessage("Pat Quinn <pq@x.com>", "bob@x.com");
        addMessage("John Smith <js@x.com>", "carl@x.com");
        for (const std::int32_t message : {1, 1, 3})
            company.add<data::IMAGES>([&](data::IMAGES::Record& image) {
                image.Type = "EmailLog";
                image.NumericID = message;
                image.Filename = "invoice.pdf";
                image.Document = "the file's bytes";
            });
        // Shares the number 1 with a message but is of another type, so a deletion that matched on
        // NumericID alone would wrongly take it.
        company.add<data::IMAGES>([](data::IMAGES::Record& image) {
            image.Type = "GLTrans";
            image.NumericID = 1;
        });
        company.session().globals().GLO_OWNER = "owner"; // documents kept in their rows
    }

    void addMessage(const char* from, const char* to)
    {
        company.add<data::EMAILLOG>([&](data::EMAILLOG::Record& message) {
            message.From = from;
            message.Recipient = to;
            message.Attachments = "\"invoice.pdf\"";
        });
    }

    // Gives each row as its type and number, such as "EmailLog 1", in stored order.
    std::vector<std::string> imageRows()
    {
        std::vector<std::string> rows;
        data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
        images.setStored();
        while (images.next() == 0)
            rows.push_back(images.rec().Type.str() + " " + std::to_string(images.rec().NumericID));
        return rows;
    }

    LogToolsCompany company;
};

// The log's window opens on a session that has not read the log yet.
TEST_F(EmailLogDeleteTest, ASessionThatHasNotOpenedTheLogListsItsSendersAndMessages)
{
    // A second session on the same company is needed, because the fixture's own session already
    // has the tables open.
    const std::unique_ptr<data::Session> fresh = company.company.newSession();
    std::string own;
    EXPECT_EQ(emailSenders(*fresh, own),
              (std::vector<std::string>{EmailAllUsers, "John Smith <js@x.com>", "Pat Quinn <pq@x.com>"}));
    // EmailAllUsers works as a sender that matches every message; any other text is matched
    // against From.
    EXPECT_EQ(emailMessages(*fresh, EmailAllUsers).size(), 3u);
    EXPECT_EQ(emailMessages(*fresh, "John Smith <js@x.com>").size(), 2u);
}

TEST_F(EmailLogDeleteTest, TaggedMessagesGoWithAllTheirAttachmentRows)
{
    // LogToolsCompany sets only the restore right for this user, so the right to edit attachments
    // is given here.
    company.changeUser([](data::USERFILE::Record& user) { user.EditAttachments = 1; });
    // The result counts messages, not rows: it is 2, although three attachment rows go with them.
    EXPECT_EQ(deleteEmailMessages(company.session(), {1, 3}), 2);
    std::vector<std::string> left;
    for (const data::EMAILLOG::Record& message : emailMessages(company.session(), EmailAllUsers))
        left.push_back(message.From.str());
    EXPECT_EQ(left, std::vector<std::string>{"Pat Quinn <pq@x.com>"});
    // Both rows of message 1 and the one of message 3 are gone, while the "GLTrans" row with the
    // same number remains.
    EXPECT_EQ(imageRows(), std::vector<std::string>{"GLTrans 1"});
}

TEST_F(EmailLogDeleteTest, TablesHeldElsewhereDeleteNothing)
{
    std::unique_ptr<data::Session> other = company.company.newSession();
    // Only IMAGES is held, yet the message names both tables. One table that cannot be had is
    // enough to stop the deletion, so no message can lose its row while its attachments stay
    // behind.
    ASSERT_EQ(other->logout(0, {&data::IMAGES::def()}), 0);
    company.messages().expect("Another station is using the EmailLog and Images tables.", "OK");
    // A refusal returns -1, which a caller can tell from a count of deleted messages.
    EXPECT_EQ(deleteEmailMessages(company.session(), {1}), -1);
    // Lets go of the table before the checks read it.
    other->rollback();
    EXPECT_EQ(emailMessages(company.session(), EmailAllUsers).size(), 3u);
    // Three attachment rows and the "GLTrans" row.
    EXPECT_EQ(imageRows().size(), 4u);
}

TEST_F(EmailLogDeleteTest, TheSendersAreListedOnceWithAllUsersFirst)
{
    std::string own;
    // The second argument is filled by the call with the entry for the current user. Without an
    // e-mail address that entry is "All Users".
    EXPECT_EQ(emailSenders(company.session(), own),
              (std::vector<std::string>{"All Users", "John Smith <js@x.com>", "Pat Quinn <pq@x.com>"}));
    EXPECT_EQ(own, "All Users");
    // With an address the user's own entry is built from the first name, the last name and the
    // address. It is listed even though no logged message came from it.
    company.changeUser([](data::USERFILE::Record& user) { user.EmailAddress = "dana@x.com"; });
    EXPECT_EQ(emailSenders(company.session(), own),
              (std::vector<std::string>{"All Users", "Dana Emery <dana@x.com>", "John Smith <js@x.com>",
                                        "Pat Quinn <pq@x.com>"}));
    EXPECT_EQ(own, "Dana Emery <dana@x.com>");
    // The user's own entry is a valid choice that simply finds no messages.
    EXPECT_TRUE(emailMessages(company.session(), own).empty());
    EXPECT_EQ(emailMessages(company.session(), "John Smith <js@x.com>").size(), 2u);
}

} // namespace email_log_rows_test
} // namespace corlane::cormisc::testing
