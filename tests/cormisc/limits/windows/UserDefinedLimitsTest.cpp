// The windows of user-defined-field limits: BrowseLimListUD lists the conditions of one limit and
// kind by their captions, UpdateLimListUD adds, changes and deletes one; opened for view neither
// writes. The exported procedures are reached through the registry as the area libraries reach
// them.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/FieldValue.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/USERDEF.h"
#include "cormisc/limits/LimitTestProcedures.h"
#include "cormisc/limits/windows/BrowseLimListUD.h"
#include "cormisc/limits/windows/UpdateLimListUD.h"
#include "cormisc/limits/windows/UserDefLimitProcedures.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Exercises the browse window and the form for user-defined limit conditions with scripted
// actions, then compares the stored rows. The fixture sets the globals that select the table,
// limit and kind, and stores the captions that turn field numbers into readable text. A test adds
// rows, queues an action for the form when it expects one, and opens the list through browse;
// pressing a button there opens the form, which takes the next queued action. Actions, message
// answers and menu answers must be queued before the step that uses them, and TearDown reports
// scripts and messages left over.
constexpr std::uint32_t LimitId = 9;

// One LIMLIST row without its RECORDID, so rows compare by content alone. The field member is the
// number of the caption counted from 1, so 2 stands for the caption in U2.
struct Condition {
    std::string file;
    std::uint32_t limitId;
    std::string kind;
    std::uint32_t field;
    std::string value;
    friend bool operator==(const Condition&, const Condition&) = default;
};

// Lets a failed comparison print a row as "APLimits/9/APVendorUD/1/Concrete*" and not as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Condition& c)
{
    return out << c.file << "/" << c.limitId << "/" << c.kind << "/" << c.field << "/" << c.value;
}

// The rows as the user reads them: column 0 joins the caption and the value, as in "Trade =
// Concrete*".
std::vector<std::string> listed(const fw::WindowBase& window)
{
    std::vector<std::string> rows;
    const auto* list = window.control<QTableView>("?Browse:1");
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.push_back(model->index(row, 0).data().toString().toStdString());
    return rows;
}

// The entries of the form's field list, blank ones included, so an entry's position still
// corresponds to its field number.
std::vector<std::string> pickList(const fw::WindowBase& window)
{
    std::vector<std::string> entries;
    const auto* fields = window.control<QListWidget>("?FieldList");
    for (int row = 0; row < fields->count(); ++row)
        entries.push_back(fields->item(row)->text().toStdString());
    return entries;
}

// Holds the table, limit and kind the windows are opened for. The constructor sets defaults, and a
// test may change a global before it calls browse.
class UserDefinedLimitsTest : public ::testing::Test {
protected:
    UserDefinedLimitsTest()
    {
        data::Globals& globals = program.globals();
        globals.JOBFIELD = "APLimits";
        // The limit id travels as a decimal global, unlike the table and the kind, which are text.
        globals.DECIMALVARIABLE = Decimal(LimitId);
        globals.REPORTFILTER = "APVendorUD";
        globals.GLO_LISTBOXGREENBAR = 0xC0FFC0;
        // The third caption is blank on purpose: the tests check that such a field keeps its place
        // in the list and the pick list.
        addCaptions("APVendor", {"Trade", "Region", "", "Union Shop"});
    }

    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Returns void because ASSERT_EQ leaves the function with a plain return. That is also why the
    // assertions are here and not in the constructor, where they would not compile.
    void addCaptions(const char* file, const std::vector<std::string>& captions)
    {
        data::Table<data::USERDEF>& userDef = program.session().access<data::USERDEF>();
        ASSERT_EQ(userDef.open(), 0);
        userDef.clear();
        userDef.rec().File = file;
        const data::TableDef& table = userDef.def();
        // Finds the fields by name, counting from 1: captions[0] goes to U1 and captions[3],
        // "Union Shop", to U4. The fields after the last caption stay blank from the clear.
        for (std::size_t n = 0; n < captions.size(); ++n)
            data::writeField(table.fields[static_cast<std::size_t>(table.fieldIndex("U" + std::to_string(n + 1)))],
                             userDef.manager().record(), 0, captions[n]);
        ASSERT_EQ(userDef.insert(), 0);
    }

    void add(const Condition& condition)
    {
        data::Table<data::LIMLIST>& list = program.session().access<data::LIMLIST>();
        ASSERT_EQ(list.open(), 0);
        list.clear();
        list.rec().LimitFile = condition.file;
        list.rec().LimitID = condition.limitId;
        list.rec().LimitType = condition.kind;
        list.rec().NUMERICVALUE = condition.field;
        list.rec().StringValue = condition.value;
        // Gives the row its RECORDID before the insert. The ids follow the order of the calls,
        // which is what lets stored read the rows back in that order.
        ASSERT_EQ(list.primeAutoInc(), 0);
        ASSERT_EQ(list.insert(), 0);
    }

