// The window "Import Data" on the offscreen platform: the sources listed, a file previewed into
// the grid under its layout's columns, the rows imported with the end message, and a picture of
// the window with its preview filled.

#include "cormisc/windows/WindowTestProgram.h"

#include "areas/corjc/CorjcProcedures.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/LIMLIST.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cormisc/transfer/import/ImportSource.h"
#include "cormisc/transfer/import/windows/ImportProcedures.h"
#include "framework/BrowseWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

// Turns a grid into one string a row, its trimmed cells joined by "|", so a whole list can be
// compared in a single EXPECT. The text comes from the model, not from the screen, and only as far
// as rowCount() reaches: a model that fetches in pages gives the rows fetched so far, which is why
// the test of 250 vendors fetches the rest before it compares them.
Strings cellsOf(fw::WindowBase& window, const char* equate)
{
    Strings rows;
    const QAbstractItemModel& model = *window.control<QTableView>(equate)->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        std::string text;
        for (int column = 0; column < model.columnCount(); ++column)
            text += (column == 0 ? "" : "|") + model.data(model.index(row, column)).toString().trimmed().toStdString();
        rows.push_back(text);
    }
    return rows;
}

// Column titles are read from the model's horizontal header in the model's order. The expected
// lists therefore check which columns a layout makes as well as their sequence.
Strings headersOf(fw::WindowBase& window, const char* equate)
{
    Strings headers;
    const QAbstractItemModel& model = *window.control<QTableView>(equate)->model();
    for (int column = 0; column < model.columnCount(); ++column)
        headers.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
    return headers;
}

// Qt reports a control as disabled when any parent of it is disabled, so a true here means the
// user can really reach it.
bool enabled(fw::WindowBase& window, const char* equate) { return window.control(equate)->isEnabled(); }

// A right-click on the entry, as the user gives it with the entry focused and its text selected.
void rightClick(fw::WindowBase& window, const char* equate)
{
    window.select(equate);
    QWidget* entry = window.control(equate);
    // With its text selected: the menu has something to offer.
    if (auto* line = qobject_cast<QLineEdit*>(entry))
        line->selectAll();
    // A context-menu event carries the same point twice, in the entry's own coordinates and in the
    // screen's, since a menu is placed by the latter.
    const QPoint inside = entry->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, entry->mapToGlobal(inside));
    // sendEvent handles the event before it returns, so the event may live on the stack. It also
    // means the answer to the menu must have been queued with program.menu.answer before the
    // script gets here.
    QApplication::sendEvent(entry, &click);
}

// Types `text` into the focused entry key by key, as the user does.
void typeIntoImportEntry(QLineEdit& entry, const std::string& text)
{
    // Sends a press and a release for each character straight to the entry, unlike setText, which
    // skips the key handling. Code that completes an entry while the user types is reached this
    // way. The caller focuses the entry first.
    for (const QChar character : QString::fromStdString(text)) {
        // Qt's key codes for Latin letters are those of the capitals, so "v" and "V" both give
        // 0x56; a digit is its own code, "0" giving 0x30. The character actually typed travels in
        // the event's text, which keeps its case.
        const int key = character.isLetter() ? character.toUpper().unicode() : character.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&entry, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&entry, &release);
    }
}

