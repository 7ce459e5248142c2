// Button 44's parameter window, the older toolbox's result list and button 5's two repair lists
// on the offscreen platform: each opens (a picture of each is kept), button 44 runs only after
// "&Proceed" with the characters entered, which the window offers again, and the repair lists
// preview what they repaired and write their PDF on request.

#include "cormisc/posting/engine/RunEndCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Globals.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INSERIAL.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "framework/ReportPreviewer.h"
#include "framework/ScriptedReportPrintPort.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace support_repair_windows_test {

// Company shared by the tests for the repair windows, with the restore right granted. Its two
// templates hide the table handling: add() stores a prepared row and firstField() reads one field
// back, so a test can state what was broken before a repair and what stands there afterwards.
class RepairWindowProgram : public WindowTestProgram {
public:
    RepairWindowProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(6, 3, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        // The cost codes in these tests, such as "123456", have six characters; the set-up row of
        // the button 5 test gives the same number of digits.
        globals().COSTCODELEN = 6;
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = 1;
        EXPECT_EQ(users.insert(), 0);
    }

    // Inserts one row filled in by the caller. The record is cleared first, so a field the caller
    // leaves out does not keep the value of the previous row.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        // Tables without an automatic key are not primed. Priming comes before the caller's
        // function, which can therefore still overwrite a primed number with one of its own.
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    // Returns one text field of the first row in stored order, clipped. It suits tables holding a
    // single row or tests that care about the first one. The table must not be empty: a failed
    // next() is reported, but the field is still read.
    template <class T, class Field>
    std::string firstField(Field T::Record::*field)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        EXPECT_EQ(table.setStored(), 0);
        EXPECT_EQ(table.next(), 0);
        return std::string((table.rec().*field).clip());
    }

    fw::ProcedureRegistry registry;
};