    // Every LIMLIST row, in the order they were added.
    std::vector<Condition> stored()
    {
        std::vector<Condition> rows;
        data::Table<data::LIMLIST>& list = program.session().access<data::LIMLIST>();
        // EXPECT_EQ and not ASSERT_EQ, since a function that returns a value cannot use the fatal
        // form.
        EXPECT_EQ(list.open(), 0);
        list.setFirst(data::LIMLIST::KEYRECORDID);
        // Reads along the record id key until tryNext answers something other than 0, which marks
        // the end.
        while (list.tryNext() == 0)
            rows.push_back({list.rec().LimitFile.str(), list.rec().LimitID, list.rec().LimitType.str(),
                            list.rec().NUMERICVALUE, list.rec().StringValue.str()});
        return rows;
    }

    // Opens the list, lets the action play the user and answers the response left on the thread. A
    // request of 0 is ordinary use; ViewRecord opens the list for reading only.
    int browse(const fw::WindowScript::Action& action, std::uint8_t request = 0)
    {
        program.script.on("BrowseLimListUD", action);
        program.session().thread().GLOBALREQUEST = request;
        BrowseLimListUD(program.session(), program.environment);
        return program.session().thread().GLOBALRESPONSE;
    }

    WindowTestProgram program{{&data::LIMLIST::def(), &data::USERDEF::def(), &data::APVENDOR::def()}};
};

// Of the seven rows four match on table, limit and kind together. The other three each differ in
// exactly one of these, so a comparison that was left out would show up as an extra line.
TEST_F(UserDefinedLimitsTest, ListsTheConditionsOfTheLimitAndKindByTheirCaptions)
{
    add({"APLimits", LimitId, "APVendorUD", 1, "Concrete*"});
    add({"APLimits", LimitId, "JCHeaderUD", 1, "other kind"});
    add({"APLimits", LimitId, "APVendorUD", 2, "North"});
    add({"APLimits", LimitId + 1, "APVendorUD", 1, "other limit"});
    add({"GLLimits", LimitId, "APVendorUD", 1, "other table"});
    add({"APLimits", LimitId, "APVendorUD", 2, "South"});
    add({"APLimits", LimitId, "APVendorUD", 3, "blank caption"});
    const int response = browse([](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Limit based on User Defined fields from the Vendor file");
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "~ap.ico");
        const auto* list = window.control<QTableView>("?Browse:1");
        EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
                  "User Defined Limit Description");
        // The row for field 3 has no caption, so its line starts with the separator. It is still
        // listed, because hiding it would leave a condition the user could neither see nor delete.
        EXPECT_EQ(listed(window), (std::vector<std::string>{"Trade = Concrete*", "Region = North", "Region = South",
                                                            " = blank caption"}));
        for (const char* button : {"?Insert", "?Change", "?Delete", "?Close", "?Help"})
            EXPECT_TRUE(window.control<QPushButton>(button)->isEnabled()) << button;
        EXPECT_EQ(window.control<QPushButton>("?Insert")->text().toStdString(), "&Add");
        testing::keepScreenshot(window.window(), "BrowseLimListUD");
        window.press("?Close");
    });
    EXPECT_EQ(response, data::RequestCompleted);
}

// The stored row belongs to the same limit but to another kind, so the list is empty, and Change
// is disabled because there is no row to act on.
TEST_F(UserDefinedLimitsTest, ShowsAnEmptyListForALimitWithoutConditionsOfTheKind)
{
    add({"APLimits", LimitId, "JCHeaderUD", 1, "North"});
    browse([](fw::WindowBase& window) {
        EXPECT_EQ(listed(window), std::vector<std::string>{});
        EXPECT_FALSE(window.control<QPushButton>("?Change")->isEnabled());
        window.press("?Close");
    });
}

// A limits table's name or a kind holding a quote is a value like any other: the list is read
// by the key's values, never by a filter text built from them.
TEST_F(UserDefinedLimitsTest, ReadsTheListByValuesWhateverTheyHold)
{
    program.globals().JOBFIELD = "AP' or '1";
    add({"AP' or '1", LimitId, "APVendorUD", 1, "Quoted"});
    // This row would be the one to appear if the quotes in the table name were taken as part of an
    // expression.
    add({"APLimits", LimitId, "APVendorUD", 1, "Plain"});
    browse([](fw::WindowBase& window) {
        EXPECT_EQ(listed(window), std::vector<std::string>{"Trade = Quoted"});
        window.press("?Close");
    });
}

