// The QuickBooks import's windows on the offscreen platform: a file previewed into both lists,
// the records and the accounts imported with their questions and end messages, a statement
// format built and a second one added, the account form, the item ids, the paste preview, and a
// picture of each window.

#include "cormisc/windows/WindowTestProgram.h"
#include "cormisc/frame/droplists/DropListsCompany.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ClipboardRows.h"
#include "cormisc/transfer/import/IIFEntries.h"
#include "cormisc/transfer/import/windows/ImportProcedures.h"
#include "cormisc/transfer/import/windows/PasteFromSpreadsheet.h"
#include "cormisc/transfer/import/windows/AssignItemID.h"
#include "cormisc/transfer/import/windows/UpdateIIFImport.h"
#include "framework/BrowseList.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/ScriptedPopupMenu.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

// Reads the cells from the view's model, so what counts is the data behind the list and not what
// is painted. Each row becomes one string, with cells trimmed and joined by a bar, and an empty
// cell keeps its place: Customer, nothing, Ridge Homes gives "Customer||Ridge Homes". A list
// without rows gives an empty vector, which the tests compare with Strings{}.
Strings iifCells(fw::WindowBase& window, const char* equate)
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

std::string iifText(fw::WindowBase& window, const char* equate)
{
    return window.control<QLabel>(equate)->text().toStdString();
}

// Takes the place of the system clipboard, so the paste test decides the text and does not depend
// on the machine it runs on. Each call returns a fresh copy, so one object can serve several
// openings of the window.
class TextClipboard : public ClipboardTextPort {
public:
    explicit TextClipboard(std::string text) : text_(std::move(text)) {}
    std::string text() override { return text_; }
    std::string text_;
};

// A line that starts with an exclamation mark names the columns of the lines of its kind that
// follow, all parted by tabs. The counts in the first test rest on these rows: "Ridge Homes:Lot 4"
// is not among the three records listed, and Utilities is the parent of Water and Power, so four
// accounts are previewed but only three of them are stored.
constexpr const char* iifTestFile =
    "!CUST\tNAME\tBADDR1\tBADDR2\tHIDDEN\r\n"
    "CUST\tRidge Homes\t1 Oak St\tSpringfield, IL 62704\tN\r\n"
    "CUST\tRidge Homes:Lot 4\r\n"
    "!VEND\tNAME\tTERMS\r\n"
    "VEND\tIllini Tool Rental\t2% 10 Net 30\r\n"
    "!INVITEM\tNAME\tINVITEMTYPE\tDESC\tPREFVEND\r\n"
    "INVITEM\tbolt\tINVENTORY\tAnchor bolt\tIllini Tool Rental\r\n"
    "!ACCNT\tNAME\tACCNTTYPE\tACCNUM\r\n"
    "ACCNT\tChecking\tBANK\t1000\r\n"
    "ACCNT\tUtilities\tEXP\t6100\r\n"
    "ACCNT\tUtilities:Water\tEXP\t6110\r\n"
    "ACCNT\tUtilities:Power\tEXP\t6120\r\n";