TEST(SupportRepairWindowsTest, ButtonFortyFourStripsWhatTheWindowWasGivenAndOffersItAgain)
{
    RepairWindowProgram program;
    // Both tests that read rememberedValues afterwards set this switch before they open a window.
    program.globals().GLO_EASYAUTOENTRY = 1;
    // The six-character code followed by the two characters to strip, so a correct repair leaves
    // exactly "123456".
    program.add<data::APDETAIL>([](data::APDETAIL::Record& line) { line.CostCode = "123456XX"; });
    // The parameter window opens from within the "?BUTTON44" press, so its handler, registered
    // next, runs before this one reaches the visibility check and "?CLOSE".
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.press("?BUTTON44");
        EXPECT_TRUE(window.control("?CLOSE")->isVisible());
        window.press("?CLOSE");
    });
    program.script.on(StripCostCodesName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Repair Cost Code Fields");
        EXPECT_TRUE(window.control<QRadioButton>("?MOD:StripType:RADIO1")->isChecked()); // starts at 0
        window.control<QLineEdit>("?MOD:StripString")->setText("XX");
        // Moves the choice away from its starting value; otherwise the second opening could not
        // show whether it was kept or merely began afresh.
        window.control<QRadioButton>("?MOD:StripType:RADIO2")->setChecked(true);
        keepScreenshot(window.window(), "StripCostCodes");
        window.press("?PROCEED");
    });
    program.messages().expect("The program repaired Cost Code fields in 1 records.", "OK");
    SupportDocPrint(program.session(), program.environment, &program.registry);
    EXPECT_EQ(program.firstField<data::APDETAIL>(&data::APDETAIL::Record::CostCode), "123456");
    // The caption is checked separately, since expect() above is given just the text and the
    // button.
    EXPECT_EQ(program.messages().shown().back().caption, "Process Complete");
    // The entered characters must also be stored in the entry history, kept under the window's
    // name and the control's name.
    EXPECT_EQ(rememberedValues(program.session(), {StripCostCodesName, "?MOD:StripString", ""}),
              (std::vector<std::string>{"XX"}));

    // Opened again in the same run: the characters and the place chosen, and "&Cancel" runs nothing.
    program.add<data::APDETAIL>([](data::APDETAIL::Record& line) { line.CostCode = "654321XX"; });
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.press("?BUTTON44");
        window.press("?CLOSE");
    });
    program.script.on(StripCostCodesName, [](fw::WindowBase& window) {
        // The same program and session are used for both calls, which is what allows the earlier
        // entries to reappear.
        EXPECT_EQ(window.control<QLineEdit>("?MOD:StripString")->text(), "XX");
        EXPECT_TRUE(window.control<QRadioButton>("?MOD:StripType:RADIO2")->isChecked());
        window.press("?CANCEL");
    });
    SupportDocPrint(program.session(), program.environment, &program.registry);
    // "&Cancel" has to leave the proceed flag at 0, and the toolbox then returns without the
    // repair's closing message.
    EXPECT_EQ(program.session().thread().MOD_StripProceed, 0);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(SupportRepairWindowsTest, TheOlderToolboxsResultListShowsItsFourColumnsInTheOrderGiven)
{
    RepairWindowProgram program;
    // The rows are passed to the window directly, without the toolbox or any invoice in the
    // tables. The IDs run from 1042 to 17, so a list that sorted them would be noticed.
    BadInvoiceRows rows(2);
    rows[0].invoiceId = 1042;
    rows[0].customerId = 7;
    rows[0].invoiceAmount = *Decimal::parse("-125.50");
    rows[0].compareAmount = *Decimal::parse("-125.50");
    rows[1].invoiceId = 17;
    rows[1].customerId = 12;
    rows[1].invoiceAmount = *Decimal::parse("1250.00");
    rows[1].compareAmount = *Decimal::parse("300.00");
    program.script.on(ViewBadInvQName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Results");
        auto* list = window.control<QTableWidget>("?List");
        EXPECT_EQ(list->columnCount(), 4);
        EXPECT_EQ(list->horizontalHeaderItem(3)->text(), "Reconciled Amount");
        EXPECT_EQ(list->item(0, 0)->text(), "1,042");
        // Checked along with 1,250.00 in the next row to cover both a negative amount and one long
        // enough for a thousands separator.
        EXPECT_EQ(list->item(0, 2)->text(), "-125.50");
        EXPECT_EQ(list->item(1, 0)->text(), "17");
        EXPECT_EQ(list->item(1, 2)->text(), "1,250.00");
        keepScreenshot(window.window(), "ViewBadInvQ");
        window.press("?CLOSE");
    });
    ViewBadInvQ(program.session(), program.environment, rows);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Button 5 offers both lists; each previews the rows it repaired, and "Generate PDF File" writes
