// The regular-hour limit on the stored timesheet lines (by check and by employee) and the
// check's hours by leave kind, through pass 1.

#include "PayComputationCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Sets a regular-hour limit in the setup, adds timesheet lines, computes the check and then reads
// back the stored lines, the check and the employee to see how hours were split and leave was
// counted. The limit works in two ways: by check it is used up line after line, by employee it is
// spread over the lines in proportion to the hour totals in HoursQ. The setup must be changed
// before the computation that is to use it. One payroll object serves consecutive checks until
// newPayroll is called, so a test can also show whether one check's totals leak into the next.
class HourLimitAndLeaveTest : public ::testing::Test {
protected:
    // Each call overwrites both settings, so weeklyLimit(40) after weeklyLimit(40, 1) goes back to
    // the limit by check.
    void weeklyLimit(int hours, std::uint8_t byEmployee = 0)
    {
        company.changeSetup([&](data::SYSTEMS::Record& setup) {
            setup.RegularHourLimit = Decimal(hours);
            setup.OvertimeByEmployee = byEmployee;
        });
    }
    // Reads the line from the store again, so it shows what the computation wrote and not what the
    // test entered. Both figures become text with two places, so 30 hours compare as "30.00".
    // Premium hours are not part of the pair.
    std::pair<std::string, std::string> hoursOf(std::int32_t detail)
    {
        const data::PRTIMDET::Record line = company.line(detail);
        return {Decimal(line.RegHours).toString(2), Decimal(line.OvtHours).toString(2)};
    }

    // The test framework builds a new fixture for each test, but the cases looped over inside one
    // test share this company. They therefore need timesheets and check numbers of their own.
    PayComputationCompany company;
};

// The limit is consumed in line order: 30 hours leave 10 of the 40, the second line keeps 10 of
// its 15, and the third finds nothing left, so all 5 of its hours turn into overtime.
TEST_F(HourLimitAndLeaveTest, ByCheckRegularHoursPastTheLimitBecomeOvertime)
{
    weeklyLimit(40);
    const std::int32_t sheet = company.addTimesheet(Worker);
    const std::int32_t first = company.addHours(sheet, "30", "20.00");
    const std::int32_t second = company.addHours(sheet, "15", "20.00");
    const std::int32_t third = company.addHours(sheet, "5", "20.00");
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(hoursOf(first), std::make_pair(std::string("30.00"), std::string("0.00")));
    EXPECT_EQ(hoursOf(second), std::make_pair(std::string("10.00"), std::string("5.00")));
    EXPECT_EQ(hoursOf(third), std::make_pair(std::string("0.00"), std::string("5.00")));
    // The overtime is paid at the overtime rate: 40 x 20 + 10 x 30.
    EXPECT_EQ(company.check().GROSSPAY, dec("1100.00"));
}

// The limit is given per week and the pay periods per year; the hours are text, compared with two
// places.
struct HourLimitCase {
    const char* name;
    int limit;
    int payPeriods;
    const char* regular;
    const char* expectedRegular;
    const char* expectedOvertime;
};

// The weekly limit is scaled to the length of the pay period: 40 x 52 / 26 = 80 hours for a
// biweekly check, so 85 hours split into 80 and 5. The other three cases must leave the 85 hours
// untouched, and zero pay periods must not end in a division by zero.
TEST_F(HourLimitAndLeaveTest, LimitOfTheCheckFollowsPayPeriods)
{
    const std::vector<HourLimitCase> cases = {
        {"biweekly: 80 hours a check", 40, 26, "85", "80.00", "5.00"},
        {"999 is no limit", 999, 52, "85", "85.00", "0.00"},
        {"0 is no limit", 0, 52, "85", "85.00", "0.00"},
        {"no pay periods: no limit", 40, 0, "85", "85.00", "0.00"},
    };
    for (const HourLimitCase& c : cases) {
        weeklyLimit(c.limit);
        company.changeEmployee(Worker, [&](data::PREMP::Record& employee) { employee.PayPeriods = Decimal(c.payPeriods); });
        const std::int32_t sheet = company.addTimesheet(Worker);
        const std::int32_t line = company.addHours(sheet, c.regular, "10.00");
        company.newPayroll();
        // The position of the case in the vector gives each computation its own check number. This
        // needs c to be a reference into cases; a copy would have an unrelated address.
        ASSERT_EQ(company.compute(Worker, {sheet}, {}, FirstCheck + static_cast<std::uint32_t>(&c - cases.data())), 0);
        EXPECT_EQ(hoursOf(line), std::make_pair(std::string(c.expectedRegular), std::string(c.expectedOvertime))) << c.name;
    }
}

