// The inventory rebuild's window: the item range (enabled by "Selected Items", looked up through
// the inventory library's picker), the question, the status line, and the ends of a run: the
// list of repaired lines handed to the desktop, or the repaired unit costs and the completion.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/utilities/recalculation/RecalcInventory.h"
#include "cormisc/utilities/recalculation/windows/RecalcInventoryWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The start of the closing message when lines were repaired. The full path of the list follows it
// directly, which is why the text ends in a blank.
constexpr const char* InventoryFixedText =
    "Recalculation has been completed.  Some errors were encountered and fixed, those errors have been placed in a "
    "file called ";

// Two items with an on-hand figure of 999 that nothing supports, and one stock line for BOLT that
// disagrees with its journal record. The line says 3 and the journal 4, so an unchanged program
// leads to a repaired line.
class InventoryWindowProgram : public WindowTestProgram {
public:
    InventoryWindowProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        // The list of repaired lines is looked for in the company's data folder by fixedErrors(),
        // so the window must be given the same folder.
        globals().DATAPATH = company.folders().data.string();
        for (const char* id : {"BOLT", "NUT"}) {
            data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
            items.clear();
            items.rec().ItemID = id;
            items.rec().DESCRIPTION = std::string("Hex ") + id;
            // A figure no run could arrive at from these lines: an item still at 999 was not
            // rebuilt.
            items.rec().OnHand = *Decimal::parse("999");
            EXPECT_EQ(items.insert(), 0);
        }
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.clear();
        journal.rec().RecordID = 900;
        journal.rec().SubsidiaryQuantity = *Decimal::parse("4");
        EXPECT_EQ(journal.insert(), 0);
        data::Table<data::INTKDET>& lines = session().access<data::INTKDET>();
        lines.clear();
        EXPECT_EQ(lines.primeAutoInc(), 0);
        lines.rec().ItemID = "BOLT";
        lines.rec().JournalID = "A/P";
        lines.rec().ToLocationID = "MAIN";
        lines.rec().ToBinID = "A1";
        lines.rec().Quantity = lines.rec().ExtQuantity = *Decimal::parse("3");
        // Points to journal record 900 above. The run compares the two quantities through this
        // link.
        lines.rec().GLRecordID = 900;
        EXPECT_EQ(lines.insert(), 0);
    }

    // Fetches the item again on each call, so the figure is the stored one even when the window
    // has used the same buffer meanwhile.
    Decimal onHand(const char* id)
    {
        data::Table<data::INMASTER>& items = session().access<data::INMASTER>();
        items.clear();
        items.rec().ItemID = id;
        EXPECT_EQ(items.fetch(data::INMASTER::KeyItemID), 0);
        return items.rec().OnHand;
    }

    std::filesystem::path fixedErrors() const { return company.folders().data / FixedErrorsFileName; }

    fw::ProcedureRegistry registry;
    std::vector<std::string> pickerOpenedOn;
    bool picks = true;

    // The inventory library's picker stands in: it notes the id it was opened on and picks NUT.
    void registerPicker()
    {
        registry.add("BROWSEINMASTER", "Inventory Items", [this](data::Session& session, fw::WindowEnvironment&) {
            pickerOpenedOn.emplace_back(session.rec<data::INMASTER>().ItemID.clip());
            EXPECT_EQ(session.thread().GLOBALREQUEST, data::SelectRecord);
            if (!picks) {
                // Answers as a user who closes the picker without choosing. The window must then
                // keep the text in its field.
                session.thread().GLOBALRESPONSE = data::RequestCancelled;
                return;
            }
            data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
            items.clear();
            items.rec().ItemID = "NUT";
            // Leaves NUT in the session's record buffer, which is where the window finds the
            // chosen item.
            EXPECT_EQ(items.fetch(data::INMASTER::KeyItemID), 0);
            session.thread().GLOBALRESPONSE = data::RequestCompleted;
        });
    }
};

// Goes through a refused run and then an accepted one for BOLT alone. The line of 3 is raised to
// the journal's 4, and that repair decides how the run ends: the list is written, named in the
// message and opened.
TEST(RecalcInventoryWindowTest, ARunOfOneItemNamesTheListOfRepairedLinesAndHandsItToTheDesktop)
{
    InventoryWindowProgram program;
    program.script.on("RecalcInventory", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recalculate Balances");
        EXPECT_EQ(window.control<QLabel>("?PROMPT4")->text(), RecalcInventoryPrompt);
        EXPECT_FALSE(window.control<QGroupBox>("?ITEMGROUP")->isEnabled());
        EXPECT_FALSE(window.control<QLabel>("?ITEMDESC")->isVisible());
        window.press("?LOC:SELECTEDITEMS");
        EXPECT_TRUE(window.control<QGroupBox>("?ITEMGROUP")->isEnabled());
        // Both ends of the range are the same item, so the range includes its ends: BOLT is
        // rebuilt and NUT is not.
        window.control<QLineEdit>("?LOC:ITEMFROM")->setText("BOLT");
        window.control<QLineEdit>("?LOC:ITEMTO")->setText("BOLT");
        keepScreenshot(window.window(), "RecalcInventory");
        window.press("?PROCEED"); // answered No: nothing changes
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(program.onHand("BOLT"), *Decimal::parse("999"));
        window.press("?PROCEED");
        EXPECT_FALSE(window.control<QLabel>("?ITEMDESC")->isHidden()); // shown for the run
        EXPECT_TRUE(window.control<QCheckBox>("?LOC:SELECTEDITEMS")->isHidden());
        // NUT is outside the chosen range, yet it is the last item named. Its on-hand figure of
        // 999, checked at the end, shows that it was read but not changed.
        EXPECT_EQ(window.control<QLabel>("?ITEMDESC")->text(), "Item: NUT - Hex NUT"); // the last item read
    });
    program.messages()
        .expect(RecalcInventoryQuestion, "No")
        .expect(RecalcInventoryQuestion, "Yes")
        .expect(std::string(InventoryFixedText) + program.fixedErrors().string(), "OK");
    EXPECT_EQ(RecalcInventory(program.session(), program.environment, program.registry), data::RequestCompleted);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.messages().shown().back().caption, "Process Complete, Errors Fixed");
    EXPECT_EQ(program.messages().shown().back().iconFile, "crosstick.ico");
    // The list is handed over exactly once, by the same path as in the message.
    EXPECT_EQ(program.desktop.opened, std::vector<std::string>{program.fixedErrors().string()});
    EXPECT_TRUE(std::filesystem::exists(program.fixedErrors()));
    EXPECT_EQ(program.onHand("BOLT"), *Decimal::parse("4")); // the AP line, repaired to its journal's 4
    EXPECT_EQ(program.onHand("NUT"), *Decimal::parse("999"));
}

