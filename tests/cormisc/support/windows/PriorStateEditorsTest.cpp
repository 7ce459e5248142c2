// The SDI and unemployment editors: the rows with their names, an amount corrected in place and
// written, a state gross that cannot be typed into, an entry that is no amount refused, and Close
// writing nothing.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/PriorStateEditors.h"
#include "framework/WindowBase.h"
#include "runtime/Decimal.h"

#include <QDialog>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace prior_state_editors_test {

// Edits prior-year state amounts through the cells of two grid windows and checks the stored row
// afterwards. The program class inserts one employee and one row for Illinois in 2026; each test
// changes cells from inside the window handler, closes the window and then fetches the row by its
// key. Amounts are compared as decimals parsed from text, so no binary rounding enters, and this
// helper needs a valid literal because it dereferences the parse result unchecked.
Decimal priorStateMoney(const char* text)
{
    return *Decimal::parse(text);
}

class PriorStateProgram : public WindowTestProgram {
public:
    PriorStateProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = 1;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = 7;
        employees.rec().FullName = "Hale, Hank";
        EXPECT_EQ(employees.insert(), 0);
        data::Table<data::PRPRIORS>& priors = session().access<data::PRPRIORS>();
        priors.clear();
        priors.rec().RecordID = 1;
        priors.rec().EmployeeID = 7;
        priors.rec().STATEID = "IL";
        priors.rec().EarningsYear = 2026;
        // The three amounts differ, so a value written to the wrong field would show up in the
        // comparisons.
        priors.rec().YTDSDIWAGE = priorStateMoney("1000.00");
        priors.rec().Q1STATEGROSSUSER = priorStateMoney("2500.00");
        priors.rec().Q1UNEMPLOYMENTWAGESUSER = priorStateMoney("2400.00");
        EXPECT_EQ(priors.insert(), 0);
    }

    // Returns a copy of the record, so the caller's values stay the same when the table's buffer
    // is used again.
    data::PRPRIORS::Record stored()
    {
        data::Table<data::PRPRIORS>& priors = session().access<data::PRPRIORS>();
        priors.clear();
        priors.rec().RecordID = 1;
        EXPECT_EQ(priors.fetch(data::PRPRIORS::KeyRecordID), 0);
        return priors.rec();
    }
};

TEST(PriorStateEditorsTest, TheSdiWagesAreCorrectedInPlaceAndCloseWritesNothingMore)
{
    PriorStateProgram program;
    program.script.on(EditSDIName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Manually Edit Year to Date SDI Amounts");
        auto* list = window.control<QTableWidget>("?LIST");
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 1)->text(), "Hale, Hank");
        EXPECT_EQ(list->item(0, 4)->text(), "1,000.00");
        EXPECT_FALSE(list->item(0, 2)->flags() & Qt::ItemIsEditable) << "the state is not corrected here";
        keepScreenshot(window.window(), "EditSDI");
        // Setting an item's text raises the table's change signal just as typing in the cell does,
        // so the window handles it at once. The thousands comma is accepted.
        list->item(0, 4)->setText("1,234.56");
        EXPECT_EQ(list->item(0, 4)->text(), "1,234.56");
        // This entry brings up the one message expected below, and the cell falls back to
        // 1,234.56, the last accepted amount, not to the original 1,000.00.
        list->item(0, 4)->setText("twelve");
        EXPECT_EQ(list->item(0, 4)->text(), "1,234.56") << "refused, the stored amount shown again";
        window.press("?BUTTON2");
    });
    program.messages().expect("Please enter an amount.", "OK");
    EditSDI(program.session(), program.environment);
    // The corrected amount is in the table although the window was left with its close button: the
    // write took place when the cell changed.
    EXPECT_EQ(program.stored().YTDSDIWAGE, priorStateMoney("1234.56"));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(PriorStateEditorsTest, OnlyTheUnemploymentWagesCanBeCorrectedBesideTheStateGross)
{
    PriorStateProgram program;
    program.script.on(EditStateUnempName, [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?LIST");
        ASSERT_EQ(list->columnCount(), 14);
        EXPECT_EQ(list->horizontalHeaderItem(4)->text(), "Q1 State Gross");
        EXPECT_EQ(list->horizontalHeaderItem(13)->text(), "YTD Unemp Wages");
        // From column 4 on, gross and unemployment wages alternate: even columns 4 to 12 are gross
        // and locked, odd columns 5 to 13 are wages and editable. The cast turns the flag test
        // into a bool, so that it can be compared with the parity.
        for (int column = 4; column < 14; ++column)
            EXPECT_EQ(static_cast<bool>(list->item(0, column)->flags() & Qt::ItemIsEditable), column % 2 == 1)
                << column;
        keepScreenshot(window.window(), "EditStateUnemp");
        // Column 5 is the first quarter's unemployment wages, which go from 2,400.00 to 2,450.00.
        list->item(0, 5)->setText("2,450.00");
        window.press("?BUTTON2");
    });
    EditStateUnemp(program.session(), program.environment);
    const data::PRPRIORS::Record row = program.stored();
    EXPECT_EQ(row.Q1UNEMPLOYMENTWAGESUSER, priorStateMoney("2450.00"));
    // The neighbouring gross and the SDI wages keep their starting values, so the edit wrote its
    // own field alone.
    EXPECT_EQ(row.Q1STATEGROSSUSER, priorStateMoney("2500.00"));
    EXPECT_EQ(row.YTDSDIWAGE, priorStateMoney("1000.00"));
}

} // namespace prior_state_editors_test
} // namespace corlane::cormisc::testing
