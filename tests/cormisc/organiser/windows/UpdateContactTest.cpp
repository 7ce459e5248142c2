// The contact and phone forms: the statement box only for a customer's contact, the send
// button's refusal, the phone number normalised when left, an empty phone form saving nothing;
// each form's history key and the type-ahead of its entries.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/CONTACT.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PHONE.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/windows/UpdateContact.h"
#include "cormisc/organiser/windows/UpdatePhone.h"
#include "cormisc/frame/droplists/DropListsCompany.h"
#include "framework/WindowBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Gives each test a program with a signed-on user and checks at the end that every scripted window
// was opened.
class ContactFormsTest : public ::testing::Test {
protected:
    // The user id in the globals and the USERFILE row must agree, so both are "ANN". The checks
    // are EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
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

    // The form learns what to do from this thread variable, not from an argument, so it is set
    // before each opening. Code 1 adds a record, as the "Adding" titles show.
    void request(std::uint8_t code) { program.session().thread().GLOBALREQUEST = code; }

    WindowTestProgram program{{&data::USERFILE::def(), &data::CONTACT::def(), &data::PHONE::def(),
                               &data::LIMLIST::def(), &data::EASYAUTOENTRY::def()}};
};

// Runs the same steps for customer 7 and for no customer (0). Both contacts are saved, which is
// why two records are expected at the end.
TEST_F(ContactFormsTest, ACustomersContactOffersTheStatementAndTheNumberIsNormalised)
{
    for (const std::int32_t customer : {7, 0}) {
        // The form takes its starting values from the session's record buffer. The row is a
        // reference to that buffer, so the fields are set after clear(), which would otherwise
        // wipe them.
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
            // QLineEdit::setText does not emit editingFinished, so the test emits it to stand for
            // the user leaving the entry. Only then does "6125551234" become "(612) 555-1234".
            emit phone->editingFinished();
            EXPECT_EQ(phone->text().toStdString(), "(612) 555-1234");
            // The address has no @ sign, so the send button must refuse it. The refusal concerns
            // sending alone: ?OK below still saves the contact with this text.
            window.control<QLineEdit>("?CON:EMail")->setText("ann.x.com");
            // The message appears while the button is being pressed, so its text and answer are
            // set up beforehand.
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
    // Reads the rows in stored order, so the first one is the contact of customer 7, saved in the
    // first pass of the loop.
    contacts.setStored();
    ASSERT_EQ(contacts.tryNext(), 0);
    EXPECT_EQ(contacts.rec().Phone.clip(), "(612) 555-1234");
    EXPECT_EQ(contacts.rec().CustomerID, 7);
}

// One opening of the form covers both cases: OK on the empty form is refused, then the same form
// is filled with just an extension and saved.
TEST_F(ContactFormsTest, AnEmptyPhoneFormSavesNothingAndOneWithOnlyAnExtensionSaves)
{
    request(1);
    program.session().access<data::PHONE>().clear();
    program.session().rec<data::PHONE>().VendorID = 3;
    program.script.on(UpdatePhoneName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Adding a Phone Number");
        window.press("?OK");
        EXPECT_FALSE(window.closing()) << "an empty form stays open";
        // Checked while the form is still open, as the later OK adds the one record counted after
        // the window closes.
        EXPECT_EQ(program.session().access<data::PHONE>().records(), 0);
        auto* number = window.control<QLineEdit>("?PHO:Number");
        number->setText("5551234");
        // Seven digits get the short layout without an area code: "5551234" becomes "555-1234". As
        // with the contact's phone, the signal has to be emitted by hand.
        emit number->editingFinished();
        EXPECT_EQ(number->text().toStdString(), "555-1234");
        // Emptied again so that the extension is the only thing entered when OK is pressed.
        number->clear();
        window.control<QLineEdit>("?PHO:Extension")->setText("12");
        keepScreenshot(window.window(), "UpdatePhone");
        window.press("?OK");
    });
    UpdatePhone(program.session(), program.environment);
    // The refusal of the empty form is silent: it stays open and no message box is shown.
    EXPECT_TRUE(program.messages().shown().empty());
    data::Table<data::PHONE>& phones = program.session().access<data::PHONE>();
    EXPECT_EQ(phones.records(), 1);
    phones.setStored();
    ASSERT_EQ(phones.tryNext(), 0);
    EXPECT_EQ(phones.rec().Extension.clip(), "12");
    // The vendor was put in the record buffer before the form opened and must still be there after
    // the save.
    EXPECT_EQ(phones.rec().VendorID, 3);
}

// Types text as a keyboard would, with a press and a release per character, because setText raises
// no key events for the type-ahead to act on. Qt's letter key codes are those of the capitals, so
// "e" is sent with key code 0x45 and the text "e". sendEvent delivers at once and does not take
// ownership, so the events can live on the stack and the entry can be checked on return.
void typeKeys(QLineEdit& entry, const std::string& text)
{
    for (const QChar character : QString::fromStdString(text)) {
        const int key = character.isLetter() ? character.toUpper().unicode() : character.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&entry, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&entry, &release);
    }
}