// With nothing to repair in the stock lines, the run ends with plain messages: no list is written
// and nothing is opened on the desktop.
TEST(RecalcInventoryWindowTest, ARunWithoutRepairedLinesTellsTheUnitCostsRepairedAndTheCompletion)
{
    InventoryWindowProgram program;
    data::Table<data::GLTRANS>& journal = program.session().access<data::GLTRANS>();
    journal.clear();
    journal.rec().RecordID = 900;
    // The record is fetched first so that the update changes the quantity of the existing row 900
    // and keeps its other fields.
    ASSERT_EQ(journal.fetch(data::GLTRANS::KeyRecordID), 0);
    journal.rec().SubsidiaryQuantity = *Decimal::parse("3"); // the line agrees with it
    ASSERT_EQ(journal.update(), 0);
    data::Table<data::INPURCH>& lots = program.session().access<data::INPURCH>();
    lots.clear();
    ASSERT_EQ(lots.primeAutoInc(), 0);
    lots.rec().ItemID = "NUT";
    lots.rec().Quantity = *Decimal::parse("10");
    lots.rec().ExtendedCost = *Decimal::parse("30");
    // 30 for 10 pieces is 3.00 each, so the stored 2.5 is wrong. This is the one record counted in
    // the message.
    lots.rec().UnitCost = 2.5;
    ASSERT_EQ(lots.insert(), 0);
    program.script.on("RecalcInventory", [](fw::WindowBase& window) {
        // Asks for the unit costs to be repaired as well. Without it the wrong unit cost would not
        // be looked for.
        window.press("?RESETUNITCOST");
        window.press("?PROCEED");
    });
    program.messages()
        .expect(RecalcInventoryQuestion, "Yes")
        .expect("Found and fixed unit cost figures in 1 INPurch records.", "OK")
        .expect("Recalculation has been completed.", "OK");
    EXPECT_EQ(RecalcInventory(program.session(), program.environment, program.registry), data::RequestCompleted);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.messages().shown().back().caption, "Process Complete");
    EXPECT_TRUE(program.desktop.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(program.fixedErrors()));
    // The on-hand figure is still rebuilt, from 999 to the line's 3, though no line needed repair.
    EXPECT_EQ(program.onHand("BOLT"), *Decimal::parse("3"));
}

// Covers a known item, an unknown one, the lookup button and a cancelled pick in a single opening
// of the window.
TEST(RecalcInventoryWindowTest, TheItemFieldsLookUpThroughTheInventoryLibrarysPicker)
{
    InventoryWindowProgram program;
    program.registerPicker();
    program.script.on("RecalcInventory", [&](fw::WindowBase& window) {
        // The item fields are disabled until this box is ticked.
        window.press("?LOC:SELECTEDITEMS");
        auto* from = window.control<QLineEdit>("?LOC:ITEMFROM");
        auto* to = window.control<QLineEdit>("?LOC:ITEMTO");
        from->setText("BOLT"); // an item on file opens nothing
        emit from->editingFinished();
        EXPECT_TRUE(program.pickerOpenedOn.empty());
        to->setText("WASHER"); // one that is not opens the picker on it
        emit to->editingFinished();
        EXPECT_EQ(to->text(), "NUT");
        // This button belongs to the first field, so the picker opens on BOLT and the answer NUT
        // goes there, not into the second field.
        window.press("?CALLLOOKUP"); // the button opens it on the id typed
        EXPECT_EQ(from->text(), "NUT");
        program.picks = false;
        to->setText("GASKET"); // nothing picked: the id stays
        emit to->editingFinished();
        EXPECT_EQ(to->text(), "GASKET");
        window.press("?CLOSE");
    });
    // The window is closed without a run, so the call returns RequestCancelled and no question has
    // to be answered.
    EXPECT_EQ(RecalcInventory(program.session(), program.environment, program.registry), data::RequestCancelled);
    // Three openings, in order: the unknown id, the id in the first field at the button and the id
    // whose pick was cancelled. Typing BOLT itself opened nothing.
    EXPECT_EQ(program.pickerOpenedOn, (std::vector<std::string>{"WASHER", "BOLT", "GASKET"}));
}

} // namespace
} // namespace corlane::cormisc::testing
