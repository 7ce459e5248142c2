// The fiscal period dialog: the description or "Out of Range", OK on an unknown period answering
// the current one, Cancel keeping the spun-to period, the spin box's bounds, and its picture.

#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>
#include <QSpinBox>

namespace corlane::cormisc::drilldowntest {

// Opens the period dialog on a module whose FPTo holds the starting period, and reads the answer
// from FPTo and FPSelectionCancelled after it closes.
class FiscalPeriodPickWindowTest : public DrillDownWindowTest {
protected:
    FiscalPeriodPickWindowTest()
    {
        module.FirstFP = 1;
        module.LastFP = 12;
        // Starts as cancelled, so that a 0 after the call can only come from ?OK.
        module.FPSelectionCancelled = 1;
    }
};

TEST_F(FiscalPeriodPickWindowTest, OkOnAPeriodTheCalendarDoesNotHoldAnswersTheCurrentPeriod)
{
    program.session().access<data::GLFISCAL>().open();
    data::Table<data::GLFISCAL>& periods = program.session().access<data::GLFISCAL>();
    periods.clear();
    periods.rec().FiscalPeriod = 12;
    // Period 12 is fetched and then removed while LastFP stays 12. The spin box therefore still
    // allows it, but the calendar has no row to describe it.
    ASSERT_EQ(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
    ASSERT_EQ(periods.tryRemove(), 0);
    module.FPTo = 12;
    program.script.on(OVGetFiscalPeriodName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?FPDESCRIPTION"), "Out of Range");
        testing::keepScreenshot(window.window(), "OVGetFiscalPeriod");
        window.press("?OK");
    });
    OVGetFiscalPeriod(program.session(), program.environment, module, registry);
    // The test company's current period, not the nearest one the calendar still holds, which would
    // be 11.
    EXPECT_EQ(module.FPTo, 3);
    EXPECT_EQ(module.FPSelectionCancelled, 0);
}

TEST_F(FiscalPeriodPickWindowTest, CancelKeepsTheSpunToPeriodAndTheSpinStopsAtTheLastPeriod)
{
    module.FPTo = 5;
    program.script.on(OVGetFiscalPeriodName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?FPDESCRIPTION"), "Period 5 2027");
        auto* spin = window.control<QSpinBox>("?FPTO");
        spin->setValue(6);
        EXPECT_EQ(label(window, "?FPDESCRIPTION"), "Period 6 2027");
        // Beyond LastFP, so the spin box holds it at 12. The value then goes back to 6, which
        // differs from both the starting 5 and the limit.
        spin->setValue(40);
        EXPECT_EQ(spin->value(), 12);
        spin->setValue(6);
        window.press("?CANCEL");
    });
    OVGetFiscalPeriod(program.session(), program.environment, module, registry);
    // Cancel does not bring back the 5. A caller has to look at FPSelectionCancelled before using
    // FPTo.
    EXPECT_EQ(module.FPTo, 6);
    EXPECT_EQ(module.FPSelectionCancelled, 1);
}

TEST_F(FiscalPeriodPickWindowTest, APickedPeriodShowsItsDescriptionAtOnce)
{
    // Takes the place of the browse: it leaves the chosen period in the session's record and
    // reports completion, the two things the dialog relies on after a lookup.
    registry.add("BROWSEGLFISCAL", "Fiscal Periods", [](data::Session& session, fw::WindowEnvironment&) {
        session.rec<data::GLFISCAL>().FiscalPeriod = 9;
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    module.FPTo = 2;
    program.script.on(OVGetFiscalPeriodName, [&](fw::WindowBase& window) {
        window.press("?CALLLOOKUP");
        EXPECT_EQ(window.control<QSpinBox>("?FPTO")->value(), 9);
        EXPECT_EQ(label(window, "?FPDESCRIPTION"), "Period 9 2027");
        window.press("?OK");
    });
    OVGetFiscalPeriod(program.session(), program.environment, module, registry);
    EXPECT_EQ(module.FPTo, 9);
    EXPECT_EQ(module.FPSelectionCancelled, 0);
}

} // namespace corlane::cormisc::drilldowntest