TEST_F(HourLimitAndLeaveTest, ByEmployeeWithTheRunsHourTotals)
{
    weeklyLimit(40, 1);
    const std::int32_t sheet = company.addTimesheet(Worker);
    const std::int32_t first = company.addHours(sheet, "25", "20.00");
    const std::int32_t vacation = company.addHours(sheet, "8", "20.00", [](data::PRTIMDET::Record& line) {
        line.CostCode = "900-VAC";
    });
    const std::int32_t second = company.addHours(sheet, "25", "20.00");
    // HoursQ holds the 50 regular hours of the working lines, the weekly limit of 40 is what
    // they may keep: 25 x 40 / 50 = 20 on the first, the rest on the last. The vacation line
    // keeps its hours and counts toward nothing.
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    // The total must be 50 and not 58. With the 8 vacation hours in it, the first line would keep
    // only 25 x 40 / 58 = 17.24 regular hours.
    company.payroll->HoursQ.get(1);
    EXPECT_EQ(Decimal(company.payroll->HoursQ.buffer.RegularHours), dec("50"));
    EXPECT_EQ(hoursOf(vacation), std::make_pair(std::string("8.00"), std::string("0.00")));
    EXPECT_EQ(hoursOf(first), std::make_pair(std::string("20.00"), std::string("5.00")));
    EXPECT_EQ(hoursOf(second), std::make_pair(std::string("20.00"), std::string("5.00")));
}

// By employee the limit spreads each line's hours over the three kinds by the check's totals: a
// line may keep its regular hours and still move hours between overtime and premium, and that is
// stored; a line whose three kinds all come out as entered stays as it is.
TEST_F(HourLimitAndLeaveTest, ByEmployeeEveryKindOfALinesHoursIsStored)
{
    // The hours of one line as entered, then the same three kinds as they must be stored after the
    // computation.
    struct Line {
        const char* regular;
        const char* overtime;
        const char* premium;
        const char* storedRegular;
        const char* storedOvertime;
        const char* storedPremium;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines;
    };
    // In the first case the check totals 40 regular, 5 overtime and 5 premium hours. Each line has
    // 25 of the 50 hours, so each ends with half of every kind: 20, 2.50 and 2.50. In the second
    // case the totals are 40 and 10, and half of each is what the lines already hold.
    const std::vector<Case> cases = {
        {"premium moves to overtime, regular kept",
         {{"20", "0", "5", "20.00", "2.50", "2.50"}, {"20", "5", "0", "20.00", "2.50", "2.50"}}},
        {"every kind as entered", {{"20", "5", "0", "20.00", "5.00", "0.00"}, {"20", "5", "0", "20.00", "5.00", "0.00"}}},
    };
    std::uint32_t check = FirstCheck;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        weeklyLimit(40, 1);
        company.newPayroll();
        const std::int32_t sheet = company.addTimesheet(Worker);
        std::vector<std::int32_t> ids;
        for (const Line& line : c.lines)
            ids.push_back(company.addHours(sheet, line.regular, "20.00", [&](data::PRTIMDET::Record& row) {
                row.OvtHours = dec(line.overtime);
                row.PremiumHours = dec(line.premium);
            }));
        ASSERT_EQ(company.compute(Worker, {sheet}, {}, check++), 0);
        // The ids were collected in the order of c.lines, so one index serves both.
        for (std::size_t at = 0; at < ids.size(); ++at) {
            const data::PRTIMDET::Record stored = company.line(ids[at]);
            EXPECT_EQ(Decimal(stored.RegHours).toString(2), c.lines[at].storedRegular) << at;
            EXPECT_EQ(Decimal(stored.OvtHours).toString(2), c.lines[at].storedOvertime) << at;
            EXPECT_EQ(Decimal(stored.PremiumHours).toString(2), c.lines[at].storedPremium) << at;
        }
    }
}

// Each check of a run limits its lines by its own hours: a second check of the same employee
// neither sees the first check's hours nor a queue left empty while the limit was by check.
TEST_F(HourLimitAndLeaveTest, ByEmployeeEveryCheckOfTheRunWithItsOwnHours)
{
    // The first check runs by check on the same payroll object that the later checks use;
    // newPayroll is deliberately not called in this test, as it would hide anything carried over.
    weeklyLimit(40);
    const std::int32_t byCheck = company.addTimesheet(Worker);
    const std::int32_t byCheckFirst = company.addHours(byCheck, "30", "20.00");
    const std::int32_t byCheckSecond = company.addHours(byCheck, "15", "20.00");
    ASSERT_EQ(company.compute(Worker, {byCheck}), 0);
    EXPECT_EQ(hoursOf(byCheckFirst), std::make_pair(std::string("30.00"), std::string("0.00")));
    EXPECT_EQ(hoursOf(byCheckSecond), std::make_pair(std::string("10.00"), std::string("5.00")));

    // The same run goes on with the limit by employee.
    weeklyLimit(40, 1);
    const std::int32_t fifty = company.addTimesheet(Worker);
    const std::int32_t fiftyFirst = company.addHours(fifty, "25", "20.00");
    const std::int32_t fiftySecond = company.addHours(fifty, "25", "20.00");
    ASSERT_EQ(company.compute(Worker, {fifty}, {}, FirstCheck + 1), 0);
    company.payroll->HoursQ.get(1);
    EXPECT_EQ(Decimal(company.payroll->HoursQ.buffer.RegularHours), dec("50"));
    EXPECT_EQ(hoursOf(fiftyFirst), std::make_pair(std::string("20.00"), std::string("5.00")));
    EXPECT_EQ(hoursOf(fiftySecond), std::make_pair(std::string("20.00"), std::string("5.00")));

    const std::int32_t sixty = company.addTimesheet(Worker);
    const std::int32_t sixtyFirst = company.addHours(sixty, "30", "20.00");
    const std::int32_t sixtySecond = company.addHours(sixty, "30", "20.00");
    ASSERT_EQ(company.compute(Worker, {sixty}, {}, FirstCheck + 2), 0);
    // One record with 60 hours shows that the totals were started afresh. Had the 50 hours of the
    // check before stayed in, the total would be 110 and a 30-hour line would keep 30 x 40 / 110 =
    // 10.91 instead of 30 x 40 / 60 = 20.
    EXPECT_EQ(company.payroll->HoursQ.records(), 1u);
    company.payroll->HoursQ.get(1);
    EXPECT_EQ(Decimal(company.payroll->HoursQ.buffer.RegularHours), dec("60"));
    EXPECT_EQ(hoursOf(sixtyFirst), std::make_pair(std::string("20.00"), std::string("10.00")));
    EXPECT_EQ(hoursOf(sixtySecond), std::make_pair(std::string("20.00"), std::string("10.00")));
}

