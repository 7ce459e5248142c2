// A check-only void returns the check's wage bases from the employee's paid-to-date figures to
// the figures awaiting payment: each pair moves by exactly the check's amount of it, whatever
// else (the lines' unemployment wages) lowers the first paid-to-date figure.

#include "PaycheckVoidCompany.h"

#include <gtest/gtest.h>

#include <array>

namespace corlane::cormisc::testing {
namespace {

// The employee's six wage-base figures after a check-only void of his check 1001 that carries
// `bases` (the first, third and fourth), paid-to-date and pending, in that order per pair.
std::array<Decimal, 6> afterCheckOnlyVoid(const std::array<const char*, 3>& bases)
{
    PaycheckVoidCompany company;
    company.postTimesheets();
    const std::uint32_t hourly = company.unpaidCheckOf(HourlyEmployee);
    company.payCheck(HourlyEmployee, "1001");
    company.changeCheck(hourly, [&](data::PRTRANS::Record& check) {
        check.WageBase1 = dec(bases[0]);
        check.WageBase3 = dec(bases[1]);
        check.WageBase4 = dec(bases[2]);
    });
    data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = HourlyEmployee;
    EXPECT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    data::PREMP::Record& employee = employees.rec();
    employee.WageBaseToDate1 = dec("20000.00");
    employee.WageBasePending1 = dec("100.00");
    employee.WageBaseToDate3 = dec("30000.00");
    employee.WageBasePending3 = dec("200.00");
    employee.WageBaseToDate4 = dec("40000.00");
    employee.WageBasePending4 = dec("300.00");
    EXPECT_EQ(employees.tryUpdate(), 0);
    company.addCheckVoid(HourlyEmployee, "1001", "C");

    company.postVoids();

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.asked);
    data::PREMP::Record after;
    for (const data::PREMP::Record& row : company.allRows<data::PREMP>())
        if (row.EmployeeID == static_cast<std::uint32_t>(HourlyEmployee))
            after = row;
    return {Decimal(after.WageBaseToDate1), Decimal(after.WageBasePending1), Decimal(after.WageBaseToDate3),
            Decimal(after.WageBasePending3), Decimal(after.WageBaseToDate4), Decimal(after.WageBasePending4)};
}

TEST(CheckOnlyVoidWageBase, EachPairMovesByTheChecksWageBaseFromPaidToPending)
{
    const std::array<Decimal, 6> without = afterCheckOnlyVoid({"0", "0", "0"});
    const std::array<Decimal, 6> with = afterCheckOnlyVoid({"700.00", "650.00", "600.00"});
    const std::array<Decimal, 6> moved = {dec("-700.00"), dec("700.00"), dec("-650.00"),
                                          dec("650.00"),  dec("-600.00"), dec("600.00")};
    for (std::size_t at = 0; at < moved.size(); ++at)
        EXPECT_EQ((with[at] - without[at]).toString(2), moved[at].toString(2)) << "figure " << at;
    // Nothing but the lines' unemployment wages moves the figures of a check without wage bases.
    EXPECT_EQ(without[1].toString(2), "100.00");
    EXPECT_EQ(without[2].toString(2), "30000.00");
    EXPECT_EQ(without[3].toString(2), "200.00");
    EXPECT_EQ(without[4].toString(2), "40000.00");
    EXPECT_EQ(without[5].toString(2), "300.00");
}

} // namespace
} // namespace corlane::cormisc::testing
