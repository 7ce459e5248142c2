// The adjusting entry windows: Proceed writes the entry and says where it went, a blank offset is
// refused with the window left open, Cancel writes nothing, a user without the right never sees
// the window, the account picker answers in POSTTYPE, the period proposed is the period written
// or refused, and a picture of each window.

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "runtime/Picture.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

#include <string>
#include <vector>

namespace corlane::cormisc::drilldowntest {

// Drives the adjusting entry windows through scripted handlers. A test queues the messages it
// expects and a handler under the window's name, then calls the window function; the handler works
// the controls while the window is open, and control returns to the test once it has closed. What
// was stored is then read back from the tables, so a test compares the rows themselves and not
// just the labels. The period tests further down build on the same fixture with a longer calendar.
class AdjustingEntryWindowTest : public DrillDownWindowTest {
protected:
    // Counts the stored groups through the table manager, and is called from inside a handler as
    // well as after the window has closed. One test calls it twice, so tryOpen has to answer 0 for
    // a table that is already open too.
    std::int64_t groups()
    {
        data::TableManager& table = program.session().manager(data::GLTRANSGROUP::def());
        EXPECT_EQ(table.tryOpen(), 0);
        return table.records();
    }

    // A debit of 125.50 to account 2000 in period 3; the offset account chosen in the window takes
    // the matching credit.
    const AdjustmentRequest request{"D", "2000", "APTrade", money("125.50"), 3};
};

TEST_F(AdjustingEntryWindowTest, ProceedWritesTheEntryAfterABlankOffsetWasRefused)
{
    // Both messages are queued before the window opens, in the order the two presses of ?PROCEED
    // raise them: the refusal first, the confirmation second.
    program.messages().expect("Please enter an offset GL Account.", 1);
    program.messages().expect("An adjusting transaction group has been placed in the selected|batch. Please go to "
                              "General Ledger > Transactions where you can|Edit, Proof List, Post or Delete this "
                              "transaction group.",
                              1);
    program.script.on(OVCreateAdjustmentName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(),
                  "Create an Adjustment to Correct Accounts Payable Account Balance");
        // A "D" request puts its amount on the debit side and repeats it as the credit of the
        // offset, so the entry balances before an offset account is known.
        EXPECT_EQ(label(window, "?LOC:DEBITAMOUNT"), "125.50");
        EXPECT_EQ(label(window, "?LOC:OFFSETCREDITAMOUNT"), "125.50");
        EXPECT_EQ(label(window, "?LOC:BATCHDESCRIPTION"), "Month-end entries");
        EXPECT_EQ(label(window, "?LOC:FISCALPERIODDESCRIPTION"), "Period 3 2027");
        // The offset is still blank here. The press must raise the refusal, write no group and
        // leave the window open, or the steps below would have no window to work on.
        window.press("?PROCEED");
        EXPECT_EQ(groups(), 0);
        window.control<QLineEdit>("?LOC:OFFSETACCOUNT")->setText("6100");
        // Pressing the entry after setting its text hands the typed account to the window; the
        // description is checked only after that.
        window.press("?LOC:OFFSETACCOUNT");
        EXPECT_EQ(label(window, "?LOC:OFFSETACCOUNTDESCRIPTION"), "Office Supplies");
        testing::keepScreenshot(window.window(), "OVCreateAdjustment");
        window.press("?PROCEED");
    });
    OVCreateAdjustment(program.session(), program.environment, registry, request);
    // The checks inside a handler count only if it ran. A handler left in the script would mean
    // the window never opened and its checks were skipped without a failure.
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(groups(), 1);
}

TEST_F(AdjustingEntryWindowTest, CancelWritesNothing)
{
    program.script.on(OVCreateAdjustmentName, [&](fw::WindowBase& window) {
        // A valid offset is filled in so that Cancel alone keeps the entry from being written;
        // with a blank offset the refusal could explain an empty table as well.
        window.control<QLineEdit>("?LOC:OFFSETACCOUNT")->setText("6100");
        window.press("?CANCEL");
    });
    OVCreateAdjustment(program.session(), program.environment, registry, request);
    EXPECT_EQ(groups(), 0);
}

