// The reminders of a fresh demonstration company, gathered with the default settings on a fixed
// day: every demonstration item under its kind with its text, date and amount, and each kind's
// total.

#include "cordata/TestCompany.h"
#include "cordata/tables/GLLIMITS.h"
#include "cormisc/organiser/ReminderGather.h"
#include "cormisc/organiser/ReminderSources.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::host {
namespace {

using namespace corlane::data;
using namespace corlane::cormisc;

// Builds a demonstration company in a test database, gathers its reminders as of one fixed day and
// compares them with literal expectations. Set-up fixes the day, creates the company and then sets
// the fiscal period, so the gathering starts from known state. One gathering result serves the
// whole test: its items are filtered by kind and flattened to text lines for comparison, and its
// totals are then checked separately. Since dates and amounts are literals, changing the
// demonstration rows or the fixed day means revising the expected lines and sums together.
class DemoReminders : public ::testing::Test {
protected:
    static inline const Date Today = makeDate(1, 31, 2027);

    void SetUp() override
    {
        // The day is set before the company is created, so creation and gathering both run with
        // 1/31/2027 in the context rather than the machine's date.
        company.context.setToday(Today);
        // A fatal failure here makes GoogleTest skip the test body, so no reminders are gathered
        // from a half-made company.
        ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText();
        // Assigned after creation, so period 2 stands whatever creation leaves in this global.
        company.globals.CURRENTFISCALPERIOD = 2;
    }

    // Flattens the items of one kind to "text | date | amount" lines, so a mismatch prints
    // readably. The gathering's order is kept, which makes the comparisons check sequence as well
    // as content; a kind without items gives an empty list. Trimming removes the padding of the
    // fixed-width pictures, so 1240 in "@n-14.2" compares as "1,240.00".
    std::vector<std::string> itemsOf(const ReminderGathering& gathering, int kind) const
    {
        std::vector<std::string> lines;
        for (const ReminderItem& item : gathering.items)
            if (item.kind == kind)
                lines.push_back(item.text + " | " + trimmedText(format(Decimal(item.date), "@d2")) + " | " +
                                trimmedText(format(item.amount, "@n-14.2")));
        return lines;
    }