// Follows a new condition from the Add button through the form to the table and back into the
// list.
TEST_F(UserDefinedLimitsTest, AddStoresANewConditionOfTheLimitAndKind)
{
    add({"APLimits", LimitId, "APVendorUD", 1, "Concrete*"});
    // Queued before browse, because pressing ?Insert opens the form from inside the list's own
    // action.
    program.script.on("UpdateLimListUD", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(),
                  "Select a Vendor file User Defined field and assign a filter value");
        EXPECT_EQ(form.window().property("icon").toString().toStdString(), "~ap.ico");
        std::vector<std::string> captions{"Trade", "Region", "", "Union Shop"};
        // The pick list has 15 entries, of which the fixture names four. Blank ones are kept, so
        // the entry at row 1 is field 2.
        captions.resize(15);
        EXPECT_EQ(pickList(form), captions);
        auto* fields = form.control<QListWidget>("?FieldList");
        // A new condition starts on the first field, so pressing OK without choosing stores field
        // 1.
        EXPECT_EQ(fields->currentRow(), 0);
        fields->setCurrentRow(1);
        form.control<QLineEdit>("LL:StringValue")->setText("East*");
        testing::keepScreenshot(form.window(), "UpdateLimListUD");
        form.press("?OK");
    });
    browse([](fw::WindowBase& window) {
        window.press("?Insert");
        // The form has closed by the time press returns, and the list already shows the new row
        // without being reopened.
        EXPECT_EQ(listed(window), (std::vector<std::string>{"Trade = Concrete*", "Region = East*"}));
        window.press("?Close");
    });
    EXPECT_EQ(stored(), (std::vector<Condition>{{"APLimits", LimitId, "APVendorUD", 1, "Concrete*"},
                                                {"APLimits", LimitId, "APVendorUD", 2, "East*"}}));
}

// The proof that each key opened the form is in TearDown: a key that did nothing would leave its
// queued action unused. The form is cancelled, so nothing may be stored.
TEST_F(UserDefinedLimitsTest, TheInsertKeyAndAltIPressAdd)
{
    for (const auto& [key, modifiers] : std::vector<std::pair<int, Qt::KeyboardModifiers>>{
             {Qt::Key_Insert, Qt::NoModifier}, {Qt::Key_I, Qt::AltModifier}}) {
        program.script.on("UpdateLimListUD", [](fw::WindowBase& form) { form.press("?Cancel"); });
        browse([key, modifiers](fw::WindowBase& window) {
            window.pressKey(key, modifiers);
            window.press("?Close");
        });
    }
    EXPECT_EQ(stored(), std::vector<Condition>{});
}

// Table, limit and kind must survive the change, and there must still be one row, which shows that
// the record was rewritten and not added again.
TEST_F(UserDefinedLimitsTest, ChangeRewritesOnlyTheFieldAndTheValue)
{
    add({"APLimits", LimitId, "APVendorUD", 1, "Concrete*"});
    program.script.on("UpdateLimListUD", [](fw::WindowBase& form) {
        auto* fields = form.control<QListWidget>("?FieldList");
        EXPECT_EQ(fields->currentRow(), 0);
        EXPECT_EQ(form.control<QLineEdit>("LL:StringValue")->text().toStdString(), "Concrete*");
        // Row 3 is field 4, "Union Shop". The rows count from 0 and the stored numbers from 1.
        fields->setCurrentRow(3);
        form.control<QLineEdit>("LL:StringValue")->setText("Y");
        form.press("?OK");
    });
    browse([](fw::WindowBase& window) {
        window.press("?Change");
        EXPECT_EQ(listed(window), std::vector<std::string>{"Union Shop = Y"});
        window.press("?Close");
    });
    EXPECT_EQ(stored(), (std::vector<Condition>{{"APLimits", LimitId, "APVendorUD", 4, "Y"}}));
}

