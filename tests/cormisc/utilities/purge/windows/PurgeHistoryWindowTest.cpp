// The window "History File Purge": each module shows only the settings it uses (a picture of the
// window per module is kept), a failed check keeps the window as it was with the focus on the
// entry to mend, and a purge run from it leaves the window open with the module choice blank.

#include "cormisc/windows/WindowTestProgram.h"
#include "cormisc/frame/droplists/DropListsCompany.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRLIMITS.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERLOG.h"
#include "cormisc/utilities/purge/PurgeSettings.h"
#include "cormisc/utilities/purge/windows/PurgeHistoryWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_history_window_test {

// Works the history purge window through its controls and checks entries, labels, messages and the
// rows left in the tables. The base fixture fixes the clock, opens the company tables and adds
// fiscal periods and activity rows; a derived one adds records to pick and registers pickers that
// note how they were opened. Tests script the window first, with dialog and message answers where
// needed, and then call PurgeHistory, during which the handler runs. The registry passed to that
// call is how the window reaches the pickers and the list editor, so tests without them pass an
// empty one.
class PurgeWindowProgram : public WindowTestProgram {
public:
    PurgeWindowProgram() : WindowTestProgram(data::allTables())
    {
        // A fixed day makes the date key T predictable: it must give 12/20/2027.
        company.context.setToday(makeDate(12, 20, 2027));
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.USERID = "DEM";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        data::Table<data::GLFISCAL>& calendar = session().access<data::GLFISCAL>();
        // Period 2 is the one picked in the Job Costs case, where its description "January 2027"
        // must appear beside the entry.
        for (std::uint16_t period = 1; period <= 2; ++period) {
            calendar.clear();
            calendar.rec().FiscalPeriod = period;
            calendar.rec().Description = period == 1 ? "Startup" : "January 2027";
            calendar.rec().Label = period == 1 ? "START" : "JAN27";
            EXPECT_EQ(calendar.insert(), 0);
        }
        data::Table<data::USERLOG>& log = session().access<data::USERLOG>();
        // Days added to January 1 give January 31, February 1 and February 10. A purge up to
        // 01/31/2027 thus takes the first row and leaves two, which tests the last day of the
        // range from both sides.
        for (int day : {30, 31, 40}) {
            log.clear();
            // The number is primed after the record is cleared and before it is inserted, so the
            // three rows do not share a key.
            EXPECT_EQ(log.primeAutoInc(), 0);
            log.rec().Date = makeDate(1, 1, 2027) + day;
            EXPECT_EQ(log.insert(), 0);
        }
    }

    // Counts the rows in the table itself, to show what a purge run from the window removed.
    std::int64_t activityRows() { return session().access<data::USERLOG>().records(); }
};

// The groups each module shows (every other group of the table is hidden).
const std::map<std::string, std::vector<const char*>> shownGroups = {
    {"", {"?FPGROUP", "?DATEGROUP", "?FROMDESC", "?TODESC"}},
    {"General Ledger", {"?FPGROUP", "?ACCOUNTGROUP", "?SELECTACCOUNTS", "?FROMDESC", "?TODESC"}},
    {"Accounts Payable",
     {"?FPGROUP", "?DATEGROUP", "?SELECTVENDORS", "?VENDORGROUP", "?FROMDESC", "?TODESC", "?MANUALPURGE",
      "?SPECIALSETTINGSGROUP"}},
    {"Job Costs", {"?FPGROUP", "?JOBCOSTGROUP"}},
    {"Posting Log", {"?DATEGROUP", "?PDFGROUPLOCAL"}},
    {"Activity Log", {"?DATEGROUP"}},
    {"Purchase Orders", {"?DATEGROUP", "?SELECTVENDORS", "?VENDORGROUP", "?FROMDESC", "?TODESC", "?POGROUPLOCAL"}},
};

