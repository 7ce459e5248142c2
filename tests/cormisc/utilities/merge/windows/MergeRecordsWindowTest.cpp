// The merge window: a vendor merge entered, asked with the kind's question and run, leaving the
// window open with its entries empty; an empty "From" entry only takes the focus; "No" changes
// nothing; an id that names no record opens the kind's picker; the customer group shows alone
// when customers are chosen. Pictures of both kinds are kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/EQHEADER.h"
#include "cormisc/utilities/merge/windows/MergeRecords.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace corlane::cormisc::testing {
namespace {

// Runs the merge window without a user. A test gives the program's script a handler for
// "MergeRecords" and, where a question will come, lines up the expected messages with their
// answers; then it calls the window through the registry, and the handler types, presses and
// checks while the window is open. Handler and answers must be in place before that call. Window
// and test share one session, so what a merge wrote can be read from the tables at once. Checks
// inside a handler count only if it ran, which is why tests look at what remains of the script or
// the messages.
constexpr const char* VendorQuestion =
    "This merge procedure will merge all detail from Vendor (11) Prairie Ready-Mix|into Vendor (10) Prairie Ready "
    "Mix.  It will also delete|Vendor (11) Prairie Ready-Mix.||This process cannot be reversed, so it is strongly "
    "recommended that you|perform a data file backup prior to continuing.||Proceed with the merge process?|";

// A program with the company tables open and a few records to merge: vendors 10 and 11, and
// customer 20. Its registry holds the merge procedures and a picker that answers without showing a
// window.
class MergeWindowProgram : public WindowTestProgram {
public:
    MergeWindowProgram() : WindowTestProgram(data::allTables())
    {
        // Opens the tables kept per company and skips those of other stores, so that whatever a
        // kind of merge reads or writes is there even when it has no rows.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        addVendor(10, "Prairie Ready Mix");
        addVendor(11, "Prairie Ready-Mix");
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = 20;
        customers.rec().CustomerName = "Springfield Library District";
        EXPECT_EQ(customers.insert(), 0);
        registerMergeProcedures(registry);
        // The vendor picker: picks vendor 11.
        registry.add("BROWSEAPVENDOR", "Vendors", [](data::Session& session, fw::WindowEnvironment&) {
            // The picker hands back its choice in two places: the vendor's number in the session's
            // APVENDOR record, and the response on the thread that says a choice was made. It sets
            // no name, so a test that expects one relies on the window to supply it.
            session.rec<data::APVENDOR>().VendorID = 11;
            session.thread().GLOBALRESPONSE = data::RequestCompleted;
        });
    }

    // The record is cleared first, so nothing from the vendor handled before gets into the new
    // row.
    void addVendor(std::int32_t id, const char* name)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = id;
        vendors.rec().VendorName = name;
        EXPECT_EQ(vendors.insert(), 0);
    }
    // Asks the table and not the window's entries, so it tells whether a merge really took place.
    // It overwrites the session's APVENDOR record on the way.
    bool vendorOnFile(std::int32_t id)
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = id;
        return vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
    }
    // Setting the text from code does not count as finished editing in Qt, so the entry is then
    // pressed to make the window accept the value and look up its record.
    void enter(fw::WindowBase& window, const char* equate, const char* value)
    {
        window.control<QLineEdit>(equate)->setText(value);
        window.press(equate);
    }
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().toStdString();
    }

    // Holds the procedures by name: the tests call the merge window through it, and the picker is
    // registered here under the name BROWSEAPVENDOR.
    fw::ProcedureRegistry registry;
};

