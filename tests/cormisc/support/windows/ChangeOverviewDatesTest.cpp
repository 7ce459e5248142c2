// "Global Date Change for Overview Figures": the months typed, the warning answered, the dates
// moved and "Process Complete"; "No" keeps the window open with nothing moved; a user without the
// restore right is refused before it opens.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/ChangeOverviewDates.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace change_overview_dates_test {

// Drives the date change window against a ledger holding one line dated January 15, 2026, then
// reads that line back to see whether it moved. The program class inserts the line and a user
// whose restore right the test chooses. Each test queues its window handler, if it needs one, and
// its message replies before calling the procedure, and looks at the stored date or the result
// code once the call has returned.
class DateShiftWindowProgram : public WindowTestProgram {
public:
    explicit DateShiftWindowProgram(bool restoreRight = true) : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = restoreRight ? 1 : 0;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        lines.clear();
        lines.rec().RecordID = 1;
        lines.rec().TransDate = makeDate(1, 15, 2026);
        EXPECT_EQ(lines.insert(), 0);
    }

    // Fetches the line afresh by its key, so the date comes from the table and not from what the
    // record buffer last held.
    Date lineDate()
    {
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        lines.clear();
        lines.rec().RecordID = 1;
        EXPECT_EQ(lines.fetch(data::GLTRANS::KeyRecordID), 0);
        return lines.rec().TransDate;
    }
};

// Setting the text of a QLineEdit does not raise editingFinished, which Qt sends when a user
// leaves the field or presses Enter. It is emitted by hand so that code listening for it sees the
// new value.
void typeMonths(fw::WindowBase& window, const char* months)
{
    auto* entry = window.control<QLineEdit>("?NUMBEROFMONTHS");
    entry->setText(months);
    emit entry->editingFinished();
}

TEST(ChangeOverviewDatesTest, TheMonthsTypedMoveTheDatesOnceTheWarningIsAnsweredYes)
{
    DateShiftWindowProgram program;
    program.script.on(ChangeOverviewDatesName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Global Date Change for Overview Figures");
        typeMonths(window, "14");
        keepScreenshot(window.window(), "ChangeOverviewDates");
        window.press("?PROCEED");
    });
    program.messages().expect(ChangeOverviewDatesQuestion, "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(ChangeOverviewDates(program.session(), program.environment), data::RequestCompleted);
    // Fourteen months are one year and two months: January 15, 2026 becomes March 15, 2027, with
    // the day kept.
    EXPECT_EQ(program.lineDate(), makeDate(3, 15, 2027));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(ChangeOverviewDatesTest, NoKeepsTheWindowOpenAndMovesNothing)
{
    DateShiftWindowProgram program;
    bool stayedOpen = false;
    program.script.on(ChangeOverviewDatesName, [&](fw::WindowBase& window) {
        typeMonths(window, "-3");
        window.press("?PROCEED");
        // Read before "?CLOSE" is pressed, since afterwards the window would be closing in either
        // case.
        stayedOpen = !window.closing();
        window.press("?CLOSE");
    });
    program.messages().expect(ChangeOverviewDatesQuestion, "No");
    ChangeOverviewDates(program.session(), program.environment);
    EXPECT_TRUE(stayedOpen);
    // A shift of -3 would have given October 15, 2025, so the unchanged date shows that "No"
    // stopped it.
    EXPECT_EQ(program.lineDate(), makeDate(1, 15, 2026));
}

TEST(ChangeOverviewDatesTest, AUserWithoutTheRestoreRightIsRefused)
{
    // No handler is queued, as the refusal comes in place of the window.
    DateShiftWindowProgram program(false);
    program.messages().expect("You do not have the right to restore data.", "OK");
    EXPECT_EQ(ChangeOverviewDates(program.session(), program.environment), data::RequestCancelled);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace change_overview_dates_test
} // namespace corlane::cormisc::testing