// The names checked for every module in shownGroups. The customer, employee and equipment names
// appear under none of those modules, so for them the check is that they stay hidden. A group
// added to the window must be added here too, or its visibility goes unchecked.
const char* const everyGroup[] = {"?FPGROUP",      "?DATEGROUP",       "?SELECTVENDORS",  "?VENDORGROUP",
                                  "?FROMDESC",     "?TODESC",          "?MANUALPURGE",    "?SPECIALSETTINGSGROUP",
                                  "?ACCOUNTGROUP", "?SELECTACCOUNTS",  "?SELECTCUSTOMERS", "?CUSTOMERGROUP",
                                  "?SELECTEMPLOYEES", "?EMPLOYEEGROUP", "?JOBCOSTGROUP",   "?POGROUPLOCAL",
                                  "?SELECTEQUIPMENT", "?EQUIPMENTGROUP", "?PDFGROUPLOCAL"};

// Picks a module as a user would. The blank text is a valid choice too and stands for no module.
void choose(fw::WindowBase& window, const std::string& module)
{
    auto* list = window.control<QComboBox>("?FILETOPURGE");
    const int index = list->findText(QString::fromStdString(module));
    // findText gives -1 when the text is missing. ASSERT then leaves just this helper, and the
    // calling handler goes on.
    ASSERT_GE(index, 0) << module;
    list->setCurrentIndex(index);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted here
    // for the window to react to.
    emit list->activated(index);
}

// Drops the spaces, so "Accounts Payable" becomes "PurgeHistoryAccountsPayable"; a blank module
// gives plain "PurgeHistory".
std::string pictureName(std::string module)
{
    std::string name = "PurgeHistory";
    for (const char character : module)
        if (character != ' ')
            name += character;
    return name;
}

TEST(PurgeHistoryWindowTest, EachModuleShowsOnlyTheSettingsItUses)
{
    PurgeWindowProgram program;
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "History File Purge");
        EXPECT_EQ(window.control<QPushButton>("?PROCEED")->text(), "Proceed With Purge");
        // The map is walked in key order, blank first, within one window. Each later module
        // therefore also shows that the groups of the one before were hidden again.
        for (const auto& [module, shown] : shownGroups) {
            choose(window, module);
            for (const char* group : everyGroup) {
                // Compared as strings, because comparing two char pointers would compare
                // addresses.
                const bool expected = std::find_if(shown.begin(), shown.end(), [&](const char* name) {
                                          return std::string(name) == group;
                                      }) != shown.end();
                // isVisibleTo asks whether the control would show if the window did, so the result
                // does not depend on the window being on screen.
                EXPECT_EQ(window.control(group)->isVisibleTo(&window.window()), expected) << module << " " << group;
            }
        }
        // The pictures follow the program's own module list, not shownGroups, so modules without
        // an entry in that table are pictured as well.
        for (const std::string_view module : PurgeModuleNames) {
            choose(window, std::string(module));
            keepScreenshot(window.window(), pictureName(std::string(module)));
        }
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment, fw::ProcedureRegistry{});
}

