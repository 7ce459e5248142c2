// The Social Security withholding correction window: every entry named from its employee and
// tagged as the window opens, in name order; Tag/Untag (and a double-click) flips one entry, Tag
// All and Untag All set every entry; Print runs the instructions; the check box asks that the
// company's test be switched off; Proceed closes. The list stays as the window left it.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/PREMP.h"
#include "framework/WindowBase.h"
#include "cormisc/posting/payroll/PRTransYTDque.h"
#include "cormisc/posting/windows/ViewPRTransYTDque.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using payroll::PRTransYTDque;
using payroll::SSTestOff;

// The entry list and the test switch are reached through free functions and outlive a single test,
// so the fixture resets both before and after each one.
class SSCorrectionWindowTest : public ::testing::Test {
protected:
    SSCorrectionWindowTest()
    {
        PRTransYTDque().free();
        SSTestOff() = 0;
        data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
        EXPECT_EQ(employees.tryOpen(), 0);
        addEmployee(101, "Hale", "Hank", "J");
        addEmployee(102, "Adams", "Ann", "");
        // Long enough to overrun the entry's name field, which shows how the window's full name is
        // cut.
        addEmployee(103, "Montgomery-Whitfield", "Maximiliano", "Bartholomew");
    }

    ~SSCorrectionWindowTest() override
    {
        PRTransYTDque().free();
        SSTestOff() = 0;
    }

    void addEmployee(std::uint32_t id, const char* last, const char* first, const char* middle)
    {
        data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().LastName = last;
        employees.rec().FirstName = first;
        employees.rec().Middle = middle;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    // Adds an entry as it stands before the window opens: name and icon stay at their defaults for
    // the window to fill in. The last number is derived from the employee, 101 giving 9101, so an
    // entry can be recognised after sorting.
    void addEntry(std::uint32_t employee, const char* adjustment, std::uint8_t tag)
    {
        PRTransYTDque().buffer = payroll::PRTransYTDEntry{};
        PRTransYTDque().buffer.PRTRANSEMPID = employee;
        PRTransYTDque().buffer.PRTRANSSSTOTAL = Decimal::parse(adjustment).value();
        PRTransYTDque().buffer.PRTRANSTAG = tag;
        PRTransYTDque().buffer.PRTRANSTIMID = 9000 + employee;
        PRTransYTDque().add();
    }

    // "name tag icon" of each entry, in list order.
    static std::vector<std::string> entries()
    {
        std::vector<std::string> shown;
        for (const payroll::PRTransYTDEntry& entry : PRTransYTDque().entries())
            shown.push_back(entry.PRTRANSEMPNAME.str() + " " + std::to_string(entry.PRTRANSTAG) + " " +
                            std::to_string(entry.PRTRANSTAGICON));
        return shown;
    }

    // Runs the window to its end under the queued script; the callback only counts how often Print
    // was pressed.
    void open()
    {
        ViewPRTransYTDque(program.session(), program.environment, [this] { ++printed; });
    }

    WindowTestProgram program{{&data::PREMP::def()}};
    int printed = 0;
};

TEST_F(SSCorrectionWindowTest, OpensWithEveryEntryNamedAndTaggedInNameOrder)
{
    // Added out of name order and with mixed tags, so both the sorting and the tagging must come
    // from opening the window.
    addEntry(101, "12.40", 0);
    addEntry(103, "-3.10", 0);
    addEntry(102, "7.75", 1);
    addEntry(555, "1.00", 0); // an employee that cannot be read
    program.script.on("ViewPRTransYTDque", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Social Security Withholding Correction");
        auto* list = window.control<QTreeWidget>("?LIST");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 4);
        EXPECT_EQ(list->topLevelItem(1)->text(2).toStdString(), "Adams, Ann");
        EXPECT_EQ(list->topLevelItem(1)->text(3).toStdString(), "7.75");
        EXPECT_EQ(list->topLevelItem(3)->text(1).toStdString(), "103");
        EXPECT_EQ(list->topLevelItem(3)->text(3).toStdString(), "-3.10");
        // The first row is already selected, which is what lets Tag work without a click
        // beforehand.
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
        keepScreenshot(window.window(), "ViewPRTransYTDque");
        window.press("?CLOSE");
    });
    open();
    // The unreadable employee keeps a blank name, which sorts first, and is still tagged. The long
    // name is cut at 40 characters: the last name, comma and space take 22, the first name and a
    // space 12, leaving six for "Bartho".
    EXPECT_EQ(entries(), (std::vector<std::string>{" 1 1", "Adams, Ann 1 1", "Hale, Hank J 1 1",
                                                    "Montgomery-Whitfield, Maximiliano Bartho 1 1"}));
    EXPECT_EQ(PRTransYTDque().entries()[0].PRTRANSEMPID, 555U);
    // The identifier still belongs to Hale after sorting, so entries move whole and not just by
    // name.
    EXPECT_EQ(PRTransYTDque().entries()[2].PRTRANSTIMID, 9101U);
}