// Googletest builds a new fixture for each test, so the sources, accounts and globals one test
// leaves behind do not reach the next. The tests script the windows and messages first and then
// call IMPORTDATA through the registry; that call comes back after the scripts have run, and the
// tables are checked last.
class ImportDataWindowTest : public ::testing::Test {
protected:
    // The checks here are EXPECT and not ASSERT because a constructor cannot hold the return
    // statement that ASSERT expands to. A failed one is reported, and the set-up goes on.
    ImportDataWindowTest()
    {
        globals().USERID = "DEM";
        globals().ACCNUMLEN = {4, 0, 0};
        globals().GLO_RECORDCOUNTS = 1;
        // Red and blue are equal in this colour, so the QColor the tests expect is the same
        // whichever of the two the stored number puts first.
        globals().GLO_LISTBOXGREENBAR = 0xE0FFE0;
        registerImportProcedures(registry);
        // The Corjc procedures are registered too because the default cost code form opens their
        // cost code picker, areas::BrowseJCCodeName.
        areas::registerCorjcProcedures(registry);
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.open(), 0);
        systems.clear();
        systems.rec().CompanyName = "Test Builders";
        EXPECT_EQ(systems.insert(), 0);
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        EXPECT_EQ(periods.open(), 0);
        // Two fiscal periods are what the balance count of the first import rests on: three
        // accounts over two periods give six GLBAL records. Adding a period here changes that
        // count.
        for (std::uint16_t period = 1; period <= 2; ++period) {
            // The record buffer is shared by all inserts of a table, so it is cleared before each
            // one to keep values of the previous record out of the next.
            periods.clear();
            periods.rec().FiscalPeriod = period;
            EXPECT_EQ(periods.insert(), 0);
        }
        const std::filesystem::path file = program.company.folders().data / "Accounts.csv";
        std::ofstream(file) << "Account,Description,D/C\n1000,Cash,D\n2000,Payables,C\n3000,Equity,C\nABC,Bad,D\n";
        addSource("Chart of accounts", file.string());
        // This source is here to be left out of the window's list. With it gone, "Chart of
        // accounts" is row 0, and a source that a test adds with a later name is row 1.
        addSource("QuickBooks", "");
    }

    // A window or message that was scripted but never came up would otherwise go unnoticed, since
    // its checks simply would not run. The leftovers counted here turn that into a failure.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
    }

    // Stores an import source as a JCLIMITS record. The layout is a run of four-character items,
    // two letters for the field and two digits for its width: AN04DE40DC01 is an account number of
    // 4, a description of 40 and a debit/credit mark of 1. A failed ASSERT leaves this helper
    // alone, not the test that called it.
    void addSource(const char* name, const std::string& file, const char* kind = "GLAccounts", const char* format = "C",
                   const char* layout = "AN04DE40DC01")
    {
        data::Table<data::JCLIMITS>& sources = session().access<data::JCLIMITS>();
        ASSERT_EQ(sources.open(), 0);
        sources.clear();
        // Report and ReportTitle together are what the tests later fetch a source by, through
        // KeyReport, so two sources in one test need different names.
        sources.rec().Report = StandardImport;
        sources.rec().ReportTitle = name;
        sources.rec().JobFrom = kind;
        sources.rec().PRINTORDER = format;
        sources.rec().APJOURNAL = 1;
        sources.rec().NameFrom = file;
        sources.rec().LAYOUT = layout;
        ASSERT_EQ(sources.primeAutoInc(), 0);
        ASSERT_EQ(sources.insert(), 0);
    }

    data::Session& session() { return program.session(); }
    data::Globals& globals() { return program.globals(); }

    // Members are built in the order they are declared and destroyed in reverse, so the program
    // with its session and globals exists before the registry is filled and outlives it.
    WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

TEST_F(ImportDataWindowTest, PreviewFillsTheGridAndImportWritesTheRows)
{
    // Messages and window scripts are queued before registry.call, because the test has no control
    // again until the window has closed.
    program.messages().expect("Line 5: the account number \"ABC\" is not a number.", 1);
    program.messages().expect("Import Complete", 1);
    program.script.on("ImportData", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Import Data");
        // The QuickBooks row is gone; the source's layout gives the grid its columns.
        EXPECT_EQ(cellsOf(window, "?LIST"), Strings{"Chart of accounts"});
        EXPECT_EQ(headersOf(window, "?LIST1"), (Strings{"Account", "Description", "D/C"}));
        // Import waits for rows: it is disabled before the preview, enabled once the preview has
        // filled the grid while Preview itself goes off, and disabled again when the import has
        // emptied the grid.
        EXPECT_FALSE(enabled(window, "?IMPORT"));
        window.press("?PREVIEW");
        EXPECT_EQ(cellsOf(window, "?LIST1"), (Strings{"1000|Cash|D", "2000|Payables|C", "3000|Equity|C"}));
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text().toStdString(), "3 Records");
        const QAbstractItemModel& model = *window.control<QTableView>("?LIST1")->model();
        // Model rows count from 0, so the bar lies on the first row and the second gives an
        // invalid value, which leaves the view its own background.
        EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xE0, 0xFF, 0xE0));
        EXPECT_FALSE(model.data(model.index(1, 0), Qt::BackgroundRole).isValid());
        EXPECT_TRUE(enabled(window, "?IMPORT"));
        EXPECT_FALSE(enabled(window, "?PREVIEW"));
        keepScreenshot(window.window(), "ImportData");
        window.press("?IMPORT");
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text().toStdString(), "0 Records");
        EXPECT_FALSE(enabled(window, "?IMPORT"));
        window.press("?CLOSE");
    });
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    EXPECT_EQ(session().access<data::GLMASTER>().records(), 3);
    // Three accounts times the two fiscal periods of the fixture.
    EXPECT_EQ(session().access<data::GLBAL>().records(), 6);
    EXPECT_EQ(globals().DECIMALVARIABLE.value(), Decimal(3));
}