TEST(PurgeHistoryWindowTest, AFailedCheckKeepsTheWindowAndAPurgeLeavesItOpenWithNoModule)
{
    PurgeWindowProgram program;
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        // No module is chosen yet, so this press brings the first expected message.
        window.press("?PROCEED");
        choose(window, "Accounts Payable");
        window.control<QCheckBox>("?SELECTVENDORS")->click();
        // From 5 to 3 runs backwards, which the vendor check must refuse.
        window.control<QLineEdit>("?VENDORFROM")->setText("5");
        window.control<QLineEdit>("?VENDORTO")->setText("3");
        window.press("?PROCEED");
        // The refusal leaves the window open with the module and the entries untouched, so the
        // user can mend the range.
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(window.control<QComboBox>("?FILETOPURGE")->currentText(), "Accounts Payable");
        EXPECT_EQ(window.control<QLineEdit>("?VENDORFROM")->text(), "5");

        choose(window, "Activity Log");
        // The last day is January 31, which takes in the row dated that day and leaves the two in
        // February.
        window.control<QLineEdit>("?DATETO")->setText("01/31/2027");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(program.activityRows(), 2);
        // After a completed purge the module and the date are blank again, so a second press
        // cannot repeat the same purge unnoticed.
        EXPECT_EQ(window.control<QComboBox>("?FILETOPURGE")->currentText(), "");
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "");
        window.press("?CLOSE");
    });
    // In order: no module, the reversed vendor range, then the question and the closing notice of
    // the activity purge.
    program.messages()
        .expect("Please select a file to be purged", "&OK")
        .expect("Please provide a valid range of Vendors.", "&OK")
        .expect("remove records from the UserLog", "&Yes")
        .expect("Activity Log Detail Purge has been completed.", "&OK");
    PurgeHistory(program.session(), program.environment, fw::ProcedureRegistry{});
    EXPECT_EQ(program.messages().remaining(), 0u);
    // The fixture adds no posting log rows, so the one found here came from the session with the
    // window.
    EXPECT_EQ(program.session().access<data::POSTLOG>().records(), 1);
}

TEST(PurgeHistoryWindowTest, TheFolderAndCalendarButtonsFillTheirEntries)
{
    PurgeWindowProgram program;
    // Answers for the dialogs, set before the window opens: the folder button receives the folder
    // and the calendar button the date.
    program.dialogs.folder("/srv/reports/2027").date(makeDate(6, 30, 2027));
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        // This module shows both the folder group and the date group, so both buttons can be
        // pressed without changing module.
        choose(window, "Posting Log");
        window.press("?FOLDERLOOKUP");
        EXPECT_EQ(window.control<QLineEdit>("?PDFFOLDER")->text(), "/srv/reports/2027");
        window.press("?POPCALENDAR:2");
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "06/30/2027");
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment, fw::ProcedureRegistry{});
}

// The records the pickers can choose, and pickers that note the id they opened on and choose
// the record named in `choice` (blank: the user cancels).
class PurgePickerProgram : public PurgeWindowProgram {
public:
    // The base constructor has already opened the tables, so the rows can go in at once. Each
    // picker is registered under the name the window calls it by, with one function that reads the
    // id from the record and one that writes it.
    PurgePickerProgram()
    {
        auto& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = 5;
        // Longer than the label beside the entry takes: the tests expect the first 35 characters,
        // ending in "of the Nor".
        vendors.rec().VendorName = "Lakeside Concrete Supply of the Northern Counties Company";
        EXPECT_EQ(vendors.insert(), 0);
        auto& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = 901;
        employees.rec().FullName = "Dana Whitfield";
        EXPECT_EQ(employees.insert(), 0);
        auto& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = 12;
        customers.rec().CustomerName = "Harbor View Apartments";
        EXPECT_EQ(customers.insert(), 0);
        auto& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        // Account numbers and equipment ids are text, so their pickers below copy the choice
        // straight in, where the others convert it to a number.
        accounts.rec().AccountNumber = "1000";
        accounts.rec().Description = "Cash in Bank";
        EXPECT_EQ(accounts.insert(), 0);
        auto& units = session().access<data::EQHEADER>();
        units.clear();
        units.rec().EQUIPMENTID = "D9";
        units.rec().DESCRIPTION = "Dozer";
        EXPECT_EQ(units.insert(), 0);
        picker<data::APVENDOR>("BROWSEAPVENDOR", data::APVENDOR::KeyVendorID,
                               [](data::Session& s) { return std::to_string(s.rec<data::APVENDOR>().VendorID); },
                               [](data::Session& s, const std::string& id) {
                                   s.rec<data::APVENDOR>().VendorID = std::stoi(id);
                               });
        picker<data::PREMP>("BROWSEPREMP", data::PREMP::KeyEmployeeID,
                            [](data::Session& s) { return std::to_string(s.rec<data::PREMP>().EmployeeID); },
                            [](data::Session& s, const std::string& id) {
                                s.rec<data::PREMP>().EmployeeID = static_cast<std::uint32_t>(std::stoul(id));
                            });
        picker<data::ARCUST>("BROWSEARCUST", data::ARCUST::KeyCustomerID,
                             [](data::Session& s) { return std::to_string(s.rec<data::ARCUST>().CUSTOMERID); },
                             [](data::Session& s, const std::string& id) {
                                 s.rec<data::ARCUST>().CUSTOMERID = static_cast<std::uint32_t>(std::stoul(id));
                             });
        picker<data::GLMASTER>("BROWSEGLMASTER", data::GLMASTER::KeyAccount,
                               [](data::Session& s) { return std::string(s.rec<data::GLMASTER>().AccountNumber.clip()); },
                               [](data::Session& s, const std::string& id) {
                                   s.rec<data::GLMASTER>().AccountNumber = id;
                               });
        picker<data::EQHEADER>("BROWSEEQHEADER", data::EQHEADER::KeyEquipmentID,
                               [](data::Session& s) { return std::string(s.rec<data::EQHEADER>().EQUIPMENTID.clip()); },
                               [](data::Session& s, const std::string& id) {
                                   s.rec<data::EQHEADER>().EQUIPMENTID = id;
                               });
        picker<data::GLFISCAL>("BROWSEGLFISCAL", data::GLFISCAL::KeyFiscalPeriodDown,
                               [](data::Session& s) { return std::to_string(s.rec<data::GLFISCAL>().FiscalPeriod); },
                               [](data::Session& s, const std::string& id) {
                                   s.rec<data::GLFISCAL>().FiscalPeriod = static_cast<std::uint16_t>(std::stoi(id));
                               });
    }

