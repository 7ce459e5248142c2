// The contact and phone forms: the statement box only for a customer's contact, the send
// button's refusal, the phone number normalised when left, an empty phone form saving nothing.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/CONTACT.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PHONE.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/windows/UpdateContact.h"
#include "cormisc/organiser/windows/UpdatePhone.h"
#include "framework/WindowBase.h"

#include <QCheckBox>
#include <QLineEdit>

#include <QDialog>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

class ContactFormsTest : public ::testing::Test {
protected:
    ContactFormsTest()
    {
        program.globals().USERID = "ANN";
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        EXPECT_EQ(users.insert(), 0);
    }
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over"; }

    void request(std::uint8_t code) { program.session().thread().GLOBALREQUEST = code; }

    WindowTestProgram program{{&data::USERFILE::def(), &data::CONTACT::def(), &data::PHONE::def(),
                               &data::LIMLIST::def()}};
};

TEST_F(ContactFormsTest, ACustomersContactOffersTheStatementAndTheNumberIsNormalised)
{
    for (const std::int32_t customer : {7, 0}) {
        data::CONTACT::Record& row = program.session().rec<data::CONTACT>();
        program.session().access<data::CONTACT>().clear();
        row.CustomerID = customer;
        row.EmailStatement = 1;
        request(1);
        program.script.on(UpdateContactName, [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle().toStdString(), "Adding a Contact");
            EXPECT_EQ(window.control<QCheckBox>("?CON:EmailStatement")->isVisible(), customer != 0);
            window.control<QLineEdit>("?CON:FirstName")->setText("Ann");
            window.control<QLineEdit>("?CON:LastName")->setText("Lee");
            auto* phone = window.control<QLineEdit>("?CON:Phone");
            phone->setText("6125551234");
            emit phone->editingFinished();
            EXPECT_EQ(phone->text().toStdString(), "(612) 555-1234");
            window.control<QLineEdit>("?CON:EMail")->setText("ann.x.com");
            program.messages().expect("Please enter a valid email address.", 1);
            window.press("?SendEmail");
            if (customer != 0)
                keepScreenshot(window.window(), "UpdateContact");
            window.press("?OK");
        });
        UpdateContact(program.session(), program.environment, program.menu);
        EXPECT_EQ(program.session().thread().GLOBALRESPONSE, 1);
    }
    data::Table<data::CONTACT>& contacts = program.session().access<data::CONTACT>();
    EXPECT_EQ(contacts.records(), 2);
    contacts.setStored();
    ASSERT_EQ(contacts.tryNext(), 0);
    EXPECT_EQ(contacts.rec().Phone.clip(), "(612) 555-1234");
    EXPECT_EQ(contacts.rec().CustomerID, 7);
}

TEST_F(ContactFormsTest, AnEmptyPhoneFormSavesNothingAndOneWithOnlyAnExtensionSaves)
{
    request(1);
    program.session().access<data::PHONE>().clear();
    program.session().rec<data::PHONE>().VendorID = 3;
    program.script.on(UpdatePhoneName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Adding a Phone Number");
        window.press("?OK");
        EXPECT_FALSE(window.closing()) << "an empty form stays open";
        EXPECT_EQ(program.session().access<data::PHONE>().records(), 0);
        auto* number = window.control<QLineEdit>("?PHO:Number");
        number->setText("5551234");
        emit number->editingFinished();
        EXPECT_EQ(number->text().toStdString(), "555-1234");
        number->clear();
        window.control<QLineEdit>("?PHO:Extension")->setText("12");
        keepScreenshot(window.window(), "UpdatePhone");
        window.press("?OK");
    });
    UpdatePhone(program.session(), program.environment);
    EXPECT_TRUE(program.messages().shown().empty());
    data::Table<data::PHONE>& phones = program.session().access<data::PHONE>();
    EXPECT_EQ(phones.records(), 1);
    phones.setStored();
    ASSERT_EQ(phones.tryNext(), 0);
    EXPECT_EQ(phones.rec().Extension.clip(), "12");
    EXPECT_EQ(phones.rec().VendorID, 3);
}

} // namespace
} // namespace corlane::cormisc::testing
