// The equipment cost overview on the offscreen platform: the units with their year's figures and
// totals, one unit's tabs with its categories and profits, and one category's ledger lines with
// their signed figures.

#include "cormisc/overview/equipment/windows/EquipmentWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::cormisc {
namespace {

// The parse result is dereferenced without a test, so every literal passed here has to be a valid
// decimal.
Decimal equipmentMoney(const char* text)
{
    return *Decimal::parse(text);
}

class EquipmentWindowsTest : public ::testing::Test {
protected:
    // Builds the company before the test body runs: tables are opened first, then filled with one
    // unit that has figures, one that has none, and the category, cost, year and ledger rows
    // behind the expected amounts. The figures depend on each other, so changing one row here
    // means recomputing the expectations in the test.
    EquipmentWindowsTest()
    {
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        // Has to name the fiscal period inserted below, whose dates lie in 2026, the same year the
        // income and cost rows carry.
        program.globals().CURRENTFISCALPERIOD = 6;
        // Company tables are opened ahead of the first add, which inserts into them.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                program.session().manager(*table).open();
        add<data::GLFISCAL>([](auto& p) {
            p.FiscalPeriod = 6;
            p.StartDate = makeDate(6, 1, 2026);
            p.EndDate = makeDate(6, 30, 2026);
        });
        // The unit every amount belongs to. Its cumulative income of 5,000 less the cumulative
        // cost of 900 gives the profit of 4,100.00 expected in the unit's window.
        add<data::EQHEADER>([](auto& u) {
            u.RecordID = 1;
            u.EQUIPMENTID = "BH-01";
            u.DESCRIPTION = "Backhoe loader";
            u.VIN = "1FT7W2B61KEC12345";
            u.CUMULATIVEINTERNALINCOME = equipmentMoney("5000");
        });
        // A unit without cost, income or ledger rows. It raises the record count to two while the
        // list's totals stay those of BH-01.
        add<data::EQHEADER>([](auto& u) {
            u.RecordID = 2;
            u.EQUIPMENTID = "TR-07";
            u.DESCRIPTION = "Dump truck";
        });
        add<data::EQCODE>([](auto& c) {
            c.CategoryID = "FUEL";
            c.DESCRIPTION = "Fuel and oil";
        });
        // The record ID is the equipment ID padded with blanks to ten characters, followed by the
        // category. The ledger row's SubsidiaryCode repeats the same text, so the padding has to
        // agree in both places.
        add<data::EQCOST>([](auto& c) {
            c.RecordID = "BH-01     FUEL";
            c.EquipmentID = "BH-01";
            c.CostCategory = "FUEL";
            c.CumulativeAmount = equipmentMoney("900");
        });
        // The year's income of 1,500, against the year's cost of 1,700 in the next row, makes the
        // loss of 200 that the list and the unit's window show.
        add<data::EQPRIOR>([](auto& y) {
            y.EquipmentID = "BH-01";
            y.Year = 2026;
            y.InternalIncome = equipmentMoney("1500");
        });
        add<data::EQPRIORC>([](auto& c) {
            c.EquipmentID = "BH-01";
            c.Category = "FUEL";
            c.Year = 2026;
            c.AMOUNT = equipmentMoney("1700");
        });
        // Amount and quantity are stored positive; the "C" side is what makes the category window
        // show them as -125.00 and -3.50.
        add<data::GLTRANS>([](auto& gl) {
            gl.RecordID = 11;
            gl.SubsidiaryCode = "BH-01     FUEL";
            gl.Description = "Diesel return";
            gl.CreditDebit = "C";
            gl.Amount = equipmentMoney("125.00");
            gl.SubsidiaryQuantity = equipmentMoney("3.5");
        });
        registerEquipmentOverviewWindows(registry);
    }

    // Inserts one row that the caller fills in. The fatal assertions need a function returning
    // void, and they leave only this helper: after a failed insert the constructor still goes on
    // to the next row.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        // A negative autoIncKey means the table has no such key. Priming comes before the fill, so
        // a RecordID set by the caller replaces the primed number instead of being overwritten by
        // it.
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    // Trimmed, so padding in a formatted number does not matter and a blank label compares equal
    // to an empty string.
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    // Row and column count from zero in the model, not in the view, so columns moved or hidden on
    // screen do not shift them.
    static std::string cell(fw::WindowBase& window, const char* list, int row, int column)
    {
        auto* view = window.control<QTableView>(list);
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }

    // Declared ahead of the registry, so it is built first and destroyed last. The constructor
    // body relies on its session.
    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

// The handlers are set up from the innermost window outward but run the other way round: the list
// opens the unit, the unit opens the category, and each closes back to the one before. All of them
// have to be in place before the list is called.
TEST_F(EquipmentWindowsTest, TheListTheUnitAndTheCategoryWithTheirFigures)
{
    program.script.on(OVViewEQCostName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(),
                  "Cost Category Overview  (Equip BH-01, Category FUEL - Fuel and oil)");
        EXPECT_EQ(cell(window, "?LIST", 0, 5), "-3.50");
        EXPECT_EQ(cell(window, "?LIST", 0, 7), "-125.00");
        EXPECT_EQ(text(window, "?EQPCM:AMOUNT"), ""); // zero shows blank
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        testing::keepScreenshot(window.window(), "OVViewEQCost");
        window.press("?CANCEL");
    });
    program.script.on(OVViewEQHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Equipment Overview  (BH-01 - Backhoe loader)");
        EXPECT_TRUE(window.control("?IMAGE1")->isHidden()); // no photograph
        // 1,500 of income less 1,700 of cost for the year; being negative, it is also expected in
        // red.
        EXPECT_EQ(text(window, "?YTDPROFIT"), "-200.00");
        EXPECT_EQ(window.control<QLabel>("?YTDPROFIT")->styleSheet().toStdString(), "color: #ff0000");
        EXPECT_EQ(text(window, "?CUMULATIVEPROFIT"), "4,100.00");
        auto* sheet = window.control<QTabWidget>("?SHEET");
        // The names follow the order of the tabs but serve only the screenshot files, so a
        // reordered sheet would mislabel pictures without failing the test.
        const char* names[] = {"Summary", "Costs", "Notes"};
        for (int tab = 0; tab < 3; ++tab) {
            sheet->setCurrentIndex(tab);
            testing::keepScreenshot(window.window(), std::string("OVViewEQHeader-") + names[tab]);
        }
        // The loop ends on Notes, so Costs is brought back before ?CHANGE is pressed to open the
        // category.
        sheet->setCurrentIndex(1);
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    program.script.on(OVBrowseEQHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        EXPECT_EQ(cell(window, "?BROWSE:1", 0, 2), "1,700.00");
        EXPECT_EQ(cell(window, "?BROWSE:1", 0, 5), "-200.00");
        // Equal to the first row's cost, because the second unit adds nothing.
        EXPECT_EQ(text(window, "?TOTALCOST"), "1,700.00");
        EXPECT_EQ(text(window, "?TOTALYTDPROFIT"), "-200.00");
        testing::keepScreenshot(window.window(), "OVBrowseEQHeader");
        window.press("?CHANGE:2");
        window.press("?CLOSE");
    });
    OVBrowseEQHeader(program.session(), program.environment, registry);
    // Expectations inside a handler that never ran could not fail; a remaining count of zero shows
    // that all three windows were opened.
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc
