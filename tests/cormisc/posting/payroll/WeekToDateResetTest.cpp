// The week-to-date reset of the employees' deduction rows before a run: an employee listed once
// per timesheet has every row at 0 whatever its place in the list, and a row that cannot be
// written is tried again at each of the employee's entries, also among rows written many at a
// time.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cormisc/posting/sources/payroll/ClearWTDfields.h"

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The payroll company with week-to-date figures left on every employee deduction row.
struct WeekToDateCompany {
    WeekToDateCompany() { leaveFigures(); }

    // Week-to-date figures left on every employee deduction row.
    void leaveFigures()
    {
        data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
        rows.clear();
        EXPECT_EQ(rows.setStored(), 0);
        while (rows.tryNext() == 0) {
            rows.rec().WTDAmount = dec("12.50");
            rows.rec().WTDMatch = dec("3.25");
            EXPECT_EQ(rows.tryUpdate(), 0);
        }
    }

    // Every step of the reset over the employee list; answers the steps taken.
    int reset(const std::vector<std::uint32_t>& employees)
    {
        payroll::PayrollPostingWork work;
        for (const std::uint32_t employee : employees)
            work.employeeList.push_back({employee, 0});
        auto payroll = company.newPayrollRun();
        payroll::ClearWTDfields clear(*payroll, work);
        int steps = 0;
        while (clear.step())
            ++steps;
        return steps;
    }

    // The week-to-date figures of the employee's deduction rows, as "amount/match" texts.
    std::vector<std::string> weekToDate(std::int32_t employee)
    {
        std::vector<std::string> figures;
        data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
        rows.clear();
        EXPECT_EQ(rows.setStored(), 0);
        while (rows.tryNext() == 0)
            if (rows.rec().EmployeeID == employee)
                figures.push_back(Decimal(rows.rec().WTDAmount).toString(2) + "/" +
                                  Decimal(rows.rec().WTDMatch).toString(2));
        return figures;
    }

    PayrollCompany company;
};

TEST(WeekToDateResetTest, EveryListedEmployeeStartsFromZeroWhereverItStandsInTheList)
{
    struct Case {
        const char* list;
        std::vector<std::uint32_t> employees;
        bool hourlyReset;
        bool salariedReset;
    };
    const std::vector<Case> cases = {
        {"each once", {HourlyEmployee, SalariedEmployee}, true, true},
        {"hourly three times around salaried",
         {HourlyEmployee, SalariedEmployee, HourlyEmployee, HourlyEmployee},
         true,
         true},
        {"salaried twice, hourly not listed", {SalariedEmployee, SalariedEmployee}, false, true},
        {"hourly last after its repeats", {HourlyEmployee, HourlyEmployee, SalariedEmployee, HourlyEmployee}, true,
         true},
    };
    for (const Case& c : cases) {
        WeekToDateCompany fresh;
        fresh.reset(c.employees);
        const std::vector<std::string> hourly = fresh.weekToDate(HourlyEmployee);
        const std::vector<std::string> salaried = fresh.weekToDate(SalariedEmployee);
        ASSERT_EQ(hourly.size(), 2u) << c.list;
        ASSERT_EQ(salaried.size(), 2u) << c.list;
        for (const std::string& figure : hourly)
            EXPECT_EQ(figure, c.hourlyReset ? "0.00/0.00" : "12.50/3.25") << c.list;
        for (const std::string& figure : salaried)
            EXPECT_EQ(figure, c.salariedReset ? "0.00/0.00" : "12.50/3.25") << c.list;
    }
}

// Each entry of the list is a step of its own, also an employee's repeat: the close question is
// asked between them as before.
TEST(WeekToDateResetTest, AnEmployeesRepeatIsStillAStep)
{
    WeekToDateCompany one;
    const int once = one.reset({HourlyEmployee});
    WeekToDateCompany other;
    EXPECT_EQ(other.reset({HourlyEmployee, HourlyEmployee, HourlyEmployee}), once + 2);
}

// A row that cannot be written is logged at each entry of its employee, as each entry walks the
// employee's rows again when the one before could not write them all.
TEST(WeekToDateResetTest, ARowThatCannotBeWrittenIsTriedAgainAtTheEmployeesNextEntry)
{
    WeekToDateCompany c;
    refuseWrites(c.company.company.company(), "PREMPD", "UPDATE");
    c.reset({HourlyEmployee, SalariedEmployee, HourlyEmployee});
    int failures = 0;
    for (const std::string& line : c.company.runLog())
        if (line.find("Write PREmpD, ClearWTDfields07") != std::string::npos)
            ++failures;
    EXPECT_EQ(failures, 6); // two rows of each entry
    for (const std::string& figure : c.weekToDate(HourlyEmployee))
        EXPECT_EQ(figure, "12.50/3.25");
}

// Rows of many employees are written many at a time; one row that cannot be written is logged
// alone, keeps its figures and is tried again at its employee's next entry, and every other row
// of every employee, its own employee's included, starts from 0.
TEST(WeekToDateResetTest, AmongManyEmployeesOnlyTheRowThatCannotBeWrittenKeepsItsFigures)
{
    constexpr std::int32_t FirstEmployee = 201;
    constexpr std::int32_t Employees = 70; // two rows each: more than a write of many takes
    constexpr std::int32_t Refused = 236;
    WeekToDateCompany c;
    std::vector<std::uint32_t> list;
    for (std::int32_t employee = FirstEmployee; employee < FirstEmployee + Employees; ++employee) {
        c.company.addEmployeeDeduction(employee, 1, 0);
        c.company.addEmployeeDeduction(employee, 2, 0);
        list.push_back(static_cast<std::uint32_t>(employee));
    }
    // The list is reset from its last entry: the refused employee comes again after others.
    list.insert(list.begin(), static_cast<std::uint32_t>(Refused));
    list.push_back(HourlyEmployee);
    c.leaveFigures();
    c.company.refuseUpdates(data::PREMPD::def(), "OLD.\"EmployeeID\" = " + std::to_string(Refused) +
                                                     " AND OLD.\"DedNumber\" = 2");
    c.reset(list);
    // The buffer is left on the last row reset, the refused employee's last, whole and at 0.
    const data::PREMPD::Record& left = c.company.session().rec<data::PREMPD>();
    EXPECT_EQ(left.EmployeeID, Refused);
    EXPECT_EQ(left.DedNumber, 2);
    EXPECT_EQ(left.Priority, 2);
    EXPECT_EQ(Decimal(left.WTDAmount).toString(2) + "/" + Decimal(left.WTDMatch).toString(2), "0.00/0.00");
    int failures = 0;
    for (const std::string& line : c.company.runLog())
        if (line.find("Write PREmpD, ClearWTDfields07") != std::string::npos)
            ++failures;
    EXPECT_EQ(failures, 2); // once at each of its two entries
    for (std::int32_t employee = FirstEmployee; employee < FirstEmployee + Employees; ++employee) {
        const std::vector<std::string> figures = c.weekToDate(employee);
        ASSERT_EQ(figures.size(), 2u) << employee;
        EXPECT_EQ(figures[0], "0.00/0.00") << employee;
        EXPECT_EQ(figures[1], employee == Refused ? "12.50/3.25" : "0.00/0.00") << employee;
    }
    for (const std::string& figure : c.weekToDate(HourlyEmployee))
        EXPECT_EQ(figure, "0.00/0.00");
    for (const std::string& figure : c.weekToDate(SalariedEmployee))
        EXPECT_EQ(figure, "12.50/3.25");
}

} // namespace
} // namespace corlane::cormisc::testing