// the list where the user chose.
TEST(SupportRepairWindowsTest, ButtonFiveRunsBothRepairListsThroughThePreviewer)
{
    RepairWindowProgram program;
    testsupport::TempFolder pdfs;
    // Output goes into a temporary folder, which also receives the file chosen later in the
    // dialog.
    program.globals().PDFPATH = pdfs.path().string();
    program.globals().INIPATH = program.company.folders().data.string();
    program.globals().COMPANYNAME = "Test Contracting";
    program.globals().REPORTSHADINGCOLOR = -1; // no shading box behind the title
    program.add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
        setup.JOBNUMBERDIGITS = 5;
        setup.COSTCODEDIGITS = 6;
    });
    // SubsidiaryCode carries the right job, "J-200", padded to ten characters, then the cost code
    // "654321" padded to ten, the type "S" and the group "ABC". Cost code, type and group already
    // agree with it, so JobID "OLD" is the one field out of step.
    program.add<data::GLTRANS>([](data::GLTRANS::Record& line) {
        line.RecordID = 31;
        line.Posted = 1;
        line.SubsidiaryID = "J";
        line.SubsidiaryCode = "J-200     654321    SABC";
        line.JobID = "OLD";
        line.CostCode = "654321";
        line.CostType = "S";
        line.GroupCode = "ABC";
        line.CodeTypeGroup = "654321SABC";
        line.AccountNumber = "5000";
        line.JournalID = "G/J";
        line.Description = "Rebar delivery";
        line.CreditDebit = "D";
        line.Amount = *Decimal::parse("812.40");
    });
    // RecordID holds the same right code as the ledger line, while job, cost code, type and entry
    // mask all contradict it. The repair must trust RecordID and bring JobID from "J-999" to
    // "J-200".
    program.add<data::JCCOST>([](data::JCCOST::Record& line) {
        line.PrimaryRecordID = 1;
        line.RecordID = "J-200     654321    SABC";
        line.JobID = "J-999";
        line.CostCode = "111111";
        line.CostType = "L";
        line.EntryMask = "111111L";
    });
    // Handed over by pointer, so it has to live as long as the registered reports can be run,
    // which here means until the second press at the end of the test.
    fw::ScriptedReportPrintPort printer;
    registerSupportReportProcedures(program.registry, &printer);
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.press("?BUTTON5");
        window.press("?CLOSE");
    });
    // Both lists open the same previewer, so its two handlers are told apart by order alone: the
    // first belongs to the GLTRANS list and is just closed, the second to the JCCOST list and
    // writes the PDF.
    program.script.on(fw::ReportPreviewer::ProcedureName, [](fw::WindowBase& previewer) {
        keepScreenshot(previewer.window(), "PrintGLTransProblems");
        previewer.press("?Close");
    });
    program.script.on(fw::ReportPreviewer::ProcedureName, [](fw::WindowBase& previewer) {
        keepScreenshot(previewer.window(), "PrintJCCostProblems");
        previewer.press("?GeneratePDF");
    });
    const std::filesystem::path chosen = pdfs.path() / "Repairs.pdf";
    // The answer to the file dialog is queued beforehand, as the dialog appears while the toolbox
    // call is still running.
    program.dialogs.file(chosen.string());
    // The sequence follows the button's work: the ledger question and its preview, the job cost
    // question and its preview, then the question raised by writing the PDF.
    program.messages()
        .expect("rebuild the GLT:JobID", "Yes")
        .expect("rebuild the JCC:EntryMask", "Yes")
        .expect("Do you wish to view the PDF file when it is created?", "No");
    SupportDocPrint(program.session(), program.environment, &program.registry);

    // Stops the test when no file was written, as the text checks after it would have nothing to
    // read.
    ASSERT_TRUE(std::filesystem::exists(chosen));
    const std::string text = RunEndCompany::pdfText(chosen);
    EXPECT_NE(text.find("Job Cost Repair List"), std::string::npos) << text;
    EXPECT_NE(text.find("Job & Cost Code Should Be"), std::string::npos) << text;
    EXPECT_NE(text.find("SABC"), std::string::npos) << text; // the record id as it should be
    // The old job number must be printed too, so that the list shows what was wrong next to what
    // it should be.
    EXPECT_NE(text.find("J-999"), std::string::npos) << text;
    EXPECT_EQ(program.firstField<data::GLTRANS>(&data::GLTRANS::Record::JobID), "J-200");
    EXPECT_EQ(program.firstField<data::JCCOST>(&data::JCCOST::Record::JobID), "J-200");
    // The offer to view the PDF was answered with "No", so nothing may have been handed to the
    // desktop.
    EXPECT_TRUE(program.desktop.opened.empty());
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.dialogs.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);

    // A second press finds nothing to repair and says so for each list.
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.press("?BUTTON5");
        window.press("?CLOSE");
    });
    program.messages()
        .expect("rebuild the GLT:JobID", "Yes")
        .expect("There is no problem with the GLTrans Jobs and Cost Codes.", "OK")
        .expect("rebuild the JCC:EntryMask", "Yes")
        .expect("There is no problem with the JCCost Jobs and Cost Codes.", "OK");
    SupportDocPrint(program.session(), program.environment, &program.registry);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// Button 2: the serialized items and their open layers; Change retypes a layer's serial number
