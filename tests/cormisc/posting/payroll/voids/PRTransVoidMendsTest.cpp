// What the reversal of a paycheck row does where a plain reading would go wrong: the
// unemployment wages with a rate of 0, the time off the check accrued, the voided check's number.

#include "PRTransVoidCompany.h"

#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/VoidedCheckNumber.h"

#include <gtest/gtest.h>

#include <functional>

namespace corlane::cormisc::testing {
namespace {

void setEmployee(PRTransVoidCompany& company, std::int32_t id, const std::function<void(data::PREMP::Record&)>& change)
{
    data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(id);
    ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    change(employees.rec());
    ASSERT_EQ(employees.tryUpdate(), 0);
}

// The unemployment wages to date fall by the wages each line accrued on (its employer accrual
// over its rate); a line whose rate is 0 leaves them, with a warning, instead of failing.
TEST(PRTransVoidMends, AnUnemploymentRateOfZeroLeavesTheWagesToDateWithAWarning)
{
    for (const bool zeroRate : {false, true}) {
        SCOPED_TRACE(zeroRate);
        PRTransVoidCompany company;
        company.postBatch();
        const data::PRTRANS::Record posted = company.checkOf(HourlyEmployee);
        Decimal accruedOn;
        int accruingLines = 0;
        data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
        for (const data::PRDETAIL::Record& line : company.rowsOfCheck<data::PRDETAIL>(posted.TransID)) {
            if (Decimal(line.STATEUNEMPACCR).isZero())
                continue;
            accruedOn += Decimal(line.UnempEmplrWages);
            ++accruingLines;
            if (zeroRate) {
                details.clear();
                details.rec().DetailID = line.DetailID;
                ASSERT_EQ(details.tryFetch(data::PRDETAIL::KeyDetailID), 0);
                details.rec().UnempEmplrRate = 0;
                ASSERT_EQ(details.tryUpdate(), 0);
            }
        }
        ASSERT_GT(accruedOn, Decimal(0));
        setEmployee(company, HourlyEmployee, [](data::PREMP::Record& e) { e.WageBaseToDate1 = dec("20000.00"); });

        ASSERT_EQ(company.reverse(HourlyEmployee, 2), 0);

        const Decimal after = company.employeeRow(HourlyEmployee).WageBaseToDate1;
        const std::vector<std::string> warned = company.logged("unemployment rate");
        if (zeroRate) {
            EXPECT_EQ(after, dec("20000.00"));
            EXPECT_FALSE(warned.empty());
        } else {
            // Worked back from an accrual rounded to the cent at 3.4 %: within 0.15 a line of the
            // wages the line accrued on.
            EXPECT_LE((dec("20000.00") - accruedOn - after).abs(), dec("0.15") * Decimal(accruingLines));
            EXPECT_TRUE(warned.empty());
        }
        EXPECT_TRUE(company.logged("not found, PRTransVoid38").empty());
    }
}

// The check records the time off it accrued, and its reversal takes back exactly that: also when
// a maximum cut the accrual, and when the rate changed between the posting and the void.
TEST(PRTransVoidMends, TheReversalTakesBackExactlyTheTimeOffTheCheckAccrued)
{
    struct Case {
        const char* name;
        double maximum;
        double rateAtVoid;
        const char* accrued; // what the check keeps; nullptr: the rate times its hours
    };
    for (const Case& c : {Case{"Plain", 0, 0.05, nullptr}, Case{"CutByTheMaximum", 11, 0.05, "1.00"},
                          Case{"RateChangedSince", 0, 0.10, nullptr}}) {
        SCOPED_TRACE(c.name);
        PRTransVoidCompany company;
        setEmployee(company, HourlyEmployee,
                    [&](data::PREMP::Record& e) { e.VacMaximum = Decimal::fromDouble(c.maximum, 4); });
        company.postBatch();
        const data::PRTRANS::Record posted = company.checkOf(HourlyEmployee);
        const Decimal accrued = posted.VACATIONACCRUED;
        ASSERT_GT(accrued, Decimal(0));
        if (c.accrued != nullptr) {
            EXPECT_EQ(accrued, dec(c.accrued));
        }
        EXPECT_NEAR(company.employeeRow(HourlyEmployee).VACEARNED, 10 + accrued.toDouble(), 0.005);
        setEmployee(company, HourlyEmployee, [&](data::PREMP::Record& e) { e.VacAccrualRate = c.rateAtVoid; });

        ASSERT_EQ(company.reverse(HourlyEmployee, 5), 0);

        const data::PREMP::Record employee = company.employeeRow(HourlyEmployee);
        EXPECT_NEAR(employee.VACEARNED, 10, 0.005);
        EXPECT_DOUBLE_EQ(employee.VacAccrualRate, c.rateAtVoid);
        // The time-off history shows the accrual taken back in a row of its own.
        Decimal takenBack;
        for (const data::PRTOTRAN::Record& row : company.allRows<data::PRTOTRAN>())
            if (Decimal(row.Amount) < Decimal(0))
                takenBack += Decimal(row.Amount);
        EXPECT_EQ(takenBack, -accrued);
    }
}

TEST(PRTransVoidMends, AVoidedCheckNumberCountsOnAndIsRefusedPastFifteenCharacters)
{
    struct Case {
        const char* number;
        const char* voided; // "" refused
    };
    for (const Case& c : {Case{"1234", "1234:1"}, Case{"1234:1", "1234:2"}, Case{"1234:9", "1234:10"},
                          Case{"1234:19", "1234:20"}, Case{"1234:99", "1234:100"}, Case{"  77  ", "77:1"},
                          Case{"1234:", "1234:1"}, Case{"12345678901234", ""}, Case{"1234567890123", "1234567890123:1"},
                          Case{"123456789012:99", ""}, Case{"12345678901:99", "12345678901:100"}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(payroll::voidedCheckNumber(c.number), c.voided);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