TEST_F(ImportDataWindowTest, AWindowOpenedForViewingCannotImport)
{
    // The request is put on the session's thread before the call, since it decides how the window
    // opens. Previewing a file still works under it; adding a source and importing do not, so
    // Import stays disabled even with three rows in the grid.
    session().thread().GLOBALREQUEST = 6;
    // The start of the message is enough here; the first test gives its full text.
    program.messages().expect("Line 5", 1);
    program.script.on("ImportData", [](fw::WindowBase& window) {
        EXPECT_FALSE(enabled(window, "?INSERT"));
        window.press("?PREVIEW");
        EXPECT_EQ(cellsOf(window, "?LIST1").size(), 3u);
        EXPECT_FALSE(enabled(window, "?IMPORT"));
        window.press("?CLOSE");
    });
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    EXPECT_EQ(session().access<data::GLMASTER>().records(), 0);
}

TEST_F(ImportDataWindowTest, AddingASourceBuildsItsLayoutFromTheKindsFields)
{
    program.messages().expect("Please select another name", 1);
    program.script.on("ImportData", [](fw::WindowBase& window) {
        // The press returns after the form it opens has run its own script and closed, so the next
        // line already sees the source that the form saved.
        window.press("?INSERT");
        EXPECT_EQ(cellsOf(window, "?LIST"), (Strings{"Chart of accounts", "Cost codes from the estimator"}));
        window.press("?CLOSE");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding an Import Source  (New)");
        EXPECT_TRUE(cellsOf(form, "?LIST3").empty());
        form.control<QLineEdit>("?JCL:ReportTitle")->setText("Import from Corlane");
        auto* kinds = form.control<QComboBox>("?JCL:JobFrom");
        kinds->setCurrentText("Cost Codes");
        // Qt emits activated only for a choice made by the user, not for setCurrentText. Without
        // this emit the form would not learn of the new kind and its field list would stay empty.
        emit kinds->activated(kinds->currentIndex());
        EXPECT_EQ(cellsOf(form, "?LIST3"), (Strings{"Cost Code", "Description", "Workers Comp Code",
                                                    "General Liability Code", "Certified Payroll Code", "Unused"}));
        EXPECT_FALSE(form.control("?JCL:TYPEM")->isEnabled());
        form.press("?ADDALL");
        // After Add All the layout holds the six fields in the order offered. Row 5 is "Unused"
        // and is deleted; row 1 is "Description" and goes to the top, which pushes "Cost Code"
        // down to second.
        form.control<QTableView>("?LIST")->setCurrentIndex(form.control<QTableView>("?LIST")->model()->index(5, 0));
        form.press("?DELETE");
        form.control<QTableView>("?LIST")->setCurrentIndex(form.control<QTableView>("?LIST")->model()->index(1, 0));
        form.press("?MOVETOP");
        // A comma-delimited source's grid has no widths or positions; a fixed-position one has.
        EXPECT_EQ(cellsOf(form, "?LIST"), (Strings{"1|A|Description", "2|B|Cost Code", "3|C|Workers Comp Code",
                                                   "4|D|General Liability Code", "5|E|Certified Payroll Code"}));
        form.control<QRadioButton>("?PRINTORDER:F")->click();
        EXPECT_EQ(headersOf(form, "?LIST"), (Strings{"Field #", "Column", "Field Contents", "Length", "Start Position"}));
        // Each start position is the one before it plus that field's length, counted from 1: 1,
        // then 1 + 50 = 51, then 61, 71 and 81.
        EXPECT_EQ(cellsOf(form, "?LIST"),
                  (Strings{"1|A|Description|50|1", "2|B|Cost Code|10|51", "3|C|Workers Comp Code|10|61",
                           "4|D|General Liability Code|10|71", "5|E|Certified Payroll Code|10|81"}));
        keepScreenshot(form.window(), "UpdateImportData");
        form.press("?OK"); // the reserved name is refused and cleared
        EXPECT_EQ(form.control<QLineEdit>("?JCL:ReportTitle")->text().toStdString(), "");
        form.control<QLineEdit>("?JCL:ReportTitle")->setText("Cost codes from the estimator");
        // The refused OK left the form open, so the same form is saved here under its new name.
        form.press("?OK");
    });
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    data::Table<data::JCLIMITS>& sources = session().access<data::JCLIMITS>();
    sources.clear();
    sources.rec().Report = StandardImport;
    sources.rec().ReportTitle = "Cost codes from the estimator";
    ASSERT_EQ(sources.tryFetch(data::JCLIMITS::KeyReport), 0);
    // The layout follows the order of the grid after the move, with the lengths shown for fixed
    // positions as its digits.
    EXPECT_EQ(sources.rec().LAYOUT.str(), "DE50CC10WC10GL10CP10");
    EXPECT_EQ(sources.rec().JobFrom.str(), "Cost Codes");
    EXPECT_EQ(sources.rec().PRINTORDER.str(), "F");
}