// (a blank one keeps the form open), and the list shows the new number afterwards.
TEST(SupportRepairWindowsTest, TheSerialNumberFixListsOpenLayersAndChangesASerialNumber)
{
    RepairWindowProgram program;
    program.globals().GLO_EASYAUTOENTRY = 1;
    // The item list is restricted to serialized items. This one has the flag set and REBAR-4,
    // added next, has not, so a single row is expected.
    program.add<data::INMASTER>([](data::INMASTER::Record& item) {
        item.ItemID = "COMPACTOR-WP15";
        item.DESCRIPTION = "Plate compactor, 15 in.";
        item.Serialized = 1;
    });
    program.add<data::INMASTER>([](data::INMASTER::Record& item) { item.ItemID = "REBAR-4"; });
    // The first serial row, whose number the MAIN layer refers to as 1. No row exists for the 7 of
    // the YARD layer, which is how the blank serial number in the list comes about.
    program.add<data::INSERIAL>([](data::INSERIAL::Record& serial) { serial.SerialNo = "WP15-240117"; });
    for (const char* location : {"MAIN", "YARD"})
        program.add<data::INPURCH>([&](data::INPURCH::Record& layer) {
            layer.ItemID = "COMPACTOR-WP15";
            layer.CurrentLocation = location;
            layer.CurrentBin = "A1";
            // Comparing through std::string looks at the characters; comparing the two char
            // pointers directly would test addresses.
            layer.SerialID = std::string(location) == "MAIN" ? 1 : 7;
        });
    // Button 2 reaches its window through the registry, so the procedures have to be registered
    // before the toolbox is opened.
    registerSupportProcedures(program.registry);
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.press("?BUTTON2");
        window.press("?CLOSE");
    });
    program.script.on(FixInSerialName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Serial Number Fix Program");
        auto* items = window.control<QTableWidget>("?LIST");
        ASSERT_EQ(items->rowCount(), 1);
        EXPECT_EQ(items->item(0, 0)->text(), "COMPACTOR-WP15");
        auto* layers = window.control<QTableWidget>("?LIST:2");
        ASSERT_EQ(layers->rowCount(), 2);
        EXPECT_EQ(layers->item(0, 2)->text(), "WP15-240117");
        EXPECT_EQ(layers->item(1, 2)->text(), ""); // its serial row is missing
        keepScreenshot(window.window(), "FixInSerial");
        // Picks the YARD layer, the one without a serial row, so the change has to supply a number
        // where there was none to edit.
        layers->selectRow(1);
        window.press("?CHANGE");
        // The change form opens and closes within the press above. The cell is fetched again here
        // rather than kept from before, as the list may have been refilled.
        EXPECT_EQ(layers->item(1, 2)->text(), "WP15-250001");
        window.press("?CLOSE");
    });
    // Set before the form opens, since the handler below pastes this text as the first part of the
    // number.
    QGuiApplication::clipboard()->setText(QStringLiteral("WP15-"));
    program.script.on(FixINPurchName, [&program](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Changing a Serial Number");
        auto* serial = window.control<QLineEdit>("?LOC:SerialNumber");
        EXPECT_EQ(serial->text(), "");
        keepScreenshot(window.window(), "FixINPurch");
        window.press("?OK"); // blank: stays open
        EXPECT_FALSE(window.closing());
        // The right-click menu pastes the start of the number; the rest is typed.
        window.select("?LOC:SerialNumber");
        // The answer is queued first because the menu is shown during sendEvent. The 3 counts the
        // entries from 1: copy, cut, paste.
        program.menu.answer(3); // Paste
        const QPoint inside = serial->rect().center();
        // The event needs the point twice, relative to the field and on the screen; the centre of
        // the field is certain to lie inside it.
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, serial->mapToGlobal(inside));
        QApplication::sendEvent(serial, &click);
        // setText replaces the whole content, so the pasted start is read back and extended:
        // "WP15-" and "250001" give "WP15-250001". Had the paste failed, the prefix would be
        // missing from the list afterwards.
        serial->setText(serial->text() + QStringLiteral("250001"));
        window.press("?OK");
    });
    SupportDocPrint(program.session(), program.environment, &program.registry);
    ASSERT_EQ(program.menu.shown().size(), 1U);
    // The field was empty when the menu opened; in that state copy and cut carry the tilde and
    // paste does not.
    EXPECT_EQ(program.menu.shown().front().items, "~&Copy|~Cu&t|&Paste");
    EXPECT_EQ(program.menu.remaining(), 0U);
    // The blank attempt must leave no trace in the history: the accepted number is the sole entry.
    EXPECT_EQ(rememberedValues(program.session(), {FixINPurchName, "?LOC:SerialNumber", ""}),
              (std::vector<std::string>{"WP15-250001"}));
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// Item ID, location and area of a layer keep a field history: the history key (Ctrl+H) in the
// next layer's entry recalls what the last saved layer held; before any save it changes nothing,
// and the serial number keeps none.
TEST(SupportRepairWindowsTest, TheLayersItemLocationAndAreaRecallWhatTheLastSavedLayerHeld)
{
    RepairWindowProgram program;
    // Two layers that differ in location alone, so a value recalled in the second can be told from
    // the one it already held.
    for (const char* location : {"MAIN", "YARD"})
        program.add<data::INPURCH>([&](data::INPURCH::Record& layer) {
            layer.ItemID = "COMPACTOR-WP15";
            layer.CurrentLocation = location;
            layer.CurrentBin = "A1";
        });
    // Selects the field first so that the key reaches it, then returns the text the field holds
    // afterwards, whether or not the key changed it.
    const auto recall = [](fw::WindowBase& window, const char* equate) {
        window.select(equate);
        window.pressKey(Qt::Key_H, Qt::ControlModifier);
        return window.control<QLineEdit>(equate)->text().toStdString();
    };
    program.script.on(FixINPurchName, [&](fw::WindowBase& window) {
        // With no history yet, the field must keep the layer's own "MAIN" and not be blanked.
        EXPECT_EQ(recall(window, "?INPU:CurrentLocation"), "MAIN"); // nothing saved yet
        // All three values differ from those of both layers, so finding them later can be
        // explained by nothing but the history.
        window.control<QLineEdit>("?INPU:ItemID")->setText(QStringLiteral("COMPACTOR-WP20"));
        window.control<QLineEdit>("?INPU:CurrentLocation")->setText(QStringLiteral("SHOP"));
        window.control<QLineEdit>("?INPU:CurrentBin")->setText(QStringLiteral("B7"));
        window.control<QLineEdit>("?LOC:SerialNumber")->setText(QStringLiteral("WP20-0001"));
        window.press("?OK");
    });
    // The form is called directly with a layer repeating the first inserted row. Its "?OK" must
    // give RequestCompleted, as the history is taken from a saved layer.
    OpenPurchaseLayer first{1, "COMPACTOR-WP15", "MAIN", "A1", 0, ""};
    EXPECT_EQ(FixINPurch(program.session(), program.environment, first, data::ChangeRecord), data::RequestCompleted);

    program.script.on(FixINPurchName, [&](fw::WindowBase& window) {
        keepScreenshot(window.window(), "FixINPurch-History");
        // The second layer arrives with "COMPACTOR-WP15", "YARD" and "A1"; each recall must
        // replace the field's own value with what the first form saved.
        EXPECT_EQ(recall(window, "?INPU:ItemID"), "COMPACTOR-WP20");
        EXPECT_EQ(recall(window, "?INPU:CurrentLocation"), "SHOP");
        EXPECT_EQ(recall(window, "?INPU:CurrentBin"), "B7");
        // "WP20-0001" was saved with the first layer, so an empty field here shows that the serial
        // number is left out of this recall.
        EXPECT_EQ(recall(window, "?LOC:SerialNumber"), "");
        // Leaving with "?CANCEL" discards the recalled values, and the call reports
        // RequestCancelled.
        window.press("?CANCEL");
    });
    OpenPurchaseLayer second{2, "COMPACTOR-WP15", "YARD", "A1", 0, ""};
    EXPECT_EQ(FixINPurch(program.session(), program.environment, second, data::ChangeRecord), data::RequestCancelled);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace support_repair_windows_test
} // namespace corlane::cormisc::testing
