// The time-off accruals (PayrollAccruals): calendar accruals by month and year, maximums and
// resets to zero, the annual reset with its carry-over, the history lines and time-off rows they
// leave, and a run whose tables another station holds.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PRTOTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/utilities/recalculation/PayrollAccruals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace payroll_hour_accruals_test {

// The clock stands at 15 March 2027.
class AccrualsCompany : public RecalculationCompany {
public:
    // The titles name the three kinds of time off in the history lines. The third kind takes its
    // title from PENSIONTITLE, so it appears as "Personal". The user id is stamped on the history
    // rows.
    AccrualsCompany()
    {
        session().globals().USERID = "DEM";
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.VACATIONTITLE = "Vacation";
            setup.SICKTITLE = "Sick";
            setup.PENSIONTITLE = "Personal";
        });
    }

    // Lets the caller fill in the accrual settings and returns the new employee's number, by which
    // employee() finds the row again after a run.
    std::int32_t addEmployee(const std::function<void(data::PREMP::Record&)>& fill)
    {
        add<data::PREMP>([&](data::PREMP::Record& employee) {
            employee.LastName = "Ostrander";
            fill(employee);
        });
        // Taken from the record buffer, which still holds the row just added.
        return static_cast<std::int32_t>(session().access<data::PREMP>().rec().EmployeeID);
    }

    data::PREMP::Record employee(std::int32_t id)
    {
        // The number is cast to the key field's own type, whatever integer type that is.
        return row<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID,
                                static_cast<decltype(data::PREMP::Record::EmployeeID)>(id));
    }

    // Copies the rows in stored order. Tests index the result, so they rely on that order.
    std::vector<data::PREMPHST::Record> history()
    {
        std::vector<data::PREMPHST::Record> rows;
        data::Table<data::PREMPHST>& table = session().access<data::PREMPHST>();
        table.setStored();
        while (table.next() == 0)
            rows.push_back(table.rec());
        return rows;
    }

    std::vector<data::PRTOTRAN::Record> timeOff()
    {
        std::vector<data::PRTOTRAN::Record> rows;
        data::Table<data::PRTOTRAN>& table = session().access<data::PRTOTRAN>();
        table.setStored();
        while (table.next() == 0)
            rows.push_back(table.rec());
        return rows;
    }
};

// Settings before a run, followed by what must be found after it. The fields are filled by
// position, so a new one has to be added to every row of the table.
struct VacationCase {
    const char* name;
    const char* basis;
    // "H" counts hours; blank counts money, which the history line writes with a dollar sign.
    const char* unit;
    double rate;
    double balance;
    Date next;
    std::uint8_t annualReset;
    std::uint8_t resetToZero;
    // "0" means no maximum: the money case keeps its balance of 120 through the annual reset.
    const char* maximum;
    // What the run leaves.
    double balanceAfter;
    // A run moves the date on by one interval only, even if the result is still past: 15 December
    // 2026 becomes 15 January 2027. A day that the next month lacks runs over, so 31 January plus
    // a month is 31 February, three days past the 28th, which gives 3 March.
    Date nextAfter;
    const char* line;      // the history line; blank: none
    const char* timeOff;   // the time-off row's amount; blank: none
    // What the annual reset carries over: the balance, cut to the maximum if there is one. 50
    // hours with a maximum of 40 carry 40.00; with reset to zero nothing is carried.
    const char* carryOver;
};