TEST_F(ImportDataWindowTest, TheFieldHistoryKeyRecallsTheNameAndFileOfTheSourceLastSaved)
{
    program.script.on("ImportData", [](fw::WindowBase& window) {
        // Scripts for a window of the same name are used in the order they were added: this first
        // insert saves a source, and the second opens an empty form to recall from.
        window.press("?INSERT");
        window.press("?INSERT");
        window.press("?CLOSE");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        form.control<QLineEdit>("?JCL:ReportTitle")->setText("Vendors from the old system");
        form.control<QLineEdit>("?JCL:NameFrom")->setText("Import/OldVendors.csv");
        auto* kinds = form.control<QComboBox>("?JCL:JobFrom");
        kinds->setCurrentText("Vendors");
        emit kinds->activated(kinds->currentIndex());
        form.press("?ADDALL");
        form.press("?OK");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        auto* file = form.control<QLineEdit>("?JCL:NameFrom");
        // The new form starts with an empty file name, so the text that appears after the key can
        // only have come from the history.
        EXPECT_EQ(file->text().toStdString(), "");
        form.select("?JCL:NameFrom");
        // Ctrl+H is not this form's history key.
        form.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(file->text().toStdString(), "");
        form.pressKey(Qt::Key_Apostrophe, Qt::ControlModifier);
        EXPECT_EQ(file->text().toStdString(), "Import/OldVendors.csv");
        form.press("?Cancel");
    });
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
}

TEST_F(ImportDataWindowTest, ChangingASourceShowsItsLayout)
{
    program.script.on("ImportData", [](fw::WindowBase& window) {
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Changing an Import Source  (Chart of accounts)");
        EXPECT_EQ(cellsOf(form, "?LIST"), (Strings{"1|A|Account Number", "2|B|Description", "3|C|Debit/Credit"}));
        EXPECT_EQ(cellsOf(form, "?LIST3").size(), 7u);
        keepScreenshot(form.window(), "UpdateImportData-Change");
        rightClick(form, "?JCL:ReportTitle");
        form.press("?Cancel");
    });
    program.menu.answer(0);
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    ASSERT_EQ(program.menu.shown().size(), 1u);
    // Eleven characters cover exactly "&Copy|" and "Cu&t|", so the check does not depend on the
    // items that follow.
    EXPECT_EQ(program.menu.shown()[0].items.substr(0, 11), "&Copy|Cu&t|");
}

// Makes a row current as a click would; the buttons for changing or deleting then act on it. Rows
// count from 0, so 1 is the second row.
void selectRow(fw::WindowBase& window, const char* equate, int row)
{
    auto* view = window.control<QTableView>(equate);
    view->setCurrentIndex(view->model()->index(row, 0));
}