// Gives each test its own small company. A test first queues the answers to messages and the
// scripts for windows, and only then calls the procedure, because the scripts run while that call
// is still going on. Anything queued must be used up by the end of the test.
class ImportIIFWindowTest : public ::testing::Test {
protected:
    // The checks here are EXPECT and not ASSERT because a fatal GoogleTest assertion returns from
    // its function, which a constructor does not allow. The helpers below that return a value use
    // EXPECT for the same reason.
    ImportIIFWindowTest()
    {
        globals().USERID = "DEM";
        // The account numbers in these tests, such as 1000 and 6110, all have four digits, in step
        // with the 4 given here.
        globals().ACCNUMLEN = {4, 0, 0};
        globals().GLO_RECORDCOUNTS = 1;
        globals().GLO_LISTBOXGREENBAR = 0xE0FFE0;
        // The tests open the import by its name, IMPORTIIF, through this registry, so the
        // procedures have to be registered before a test body runs.
        registerImportProcedures(registry);
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.open(), 0);
        systems.clear();
        systems.rec().CompanyName = "Test Builders";
        EXPECT_EQ(systems.insert(), 0);
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        EXPECT_EQ(periods.open(), 0);
        // The three periods decide how many balance rows an import writes: 24 accounts make 24 * 3
        // = 72. A change to this loop must be carried into that check.
        for (std::uint16_t period = 1; period <= 3; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = period;
            EXPECT_EQ(periods.insert(), 0);
        }
        file = program.company.folders().data / "Company.iif";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a window reads it. Binary mode keeps the CR LF pairs as written; text
        // mode on Windows would turn each LF into another CR LF.
        std::ofstream(file, std::ios::binary) << iifTestFile;
        // Tests that need other contents write over the same path, so this setting stays right for
        // them.
        globals().QBFILENAME = file.string();
    }

    // A message or window that never came up would raise no failure by itself, since its checks
    // would simply not run. The leftover counts turn that into a failure.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
    }

    std::int64_t rowsOf(const data::TableDef& table) { return session().manager(table).records(); }

    // Walks the table in stored order and returns the descriptions, so the tests check both the
    // names and the order in which the formats were added. A table without rows gives an empty
    // list.
    Strings statements()
    {
        Strings out;
        data::Table<data::GLSTMT>& table = session().access<data::GLSTMT>();
        EXPECT_EQ(table.open(), 0);
        EXPECT_EQ(table.setStored(), 0);
        for (int read = table.tryNext(); read == 0; read = table.tryNext())
            out.push_back(clip(table.rec().Description.str()));
        return out;
    }

    data::Session& session() { return program.session(); }
    data::Globals& globals() { return program.globals(); }

    // Members are built in the order of declaration, so the program and its company folder exist
    // before the registry and the path, and are destroyed after them.
    WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
    std::filesystem::path file;
};

// Runs both halves of the import in one window. The first two messages belong to the records,
// started by ?Import, and the other four to the accounts, started by ?Import:2; they are queued in
// that order.
TEST_F(ImportIIFWindowTest, PreviewImportAndAStatementOnACompanyWithoutPostings)
{
    program.messages().expect("automatically assign", "New Numbers");
    program.messages().expect("The following records were imported:||1 Customer Record|1 Vendor Record|0 Employee "
                              "Records|1 Inventory Item|",
                              1);
    program.messages().expect("Are|you sure you wish to proceed?", "Yes");
    program.messages().expect("The import process has been completed.", 1);
    program.messages().expect("Do you want to also create a financial statement format", "Yes");
    program.messages().expect("The new Financial Statement Format has been created.", 1);
    program.script.on("ImportIIF", [](fw::WindowBase& window) {
        ASSERT_TRUE(window.press("?Preview"));
        // The list is not in file order: the file has the vendor before the item, while the
        // preview shows Customer, Item, Vendor.
        EXPECT_EQ(iifCells(window, "?List"),
                  (Strings{"Customer||Ridge Homes", "Item||Anchor bolt", "Vendor||Illini Tool Rental"}));
        EXPECT_EQ(iifText(window, "?LOC:RecordCountDisplay"), "3 Records");
        // The parent account Utilities is still counted here, although the import later leaves it
        // out of the chart.
        EXPECT_EQ(iifText(window, "?LOC:RecordCountDisplay2"), "4 Records");
        // Once records are listed the preview cannot be pressed again. A file that brings accounts
        // only leaves the button enabled, as a later test checks.
        EXPECT_FALSE(window.control("?Preview")->isEnabled());
        EXPECT_TRUE(window.control<QTabWidget>("?Sheet1")->isTabEnabled(1));
        keepScreenshot(window.window(), "ImportIIF");
        // The second page has to be in front before the picture is taken, or the account list
        // would not be in it.
        window.control<QTabWidget>("?Sheet1")->setCurrentIndex(1);
        keepScreenshot(window.window(), "ImportIIF-Accounts");
        ASSERT_TRUE(window.press("?Import"));
        EXPECT_EQ(iifCells(window, "?List"), Strings{});
        ASSERT_TRUE(window.press("?Import:2"));
        EXPECT_EQ(iifCells(window, "?List2"), Strings{});
        // Both lists are empty by now, so closing raises no question. With rows still listed the
        // window asks whether to close without importing, and that would need an answer in the
        // queue.
        window.press("?Close");
    });
    // This window opens during ?Import, inside the script above, so its own script must be queued
    // before the import is called. The id still shows as the file spells it, in lower case, and is
    // accepted with OK.
    program.script.on("AssignItemID", [](fw::WindowBase& window) {
        EXPECT_EQ(iifCells(window, "?List"), Strings{"bolt|Anchor bolt"});
        keepScreenshot(window.window(), "AssignItemID");
        window.press("?OK");
    });
    // The call returns after the window has closed, so the counts below see the finished import.
    ASSERT_TRUE(registry.call("IMPORTIIF", session(), program.environment));
    EXPECT_EQ(rowsOf(data::ARCUST::def()), 1);
    // Checking, Water, Power and the 21 control accounts; the parent Utilities went.
    EXPECT_EQ(rowsOf(data::GLMASTER::def()), 24);
    EXPECT_EQ(rowsOf(data::GLBAL::def()), 24 * 3) << "one balance row per period";
    // Only a lower limit: it shows that a format was built without tying the test to its exact
    // number of groups.
    EXPECT_GT(rowsOf(data::GLGROUP::def()), 60);
    // The first format of a company adds no row here. Names appear only when a second format joins
    // it, as the next test shows.
    EXPECT_EQ(statements(), Strings{});
}