TEST_F(AdjustingEntryWindowTest, AUserWithoutTheAdjustingRightNeverSeesTheWindow)
{
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    // The row is fetched by its key before the update so that the other fields keep their stored
    // values and only the right changes. The ASSERTs end the test if the right could not be taken
    // away, since the window would then be allowed to open.
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().GLCreateAdjustments = 0;
    ASSERT_EQ(users.tryUpdate(), 0);
    program.messages().expect("Your user access level is insufficient to create|adjusting entries from this window.",
                              1);
    OVCreateAdjustment(program.session(), program.environment, registry, request);
    // No handler is registered in this test. An empty list of opened windows shows that the
    // refusal comes before the window is created, not after it was shown and closed.
    EXPECT_TRUE(program.script.opened().empty());
    EXPECT_EQ(groups(), 0);
}

TEST_F(AdjustingEntryWindowTest, TheAccountPickerAnswersOneOnlyForASelection)
{
    module.accountChoices = {{"Accounts Payable", money("900.00"), "Open Payables", money("800.00"), money("100.00"),
                              "2000"},
                             {"Accounts Payable - Other", money("50.00"), "Open Payables", money("50.00"),
                              money("0.00"), "2010"}};
    for (const char* button : {"?SELECT", "?CANCEL"}) {
        // Reset for each button: the 1 left by the ?SELECT round would otherwise still stand in
        // the ?CANCEL round, where 0 is expected.
        program.globals().POSTTYPE = 0;
        program.script.on(SelectAdjustingEntryAccountName, [&](fw::WindowBase& window) {
            EXPECT_EQ(rowCount(window, "?LIST1"), 2);
            if (std::string(button) == "?SELECT")
                testing::keepScreenshot(window.window(), "SelectAdjustingEntryAccount");
            window.press(button);
        });
        SelectAdjustingEntryAccount(program.session(), program.environment, module);
        EXPECT_EQ(program.globals().POSTTYPE, std::string(button) == "?SELECT" ? 1 : 0) << button;
    }
    // The handler never moves the highlight, so ?SELECT takes the first row, 2000. The ?CANCEL
    // round runs afterwards and must leave that choice as it was.
    EXPECT_EQ(module.pickedChoice.account, "2000");
}

// The entry proposed for a period of a later year (30: June of the third year of the calendar):
// the group and both lines are written to that period, on its end date; a period the calendar
// does not hold is refused, never replaced by the nearest period the calendar holds.
struct ProposedPeriodCase {
    const char* name;
    int calendarEnd; // the last period of the calendar, 12 to a year from 2027
    // Whether period 30 lies within the calendar: true when it ends at 36, false when it ends at
    // 12.
    bool written;
};

class AdjustingEntryPeriodWindowTest : public AdjustingEntryWindowTest,
                                       public ::testing::WithParamInterface<ProposedPeriodCase> {};