// PROCEED is pressed three times: with the second vendor empty, then answered No, then answered
// Yes. Only the last may remove vendor 11, so the vendor is looked up after each press.
TEST(MergeRecordsWindowTest, AVendorMergeIsAskedRunAndLeavesTheWindowOpenAndEmpty)
{
    MergeWindowProgram program;
    program.script.on("MergeRecords", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Merge Records");
        // isVisibleTo() asks whether the group would show if the window did, so the answer does
        // not depend on the window being on the screen.
        EXPECT_FALSE(window.control("?CUSTOMERGROUP")->isVisibleTo(&window.window()));
        program.enter(window, "?VENDORONE", "10");
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION1"), "Prairie Ready Mix");
        window.press("?PROCEED"); // no second vendor: the focus only
        EXPECT_TRUE(program.vendorOnFile(11));
        program.enter(window, "?VENDORTWO", "11");
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION2"), "Prairie Ready-Mix");
        keepScreenshot(window.window(), "MergeRecords");
        window.press("?PROCEED"); // answered No
        EXPECT_TRUE(program.vendorOnFile(11));
        // After No the entry still holds 11, so the next press can ask the same question without
        // typing it again.
        EXPECT_EQ(window.control<QLineEdit>("?VENDORTWO")->text(), "11");
        // Half way through the merge the window shows its progress.
        auto* bar = window.window().findChild<QProgressBar*>();
        // An ASSERT in this lambda leaves the handler only, not the test; the checks after the
        // call still run.
        ASSERT_NE(bar, nullptr);
        bool shown = false;
        // Connected before the press, because the merge runs inside press() and is over when it
        // returns. The flag lets the first value from 50 to 99 take the picture and keeps later
        // ones from taking it again.
        QObject::connect(bar, &QProgressBar::valueChanged, &window.window(), [&](int value) {
            if (!shown && value >= 50 && value < 100) {
                shown = true;
                keepScreenshot(window.window(), "MergeRecords-Progress");
            }
        });
        window.press("?PROCEED");
        EXPECT_TRUE(shown) << "the progress bar moved through the middle";
        // The window stays open after the merge, ready for another pair, so the handler closes it
        // at the end.
        EXPECT_FALSE(window.closing());
        EXPECT_FALSE(program.vendorOnFile(11));
        EXPECT_EQ(window.control<QLineEdit>("?VENDORONE")->text(), "");
        EXPECT_EQ(window.control<QLineEdit>("?VENDORTWO")->text(), "");
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION1"), "");
        window.press("?CLOSE");
    });
    // The first press of PROCEED has no line here, since it must ask nothing. The second takes No
    // and the third Yes, which is followed by the closing message; a question asked too early
    // would use up an answer meant for a later press.
    program.messages().expect(VendorQuestion, "&No").expect(VendorQuestion, "&Yes").expect("Process Complete", "&OK");
    ASSERT_TRUE(program.registry.call("MergeRecords", program.session(), program.environment));
    EXPECT_EQ(program.messages().remaining(), 0u);
    // Nothing left in the script means the handler ran; without this, a window that never opened
    // would skip all the checks inside it.
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Typing 99 finds no vendor, so the picker opens and its choice, 11, replaces the typed number.
// The test then turns to customers in the same window.
TEST(MergeRecordsWindowTest, AnIdThatNamesNoRecordOpensThePickerAndCustomersShowTheirGroup)
{
    MergeWindowProgram program;
    program.script.on("MergeRecords", [&](fw::WindowBase& window) {
        program.enter(window, "?VENDORTWO", "99");
        EXPECT_EQ(window.control<QLineEdit>("?VENDORTWO")->text(), "11") << "the picker's vendor";
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION2"), "Prairie Ready-Mix");
        auto* kind = window.control<QComboBox>("?MERGETYPE");
        // The kind is found by its text, so the test does not depend on its place in the list. As
        // with the entries, the box must then be pressed for the window to act on the choice.
        kind->setCurrentIndex(kind->findText("Merge Two Customer Records"));
        window.press("?MERGETYPE");
        EXPECT_TRUE(window.control("?CUSTOMERGROUP")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control("?VENDORGROUP")->isVisibleTo(&window.window()));
        program.enter(window, "?CUSTOMERONE", "20");
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION1"), "Springfield Library District");
        // Both kinds share the two description labels. The second one showed a vendor before the
        // switch and must be empty now that no second customer is entered.
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION2"), "");
        keepScreenshot(window.window(), "MergeRecords-Customers");
        window.press("?CLOSE");
    });
    ASSERT_TRUE(program.registry.call("MergeRecords", program.session(), program.environment));
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST(MergeRecordsWindowTest, FTwoInAnIdEntryOpensThePicker)
{
    MergeWindowProgram program;
    program.script.on("MergeRecords", [&](fw::WindowBase& window) {
        auto* second = window.control<QLineEdit>("?VENDORTWO");
        // The key goes to the entry that has the focus, so the focus is set first. Nothing is
        // typed here: the picker opens because of F2 and not because of an unknown id.
        second->setFocus(Qt::OtherFocusReason);
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(second->text(), "11") << "the picker's vendor";
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION2"), "Prairie Ready-Mix");
        window.press("?CLOSE");
    });
    ASSERT_TRUE(program.registry.call("MergeRecords", program.session(), program.environment));
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST(MergeRecordsWindowTest, AJobMergeIsAskedByTheJobsIdsAndEveryKindShowsItsOwnGroup)
{
    MergeWindowProgram program;
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    // A job has a record number and a separate text id; the window is given the text id.
    for (const auto& [record, id, name] : {std::tuple{1, "2701", "Maple Street Clinic"}, std::tuple{2, "2799", "Maple St Clinic"}}) {
        jobs.clear();
        jobs.rec().RecordID = record;
        jobs.rec().JobID = id;
        jobs.rec().JobName = name;
        ASSERT_EQ(jobs.insert(), 0);
    }
    program.script.on("MergeRecords", [&](fw::WindowBase& window) {
        auto* kind = window.control<QComboBox>("?MERGETYPE");
        // An ASSERT, because the loop below uses the index of the kind to read an array of six
        // groups.
        ASSERT_EQ(kind->count(), 6);
        // In the order of the kinds in the box, so the group at an index belongs to the kind at
        // that index; a new kind needs its group at the same place.
        const char* groups[] = {"?VENDORGROUP", "?CUSTOMERGROUP", "?EMPLOYEEGROUP", "?JOBGROUP", "?EQUIPMENTGROUP",
                                "?ITEMGROUP"};
        for (int at = 0; at < kind->count(); ++at) {
            kind->setCurrentIndex(at);
            window.press("?MERGETYPE");
            // Each of the six kinds is checked against all six groups, 36 checks in all, so a
            // group left showing from the kind before is noticed.
            for (int other = 0; other < 6; ++other)
                EXPECT_EQ(window.control(groups[other])->isVisibleTo(&window.window()), other == at) << groups[other];
            keepScreenshot(window.window(), "MergeRecords-" + std::to_string(at + 1));
        }
        // An item's id is 25 characters long: the entries take all of them.
        EXPECT_EQ(window.control<QLineEdit>("?ITEMONE")->maxLength(), 25);
        EXPECT_EQ(window.control<QLineEdit>("?ITEMTWO")->maxLength(), 25);
        kind->setCurrentIndex(kind->findText("Merge Two Jobs"));
        window.press("?MERGETYPE");
        program.enter(window, "?JOBONE", "2701");
        program.enter(window, "?JOBTWO", "2799");
        EXPECT_EQ(MergeWindowProgram::text(window, "?DESCRIPTION2"), "Maple St Clinic");
        window.press("?PROCEED"); // answered No
        EXPECT_EQ(window.control<QLineEdit>("?JOBTWO")->text(), "2799");
        window.press("?CLOSE");
    });
    // The jobs' question has its own wording: it names both jobs by id alone and speaks of their
    // subsidiary records, so it cannot be built like the questions of the other kinds.
    program.messages().expect(
        "This merge procedure will merge all cost code budgets, change|orders, and cost and billing information from "
        "Job 2799|into Job 2701. It will also delete Job 2799 and all of its|subsidiary records",
        "&No");
    ASSERT_TRUE(program.registry.call("MergeRecords", program.session(), program.environment));
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The question of each kind that names its records by id and name, word for word, with the
// kind's own word in its three places; answered No, nothing is merged.
TEST(MergeRecordsWindowTest, EachKindAsksItsOwnQuestionNamingBothRecords)
{
    // In each pair index 0 is the record that stays and index 1 the one merged into it and
    // deleted. The word keeps the capitals used in the question: "employee" and "equipment" are
    // small, "Item" is not.
    struct Case {
        const char* choice;
        const char* entries[2];
        const char* ids[2];
        const char* word;
        const char* names[2];
    };
    for (const Case& c : {Case{"Merge Two Employee Records", {"?EMPLOYEEONE", "?EMPLOYEETWO"}, {"301", "300"}, "employee",
                               {"Ostrander, Gail", "Ostrander, Gail A."}},
                          Case{"Merge Two Equipment Records", {"?EQUIPMENTONE", "?EQUIPMENTTWO"}, {"EX-220", "EX-220-2"},
                               "equipment", {"Excavator CAT 320 GC", "Excavator CAT 320GC"}},
                          Case{"Merge Two Items", {"?ITEMONE", "?ITEMTWO"}, {"PVC-4IN-SCH40-20FT", "PVC-4IN-S40-20"},
                               "Item", {"PVC pipe 4in schedule 40", "PVC pipe 4 in sch 40"}}}) {
        // A new program for each kind. It gets the records of all three kinds each time, and the
        // case decides which pair is entered.
        MergeWindowProgram program;
        for (int side = 0; side < 2; ++side) {
            data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
            employees.clear();
            // Side 0 gets 301 and side 1 gets 300, so the employee that stays has the higher
            // number: the direction of a merge follows the entries, not the size of the ids.
            employees.rec().EmployeeID = 300 + (1 - side);
            employees.rec().FullName = side == 0 ? "Ostrander, Gail" : "Ostrander, Gail A.";
            EXPECT_EQ(employees.insert(), 0);
            data::Table<data::EQHEADER>& units = program.session().access<data::EQHEADER>();
            units.clear();
            units.rec().EQUIPMENTID = side == 0 ? "EX-220" : "EX-220-2";
            units.rec().DESCRIPTION = side == 0 ? "Excavator CAT 320 GC" : "Excavator CAT 320GC";
            EXPECT_EQ(units.insert(), 0);
            data::Table<data::INMASTER>& items = program.session().access<data::INMASTER>();
            items.clear();
            items.rec().ItemID = side == 0 ? "PVC-4IN-SCH40-20FT" : "PVC-4IN-S40-20";
            items.rec().DESCRIPTION = side == 0 ? "PVC pipe 4in schedule 40" : "PVC pipe 4 in sch 40";
            EXPECT_EQ(items.insert(), 0);
        }
        const std::string word = c.word;
        // The second record is named twice in the question, once as the source and once as what
        // will be deleted, so its text is built once.
        const std::string second = "(" + std::string(c.ids[1]) + ") " + c.names[1];
        const std::string question = "This merge procedure will merge all detail from " + word + " " + second + "|into " +
                                     word + " (" + c.ids[0] + ") " + c.names[0] + ".  It will also delete|" + word +
                                     " " + second +
                                     ".||This process cannot be reversed, so it is strongly recommended that you|"
                                     "perform a data file backup prior to continuing.||Proceed with the merge process?|";
        program.script.on("MergeRecords", [&](fw::WindowBase& window) {
            auto* kind = window.control<QComboBox>("?MERGETYPE");
            kind->setCurrentIndex(kind->findText(c.choice));
            window.press("?MERGETYPE");
            program.enter(window, c.entries[0], c.ids[0]);
            program.enter(window, c.entries[1], c.ids[1]);
            window.press("?PROCEED"); // answered No
            // After No the second id still stands in its entry; a merge that ran would have
            // emptied it.
            EXPECT_EQ(window.control<QLineEdit>(c.entries[1])->text().toStdString(), c.ids[1]) << c.choice;
            window.press("?CLOSE");
        });
        program.messages().expect(question, "&No");
        ASSERT_TRUE(program.registry.call("MergeRecords", program.session(), program.environment));
        EXPECT_EQ(program.messages().remaining(), 0u) << c.choice;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