TEST_F(ImportDataWindowTest, ChangeSetsAFixedPositionFieldsWidthAndCancelLeavesIt)
{
    addSource("Fixed accounts", "", "GLAccounts", "F", "AN04DE40DC01");
    program.script.on("ImportData", [](fw::WindowBase& window) {
        selectRow(window, "?LIST", 1);
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        EXPECT_TRUE(form.control("?CHANGE")->isVisible());
        selectRow(form, "?LIST", 0);
        form.press("?CHANGE");
        // Widening the account number from 4 to 12 moves the fields after it: the description now
        // starts at 1 + 12 = 13 and the debit/credit mark at 13 + 40 = 53.
        EXPECT_EQ(cellsOf(form, "?LIST"), (Strings{"1|A|Account Number|12|1", "2|B|Description|40|13",
                                                   "3|C|Debit/Credit|1|53"}));
        selectRow(form, "?LIST", 1);
        form.press("?CHANGE");
        // The second item form set a width of 30 and was cancelled, so the description keeps 40
        // and nothing after it moves.
        EXPECT_EQ(cellsOf(form, "?LIST"), (Strings{"1|A|Account Number|12|1", "2|B|Description|40|13",
                                                   "3|C|Debit/Credit|1|53"}));
        form.press("?OK");
    });
    program.script.on("UpdateImportItemM2", [](fw::WindowBase& item) {
        EXPECT_EQ(item.window().windowTitle().toStdString(), "Changing an Import Item");
        EXPECT_EQ(item.control<QLabel>("?FQFIELD")->text().toStdString(), "Account Number");
        EXPECT_TRUE(item.control("?FQLENGTH")->isVisible());
        auto* width = item.control<QSpinBox>("?FQLENGTH");
        EXPECT_EQ(width->maximum(), 99); // the two digits a layout holds
        width->setValue(12);
        keepScreenshot(item.window(), "UpdateImportItemM2");
        item.press("?OK");
    });
    program.script.on("UpdateImportItemM2", [](fw::WindowBase& item) {
        item.control<QSpinBox>("?FQLENGTH")->setValue(30);
        item.press("?Cancel");
    });
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    data::Table<data::JCLIMITS>& sources = session().access<data::JCLIMITS>();
    sources.clear();
    sources.rec().Report = StandardImport;
    sources.rec().ReportTitle = "Fixed accounts";
    ASSERT_EQ(sources.tryFetch(data::JCLIMITS::KeyReport), 0);
    // Only the account number's digits differ from the layout the source was added with.
    EXPECT_EQ(sources.rec().LAYOUT.str(), "AN12DE40DC01");
}