// Imports three charts into one company. The first builds a format without a name, the second asks
// to switch to several statements, and the third finds that switch already made and asks a
// different question. The last name gets " (1)" because the plain name is already taken by the
// second import.
TEST_F(ImportIIFWindowTest, FurtherStatementsAreAddedUnderTheirOwnNames)
{
    // One complete import: writes a file with a single account, queues the messages in the order
    // they come, then opens the window. A null statementQuestion means that no question about a
    // further format is expected. An ASSERT that fails in here ends only this lambda, not the
    // whole test.
    const auto importChart = [this](const char* number, bool chartOnFile, const char* statementQuestion,
                                    const char* statementAnswer) {
        std::ofstream(file, std::ios::binary) << "!ACCNT\tNAME\tACCNTTYPE\tACCNUM\r\nACCNT\tChecking\tBANK\t" << number
                                              << "\r\n";
        // The opening question depends on the chart: with accounts on file the user is asked about
        // replacing them, otherwise only whether to proceed.
        program.messages().expect(chartOnFile ? "replace the existing chart of accounts?" : "you sure you wish to proceed?", "Yes");
        program.messages().expect("The import process has been completed.", 1);
        program.messages().expect("Do you want to also create a financial statement format", "Yes");
        if (statementQuestion != nullptr)
            program.messages().expect(statementQuestion, statementAnswer);
        program.messages().expect("The new Financial Statement Format has been created.", 1);
        program.script.on("ImportIIF", [](fw::WindowBase& window) {
            ASSERT_TRUE(window.press("?Preview"));
            ASSERT_TRUE(window.press("?Import:2"));
            window.press("?Close");
        });
        ASSERT_TRUE(registry.call("IMPORTIIF", session(), program.environment));
    };
    importChart("1000", false, nullptr, "");
    importChart("1010", true, "switch to allow Multiple Statements", "Add");
    // Checked between the second and third import because the third question depends on the switch
    // being set.
    EXPECT_EQ(globals().MULTIPLESTATEMENTS, 1);
    importChart("1020", true, "create|an additional Financial Statement Format?", "Yes");
    EXPECT_EQ(statements(), (Strings{"Statement 1", "Statement Created During Quickbooks Import",
                                     "Statement Created During Quickbooks Import (1)"}));
}