TEST_P(AdjustingEntryPeriodWindowTest, TheGroupAndBothLinesTakeTheProposedPeriod)
{
    const ProposedPeriodCase& test = GetParam();
    // Periods 1 to 12 come with the test company, so the loop adds from 13 on; with a calendarEnd
    // of 12 it adds nothing.
    for (int period = 13; period <= test.calendarEnd; ++period) {
        // Periods count from 1, hence the shift before dividing. Period 30 gives 29 % 12 + 1 = 6
        // and 2027 + 29 / 12 = 2029, June of the third year.
        const int month = (period - 1) % 12 + 1;
        const int year = 2027 + (period - 1) / 12;
        data::GLFISCAL::Record row{};
        row.FiscalPeriod = static_cast<std::uint16_t>(period);
        row.Description = "Period " + std::to_string(month) + " " + std::to_string(year);
        row.StartDate = makeDate(month, 1, year);
        // Day 0 of the following month stands for the last day of this one: period 30 asks for
        // month 7, day 0, and ends on June 30. December asks for month 13, which makeDate has to
        // carry into the next year.
        row.EndDate = makeDate(month + 1, 0, year);
        row.Label = "P" + std::to_string(period);
        insertRow<data::GLFISCAL>(program.session(), row);
    }
    if (test.written)
        program.messages().expect("An adjusting transaction group has been placed in the selected", 1);
    else
        program.messages().expect("The entered Fiscal Period is invalid.", 1);
    program.script.on(OVCreateAdjustmentName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QSpinBox>("?LOC:FP")->value(), 30);
        // The spin box keeps the proposed 30 in both cases; a period missing from the calendar
        // shows only as a blank description.
        EXPECT_EQ(label(window, "?LOC:FISCALPERIODDESCRIPTION"), test.written ? "Period 6 2029" : "");
        window.control<QLineEdit>("?LOC:OFFSETACCOUNT")->setText("6100");
        window.press("?LOC:OFFSETACCOUNT");
        window.press("?PROCEED");
        // A refused entry leaves the window open, so the handler has to close it; after a written
        // one ?PROCEED has already done so.
        if (!test.written)
            window.press("?CANCEL");
    });
    OVCreateAdjustment(program.session(), program.environment, registry,
                       {"D", "2000", "APTrade", money("125.50"), 30});
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);

    std::vector<std::string> written;
    data::Table<data::GLTRANSGROUP>& groupTable = program.session().access<data::GLTRANSGROUP>();
    ASSERT_EQ(groupTable.tryOpen(), 0);
    groupTable.clear();
    // Reads the table from its start in stored order; the loop ends at the first code other than
    // 0, which is also how the end of the rows is reported.
    int code = groupTable.setStored();
    while (code == 0 && (code = groupTable.tryNext()) == 0)
        written.push_back(groupTable.rec().JournalID.str() + " " + std::to_string(groupTable.rec().FiscalPeriod) + " " +
                          groupTable.rec().FPLabel.str() + " " + format(Decimal(groupTable.rec().Date), "@d02") + " " +
                          groupTable.rec().Debits.toString(2) + " " + groupTable.rec().Credits.toString(2));
    data::Table<data::GLTRANSB>& lineTable = program.session().access<data::GLTRANSB>();
    ASSERT_EQ(lineTable.tryOpen(), 0);
    lineTable.clear();
    code = lineTable.setStored();
    while (code == 0 && (code = lineTable.tryNext()) == 0)
        written.push_back(std::to_string(lineTable.rec().LineNo.toInt()) + " " + lineTable.rec().AccountNumber.str() +
                          " " + lineTable.rec().CreditDebit.str() + " " + lineTable.rec().Amount.toString(2) + " " +
                          std::to_string(lineTable.rec().FiscalPeriod.toInt()) + " " +
                          lineTable.rec().FiscalPeriodLabel.str() + " " +
                          format(Decimal(lineTable.rec().TransDate), "@d02"));
    // The group is read before the lines, so it comes first, followed by the debit to the
    // requested account and the credit to the offset. All three carry period 30, its label and its
    // end date.
    const std::vector<std::string> expected = {"G/J 30 P30 06/30/2029 125.50 125.50",
                                               "1 2000 D 125.50 30 P30 06/30/2029",
                                               "2 6100 C 125.50 30 P30 06/30/2029"};
    // In the refused case the list must be empty, which rules out a group without lines as well as
    // lines without a group.
    EXPECT_EQ(written, test.written ? expected : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, AdjustingEntryPeriodWindowTest,
                         ::testing::Values(ProposedPeriodCase{"ThirdYear", 36, true},
                                           ProposedPeriodCase{"PastTheCalendar", 12, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace corlane::cormisc::drilldowntest
