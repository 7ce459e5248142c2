// The deductions' definitions the checks of one run read again and again: a definition changed
// between two checks (by another routine, or in a transaction undone since) is the one the next
// check takes, and the week total the checks raise adds to what is stored.

#include "PaycheckCompany.h"

#include <string>

namespace corlane::cormisc::payroll::testing {
namespace {

constexpr std::uint16_t Dues = 3;

void setKind(PaycheckCompany& company, const char* kind)
{
    data::Table<data::PRDED>& deductions = company.session().access<data::PRDED>();
    deductions.clear();
    deductions.rec().DedNumber = Dues;
    ASSERT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
    deductions.rec().Kind = kind;
    ASSERT_EQ(deductions.tryUpdate(), 0);
}

void raiseWeekTotal(PaycheckCompany& company)
{
    data::Table<data::PRDED>& deductions = company.session().access<data::PRDED>();
    deductions.clear();
    deductions.rec().DedNumber = Dues;
    ASSERT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
    deductions.rec().WTDAmount = Decimal(deductions.rec().WTDAmount) + Decimal(100);
    ASSERT_EQ(deductions.tryUpdate(), 0);
}

std::string storedWeekTotal(PaycheckCompany& company)
{
    data::Table<data::PRDED>& deductions = company.session().access<data::PRDED>();
    deductions.clear();
    deductions.rec().DedNumber = Dues;
    EXPECT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
    return cents(deductions.rec().WTDAmount);
}

struct BetweenCase {
    const char* name;
    void (*beforeSecond)(PaycheckCompany& company);
    void (*beforeThird)(PaycheckCompany& company);
    const char* deducted[3]; // by each of the three checks
    const char* weekTotal;   // the deduction's stored week total at the end
};

class DeductionDefinitionsKeptTest : public ::testing::TestWithParam<BetweenCase> {};

// Three checks of the employee in one run, a week at 25.00 each (gross 1,000.00), with a deduction
// of 50: flat, or half the gross once its kind is "Percent of Gross".
TEST_P(DeductionDefinitionsKeptTest, EachCheckTakesTheDefinitionAsStoredThen)
{
    const BetweenCase& c = GetParam();
    PaycheckCompany company;
    company.defineDeduction(Dues, "Flat Amount");
    company.addEmployeeDeduction(Dues, 1, "50");
    const std::int32_t weeks[3] = {company.weekAt("25.00"), company.weekAt("25.00"), company.weekAt("25.00")};
    company.newPayroll();
    company.payroll->run.PostingPeriod = 7;
    void (*const before[3])(PaycheckCompany&) = {nullptr, c.beforeSecond, c.beforeThird};
    for (int check = 0; check < 3; ++check) {
        SCOPED_TRACE(check);
        if (before[check] != nullptr)
            before[check](company);
        const std::uint32_t transId = FirstCheck + static_cast<std::uint32_t>(check);
        ASSERT_EQ(company.driver->computeCheck(
                      EmployeeCheck{Worker, transId, {weeks[check]}},
                      [&](PayrollRun& figures) { PaycheckBetweenPasses(figures, *company.control); },
                      [&](PayrollRun& figures) { PaycheckAfterPasses(figures, *company.control); }),
                  0);
        EXPECT_EQ(company.deducted(Dues, transId), c.deducted[check]);
    }
    EXPECT_EQ(storedWeekTotal(company), c.weekTotal);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DeductionDefinitionsKeptTest,
    ::testing::Values(
        BetweenCase{"NothingChanged", nullptr, nullptr, {"50.00", "50.00", "50.00"}, "150.00"},
        BetweenCase{"TheWeekTotalRaisedBetweenTwoChecks", raiseWeekTotal, nullptr, {"50.00", "50.00", "50.00"},
                    "250.00"},
        BetweenCase{"TheKindChangedBetweenTwoChecks", [](PaycheckCompany& co) { setKind(co, "Percent of Gross"); },
                    nullptr, {"50.00", "500.00", "500.00"}, "1050.00"},
        BetweenCase{"TheKindChangedAndChangedBack", [](PaycheckCompany& co) { setKind(co, "Percent of Gross"); },
                    [](PaycheckCompany& co) { setKind(co, "Flat Amount"); }, {"50.00", "500.00", "50.00"}, "600.00"},
        BetweenCase{"TheChangeUndone",
                    [](PaycheckCompany& co) {
                        ASSERT_EQ(co.session().logout(1, {&data::PRDED::def()}), 0);
                        setKind(co, "Percent of Gross");
                    },
                    [](PaycheckCompany& co) { ASSERT_EQ(co.session().rollback(), 0); },
                    {"50.00", "500.00", "50.00"}, "100.00"}),
    [](const ::testing::TestParamInfo<BetweenCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
} // namespace corlane::cormisc::payroll::testing