// Five vendors, A to E, are cut down in two steps. Which rows go depends on the number of marks: a
// single mark elsewhere does not override the highlighted row, but several marks do. The wording
// of the question changes with it, which is why two different messages are queued.
TEST_F(ImportIIFWindowTest, RemoveTakesTheHighlightedRowOrEveryMarkedRow)
{
    std::ofstream(file, std::ios::binary) << "!VEND\tNAME\r\nVEND\tA\r\nVEND\tB\r\nVEND\tC\r\nVEND\tD\r\nVEND\tE\r\n";
    program.messages().expect("Are you sure you wish to remove this record?", "Yes");
    program.messages().expect("Are you sure you wish to remove|all the marked records?", "Yes");
    program.messages().expect("Are you sure you wish to close the window without importing", "Yes");
    program.script.on("ImportIIF", [](fw::WindowBase& window) {
        ASSERT_TRUE(window.press("?Preview"));
        auto* view = window.control<QTableView>("?List");
        // Joins the text after the last bar of each row, so the full list reads "ABCDE" and each
        // removal can be checked as one short string.
        const auto names = [&window] {
            std::string text;
            for (const std::string& row : iifCells(window, "?List"))
                text += row.substr(row.rfind('|') + 1);
            return text;
        };
        // One marked row, another highlighted: the highlighted one goes.
        view->setCurrentIndex(view->model()->index(3, 0));
        window.select("?List");
        // Marks row 3, which is D.
        window.pressKey(Qt::Key_Space);
        // Moves the highlight to row 1, B. Only B is removed, and D keeps its mark for the next
        // step.
        view->setCurrentIndex(view->model()->index(1, 0));
        ASSERT_TRUE(window.press("?Delete"));
        EXPECT_EQ(names(), "ACDE");
        // Two more marked: all the marked ones go.
        view->setCurrentIndex(view->model()->index(0, 0));
        window.select("?List");
        // Marks row 0, A. Together with D, marked earlier, that makes two, so both go and "ACDE"
        // becomes "CE".
        window.pressKey(Qt::Key_Space);
        ASSERT_TRUE(window.press("?Delete"));
        EXPECT_EQ(names(), "CE");
        // C and E are still listed and not imported, so this brings up the third queued question.
        window.press("?Close");
    });
    ASSERT_TRUE(registry.call("IMPORTIIF", session(), program.environment));
}

// Declining at the first question must stop the import before anything is written, so both tables
// that an accepted import fills are counted. The file holds one account and no records.
TEST_F(ImportIIFWindowTest, NoAndCancelLeaveEveryTableAsItWas)
{
    std::ofstream(file, std::ios::binary) << "!ACCNT\tNAME\tACCNTTYPE\tACCNUM\r\nACCNT\tChecking\tBANK\t1000\r\n";
    program.messages().expect("Are|you sure you wish to proceed?", "No");
    program.script.on("ImportIIF", [](fw::WindowBase& window) {
        ASSERT_TRUE(window.press("?Preview"));
        EXPECT_TRUE(window.control("?Preview")->isEnabled()) << "only accounts were found";
        ASSERT_TRUE(window.press("?Import:2"));
        EXPECT_EQ(iifCells(window, "?List2"), Strings{}) << "declining empties the account list";
        window.press("?Close");
    });
    ASSERT_TRUE(registry.call("IMPORTIIF", session(), program.environment));
    EXPECT_EQ(rowsOf(data::GLMASTER::def()), 0);
    EXPECT_EQ(rowsOf(data::GLBAL::def()), 0);
}

