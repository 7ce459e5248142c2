// The contact form's send button and phone entry without the window: an address without "@" is
// refused, REPORTFILTER names the contact as the composer reads it, the user's server type
// chooses the composer or the outside mail program, and typed numbers take the standard form.

#include "cormisc/organiser/ContactEmail.h"
#include "cormisc/organiser/PhoneNumber.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/USERFILE.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

class ContactEmailTest : public ::testing::Test {
protected:
    // The checks here are EXPECT because ASSERT returns from the function it stands in, which a
    // constructor does not allow. The row's server type is left as clear() leaves it; a test that
    // depends on it calls setServerType first.
    ContactEmailTest()
    {
        company.globals.USERID = "ANN";
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        EXPECT_EQ(users.insert(), 0);
    }

    // Fetches ANN's row by key before changing it, so the update applies to the row just read. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void setServerType(const char* type)
    {
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        users.rec().UserID = "ANN";
        ASSERT_EQ(users.fetch(data::USERFILE::KeyUserID), 0);
        users.rec().EmailServerType = type;
        ASSERT_EQ(users.update(), 0);
    }

    // Returns which way the address went: "composer", "hand-off address / name", or an empty
    // string when neither callback ran.
    std::string send(const char* first, const char* last, const char* address)
    {
        std::string called;
        emailContact(
            company.session(), first, last, address, [&] { called = "composer"; },
            [&](const std::string& to, const std::string& name) { called = "hand-off " + to + " / " + name; });
        return called;
    }

    data::testing::TestCompany company{{&data::USERFILE::def()}};
};

TEST_F(ContactEmailTest, AnAddressWithoutAtIsRefusedAndTheFilterLeftAlone)
{
    // A known text is put in first, so that any write to the filter on the refused path would
    // show.
    company.globals.REPORTFILTER = "before";
    company.port.expect("Please enter a valid email address.", 1);
    EXPECT_EQ(send("Ann", "Lee", "ann.x.com"), "");
    EXPECT_EQ(company.port.shown().back().caption, "Unable to Send Email");
    EXPECT_EQ(company.port.shown().back().icon, MessageIcon::Information);
    EXPECT_EQ(company.globals.REPORTFILTER.clip(), "before");
}

TEST_F(ContactEmailTest, TheFilterNamesTheContactAndTheServerTypeChooses)
{
    struct Case {
        const char* serverType;
        const char* first;
        const char* last;
        const char* filter;
        const char* called;
    };
    // Only "None" leads to the hand-off; a blank server type goes to the composer like "User".
    // With both names empty the filter holds the bare address without angle brackets. With only
    // the first name empty the joining blank stays, which gives the two blanks in "Email to  Lee".
    const Case cases[] = {
        {"User", "Ann", "Lee", "Email to Ann Lee <ann@x.com>", "composer"},
        {"", "Ann", "Lee", "Email to Ann Lee <ann@x.com>", "composer"},
        {"User", "", "", "Email to ann@x.com", "composer"},
        {"User", "", "Lee", "Email to  Lee <ann@x.com>", "composer"},
        {"None", "Ann", "Lee", "Email to Ann Lee <ann@x.com>", "hand-off ann@x.com / Ann Lee"},
        {"None", "", "", "Email to ann@x.com", "hand-off ann@x.com / "},
    };
    for (const Case& c : cases) {
        setServerType(c.serverType);
        // The address is passed with trailing blanks, and the expected texts have none, neither
        // inside the angle brackets nor in the hand-off's argument.
        EXPECT_EQ(send(c.first, c.last, "ann@x.com   "), c.called) << c.serverType << c.first;
        EXPECT_EQ(company.globals.REPORTFILTER.clip(), c.filter);
    }
    EXPECT_TRUE(company.port.shown().empty());
}

TEST(PhoneNumber, SevenAndTenDigitsTakeTheStandardForm)
{
    struct Case {
        const char* typed;
        const char* normalised;
    };
    // Seven digits split 3-4 and ten split 3-3-4. The dashes in "612-555-1234" don't count, so it
    // gives the same result as the bare ten digits. Text without digits and an empty entry come
    // back unchanged.
    const Case cases[] = {
        {"5551234", "555-1234"},
        {"6125551234", "(612) 555-1234"},
        {"612-555-1234", "(612) 555-1234"},
        {"call me", "call me"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisedPhone(c.typed), c.normalised) << c.typed;
}

} // namespace
} // namespace corlane::cormisc
