// The adjusting entry windows: Proceed writes the entry and says where it went, a blank offset is
// refused with the window left open, Cancel writes nothing, a user without the right never sees
// the window, the account picker answers in POSTTYPE, and a picture of each window.

#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cormisc/overview/accounting/AdjustingEntry.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>
#include <QLineEdit>

namespace corlane::cormisc::drilldowntest {

class AdjustingEntryWindowTest : public DrillDownWindowTest {
protected:
    std::int64_t groups()
    {
        data::TableManager& table = program.session().manager(data::GLTRANSGROUP::def());
        EXPECT_EQ(table.tryOpen(), 0);
        return table.records();
    }

    const AdjustmentRequest request{"D", "2000", "APTrade", money("125.50"), 3};
};

TEST_F(AdjustingEntryWindowTest, ProceedWritesTheEntryAfterABlankOffsetWasRefused)
{
    program.messages().expect("Please enter an offset GL Account.", 1);
    program.messages().expect("An adjusting transaction group has been placed in the selected|batch. Please go to "
                              "General Ledger > Transactions where you can|Edit, Proof List, Post or Delete this "
                              "transaction group.",
                              1);
    program.script.on(OVCreateAdjustmentName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(),
                  "Create an Adjustment to Correct Accounts Payable Account Balance");
        EXPECT_EQ(label(window, "?LOC:DEBITAMOUNT"), "125.50");
        EXPECT_EQ(label(window, "?LOC:OFFSETCREDITAMOUNT"), "125.50");
        EXPECT_EQ(label(window, "?LOC:BATCHDESCRIPTION"), "Month-end entries");
        EXPECT_EQ(label(window, "?LOC:FISCALPERIODDESCRIPTION"), "Period 3 2027");
        window.press("?PROCEED");
        EXPECT_EQ(groups(), 0);
        window.control<QLineEdit>("?LOC:OFFSETACCOUNT")->setText("6100");
        window.press("?LOC:OFFSETACCOUNT");
        EXPECT_EQ(label(window, "?LOC:OFFSETACCOUNTDESCRIPTION"), "Office Supplies");
        testing::keepScreenshot(window.window(), "OVCreateAdjustment");
        window.press("?PROCEED");
    });
    OVCreateAdjustment(program.session(), program.environment, registry, request);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(groups(), 1);
}

TEST_F(AdjustingEntryWindowTest, CancelWritesNothing)
{
    program.script.on(OVCreateAdjustmentName, [&](fw::WindowBase& window) {
        window.control<QLineEdit>("?LOC:OFFSETACCOUNT")->setText("6100");
        window.press("?CANCEL");
    });
    OVCreateAdjustment(program.session(), program.environment, registry, request);
    EXPECT_EQ(groups(), 0);
}

TEST_F(AdjustingEntryWindowTest, AUserWithoutTheAdjustingRightNeverSeesTheWindow)
{
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().GLCreateAdjustments = 0;
    ASSERT_EQ(users.tryUpdate(), 0);
    program.messages().expect("Your user access level is insufficient to create|adjusting entries from this window.",
                              1);
    OVCreateAdjustment(program.session(), program.environment, registry, request);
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
    EXPECT_EQ(module.pickedChoice.account, "2000");
}

} // namespace corlane::cormisc::drilldowntest