// The file holds transaction lines only, which bring neither records nor accounts. The preview
// then reports this, stays available for another try, and leaves the account page closed.
TEST_F(ImportIIFWindowTest, AFileWithoutSectionsHasNoRecordsToImport)
{
    std::ofstream(file, std::ios::binary) << "!TRNS\tDATE\r\nTRNS\t1/1/2026\r\n";
    program.messages().expect("No new records were found for import.", 1);
    program.script.on("ImportIIF", [](fw::WindowBase& window) {
        ASSERT_TRUE(window.press("?Preview"));
        EXPECT_TRUE(window.control("?Preview")->isEnabled());
        EXPECT_FALSE(window.control<QTabWidget>("?Sheet1")->isTabEnabled(1));
        window.press("?Close");
    });
    ASSERT_TRUE(registry.call("IMPORTIIF", session(), program.environment));
}

// Opens the form three times on the same entry, so each step starts from what the one before left:
// OK stores "Water", Cancel keeps it, and the last opening maps the entry onto an account of the
// chart.
TEST_F(ImportIIFWindowTest, TheAccountFormChangesTheEntryOnlyOnOK)
{
    IIFAccount entry;
    entry.importCode = "Utilities:Water";
    entry.description = "Utilities:Water";
    entry.glAccount = "6110";
    entry.creditDebit = "D";
    entry.accountType = "U";
    // The form opens with the group enabled and the drop list of accounts disabled; the third
    // opening below swaps the two.
    program.script.on("UpdateIIFImport", [](fw::WindowBase& form) {
        EXPECT_TRUE(form.control("?GROUP1")->isEnabled());
        EXPECT_FALSE(form.control("?QQGLACCOUNT:2")->isEnabled());
        form.control<QLineEdit>("?QQDESCRIPTION")->setText("Water");
        keepScreenshot(form.window(), "UpdateIIFImport");
        form.press("?OK");
    });
    UpdateIIFImport(session(), program.environment, entry);
    EXPECT_EQ(entry.description, "Water");
    program.script.on("UpdateIIFImport", [](fw::WindowBase& form) {
        form.control<QLineEdit>("?QQDESCRIPTION")->setText("Changed");
        form.press("?CANCEL");
    });
    UpdateIIFImport(session(), program.environment, entry);
    EXPECT_EQ(entry.description, "Water");
    // Mapped onto an account of the chart: the group gives way to the drop list of accounts.
    data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
    // The chart gets its single account only now, before the form opens again, so that the drop
    // list has something to offer.
    ASSERT_EQ(chart.open(), 0);
    chart.clear();
    chart.rec().AccountNumber = "6000";
    chart.rec().Description = "Utilities";
    ASSERT_EQ(chart.insert(), 0);
    program.script.on("UpdateIIFImport", [](fw::WindowBase& form) {
        form.control<QComboBox>("?QQNEW")->setCurrentIndex(1);
        form.press("?QQNEW");
        EXPECT_FALSE(form.control("?GROUP1")->isEnabled());
        EXPECT_TRUE(form.control("?QQGLACCOUNT:2")->isEnabled());
        auto* accounts = form.control<QComboBox>("?QQGLACCOUNT:2");
        // Finds the account by the data stored with the row and not by its caption, so the wording
        // of the list does not matter. If 6000 were not offered, findData would return -1, nothing
        // would be selected and the check of glAccount at the end would fail.
        accounts->setCurrentIndex(accounts->findData(QStringLiteral("6000")));
        form.press("?QQGLACCOUNT:2");
        form.press("?OK");
    });
    UpdateIIFImport(session(), program.environment, entry);
    EXPECT_FALSE(entry.isNew);
    EXPECT_EQ(entry.glAccount, "6000");
}