// A due accrual adds the rate to the balance: 12 + 8 = 20. Reset to zero drops the old balance
// first, so 30 becomes 8. A maximum cuts the balance and not the recorded accrual: 36 + 8 = 44 is
// stored as 40, while the history and time-off rows still say 8.
const VacationCase vacationCases[] = {
    {"monthly hours due", "Month", "H", 8, 12, makeDate(3, 10, 2027), 0, 0, "0", 20, makeDate(4, 10, 2027),
     "03/10/27 8 hr", "8.00", "0"},
    {"monthly hours not yet due", "Month", "H", 8, 12, makeDate(3, 16, 2027), 0, 0, "0", 12, makeDate(3, 16, 2027),
     "", "", "0"},
    {"three months back accrues once", "Month", "H", 8, 0, makeDate(12, 15, 2026), 0, 0, "0", 8,
     makeDate(1, 15, 2027), "12/15/26 8 hr", "8.00", "0"},
    {"31 January runs into March", "Month", "H", 8, 0, makeDate(1, 31, 2027), 0, 0, "0", 8, makeDate(3, 3, 2027),
     "01/31/27 8 hr", "8.00", "0"},
    {"yearly", "Year", "H", 40, 5, makeDate(3, 1, 2027), 0, 0, "0", 45, makeDate(3, 1, 2028), "03/01/27 40 hr",
     "40.00", "0"},
    {"reset to zero before each accrual", "Month", "H", 8, 30, makeDate(3, 1, 2027), 0, 1, "0", 8,
     makeDate(4, 1, 2027), "03/01/27 8 hr", "8.00", "0"},
    {"a maximum caps the balance", "Month", "H", 8, 36, makeDate(3, 1, 2027), 0, 0, "40", 40, makeDate(4, 1, 2027),
     "03/01/27 8 hr", "8.00", "0"},
    {"money accrues in dollars", "Month", "", 12.5, 0, makeDate(3, 1, 2027), 0, 0, "0", 12.5, makeDate(4, 1, 2027),
     "03/01/27 $12.5", "12.50", "0"},
    {"annual reset of hours keeps the maximum", "Hour", "H", 2, 50, makeDate(1, 1, 2027), 1, 0, "40", 40,
     makeDate(1, 1, 2028), "01/01/27 Vacation accrual annual reset, 40 hours carried over", "40.00", "40.00"},
    {"annual reset of money without a maximum", "Hour", "", 2, 120, makeDate(1, 1, 2027), 1, 0, "0", 120,
     makeDate(1, 1, 2028), "01/01/27 Vacation accrual annual reset, $120.00 carried over", "", "120.00"},
    {"annual reset to zero carries nothing", "Hour", "H", 2, 50, makeDate(1, 1, 2027), 1, 1, "40", 0,
     makeDate(1, 1, 2028), "01/01/27 Vacation accrual annual reset", "", "0"},
    {"another basis without the annual reset is never touched", "Hour", "H", 2, 50, makeDate(1, 1, 2027), 0, 0,
     "40", 50, makeDate(1, 1, 2027), "", "", "0"},
    {"no accrual amount: not even the annual reset", "Hour", "H", 0, 50, makeDate(1, 1, 2027), 1, 0, "40", 50,
     makeDate(1, 1, 2027), "", "", "0"},
    {"no next date: nothing to accrue on", "Month", "H", 8, 12, 0, 0, 0, "0", 12, 0, "", "", "0"},
};