TEST_F(ImportDataWindowTest, AJobsSourceKeepsItsDefaultCostCodes)
{
    globals().COSTCODELEN = 6;
    // Just two of the cost types get a name. The form still lists all six, an unnamed one with its
    // letter alone, which is the " (S)" checked below.
    globals().UDCOSTTYPEL = "Labor";
    globals().UDCOSTTYPEM = "Material";
    data::Table<data::JCCODE>& codes = session().access<data::JCCODE>();
    ASSERT_EQ(codes.open(), 0);
    for (const auto& [code, description] : {std::pair{"010100", "Concrete footings"}, std::pair{"020200", "Steel"}}) {
        codes.clear();
        codes.rec().CostCode = code;
        codes.rec().DESCRIPTION = description;
        ASSERT_EQ(codes.insert(), 0);
    }
    addSource("Jobs from estimating", "", "Jobs", "C", "J#04JN40");
    // These answers are used up by the second opening of the cost code form: OK with an empty
    // code, OK with a code that has since been removed, then Cancel. The first opening shows no
    // message, as its unknown code brings up the picker.
    program.messages().expect("Please enter a cost code.", 1);
    program.messages().expect("Please enter a valid cost code.", 1);
    // The cost-code form asks before it cancels, though the user's setting does not ask.
    program.messages().expect("Are you sure you want to cancel?", 1);
    program.script.on("ImportData", [](fw::WindowBase& window) {
        selectRow(window, "?LIST", 1);
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        auto* tabs = form.control<QTabWidget>("?CurrentTab");
        EXPECT_TRUE(tabs->isTabVisible(1));
        EXPECT_EQ(tabs->tabText(1).toStdString(), "Default Cost Codes");
        tabs->setCurrentIndex(1);
        form.press("?COSTINSERT");
        // The list shows the code and the letter of its cost type run together, "010100" and "M",
        // and the amount with a thousands separator.
        EXPECT_EQ(cellsOf(form, "?COSTCODELIST"), Strings{"010100M|Concrete footings|1,500.00"});
        keepScreenshot(form.window(), "UpdateImportData-CostCodes");
        selectRow(form, "?COSTCODELIST", 0);
        form.press("?COSTCHANGE");
        // Another kind hides the tab.
        auto* kinds = form.control<QComboBox>("?JCL:JobFrom");
        kinds->setCurrentText("Vendors");
        emit kinds->activated(kinds->currentIndex());
        EXPECT_FALSE(tabs->isTabVisible(1));
        form.press("?Cancel");
    });
    program.script.on("UpdateImportDataCostCode", [](fw::WindowBase& code) {
        EXPECT_EQ(code.window().windowTitle().toStdString(), "Record Will Be Added");
        auto* types = code.control<QComboBox>("?COSTTYPELIST");
        ASSERT_EQ(types->count(), 6);
        EXPECT_EQ(types->itemText(1).toStdString(), "Material (M)");
        EXPECT_EQ(types->itemText(2).toStdString(), " (S)");
        // A code the cost codes lack opens the picker on it.
        code.control<QLineEdit>("?LOC:COSTCODE")->setText("999999");
        // Pressing an entry stands for accepting what was typed in it. The picker's script runs
        // within this press, so the next lines see the code and description it chose.
        code.press("?LOC:COSTCODE");
        EXPECT_EQ(code.control<QLineEdit>("?LOC:COSTCODE")->text().toStdString(), "010100");
        EXPECT_EQ(code.control<QLabel>("?LOC:DESCRIPTION")->text().toStdString(), "Concrete footings");
        types->setCurrentIndex(1);
        code.control<QLineEdit>("?LOC:AMOUNT")->setText("1,500.00");
        keepScreenshot(code.window(), "UpdateImportDataCostCode");
        code.press("?OK");
    });
    program.script.on(areas::BrowseJCCodeName, [](fw::WindowBase& picker) {
        // The cast is to a reference, so a picker that is not a BrowseWindow throws instead of
        // passing quietly. Row 0 is 010100, which comes first both by code and by description.
        dynamic_cast<fw::BrowseWindow&>(picker).browse().selectRow(0);
        EXPECT_TRUE(picker.press("?Select"));
    });
    program.script.on("UpdateImportDataCostCode", [this](fw::WindowBase& code) {
        EXPECT_EQ(code.window().windowTitle().toStdString(), "Changing a Commitment Detail");
        EXPECT_EQ(code.control<QLineEdit>("?LOC:COSTCODE")->text().toStdString(), "010100");
        // The type is found again from the letter stored with the code: M is the second item,
        // index 1.
        EXPECT_EQ(code.control<QComboBox>("?COSTTYPELIST")->currentIndex(), 1);
        EXPECT_EQ(code.control<QLineEdit>("?LOC:AMOUNT")->text().toStdString(), "1500.00");
        rightClick(code, "?LOC:AMOUNT");
        code.control<QLineEdit>("?LOC:COSTCODE")->setText("");
        code.press("?OK");
        // A code taken from the cost codes after it was typed is refused.
        code.control<QLineEdit>("?LOC:COSTCODE")->setText("020200");
        code.press("?LOC:COSTCODE");
        EXPECT_EQ(code.control<QLabel>("?LOC:DESCRIPTION")->text().toStdString(), "Steel");
        // The code is accepted while it still exists and then removed behind the form's back. It
        // has to be fetched first, since remove() works on the current record. The OK that follows
        // shows that the code is looked up again on saving and not just when it is typed.
        data::Table<data::JCCODE>& costCodes = session().access<data::JCCODE>();
        costCodes.clear();
        costCodes.rec().CostCode = "020200";
        ASSERT_EQ(costCodes.tryFetch(data::JCCODE::KeyCostCode), 0);
        ASSERT_EQ(costCodes.remove(), 0);
        code.press("?OK");
        code.press("?Cancel");
    });
    program.menu.answer(0);
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    // The entries offer the clipboard's menu.
    ASSERT_EQ(program.menu.shown().size(), 1u);
    EXPECT_EQ(program.menu.shown()[0].items.substr(0, 11), "&Copy|Cu&t|");
    data::Table<data::LIMLIST>& list = session().access<data::LIMLIST>();
    ASSERT_EQ(list.setFirst(data::LIMLIST::KEYRECORDID), 0);
    ASSERT_EQ(list.tryNext(), 0);
    // The amount is stored as a whole number of hundredths, 1,500.00 becoming 150000. The first
    // seven characters of the string are the six of the code and the letter of the cost type. The
    // record is there although the source's own form was cancelled: saving the cost code form had
    // already written it.
    EXPECT_EQ(clip(list.rec().LimitFile.str()) + "|" + clip(list.rec().LimitType.str()) + "|" +
                  list.rec().StringValue.str().substr(0, 7) + "|" + std::to_string(list.rec().NUMERICVALUE),
              "JCLimits|Cost Codes|010100M|150000");
    // A second read must fail, which proves that the change and the refused codes added no further
    // record.
    EXPECT_NE(list.tryNext(), 0);
}