// Sends a key press and release for each character straight to the entry. Qt names letter keys by
// their capital, so "f" goes out with the code of F but with the text "f" and no Shift. Capitals
// in the result therefore come from the field and not from the typing.
void typeIntoIIFEntry(QLineEdit* entry, const std::string& text)
{
    for (const QChar character : QString::fromStdString(text)) {
        const int key = character.isLetter() ? character.toUpper().unicode() : character.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(entry, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(entry, &release);
    }
}

// The press names the left button as held, while the release names none, as Qt reports it once the
// button is up. Both carry the Control modifier, and the global point is worked out from the local
// one so that the two agree.
void ctrlClickIIFEntry(QLineEdit* entry)
{
    const QPointF local(5, 5);
    const QPointF global(entry->mapToGlobal(QPoint(5, 5)));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(entry, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(entry, &release);
}

// Covers two things the form remembers: the capitals mode chosen for a field, and values typed
// earlier. The second opening gets no menu answer, so it can pass only if the mode was kept.
TEST_F(ImportIIFWindowTest, TheAccountFormKeepsTheDescriptionsCapitalsAndRemembersWhatWasTyped)
{
    auto menu = std::make_shared<fw::ScriptedPopupMenu>();
    program.environment.setPopupMenu(*menu);
    globals().GLO_EASYAUTOENTRY = 1;
    // A number typed in the past, filed under its window and field. Typing "000" below is enough
    // to have the whole number offered.
    addHistoryRow(session(), "UpdateIIFImport", "?QQBANKNUMBER", "000123456");
    // Picks the third item, ALL CAPS. The answer has to wait in the queue before the Ctrl click
    // opens the menu.
    menu->answer(3);
    IIFAccount entry;
    entry.importCode = "Checking";
    entry.creditDebit = "D";
    entry.accountType = "C";
    program.script.on("UpdateIIFImport", [&](fw::WindowBase& form) {
        auto* description = form.control<QLineEdit>("?QQDESCRIPTION");
        ctrlClickIIFEntry(description);
        ASSERT_EQ(menu->shown().size(), 1u);
        // The bullet stands before the mode in force, here small text, and the other items have
        // blanks in its place.
        EXPECT_EQ(menu->shown()[0].items, "\u2022small text|   Capitalized Text|   ALL CAPS");
        typeIntoIIFEntry(description, "first bank");
        EXPECT_EQ(description->text().toStdString(), "FIRST BANK");
        auto* bank = form.control<QLineEdit>("?QQBANKNUMBER");
        bank->setFocus(Qt::TabFocusReason);
        typeIntoIIFEntry(bank, "000");
        EXPECT_EQ(bank->text().toStdString(), "000123456") << "the number typed before is offered";
        form.press("?OK");
    });
    UpdateIIFImport(session(), program.environment, entry);
    EXPECT_EQ(entry.description, "FIRST BANK");
    EXPECT_EQ(entry.bankNumber, "000123456");
    // The bank number still has one row, although it was entered again, while the description is
    // new and gets its own.
    EXPECT_EQ(historyRows(session()), (Strings{"UpdateIIFImport|?QQBANKNUMBER||000123456",
                                               "UpdateIIFImport|?QQDESCRIPTION||FIRST BANK"}));
    // The mode chosen is the user's for the field from now on.
    program.script.on("UpdateIIFImport", [](fw::WindowBase& form) {
        auto* description = form.control<QLineEdit>("?QQDESCRIPTION");
        // The entry opens with "FIRST BANK" from the first round, so it is emptied before typing.
        description->clear();
        typeIntoIIFEntry(description, "savings");
        EXPECT_EQ(description->text().toStdString(), "SAVINGS");
        form.press("?CANCEL");
    });
    UpdateIIFImport(session(), program.environment, entry);
    EXPECT_EQ(menu->remaining(), 0u);
}

// The three items differ in what the window must do with them: record 7 has no id and needs one,
// record 8 has one already, and the item with record 0 is not in the set handed over and must stay
// out of the list.
TEST_F(ImportIIFWindowTest, ItemIdsAreTypedInTheListInUpperCaseAndAllAreNeeded)
{
    data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
    ASSERT_EQ(items.open(), 0);
    for (const auto& [id, description, recordId] :
         {std::tuple{"", "Anchor bolt", 7u}, std::tuple{"OLD", "Not of this run", 0u}, std::tuple{"NUT", "Nut", 8u}}) {
        items.clear();
        items.rec().ItemID = id;
        items.rec().DESCRIPTION = description;
        items.rec().RecordID = recordId;
        ASSERT_EQ(items.insert(), 0);
    }
    program.messages().expect("Please supply a valid Item ID number for ALL the listed items.", 1);
    program.script.on("AssignItemID", [](fw::WindowBase& window) {
        EXPECT_EQ(iifCells(window, "?List"), (Strings{"|Anchor bolt", "NUT|Nut"})) << "only the items of this run";
        // The first OK is refused with the queued message because Anchor bolt has no id yet. The
        // window stays open, so the script can go on and fill it in.
        window.press("?OK");
        QAbstractItemModel& model = *window.control<QTableView>("?List")->model();
        // Writes through the model in the edit role, the way an editor in the list hands over its
        // text. The model itself turns "bolt-12" into capitals, as the next check shows before OK
        // is pressed.
        EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("bolt-12"), Qt::EditRole));
        EXPECT_EQ(iifCells(window, "?List"), (Strings{"BOLT-12|Anchor bolt", "NUT|Nut"}));
        window.press("?OK");
    });
    AssignItemID(session(), program.environment, {7u, 8u});
    // Clears the record and fetches it again by its key, so the check reads what was stored and
    // not what the insert left in the buffer.
    items.clear();
    items.rec().RecordID = 7;
    ASSERT_EQ(items.tryFetch(data::INMASTER::KeyRecordID), 0);
    EXPECT_EQ(clip(items.rec().ItemID.str()), "BOLT-12");
}