    // Def is the table, shown turns the id in its current record into text, and prime puts the
    // chosen id there for the fetch by key.
    template <class Def, class Shown, class Prime>
    void picker(const char* name, int key, Shown shown, Prime prime)
    {
        // The captures other than this are copies, because the procedure runs long after picker()
        // has returned.
        registry.add(name, name, [this, name, key, shown, prime](data::Session& s, fw::WindowEnvironment&) {
            // Noted before the record is cleared, since the id the window opened the picker on is
            // still in it. An entry of 77 gives "BROWSEAPVENDOR 77".
            opened.push_back(std::string(name) + " " + std::string(shown(s)));
            if (choice.empty()) {
                // A cancel returns before the record is touched.
                s.thread().GLOBALRESPONSE = data::RequestCancelled;
                return;
            }
            s.access<Def>().clear();
            prime(s, choice);
            // The fetch fills the whole record, name included. A choice that names no record is
            // reported as a cancel, not as a pick.
            s.thread().GLOBALRESPONSE = s.access<Def>().tryFetch(key) == 0 ? data::RequestCompleted
                                                                             : data::RequestCancelled;
        });
    }

    fw::ProcedureRegistry registry;
    std::string choice;
    // Grows with each opening, so tests clear it before the step they want to check.
    std::vector<std::string> opened;
};

// One picker button with what it needs and what it should fill in.
struct PurgePickCase {
    const char* module;
    const char* check; // the box or radio that enables the range; null: none
    const char* entry;
    const char* button;
    const char* picker;
    const char* choice;
    const char* description; // the label that shows the name; null: none
    // The text expected in the description label; not looked at when description is null.
    const char* name;
};