TEST_F(SSCorrectionWindowTest, TheTagButtonsChangeTheListTheWindowLeaves)
{
    addEntry(101, "12.40", 0);
    addEntry(102, "7.75", 0);
    program.script.on("ViewPRTransYTDque", [](fw::WindowBase& window) {
        auto* list = window.control<QTreeWidget>("?LIST");
        ASSERT_NE(list, nullptr);
        // Tag acts on the selected row, here the first one, and changes the shared list at once,
        // before the window closes.
        window.press("?TAG"); // Adams off
        EXPECT_EQ(PRTransYTDque().entries()[0].PRTRANSTAG, 0);
        EXPECT_EQ(PRTransYTDque().entries()[0].PRTRANSTAGICON, payroll::SSTagOffIcon);
        window.press("?TAG"); // and on again
        EXPECT_EQ(PRTransYTDque().entries()[0].PRTRANSTAG, 1);
        window.press("?UNTAGALL");
        // The last two figures are tag and icon: 1 1 for a tagged entry, 0 2 for an untagged one.
        EXPECT_EQ(entries(), (std::vector<std::string>{"Adams, Ann 0 2", "Hale, Hank J 0 2"}));
        window.press("?TAGALL");
        EXPECT_EQ(entries(), (std::vector<std::string>{"Adams, Ann 1 1", "Hale, Hank J 1 1"}));
        list->setCurrentItem(list->topLevelItem(1));
        // The signal is emitted directly in place of a real double-click. Both entries were just
        // tagged, so the flip leaves Hale untagged and Adams as she was.
        emit list->itemDoubleClicked(list->topLevelItem(1), 2);
        window.press("?CLOSE");
    });
    open();
    EXPECT_EQ(entries(), (std::vector<std::string>{"Adams, Ann 1 1", "Hale, Hank J 0 2"}));
}

TEST_F(SSCorrectionWindowTest, PrintRunsTheInstructionsAndTheCheckBoxAsksToStopTesting)
{
    program.script.on("ViewPRTransYTDque", [this](fw::WindowBase& window) {
        auto* list = window.control<QTreeWidget>("?LIST");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->topLevelItemCount(), 0);
        // With an empty list no row is selected, so the button has to cope without a current
        // entry.
        window.press("?TAG"); // nothing to tag: nothing happens
        window.press("?TAGALL");
        window.press("?BUTTON5");
        // The instructions have run by the time the press returns, and the window stays open for
        // the steps that follow.
        EXPECT_EQ(printed, 1);
        auto* box = window.control<QCheckBox>("?TURNOFFSSTEST");
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        EXPECT_EQ(SSTestOff(), 1);
        box->setChecked(false);
        EXPECT_EQ(SSTestOff(), 0);
        // The switch follows the box in both directions while the window is open; it is left
        // checked here so that the value can be seen to survive closing.
        box->setChecked(true);
        window.press("?CLOSE");
    });
    open();
    EXPECT_EQ(SSTestOff(), 1);
    EXPECT_EQ(PRTransYTDque().records(), 0U);
}

} // namespace
} // namespace corlane::cormisc::testing