TEST(PayrollHourAccrualsTest, EachVacationCaseAccruesOrResetsAsItsSettingsSay)
{
    for (const VacationCase& c : vacationCases) {
        AccrualsCompany company;
        const std::int32_t id = company.addEmployee([&](data::PREMP::Record& employee) {
            employee.VacAccrualBasis = c.basis;
            employee.VACTYPE = c.unit;
            employee.VacAccrualRate = c.rate;
            employee.VACEARNED = c.balance;
            employee.VacNextDate = c.next;
            employee.VacInterval = Decimal(1);
            employee.VacAnnualReset = c.annualReset;
            employee.VacResetToZero = c.resetToZero;
            employee.VacMaximum = money(c.maximum);
            // A starting value that shows whether the annual reset cleared it.
            employee.VacYTDAccrued = 30;
        });
        // The run succeeds even when nothing is due, so this holds for the cases that leave no
        // rows as well.
        ASSERT_TRUE(PayrollAccrualsRun(company.session()).run()) << c.name;
        const data::PREMP::Record after = company.employee(id);
        EXPECT_DOUBLE_EQ(after.VACEARNED, c.balanceAfter) << c.name;
        EXPECT_EQ(after.VacNextDate, c.nextAfter) << c.name;
        EXPECT_EQ(after.VacCarryOver, money(c.carryOver)) << c.name;
        // Only the annual reset clears this figure, and a rate of zero prevents the reset. An
        // ordinary accrual leaves the 30 as it was and does not add to it.
        EXPECT_DOUBLE_EQ(after.VacYTDAccrued, c.annualReset != 0 && c.rate != 0 ? 0.0 : 30.0) << c.name;
        const std::vector<data::PREMPHST::Record> history = company.history();
        if (std::string(c.line).empty()) {
            EXPECT_TRUE(history.empty()) << c.name;
        } else {
            ASSERT_EQ(history.size(), 1u) << c.name;
            EXPECT_EQ(history[0].Memo.clip(), c.line) << c.name;
            EXPECT_EQ(history[0].Type.clip(), "Vacation") << c.name;
            EXPECT_EQ(history[0].Description.clip(), "Vacation Accruals - Current") << c.name;
            // The history row carries the date on which the accrual fell due, while the time-off
            // row below carries the day of the run, 15 March.
            EXPECT_EQ(history[0].Date, c.next) << c.name; // a new row is dated too
            EXPECT_EQ(history[0].UserID.clip(), "DEM") << c.name;
        }
        const std::vector<data::PRTOTRAN::Record> timeOff = company.timeOff();
        if (std::string(c.timeOff).empty()) {
            EXPECT_TRUE(timeOff.empty()) << c.name;
        } else {
            ASSERT_EQ(timeOff.size(), 1u) << c.name;
            EXPECT_EQ(timeOff[0].Amount, money(c.timeOff)) << c.name;
            EXPECT_EQ(timeOff[0].Type, 1) << c.name;
            EXPECT_EQ(timeOff[0].Source, 2) << c.name;
            EXPECT_EQ(timeOff[0].Date, makeDate(3, 15, 2027)) << c.name;
        }
    }
}

// Vacation is left without settings, so it must add no rows; the two other kinds each leave one
// history row and one time-off row.
TEST(PayrollHourAccrualsTest, TheThreeKindsAccrueUnderTheirOwnTitlesAndNumbers)
{
    AccrualsCompany company;
    const std::int32_t id = company.addEmployee([](data::PREMP::Record& employee) {
        employee.SickAccrualBasis = "Month";
        employee.SICKTYPE = "H";
        employee.SickAccrualRate = 4;
        employee.SickNextDate = makeDate(3, 1, 2027);
        // An interval of 2 with the monthly basis moves the date two months, from 1 March to 1
        // May.
        employee.SickInterval = Decimal(2);
        employee.PensionAccrualBasis = "Year";
        employee.PensionType = "H";
        employee.PensionAccrualRate = 16;
        // The third kind is spread over two sets of fields: basis, type, rate and balance are
        // named Pension, the next date and interval Accrual3. Both sets must be filled for it to
        // accrue.
        employee.Accrual3NextDate = makeDate(2, 1, 2027);
        employee.Accrual3Interval = Decimal(1);
    });
    ASSERT_TRUE(PayrollAccrualsRun(company.session()).run());
    const data::PREMP::Record after = company.employee(id);
    EXPECT_EQ(after.SickNextDate, makeDate(5, 1, 2027));
    EXPECT_DOUBLE_EQ(after.SICKEARNED, 4);
    EXPECT_EQ(after.Accrual3NextDate, makeDate(2, 1, 2028));
    EXPECT_DOUBLE_EQ(after.PensionEarned, 16);
    const std::vector<data::PREMPHST::Record> history = company.history();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].Description.clip(), "Sick Accruals - Current");
    EXPECT_EQ(history[1].Description.clip(), "Personal Accruals - Current");
    const std::vector<data::PRTOTRAN::Record> timeOff = company.timeOff();
    ASSERT_EQ(timeOff.size(), 2u);
    EXPECT_EQ(timeOff[0].Type, 2);
    EXPECT_EQ(timeOff[1].Type, 3);
}

