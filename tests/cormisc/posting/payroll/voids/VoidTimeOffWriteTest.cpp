// The time off a paycheck row's reversal takes back from the employee's row is written with the
// reversal's next write of that row, or as the reversal ends when it writes the row no more (a
// timesheet void whose lines accrued no unemployment): the vacation the check accrued is taken
// back once, and a row the store refuses is logged for the time off and for each later change it
// holds, in the order the changes were made.

#include "PaycheckVoidCompany.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

struct TimeOffVoid {
    const char* name;
    bool checkVoid;                   // a check void ("B"), else a timesheet void ("N")
    bool unemployment;                // the check's lines accrued unemployment, which the void lowers
    std::vector<std::string> refused; // the endings of the refused row's lines, in order
};

const TimeOffVoid TimeOffVoids[] = {
    {"CheckAndPay", true, true,
     {"PREmp Write Error90, PRTransVoid05", "PREmp Write Error90, PRTransVoid62",
      "PREmp Write Error90, PRLoopVoids25 - Emp#101"}},
    {"Timesheet", false, true, {"PREmp Write Error90, PRTransVoid05", "PREmp Write Error90, PRTransVoid39"}},
    {"TimesheetWithoutUnemployment", false, false, {"PREmp Write Error90, PRTransVoid05"}},
};

class VoidTimeOffWriteTest : public ::testing::TestWithParam<TimeOffVoid> {
protected:
    void SetUp() override
    {
        data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(HourlyEmployee);
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        employees.rec().VacAccrualRate = 0.05;
        employees.rec().VacAccrualBasis = "Hour";
        employees.rec().VACTYPE = "H";
        employees.rec().VACEARNED = 10;
        ASSERT_EQ(employees.tryUpdate(), 0);
        company.postTimesheets();
        hourly = company.unpaidCheckOf(HourlyEmployee);
        accrued = company.checkById(hourly).VACATIONACCRUED;
        ASSERT_GT(accrued, Decimal(0));
        ASSERT_NEAR(employee().VACEARNED, 10 + accrued.toDouble(), 0.005);
        if (!GetParam().unemployment)
            clearUnemploymentOfLines();
        if (GetParam().checkVoid) {
            company.payCheck(HourlyEmployee, "1001");
            company.addCheckVoid(HourlyEmployee, "1001", "B");
        } else {
            company.addTimesheetVoid(HourlyEmployee, hourly, "N");
        }
    }

    void clearUnemploymentOfLines()
    {
        data::Table<data::PRDETAIL>& lines = company.session().access<data::PRDETAIL>();
        for (const data::PRDETAIL::Record& line : company.rowsOfCheck<data::PRDETAIL>(hourly)) {
            lines.clear();
            lines.rec().DetailID = line.DetailID;
            ASSERT_EQ(lines.tryFetch(data::PRDETAIL::KeyDetailID), 0);
            lines.rec().STATEUNEMPACCR = Decimal(0);
            lines.rec().StateUnempWith = Decimal(0);
            ASSERT_EQ(lines.tryUpdate(), 0);
        }
    }

    data::PREMP::Record employee()
    {
        for (const data::PREMP::Record& row : company.allRows<data::PREMP>())
            if (row.EmployeeID == static_cast<std::uint32_t>(HourlyEmployee))
                return row;
        ADD_FAILURE() << "no employee " << HourlyEmployee;
        return {};
    }

    PaycheckVoidCompany company;
    std::uint32_t hourly = 0;
    Decimal accrued;
};

TEST_P(VoidTimeOffWriteTest, TheVacationTheCheckAccruedIsTakenBackOnce)
{
    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_TRUE(company.logged("PREmp Write Error").empty()) << ::testing::PrintToString(company.runLog());
    EXPECT_NE(company.checkById(hourly).VoidLinkID, 0);
    EXPECT_NEAR(employee().VACEARNED, 10, 0.005);
}

TEST_P(VoidTimeOffWriteTest, ARefusedRowIsLoggedForTheTimeOffAndEachLaterChange)
{
    company.refuseUpdates(data::PREMP::def(), "NEW.\"EmployeeID\" = " + std::to_string(HourlyEmployee));

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    std::vector<std::string> found;
    for (const std::string& line : company.logged("PREmp Write Error"))
        for (const std::string& ending : GetParam().refused)
            if (line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0)
                found.push_back(ending);
    EXPECT_EQ(found, GetParam().refused) << ::testing::PrintToString(company.runLog());
    EXPECT_NEAR(employee().VACEARNED, 10 + accrued.toDouble(), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Voids, VoidTimeOffWriteTest, ::testing::ValuesIn(TimeOffVoids),
                         [](const ::testing::TestParamInfo<TimeOffVoid>& kind) { return std::string(kind.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
