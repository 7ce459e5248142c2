// The auto-fill kit on the limit list windows: the saved list's name in the limit list editor and
// the filter value of a user-defined-field condition offer what was typed before and remember what
// the user saves.

#include "cormisc/limits/LimitListCompany.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "cormisc/frame/droplists/DropListsCompany.h"

#include "cordata/tables/EASYAUTOENTRY.h"
#include "cordata/tables/USERDEF.h"
#include "cormisc/limits/windows/UpdateLimList.h"
#include "cormisc/limits/windows/UpdateLimListUD.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

// Sends key events one character at a time, as a keyboard would, so the entry can complete the
// text after each key; setText would put the whole text in at once. Qt's key code for a letter is
// that of its capital, so "n" and "N" both send 78, while the event's text keeps the case that was
// typed.
void typeInto(QLineEdit& entry, const std::string& text)
{
    for (const QChar character : QString::fromStdString(text)) {
        const int key = character.isLetter() ? character.toUpper().unicode() : character.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&entry, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&entry, &release);
    }
}

// Takes the list by value, so the caller's tables stay as they were while the history table is
// added to the copy.
std::vector<const data::TableDef*> withHistory(std::vector<const data::TableDef*> tables)
{
    tables.push_back(&data::EASYAUTOENTRY::def());
    return tables;
}

TEST(LimitListAutoFillTest, TheSavedListsNameOffersAndRemembersNames)
{
    WindowTestProgram program{withHistory(limitListTables())};
    data::Session& session = program.session();
    program.globals().GLO_EASYAUTOENTRY = 1;
    program.globals().USERID = "DEM";
    // One remembered name for this window and control; it is what the typing below is completed
    // from.
    addHistoryRow(session, "UpdateLimList", "?CRH:REPORTTITLE", "North vendors");
    addVendor(session, 10, "Acme Supply");
    addSavedList(session, 3, "", "Vendors", "VendorID");
    program.globals().MOD_Request = "ChangeRecord";
    program.globals().JOBFIELD = "CRHeader";
    program.globals().REPORTFILTER = "";
    // The script has to be in place before UpdateLimList is called, because the window is opened
    // and closed within that call.
    program.script.on(std::string(UpdateLimListName), [](fw::WindowBase& window) {
        auto* title = window.control<QLineEdit>("?CRH:REPORTTITLE");
        typeInto(*title, "No");
        EXPECT_EQ(title->text().toStdString(), "North vendors");
        // These keys replace the offered rest and not the two letters typed: "No" plus "rth yard"
        // leaves "North yard", the name that the history gains on OK.
        typeInto(*title, "rth yard");
        window.press("?ADDALL");
        window.press("?OK");
    });
    fw::ProcedureRegistry registry;
    UpdateLimList(session, program.environment, registry);
    EXPECT_EQ(program.globals().MOD_Response.str(), "RequestCompleted");
    // The new name is added beside the old one, which stays although its offer was typed over.
    EXPECT_EQ(historyRows(session),
              (Strings{"UpdateLimList|?CRH:REPORTTITLE||North vendors", "UpdateLimList|?CRH:REPORTTITLE||North yard"}));
}

TEST(LimitListAutoFillTest, TheFilterValueOfAConditionOffersAndRemembersValues)
{
    // Names just the tables this test works with; the history table is in the list already, so
    // withHistory is not needed.
    WindowTestProgram program{{&data::LIMLIST::def(), &data::USERDEF::def(), &data::APVENDOR::def(),
                               &data::EASYAUTOENTRY::def()}};
    data::Session& session = program.session();
    program.globals().GLO_EASYAUTOENTRY = 1;
    // The window takes its input from these globals and not from arguments, so they must be set
    // before the call.
    program.globals().JOBFIELD = "APLimits";
    program.globals().DECIMALVARIABLE = Decimal(9);
    program.globals().REPORTFILTER = "APVendorUD";
    addHistoryRow(session, "UpdateLimListUD", "?LL:StringValue", "Concrete*");
    program.script.on("UpdateLimListUD", [](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("?LL:StringValue");
        form.select("?LL:StringValue");
        typeInto(*value, "c");
        // The match ignores case and keeps the letter as typed: "c" finds "Concrete*" and becomes
        // "concrete*".
        EXPECT_EQ(value->text().toStdString(), "concrete*");
        typeInto(*value, "ivil");
        form.press("?OK");
    });
    ASSERT_EQ(session.access<data::LIMLIST>().open(), 0);
    // The form works on the record in the buffer, so the buffer is cleared and the request set to
    // an insert before it opens.
    session.access<data::LIMLIST>().clear();
    session.thread().GLOBALREQUEST = data::InsertRecord;
    UpdateLimListUD(session, program.environment);
    EXPECT_EQ(session.thread().GLOBALRESPONSE, data::RequestCompleted);
    // The remembered value is "civil", the text at the time of OK; the completed "concrete*" that
    // stood there for a moment leaves no row.
    EXPECT_EQ(historyRows(session),
              (Strings{"UpdateLimListUD|?LL:StringValue||Concrete*", "UpdateLimListUD|?LL:StringValue||civil"}));
}

} // namespace
} // namespace corlane::cormisc::testing