// A form, its history key and a key that is not its, and the values typed into its entries.
struct HistoryForm {
    // Serves three purposes: the name the script is registered under, the first part of the
    // remembered rows, and the name of the test case.
    const char* procedure;
    Qt::Key historyKey;
    Qt::Key otherKey;
    std::vector<std::pair<std::string, std::string>> entries; // equate, value
    const char* typeAheadEntry; // where typing the first letter offers the value saved
};

// Adds the form under test as a parameter to the fixture above, with its user, tables and final
// script check.
class ContactFormsHistory : public ContactFormsTest, public ::testing::WithParamInterface<HistoryForm> {
protected:
    // Opens the parameter's form on a new record for vendor 3. The script for this opening must be
    // registered first, since the call returns only after the form has closed.
    void open()
    {
        request(1);
        // The name is a plain char pointer; making a std::string of it compares the text and not
        // the addresses.
        if (std::string(GetParam().procedure) == UpdateContactName) {
            program.session().access<data::CONTACT>().clear();
            program.session().rec<data::CONTACT>().VendorID = 3;
            UpdateContact(program.session(), program.environment, program.menu);
        } else {
            program.session().access<data::PHONE>().clear();
            program.session().rec<data::PHONE>().VendorID = 3;
            UpdatePhone(program.session(), program.environment);
        }
    }
};

// Saved once, each entry's value comes back by the form's history key in a new form (and not by
// the other key), and is offered as the user types its first letter.
TEST_P(ContactFormsHistory, TheHistoryKeyRecallsTheSavedValuesAndTheTypeAheadOffersThem)
{
    const HistoryForm& form = GetParam();
    program.globals().GLO_EASYAUTOENTRY = 1;
    program.script.on(form.procedure, [&](fw::WindowBase& window) {
        for (const auto& [equate, value] : form.entries)
            window.control<QLineEdit>(equate)->setText(QString::fromStdString(value));
        window.press("?OK");
    });
    open();
    ASSERT_EQ(program.session().thread().GLOBALRESPONSE, 1);
    // One row is expected per entry, built from the procedure, the equate, an empty part and the
    // value, for instance the phone form's name followed by "|?PHO:Type||Mobile".
    std::vector<std::string> remembered;
    for (const auto& [equate, value] : form.entries)
        remembered.push_back(std::string(form.procedure) + "|" + equate + "||" + value);
    // Both lists are sorted so that the order of storage does not matter, while a missing, extra
    // or doubled row still fails the comparison.
    std::sort(remembered.begin(), remembered.end());
    std::vector<std::string> rows = historyRows(program.session());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, remembered);

    program.script.on(form.procedure, [&](fw::WindowBase& window) {
        for (const auto& [equate, value] : form.entries) {
            auto* entry = window.control<QLineEdit>(equate);
            window.select(equate);
            // The other key comes first, while the entry is empty; once the value has been
            // recalled, a wrong recall by this key would go unnoticed.
            window.pressKey(form.otherKey, Qt::ControlModifier);
            EXPECT_EQ(entry->text().toStdString(), "") << equate << " by the other key";
            window.pressKey(form.historyKey, Qt::ControlModifier);
            EXPECT_EQ(entry->text().toStdString(), value) << equate;
            // Leaves the entry empty again. The type-ahead check below depends on this, as it
            // types into one of these same entries and needs it to start blank.
            entry->clear();
        }
        auto* typed = window.control<QLineEdit>(form.typeAheadEntry);
        window.select(form.typeAheadEntry);
        // Looks up the value saved for the type-ahead entry. The result is used without a check
        // for "not found", so each HistoryForm must list its typeAheadEntry among its entries.
        const std::string value =
            std::find_if(form.entries.begin(), form.entries.end(), [&](const auto& e) { return e.first == form.typeAheadEntry; })
                ->second;
        // Sends a single letter and expects the whole value: typing "E" in ?CON:Title must give
        // "Estimator", and "M" in ?PHO:Type must give "Mobile".
        typeKeys(*typed, value.substr(0, 1));
        EXPECT_EQ(typed->text().toStdString(), value);
        window.press("?Cancel");
    });
    open();
    // The second opening was cancelled, so the response is 2, where the saved one above gave 1.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, 2);
}

// The phone numbers are given in their normalised layout, so the text typed, remembered and
// recalled is the same. The procedure name becomes part of the test's name, where GoogleTest
// allows letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, ContactFormsHistory,
    ::testing::Values(HistoryForm{UpdateContactName, Qt::Key_QuoteLeft, Qt::Key_H,
                                  {{"?CON:FirstName", "Ann"},
                                   {"?CON:MiddleInitial", "Q"},
                                   {"?CON:LastName", "Lee"},
                                   {"?CON:Title", "Estimator"},
                                   {"?CON:Phone", "(612) 555-1234"},
                                   {"?CON:Extension", "12"},
                                   {"?CON:EMail", "ann@x.com"}},
                                  "?CON:Title"},
                      HistoryForm{UpdatePhoneName, Qt::Key_Apostrophe, Qt::Key_H,
                                  {{"?PHO:Type", "Mobile"}, {"?PHO:Number", "555-1234"}, {"?PHO:Extension", "7"}},
                                  "?PHO:Type"}),
    [](const ::testing::TestParamInfo<HistoryForm>& param) { return std::string(param.param.procedure); });

} // namespace
} // namespace corlane::cormisc::testing