// Both ends of a range have their own rows where the module has two entries. The equipment rows
// have no name label, and the Job Costs row needs no box ticked and finds its text in fiscal
// period 2 of the fixture.
const PurgePickCase purgePickCases[] = {
    {"Accounts Payable", "?SELECTVENDORS", "?VENDORFROM", "?CALLLOOKUP:3", "BROWSEAPVENDOR", "5", "?FROMDESC",
     "Lakeside Concrete Supply of the Nor"},
    {"Purchase Orders", "?SELECTVENDORS", "?VENDORTO", "?CALLLOOKUP:4", "BROWSEAPVENDOR", "5", "?TODESC",
     "Lakeside Concrete Supply of the Nor"},
    {"Accounts Receivable", "?SELECTCUSTOMERS", "?CUSTOMERFROM", "?CALLLOOKUP:5", "BROWSEARCUST", "12", "?FROMDESC",
     "Harbor View Apartments"},
    {"Accounts Receivable", "?SELECTCUSTOMERS", "?CUSTOMERTO", "?CALLLOOKUP:6", "BROWSEARCUST", "12", "?TODESC",
     "Harbor View Apartments"},
    {"Payroll", "?SELECTEMPLOYEES:RADIO2", "?EMPLOYEEFROM", "?CALLLOOKUP:7", "BROWSEPREMP", "901", "?FROMDESC",
     "Dana Whitfield"},
    {"Payroll", "?SELECTEMPLOYEES:RADIO2", "?EMPLOYEETO", "?CALLLOOKUP:8", "BROWSEPREMP", "901", "?TODESC",
     "Dana Whitfield"},
    {"General Ledger", "?SELECTACCOUNTS", "?ACCOUNTFROM", "?CALLLOOKUP:9", "BROWSEGLMASTER", "1000", "?FROMDESC",
     "Cash in Bank"},
    {"General Ledger", "?SELECTACCOUNTS", "?ACCOUNTTO", "?CALLLOOKUP:10", "BROWSEGLMASTER", "1000", "?TODESC",
     "Cash in Bank"},
    {"Equipment Logs", "?SELECTEQUIPMENT", "?EQUIPMENTFROM", "?CALLLOOKUP:11", "BROWSEEQHEADER", "D9", nullptr, ""},
    {"Equipment Logs", "?SELECTEQUIPMENT", "?EQUIPMENTTO", "?CALLLOOKUP:12", "BROWSEEQHEADER", "D9", nullptr, ""},
    {"Job Costs", nullptr, "?FPTO", "?CALLLOOKUP:2", "BROWSEGLFISCAL", "2", "?FPTODESC", "January 2027"},
};

TEST(PurgeHistoryWindowTest, EachPickerButtonFillsItsEntryAndTheNameBesideIt)
{
    PurgePickerProgram program;
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        // The cases share one window, so they also show that changing module in between does not
        // upset the buttons.
        for (const PurgePickCase& pick : purgePickCases) {
            // Adds the module and entry to a failure message, since the checks below are the same
            // lines for each case.
            SCOPED_TRACE(std::string(pick.module) + " " + pick.entry);
            choose(window, pick.module);
            // QAbstractButton covers check boxes and radio buttons alike, and setChecked(true)
            // leaves a box that is already ticked as it is, where a click would clear it.
            if (pick.check != nullptr)
                window.control<QAbstractButton>(pick.check)->setChecked(true);
            auto* entry = window.control<QLineEdit>(pick.entry);
            // No record in the fixture has the id 77. setText does not send editingFinished, so
            // the picker waits for the button.
            entry->setText("77");
            program.opened.clear();
            program.choice = pick.choice;
            ASSERT_TRUE(window.press(pick.button));
            // Exactly one opening, on the id in the entry, shows that the window hands the typed
            // value to the picker.
            EXPECT_EQ(program.opened, std::vector<std::string>{std::string(pick.picker) + " 77"});
            EXPECT_EQ(entry->text().toStdString(), pick.choice);
            if (pick.description != nullptr) {
                EXPECT_EQ(window.control<QLabel>(pick.description)->text().toStdString(), pick.name);
            }
            // A cancelled pick leaves the entry as it was.
            program.choice.clear();
            ASSERT_TRUE(window.press(pick.button));
            EXPECT_EQ(entry->text().toStdString(), pick.choice);
        }
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment, program.registry);
}