// A source's name and file name and a default cost code are remembered when their form is saved,
// each under its own form and entry, and offered again as the user types their first letter.
TEST_F(ImportDataWindowTest, TheNameFileAndCostCodeOfferWhatWasTypedInThemBefore)
{
    globals().GLO_EASYAUTOENTRY = 1;
    globals().COSTCODELEN = 6;
    data::Table<data::JCCODE>& codes = session().access<data::JCCODE>();
    ASSERT_EQ(codes.open(), 0);
    codes.clear();
    codes.rec().CostCode = "020200";
    codes.rec().DESCRIPTION = "Steel";
    ASSERT_EQ(codes.insert(), 0);
    addSource("Jobs from estimating", "", "Jobs", "C", "J#04JN40");
    // One answer is enough for three cancelled forms: the cost code form asks, the two source
    // forms do not.
    program.messages().expect("Are you sure you want to cancel?", 1);
    program.script.on("ImportData", [](fw::WindowBase& window) {
        window.press("?INSERT");
        window.press("?INSERT");
        // By now the first insert has added the vendors source, but "Jobs from estimating" is
        // still row 1, after "Chart of accounts".
        selectRow(window, "?LIST", 1);
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        form.control<QLineEdit>("?JCL:ReportTitle")->setText("Vendors from the old system");
        form.control<QLineEdit>("?JCL:NameFrom")->setText("Import/OldVendors.csv");
        auto* kinds = form.control<QComboBox>("?JCL:JobFrom");
        kinds->setCurrentText("Vendors");
        emit kinds->activated(kinds->currentIndex());
        form.press("?ADDALL");
        form.press("?OK");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        for (const auto& [equate, typed, offered] :
             {std::tuple{"?JCL:ReportTitle", "V", "Vendors from the old system"},
              std::tuple{"?JCL:NameFrom", "I", "Import/OldVendors.csv"}}) {
            form.select(equate);
            // One typed letter must bring back the whole value saved by the form before, so the
            // text compared is longer than the text typed.
            typeIntoImportEntry(*form.control<QLineEdit>(equate), typed);
            EXPECT_EQ(form.control<QLineEdit>(equate)->text().toStdString(), offered) << equate;
        }
        form.press("?Cancel");
    });
    program.script.on("UpdateImportData", [](fw::WindowBase& form) {
        form.control<QTabWidget>("?CurrentTab")->setCurrentIndex(1);
        form.press("?COSTINSERT");
        form.press("?COSTINSERT");
        form.press("?Cancel");
    });
    program.script.on("UpdateImportDataCostCode", [](fw::WindowBase& code) {
        code.control<QLineEdit>("?LOC:COSTCODE")->setText("020200");
        code.control<QLineEdit>("?LOC:AMOUNT")->setText("10.00");
        code.press("?OK");
    });
    program.script.on("UpdateImportDataCostCode", [](fw::WindowBase& code) {
        auto* entry = code.control<QLineEdit>("?LOC:COSTCODE");
        code.select("?LOC:COSTCODE");
        typeIntoImportEntry(*entry, "0");
        EXPECT_EQ(entry->text().toStdString(), "020200");
        code.press("?Cancel");
    });
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    // Each value is looked up by the form and the entry it was typed in. Comparing with a list of
    // one also shows that it is held once, though a later form had the same value in its entry
    // when it was cancelled.
    for (const auto& [section, equate, value] :
         {std::tuple{"UpdateImportData", "?JCL:ReportTitle", "Vendors from the old system"},
          std::tuple{"UpdateImportData", "?JCL:NameFrom", "Import/OldVendors.csv"},
          std::tuple{"UpdateImportDataCostCode", "?LOC:COSTCODE", "020200"}})
        EXPECT_EQ(rememberedValues(session(), AutoFillPlace{section, equate, ""}), Strings{value}) << section << equate;
}