TEST_F(UserDefinedLimitsTest, DeleteRemovesTheConditionOnceConfirmed)
{
    add({"APLimits", LimitId, "APVendorUD", 1, "Concrete*"});
    add({"APLimits", LimitId, "APVendorUD", 2, "North"});
    // The answers are button numbers, used in the order queued: 2 declines the first deletion, so
    // both rows remain, and 1 confirms the second.
    program.messages().expect("Are you sure you wish to delete the|highlighted record?", 2);
    program.messages().expect("Are you sure you wish to delete the|highlighted record?", 1);
    browse([](fw::WindowBase& window) {
        window.press("?Delete");
        EXPECT_EQ(listed(window).size(), 2u);
        window.press("?Delete");
        EXPECT_EQ(listed(window), std::vector<std::string>{"Region = North"});
        window.press("?Close");
    });
    EXPECT_EQ(stored(), (std::vector<Condition>{{"APLimits", LimitId, "APVendorUD", 2, "North"}}));
}

// No form action is queued here, and the list must not ask for one.
TEST_F(UserDefinedLimitsTest, OpenedForViewTheListCallsNoForm)
{
    add({"APLimits", LimitId, "APVendorUD", 1, "Concrete*"});
    const int response = browse(
        [](fw::WindowBase& window) {
            for (const char* button : {"?Insert", "?Change", "?Delete"}) {
                EXPECT_FALSE(window.control<QPushButton>(button)->isEnabled()) << button;
                // press answers false for a disabled button, so this checks that the action is
                // refused and not just that the button looks disabled.
                EXPECT_FALSE(window.press(button)) << button;
            }
            // The key is tried as well, since it reaches the Add button by another way than a
            // click.
            window.pressKey(Qt::Key_Insert);
            window.press("?Close");
        },
        data::ViewRecord);
    // The list closed with ?Close answers RequestCompleted in ordinary use but RequestCancelled
    // when opened for view, so a caller can tell that nothing was changed.
    EXPECT_EQ(response, data::RequestCancelled);
    EXPECT_EQ(stored(), (std::vector<Condition>{{"APLimits", LimitId, "APVendorUD", 1, "Concrete*"}}));
}

// Calls the form directly, without the list, so the test has to load the record itself.
TEST_F(UserDefinedLimitsTest, TheFormOpenedForViewChangesNothing)
{
    add({"APLimits", LimitId, "APVendorUD", 2, "North"});
    data::Table<data::LIMLIST>& list = program.session().access<data::LIMLIST>();
    list.clear();
    // The only row added has record id 1. The fetch brings it into the table buffer, which is
    // where the form finds the record to show.
    list.rec().RECORDID = 1;
    ASSERT_EQ(list.fetch(data::LIMLIST::KEYRECORDID), 0);
    program.script.on("UpdateLimListUD", [](fw::WindowBase& form) {
        auto* fields = form.control<QListWidget>("?FieldList");
        EXPECT_FALSE(fields->isEnabled());
        // The stored field number 2 selects row 1.
        EXPECT_EQ(fields->currentRow(), 1);
        EXPECT_TRUE(form.control<QLineEdit>("LL:StringValue")->isReadOnly());
        // Even OK ends as cancelled here, and the row stays as it was.
        form.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    UpdateLimListUD(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(stored(), (std::vector<Condition>{{"APLimits", LimitId, "APVendorUD", 2, "North"}}));
}

// Four forms run in one list, and each sees what the earlier ones saved. The queue order has to
// match the buttons pressed below: Add, Add, Change, Add.
TEST_F(UserDefinedLimitsTest, CtrlHRecallsTheFilterValueOfTheLastConditionSavedOnTheThread)
{
    // The field must be selected before the key is sent, since Ctrl+H acts on the selected
    // control. Answers the text afterwards, whether or not it changed.
    const auto recall = [](fw::WindowBase& form) {
        form.select("LL:StringValue");
        form.pressKey(Qt::Key_H, Qt::ControlModifier);
        return form.control<QLineEdit>("LL:StringValue")->text().toStdString();
    };
    const auto type = [](fw::WindowBase& form, const char* text) {
        form.control<QLineEdit>("LL:StringValue")->setText(QString::fromUtf8(text));
    };
    // Nothing saved yet: the value typed stays.
    program.script.on("UpdateLimListUD", [&](fw::WindowBase& form) {
        type(form, "East*");
        EXPECT_EQ(recall(form), "East*");
        form.press("?OK");
    });
    // A cancelled form saves nothing.
    program.script.on("UpdateLimListUD", [&](fw::WindowBase& form) {
        EXPECT_EQ(recall(form), "East*");
        type(form, "West*");
        form.press("?Cancel");
    });
    // A changed condition is saved too; Ctrl+H in the pick list leaves the value alone.
    program.script.on("UpdateLimListUD", [&](fw::WindowBase& form) {
        type(form, "South");
        form.select("?FieldList");
        form.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(form.control<QLineEdit>("LL:StringValue")->text().toStdString(), "South");
        // Recalls "East*" from the first form. "West*" was typed later, but its form was
        // cancelled.
        EXPECT_EQ(recall(form), "East*");
        type(form, "North");
        form.press("?OK");
    });
    program.script.on("UpdateLimListUD", [&](fw::WindowBase& form) {
        EXPECT_EQ(recall(form), "North");
        form.press("?Cancel");
    });
    browse([](fw::WindowBase& window) {
        window.press("?Insert");
        window.press("?Insert");
        window.press("?Change");
        window.press("?Insert");
        window.press("?Close");
    });
    // One row remains: the first Add stored field 1 with "East*", Change replaced the value with
    // "North", and the two cancelled forms left nothing.
    EXPECT_EQ(stored(), (std::vector<Condition>{{"APLimits", LimitId, "APVendorUD", 1, "North"}}));
}

// Sends a context menu event to the value field and follows the paste through to the stored row.
TEST_F(UserDefinedLimitsTest, ARightClickOnTheFilterValueOpensTheClipboardMenu)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Lumber"));
    program.script.on("UpdateLimListUD", [this](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("LL:StringValue");
        value->setText(QStringLiteral("East*"));
        // setText leaves the cursor at the end, where the paste would give "East*Lumber". Position
        // 0 makes the insertion point visible in the result.
        value->setCursorPosition(0);
        form.select("LL:StringValue");
        // The answer is queued first, because the menu opens and is answered within sendEvent.
        // Paste is the third of the three entries.
        program.menu.answer(3); // Paste
        const QPoint inside = value->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, value->mapToGlobal(inside));
        QApplication::sendEvent(value, &click);
        EXPECT_EQ(value->text().toStdString(), "LumberEast*");
        form.press("?OK");
    });
    browse([](fw::WindowBase& window) {
        window.press("?Insert");
        window.press("?Close");
    });
    ASSERT_EQ(program.menu.shown().size(), 1U);
    // With no text selected, Copy and Cut carry the "~" and Paste does not.
    EXPECT_EQ(program.menu.shown().front().items, "~&Copy|~Cu&t|&Paste");
    EXPECT_EQ(program.menu.remaining(), 0U);
    EXPECT_EQ(stored(), (std::vector<Condition>{{"APLimits", LimitId, "APVendorUD", 1, "LumberEast*"}}));
}

// A kind the list has no title for still opens. The icon property is then not set at all, which is
// why it reads as invalid and not as an empty string.
TEST_F(UserDefinedLimitsTest, AKindWithoutTitleShowsABlankTitle)
{
    program.globals().REPORTFILTER = "GLMasterUD";
    browse([](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "");
        EXPECT_FALSE(window.window().property("icon").isValid());
        window.press("?Close");
    });
}