TEST(PurgeHistoryWindowTest, AnIdThatNamesNoRecordOpensThePickerAndF2PressesTheButtonBesideTheEntry)
{
    PurgePickerProgram program;
    // The date answers F2 in the date entry and the folder answers F2 in the folder entry, further
    // down.
    program.dialogs.date(makeDate(6, 30, 2027)).folder("/srv/reports/2027");
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        choose(window, "Accounts Payable");
        window.control<QCheckBox>("?SELECTVENDORS")->click();
        auto* from = window.control<QLineEdit>("?VENDORFROM");
        // A vendor that exists: its name shows and no picker opens.
        window.select("?VENDORFROM");
        from->setText("5");
        // Sent by hand, because setText alone does not tell the window that the entry was left.
        emit from->editingFinished();
        EXPECT_TRUE(program.opened.empty());
        EXPECT_EQ(window.control<QLabel>("?FROMDESC")->text(), "Lakeside Concrete Supply of the Nor");
        // One that does not: the picker opens on it; cancelled, the entry keeps it and the focus.
        from->setText("44");
        // choice is still blank at this point, so the picker that opens is cancelled.
        emit from->editingFinished();
        EXPECT_EQ(program.opened, std::vector<std::string>{"BROWSEAPVENDOR 44"});
        EXPECT_EQ(from->text(), "44");
        EXPECT_EQ(window.control<QLabel>("?FROMDESC")->text(), "");
        // The user is kept at the id that names nothing, with its old name cleared from the label.
        EXPECT_TRUE(from->hasFocus());
        // Completed, the picked vendor goes into the entry.
        program.choice = "5";
        // The entry still holds 44, so the picker opens again and this time returns vendor 5.
        emit from->editingFinished();
        EXPECT_EQ(from->text(), "5");
        // F2 in the entry presses its picker button; in the date entry the calendar, in the folder
        // entry the folder dialog.
        program.opened.clear();
        window.select("?VENDORTO");
        window.pressKey(Qt::Key_F2);
        // An empty entry reaches the picker as id 0. The choice is still 5, which then fills the
        // entry.
        EXPECT_EQ(program.opened, std::vector<std::string>{"BROWSEAPVENDOR 0"});
        EXPECT_EQ(window.control<QLineEdit>("?VENDORTO")->text(), "5");
        window.select("?DATETO");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "06/30/2027");
        // The date keys: a day on, and T for the day the clock shows.
        window.pressKey(Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "07/01/2027");
        // The day comes from the clock the fixture set, not from the date in the entry.
        window.pressKey(Qt::Key_T);
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "12/20/2027");
        choose(window, "Posting Log");
        window.select("?PDFFOLDER");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(window.control<QLineEdit>("?PDFFOLDER")->text(), "/srv/reports/2027");
        // The account entries have no F2 key.
        choose(window, "General Ledger");
        window.control<QCheckBox>("?SELECTACCOUNTS")->click();
        // Cleared so that the empty list below speaks for this F2 alone. An account picker is
        // registered, so the silence is due to the entry, not to a missing procedure.
        program.opened.clear();
        window.select("?ACCOUNTFROM");
        window.pressKey(Qt::Key_F2);
        EXPECT_TRUE(program.opened.empty());
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment, program.registry);
}