// A file of more rows than the grid reads at a time: the count names them all, the grid reads
// them from their work file as it shows them, with the green bar on every odd row, and a write
// that fails leaves them in the grid in the order they were written (by internal id), nothing
// imported.
TEST_F(ImportDataWindowTest, AFileOfManyPagesIsShownAndWrittenFromItsWorkFile)
{
    const std::filesystem::path file = program.company.folders().data / "Vendors.csv";
    {
        // The inner block closes the stream, and so writes out its last lines, before the window
        // opens the file.
        std::ofstream out(file);
        out << "Id,Name\n";
        for (int id = 250; id >= 1; --id)
            out << id << ",Supplier " << id << "\n";
    }
    addSource("Vendors", file.string(), "Vendors", "C", "IN10VN40");
    program.messages().expect(" Adding APVendor", 1);
    // The 120th vendor written is number 120, on line 132 of the file.
    program.messages().expect("Line 132 could not be imported", 1);
    program.script.on("ImportData", [](fw::WindowBase& window) {
        selectRow(window, "?LIST", 1);
        window.press("?PREVIEW");
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text().toStdString(), "250 Records");
        Strings cells = cellsOf(window, "?LIST1");
        ASSERT_GE(cells.size(), 2u);
        // Before the import the rows stand as in the file, highest id first.
        EXPECT_EQ(cells[0], "250|Supplier 250");
        EXPECT_EQ(cells[1], "249|Supplier 249");
        data::Fault fault;
        std::string why;
        // The fault strikes the 120th insert into APVENDOR. As the vendors are written by rising
        // id, that is id 120. It is armed right before the import and disarmed right after it, so
        // no other insert counts towards it.
        ASSERT_TRUE(data::parseFault("insert:APVENDOR:120", fault, why)) << why;
        data::armFault(fault);
        window.press("?IMPORT");
        data::disarmFault();
        auto* grid = window.control<QTableView>("?LIST1");
        // The grid's model hands out its rows in pages. All of them are fetched first, as cellsOf
        // and the row numbers checked below see only rows already fetched.
        while (grid->model()->canFetchMore(QModelIndex()))
            grid->model()->fetchMore(QModelIndex());
        cells = cellsOf(window, "?LIST1");
        ASSERT_EQ(cells.size(), 250u);
        // After the failed import the grid is in id order: id 1 is at index 0 and id 250 at index
        // 249.
        for (int id = 1; id <= 250; ++id)
            EXPECT_EQ(cells[static_cast<std::size_t>(id - 1)], std::to_string(id) + "|Supplier " + std::to_string(id));
        const QAbstractItemModel& model = *grid->model();
        // Rows 0, 100 and 200 are the 1st, 101st and 201st, odd when counted from 1, and carry the
        // bar far beyond the first rows too; 1, 101 and 249 are even in that count and do not.
        for (const int row : {0, 100, 200})
            EXPECT_EQ(model.data(model.index(row, 1), Qt::BackgroundRole).value<QColor>(), QColor(0xE0, 0xFF, 0xE0))
                << row;
        for (const int row : {1, 101, 249})
            EXPECT_FALSE(model.data(model.index(row, 1), Qt::BackgroundRole).isValid()) << row;
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text().toStdString(), "250 Records");
        // The rows are still there after the failure, so the import can be started again without a
        // new preview.
        EXPECT_TRUE(enabled(window, "?IMPORT"));
        window.press("?CLOSE");
    });
    ASSERT_TRUE(registry.call("IMPORTDATA", session(), program.environment));
    data::disarmFault();
    // The 119 vendors inserted before the failure must be gone as well: the import is kept whole
    // or not at all.
    EXPECT_EQ(session().access<data::APVENDOR>().records(), 0);
}

} // namespace
} // namespace corlane::cormisc::testing