TEST_F(HourLimitAndLeaveTest, LeaveHoursAndAccrualCounters)
{
    // The first accrual goes by hours worked and splits them at November 1; the second does not go
    // by hours, so its counters must stay at zero while its taken hours still add up.
    company.changeEmployee(Worker, [](data::PREMP::Record& employee) {
        employee.Accrual1ByHours = 1;
        employee.Accrual1Date = makeDate(11, 1, 2024);
        employee.Accrual2ByHours = 0;
    });
    const std::int32_t sheet = company.addTimesheet(Worker);
    for (int day : {4, 5}) {
        company.addHours(sheet, "8", "20.00", [&](data::PRTIMDET::Record& line) {
            line.Date = makeDate(11, day, 2024);
            line.OvtHours = dec("1");
        });
    }
    company.addHours(sheet, "8", "20.00", [](data::PRTIMDET::Record& line) {
        line.CostCode = "900-VAC";
        line.Date = makeDate(10, 30, 2024);
    });
    company.addHours(sheet, "4", "20.00", [](data::PRTIMDET::Record& line) {
        line.DetailType = "G/L Account";
        line.GLAccount = "6510"; // sick leave, not accruing by hours
    });
    company.addHours(sheet, "3", "20.00", [](data::PRTIMDET::Record& line) { line.DetailType = "Equipment"; });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const LeaveHourCounters& vacation = company.payroll->accrualHours.vacation;
    // Two working lines dated after November 1 give 2 x 8 = 16 regular hours and, with an hour of
    // overtime each, 18 in all. The sick and equipment lines are in neither the regular hours
    // before the date nor those after it.
    EXPECT_EQ(Decimal(vacation.PostRegularHours), dec("16"));
    EXPECT_EQ(Decimal(vacation.PostHours), dec("18"));
    EXPECT_EQ(Decimal(vacation.PreRegularHours), dec("0"));
    // The vacation line is dated October 30, so its 8 hours are used before the accrual date. They
    // are not hours worked, which is why PreRegularHours stays at 0.
    EXPECT_EQ(Decimal(vacation.PreUsed), dec("8"));
    EXPECT_EQ(Decimal(vacation.PostUsed), dec("0"));
    const LeaveHourCounters& sick = company.payroll->accrualHours.sick;
    EXPECT_EQ(Decimal(sick.PostRegularHours) + sick.PreRegularHours + sick.PreUsed + sick.PostUsed, dec("0"));
    const data::PREMP::Record employee = company.employee(Worker);
    EXPECT_EQ(Decimal(employee.Accrual1Taken), dec("8"));
    EXPECT_EQ(Decimal(employee.Accrual2Taken), dec("4"));
    // 8 + 8 + 8 + 4 + 3 = 31.
    EXPECT_EQ(exactReal(employee.CheckRegHours), dec("31")); // every line, the equipment line too
    EXPECT_EQ(exactReal(employee.CheckOvtHours), dec("2"));
}

// The pension setting and the line's cost code are given the same value, so a bare comparison
// would match them and put the line's 8 hours into Accrual3Taken.
TEST_F(HourLimitAndLeaveTest, BlankLeaveSettingsNameNoLine)
{
    company.changeSetup([](data::SYSTEMS::Record& setup) { setup.PensionCostCode = ""; });
    const std::int32_t sheet = company.addTimesheet(Worker);
    company.addHours(sheet, "8", "20.00", [](data::PRTIMDET::Record& line) { line.CostCode = ""; });
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    EXPECT_EQ(Decimal(company.employee(Worker).Accrual3Taken), dec("0"));
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
