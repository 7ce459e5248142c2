// The window of the fiscal period insertion: its warning as it opens, the year-end proposal of
// the chosen period, a check that fails keeping the window as it was, and a confirmed run that
// inserts the period and closes the window. A picture of it is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/moves/windows/InsertFiscalPeriodWindow.h"
#include "framework/WindowBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Exercises the insertion of a fiscal period between two stored ones, December 2027 as number 1
// and January 2028 as number 2. One script takes the window through a missing choice, the year-end
// proposal, a bad date range, a declined confirmation and an accepted one. The queued messages
// follow the same sequence, so a step added to the script needs its message at the matching place.
// The period count is checked between steps, and January's new number at the end.
class InsertionWindowProgram : public WindowTestProgram {
public:
    InsertionWindowProgram() : WindowTestProgram(data::allTables())
    {
        // Today is pinned to a day inside the December period, so the result does not depend on
        // the date of the run.
        company.context.setToday(makeDate(12, 15, 2027));
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        addPeriod(1, makeDate(12, 1, 2027), makeDate(12, 31, 2027), "Dec 2027", "DEC27");
        addPeriod(2, makeDate(1, 1, 2028), makeDate(1, 31, 2028), "Jan 2028", "JAN28");
    }

    // Stores an open period after clearing the buffer. Quarter 4 goes into every period, January
    // included.
    void addPeriod(std::uint16_t number, Date start, Date end, const char* description, const char* label)
    {
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = number;
        periods.rec().StartDate = start;
        periods.rec().EndDate = end;
        periods.rec().Description = description;
        periods.rec().Label = label;
        periods.rec().Status = "O";
        periods.rec().Quarter = 4;
        EXPECT_EQ(periods.insert(), 0);
    }

    std::int64_t periods() { return session().access<data::GLFISCAL>().records(); }
};

TEST(InsertFiscalPeriodWindowTest, ChoosingAPeriodProposesItsYearEndAndProceedInsertsIt)
{
    InsertionWindowProgram program;
    program.script.on("InsertFiscalPeriod", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Insert a Fiscal Period");
        auto* after = window.control<QComboBox>("?AFTERPERIOD");
        // Two periods give three entries, because the list also has an entry at index 0 that
        // stands for no choice; December is therefore index 1.
        ASSERT_EQ(after->count(), 3);
        window.press("?PROCEED"); // no period chosen
        EXPECT_FALSE(window.closing());
        after->setCurrentIndex(1);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is raised by
        // hand to bring up the proposal.
        emit after->activated(1);
        EXPECT_EQ(window.control<QLineEdit>("?LOC:DESCRIPTION")->text(), "Year End 2027");
        EXPECT_EQ(window.control<QLineEdit>("?LOC:LABEL")->text(), "END27");
        // The proposed year end is a single day, the last one of December: it begins and ends on
        // 12/31/27.
        EXPECT_EQ(window.control<QLineEdit>("?LOC:BEGINDATE")->text(), "12/31/27");
        EXPECT_EQ(window.control<QLineEdit>("?LOC:ENDDATE")->text(), "12/31/27");
        EXPECT_EQ(window.control<QLineEdit>("?LOC:QUARTER")->text(), "4");
        EXPECT_TRUE(window.control<QCheckBox>("?LOC:CLOSINGPERIOD")->isChecked());
        keepScreenshot(window.window(), "InsertFiscalPeriod");
        // The start stays at 12/31/27, so an end of 12/30/27 lies one day before it and the check
        // must stop the run with both periods unchanged.
        window.control<QLineEdit>("?LOC:ENDDATE")->setText("12/30/27"); // before it begins
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(program.periods(), 2);
        // With the date put right the run reaches its confirmation, which is answered No first;
        // the count must still be 2 before the second try.
        window.control<QLineEdit>("?LOC:ENDDATE")->setText("12/31/27");
        window.press("?PROCEED"); // answered No
        EXPECT_EQ(program.periods(), 2);
        window.press("?PROCEED");
    });
    program.messages()
        .expect("To add new fiscal periods", "OK")
        .expect("Please select a fiscal period.", "OK")
        .expect("is after the end date", "OK")
        .expect("The process of inserting a new fiscal period", "No")
        .expect("The process of inserting a new fiscal period", "Yes")
        .expect("The new fiscal period has been inserted.", "OK");
    EXPECT_EQ(InsertFiscalPeriod(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(program.periods(), 3);
    EXPECT_EQ(program.messages().remaining(), 0u);
    data::Table<data::GLFISCAL>& periods = program.session().access<data::GLFISCAL>();
    periods.clear();
    // January was stored as number 2. Finding it under 3 shows that the new period went in between
    // the two and pushed the later one up, and was not simply added at the end.
    periods.rec().FiscalPeriod = 3;
    ASSERT_EQ(periods.fetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
    EXPECT_EQ(periods.rec().Label.clip(), "JAN28");
}

} // namespace
} // namespace corlane::cormisc::testing