TEST(PurgeHistoryWindowTest, EditJobListAndEditListOpenTheListEditorOnThePurgesOwnRows)
{
    PurgePickerProgram program;
    std::vector<std::string> edited;
    // Registers an editor that changes nothing and just notes the globals and the limits record it
    // was opened on.
    program.registry.add("UpdateLimList", "Report Limit List", [&](data::Session& s, fw::WindowEnvironment&) {
        const std::string owner = std::string(s.globals().JOBFIELD.clip());
        // JOBFIELD tells which limits table the editor was opened for, and so which record to
        // read. The job row also adds SELECTEDJOBS, giving "JCLimits JobID Purge/Job List/2".
        std::string row = owner == "JCLimits"
                              ? std::string(s.rec<data::JCLIMITS>().Report.clip()) + "/" + std::string(s.rec<data::JCLIMITS>().ReportTitle.clip())
                                    + "/" + std::to_string(s.rec<data::JCLIMITS>().SELECTEDJOBS)
                              : std::string(s.rec<data::PRLIMITS>().Report.clip()) + "/" + std::string(s.rec<data::PRLIMITS>().ReportTitle.clip());
        edited.push_back(owner + " " + std::string(s.globals().REPORTFILTER.clip()) + " " + row);
    });
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        choose(window, "Job Costs");
        // The third choice makes the edit button usable; the row that is opened must then carry 2
        // in SELECTEDJOBS.
        window.control<QAbstractButton>("?JOBLIMITTYPE:RADIO3")->setChecked(true);
        ASSERT_TRUE(window.press("?EDITJOBLIST"));
        ASSERT_TRUE(window.press("?EDITJOBLIST")); // the row made the first time is used again
        choose(window, "Payroll");
        // The employee list can be edited under the third choice, not under the one Payroll starts
        // with. That choice also turns off the range group, as a list replaces a range.
        EXPECT_FALSE(window.control("?EDITEMPLOYEELIST")->isEnabled());
        window.control<QAbstractButton>("?SELECTEMPLOYEES:RADIO3")->setChecked(true);
        EXPECT_TRUE(window.control("?EDITEMPLOYEELIST")->isEnabled());
        EXPECT_FALSE(window.control("?EMPLOYEEGROUP")->isEnabled());
        ASSERT_TRUE(window.press("?EDITEMPLOYEELIST"));
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment, program.registry);
    // Two equal job entries followed by one for employees: the second press on the job button
    // opened the same kind of row as the first.
    EXPECT_EQ(edited, (std::vector<std::string>{"JCLimits JobID Purge/Job List/2", "JCLimits JobID Purge/Job List/2",
                                                "PRLimits EmployeeID Purge/Purge"}));
    // One row after two presses shows that the second found the row of the first instead of adding
    // another.
    EXPECT_EQ(program.session().access<data::JCLIMITS>().records(), 1);
}

// Types one character after another as real key events, because the completion under test answers
// to typing and setText is not typing.
void typeIntoPurgeEntry(QLineEdit& entry, const std::string& text)
{
    for (const QChar character : QString::fromStdString(text)) {
        // Qt's codes for the plain letters are those of the capitals, so "s" is sent with the code
        // of "S" while the event's text stays "s". Digits and "/" use their own code.
        const int key = character.isLetter() ? character.toUpper().unicode() : character.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        // sendEvent delivers at once, so the event can live on the stack.
        QApplication::sendEvent(&entry, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&entry, &release);
    }
}

TEST(PurgeHistoryWindowTest, TheFolderEntryOffersTheFoldersTypedBeforeAndRemembersTheNewOne)
{
    PurgeWindowProgram program;
    // The switch is set before the window opens, together with one remembered folder for this
    // window and entry.
    program.globals().GLO_EASYAUTOENTRY = 1;
    addHistoryRow(program.session(), "PurgeHistory", "?PDFFOLDER", "/srv/reports/2026");
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        choose(window, "Posting Log");
        auto* folder = window.control<QLineEdit>("?PDFFOLDER");
        window.select("?PDFFOLDER");
        typeIntoPurgeEntry(*folder, "/srv/r");
        // Six typed characters are enough to bring up the remembered folder in full.
        EXPECT_EQ(folder->text(), "/srv/reports/2026");
        // Replaces the completed text with a folder that is not yet remembered.
        folder->setText("/srv/archive");
        window.select("?DATETO"); // leaving the entry remembers it
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment, fw::ProcedureRegistry{});
    // The new folder is stored beside the old one, under the same window and entry, and does not
    // replace it.
    EXPECT_EQ(historyRows(program.session()),
              (std::vector<std::string>{"PurgeHistory|?PDFFOLDER||/srv/archive", "PurgeHistory|?PDFFOLDER||/srv/reports/2026"}));
}

} // namespace purge_history_window_test
} // namespace corlane::cormisc::testing