// Reaches the windows and the limit test through the registry, where a caller knows just the name.
TEST_F(UserDefinedLimitsTest, TheProceduresAreReachedByName)
{
    fw::ProcedureRegistry registry;
    registerUserDefLimitProcedures(registry);
    registerLimitTestProcedures(registry);
    add({"APLimits", LimitId, "APVendorUD", 1, "Concrete*"});
    program.script.on("BrowseLimListUD", [](fw::WindowBase& window) {
        EXPECT_EQ(listed(window), std::vector<std::string>{"Trade = Concrete*"});
        window.press("?Close");
    });
    EXPECT_TRUE(registry.call("BrowseLimListUD", program.session(), program.environment));
    ASSERT_NE(registry.find("UpdateLimListUD"), nullptr);

    // The value is set only in the vendor buffer and not stored, so the test procedure judges the
    // record currently loaded.
    program.session().rec<data::APVENDOR>().UD1 = "Concrete block";
    // The arguments are positional: kind, limit id, then table. They are the same three values the
    // browse window takes from globals.
    std::vector<fw::ProcedureValue> arguments{fw::ProcedureValue::ofText(String<20>("APVendorUD")),
                                              fw::ProcedureValue::ofWholeNumber(LimitId),
                                              fw::ProcedureValue::ofText(String<10>("APLimits"))};
    // The condition on field 1 is "Concrete*", which "Concrete block" meets, so the answer is 1.
    // "Lumber" does not meet it and gives 0 below.
    EXPECT_EQ(registry.find("USERDEFTEST")->call(program.session(), program.environment, arguments).wholeNumber(), 1);
    program.session().rec<data::APVENDOR>().UD1 = "Lumber";
    EXPECT_EQ(registry.find("USERDEFTEST")->call(program.session(), program.environment, arguments).wholeNumber(), 0);
}

} // namespace
} // namespace corlane::cormisc