// A button of the preview and the answer its caller must find afterwards.
struct PasteCase {
    const char* clicked;
    const char* answer;
};

// The second record has a line break inside quotes, so the text has four line ends but only three
// rows. The same clipboard text is shown twice, once for each way out of the window.
TEST_F(ImportIIFWindowTest, ThePastePreviewShowsTheRowsAndAnswersTheCaller)
{
    TextClipboard clipboard("ITEM-1\tBolts\t3\r\nITEM-2\t\"Long\r\ntext\"\t4\r\nITEM-3\tNuts\t5\r\n");
    for (const PasteCase& c : {PasteCase{"?PROCEED", "Proceed"}, PasteCase{"?CANCEL", ""}}) {
        // This field works in both directions: it carries the mode in and the answer out. The
        // window empties it on opening, so it has to be set again for each pass; Cancel leaves it
        // empty.
        globals().ACCOUNTFIELD = "AR Invoice";
        program.script.on("PasteFromSpreadsheet", [&c](fw::WindowBase& window) {
            EXPECT_EQ(clip(window.session().globals().ACCOUNTFIELD.str()), "") << "the mode is taken and cleared";
            const Strings cells = iifCells(window, "?LISTDELIMITED");
            ASSERT_EQ(cells.size(), 3u);
            // The first 22 characters take in the three filled cells and the first of the blank
            // columns after them. The line break inside the cell stays, since trimming cuts only
            // the ends.
            EXPECT_EQ(cells[1].substr(0, 22), "ITEM-2|Long\r\ntext|4|||");
            const QAbstractItemModel& model = *window.control<QTableView>("?LISTDELIMITED")->model();
            EXPECT_EQ(model.columnCount(), 15);
            EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString().toStdString(), "(A) Item ID");
            EXPECT_NE(model.data(model.index(1, 0), Qt::BackgroundRole), model.data(model.index(0, 0), Qt::BackgroundRole))
                << "the second row is shaded";
            EXPECT_EQ(window.control<QTableView>("?LISTDELIMITED")->currentIndex().row(), 0);
            keepScreenshot(window.window(), "PasteFromSpreadsheet");
            window.press(c.clicked);
        });
        PasteFromSpreadsheet(session(), program.environment, clipboard);
        EXPECT_EQ(clip(globals().ACCOUNTFIELD.str()), c.answer);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