    data::testing::TestCompany company;
};

TEST_F(DemoReminders, EveryDemonstrationItemStandsUnderItsKind)
{
    ReminderGathering gathering;
    // Fatal on a nonzero result, because the comparisons below would otherwise report differences
    // from an incomplete gathering and hide the session's error text.
    ASSERT_EQ(gatherReminders(company.session(), LoadReminderSettings(DefaultReminderSettings), gathering), 0)
        << company.session().errorText();
    using Lines = std::vector<std::string>;
    // Invoices due after the fixed day, earliest first: 2/03 to 2/10/2027. Those dated before
    // 1/31/2027 are expected in the overdue list instead.
    EXPECT_EQ(itemsOf(gathering, RemindAPToPay),
              (Lines{"Invoice #PRM-48790 from (1) Prairie Ready Mix Concrete | 2/03/2027 | 1,240.00",
                     "Invoice #PRM-49102 from (1) Prairie Ready Mix Concrete | 2/03/2027 | 2,315.40",
                     "Invoice #CES-2210 from (70) Capitol Electric Supply | 2/05/2027 | 3,480.00",
                     "Invoice #LFC-R-2027-01 from (60) Lincoln Framing Contractors | 2/05/2027 | 925.00",
                     "Invoice #ALM-77314 from (71) Ace Lumber and Millwork | 2/07/2027 | 1,923.25",
                     "Invoice #RM-1048 from (72) Riverside Masonry | 2/10/2027 | 5,200.00"}));
    // The payables overview's invoices of each aging period stand among the overdue ones (its
    // voided pair and its held invoice too: the reminders list every open invoice).
    EXPECT_EQ(itemsOf(gathering, RemindAPOverdue),
              (Lines{"Invoice #ALM-3122 from (71) Ace Lumber and Millwork | 9/13/2026 | 640.00",
                     "Invoice #ALM-3125 from (71) Ace Lumber and Millwork | 9/15/2026 | 640.00",
                     "Invoice #ALM-3125 from (71) Ace Lumber and Millwork | 9/15/2026 | -640.00",
                     "Invoice #ALM-3310 from (71) Ace Lumber and Millwork | 10/18/2026 | 1,975.00",
                     "Invoice #CES-77004 from (70) Capitol Electric Supply | 11/17/2026 | 412.75",
                     "Invoice #CES-77120 from (70) Capitol Electric Supply | 12/17/2026 | 865.40",
                     "Invoice #PRM-48655 from (1) Prairie Ready Mix Concrete | 1/11/2027 | 980.00",
                     "Invoice #LFC-2027-04 from (60) Lincoln Framing Contractors | 1/11/2027 | 18,500.00",
                     "Invoice #SSS-5088 from (61) Sangamon Steel and Supply | 1/19/2027 | 1,320.00"}));
    EXPECT_EQ(itemsOf(gathering, RemindOrdersToPrint),
              (Lines{"Sales Order #5001 from (1) Oakwood Public Library District | 1/25/2027 | 1,840.00",
                     "Sales Order #5002 from Walk-in customer | 1/27/2027 | 265.50"}));
    EXPECT_EQ(itemsOf(gathering, RemindReconcile),
              (Lines{"Account 1000 - Operating cash - First Builders Bank:   Last reconciled 12/17/26 | 1/31/2027 | 0.00"}));
    // The amount is the excess over budget, 11,200.00 - 10,000.00 = 1,200.00, and the date is the
    // fixed day.
    EXPECT_EQ(itemsOf(gathering, RemindOverBudget),
              (Lines{"Job 2740, Code 03-300 (Concrete steps - material) Budget: 10,000.00  Cost: 11,200.00 | 1/31/2027 | "
                     "1,200.00"}));
    // To-do items dated before, on and after the fixed day all appear, in date order and for more
    // than one user; their amounts are zero.
    EXPECT_EQ(itemsOf(gathering, RemindToDo),
              (Lines{"User DEM Medium Priority Email with Prairie Ready Mix Concrete.   Details: Ask for the corrected "
                     "ready-mix invoice. | 1/27/2027 | 0.00",
                     "User DEM High Priority Call with Oakwood Public Library District.   Details: Confirm the date of "
                     "the library's final walk-through. | 1/31/2027 | 0.00",
                     "User DEM High Priority Meeting with Hank Hale.   Details: Safety review with the crew lead. | "
                     "2/01/2027 | 0.00",
                     "User PAT Low Priority Task.   Details: Book the excavator's 2,000-hour service. | 2/03/2027 | 0.00"}));
    // Stock on hand and on order together make 100 + 50 = 150, which is 20 short of the reorder
    // level of 170.
    EXPECT_EQ(itemsOf(gathering, RemindReorder),
              (Lines{"Item #PVC-4IN-SCH40-20FT (PVC pipe 4in schedule 40, 20ft length)   On Hand: 100.00   On Order: "
                     "50.00   Reorder Level: 170.00 | 1/31/2027 | 0.00"}));
    // Totals are written as text and parsed to Decimal, keeping the cents exact. Credits count
    // with their sign: in the overdue list the voided pair's 640.00 and -640.00 cancel, leaving
    // 24,693.15.
    const std::pair<int, const char*> totals[] = {{RemindAPToPay, "15083.65"}, {RemindAPOverdue, "24693.15"},
                                                  {RemindOrdersToPrint, "2105.50"}, {RemindOverBudget, "1200.00"},
                                                  {RemindReconcile, "0"}, {RemindToDo, "0"}, {RemindReorder, "0"}};
    // Each total is looked up by its kind, and the kind is printed on failure because every pass
    // shares the same assertion.
    for (const auto& [kind, total] : totals)
        EXPECT_EQ(gathering.totals[kind], *Decimal::parse(total)) << kind;
}

} // namespace
} // namespace corlane::host