TEST(PayrollHourAccrualsTest, TheNewestLineGoesOnTopOfTheCurrentRowUntilItIsFull)
{
    AccrualsCompany company;
    const std::int32_t id = company.addEmployee([](data::PREMP::Record& employee) {
        employee.VacAccrualBasis = "Month";
        employee.VACTYPE = "H";
        employee.VacAccrualRate = 8;
        employee.VacNextDate = makeDate(3, 1, 2027);
        employee.VacInterval = Decimal(1);
    });
    // Employee, type and description match what a run would write for this accrual, so the run
    // extends this row instead of adding a second one.
    company.add<data::PREMPHST>([&](data::PREMPHST::Record& row) {
        row.EmployeeID = id;
        row.Type = "Vacation";
        row.Description = "Vacation Accruals - Current";
        row.Memo = "02/01/27 8 hr";
    });
    ASSERT_TRUE(PayrollAccrualsRun(company.session()).run());
    std::vector<data::PREMPHST::Record> history = company.history();
    ASSERT_EQ(history.size(), 1u);
    // The new line goes in front of the old one, parted by a carriage return and line feed.
    EXPECT_EQ(history[0].Memo.clip(), "03/01/27 8 hr\r\n02/01/27 8 hr");

    // A memo with no room left is closed as past; the new current row holds the line alone.
    data::Table<data::PREMPHST>& rows = company.session().access<data::PREMPHST>();
    // The table holds a single row at this point, so the first next() reaches it and loads it for
    // the update.
    rows.setStored();
    ASSERT_EQ(rows.next(), 0);
    // Another accrual needs 15 more characters, 13 for its line and 2 for the line break, and they
    // no longer fit.
    rows.rec().Memo = std::string(990, 'x');
    ASSERT_EQ(rows.update(), 0);
    // The first run moved the next date to 1 April. With the clock still in March, the second run
    // would find nothing due and the full memo would not be tested.
    company.company.context.setToday(makeDate(4, 15, 2027)); // the next accrual is due
    ASSERT_TRUE(PayrollAccrualsRun(company.session()).run());
    history = company.history();
    ASSERT_EQ(history.size(), 2u);
    // The full row keeps its place and only becomes "Past"; the new "Current" row follows it.
    EXPECT_EQ(history[0].Description.clip(), "Vacation Accruals - Past");
    EXPECT_EQ(history[1].Description.clip(), "Vacation Accruals - Current");
    EXPECT_EQ(history[1].Memo.clip(), "04/01/27 8 hr");
}

TEST(PayrollHourAccrualsTest, TablesThatAnotherStationHoldsStopTheRunBeforeItWritesAnything)
{
    AccrualsCompany company;
    // The accrual is due, so a run that went ahead would leave a balance of 8; the zero checked
    // below therefore shows that it stopped.
    const std::int32_t id = company.addEmployee([](data::PREMP::Record& employee) {
        employee.VacAccrualBasis = "Month";
        employee.VacAccrualRate = 8;
        employee.VacNextDate = makeDate(3, 1, 2027);
        employee.VacInterval = Decimal(1);
    });
    std::unique_ptr<data::Session> other = company.company.newSession();
    // Holds just one of the three tables that the message names, which is enough to stop the whole
    // run.
    ASSERT_EQ(other->logout(0, {&data::PREMPHST::def()}), 0);
    // Registered before the run, because the message comes up, and is answered with OK, while
    // run() is working.
    company.messages().expect("Another station is using the PREmp, PREmpHst and PRToTran tables.", "OK");
    EXPECT_FALSE(PayrollAccrualsRun(company.session()).run());
    // Ends the other session's hold before the tables are read back.
    other->rollback();
    EXPECT_DOUBLE_EQ(company.employee(id).VACEARNED, 0);
    EXPECT_TRUE(company.history().empty());
    EXPECT_TRUE(company.timeOff().empty());
}

} // namespace payroll_hour_accruals_test
} // namespace corlane::cormisc::testing
