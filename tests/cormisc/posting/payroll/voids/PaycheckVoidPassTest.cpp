// What one void pass carries from request to request. The hourly employee has two checks (a week
// whose lines are in two states, and a second week), the salaried employee one. Voiding the three
// in one run, with a refused request between them, must leave every lasting figure as voiding
// each in a run of its own does: the employees' rows, their period and deduction totals, the
// ledger, and the reversing rows with their ids; and the run's state totals and deductions'
// week-to-date figures must be the sums of the separate runs' (each run starts them from 0).
// So too when a reversal has a deduction it cannot place in a state of the employee: the
// reversals after it in the one run leave it out of their lines, in full voids and in voids of
// the checks alone.

#include "PaycheckVoidCompany.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRSTATE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

struct CheckVoid {
    std::int32_t employee;
    const char* checkNo;
};

const CheckVoid ThreeVoids[] = {
    {HourlyEmployee, "1001"},
    {SalariedEmployee, "1003"},
    {HourlyEmployee, "1002"},
};

// The void option of each of the three requests, in their order, and the state of the salaried
// check's 401K row: California, where the employee has her state row, or none, so that the
// reversal of check 1003 has a deduction it cannot place; the reversal of check 1002 that
// follows it in the one run must not spread that amount over its own lines. Voids of the checks
// alone take back no pay: the run's state totals and the deductions' week stay at 0.
struct PassCase {
    const char* name;
    std::array<const char*, 3> options;
    const char* salariedState;
    bool paysBack;
};

const PassCase PassCases[] = {
    {"DeductionInHerState", {"B", "B", "O"}, "CA", true},
    {"DeductionWithoutState", {"B", "B", "O"}, "", true},
    {"ChecksOnlyDeductionWithoutState", {"C", "C", "C"}, "", false},
};

// A state's run totals, by field name.
using StateTotals = std::map<std::string, double>;

// The hourly employee's second week, posted from batch 3; the three checks paid: 1001 (the first
// week, in California and Nevada) and 1002 (the second) to the hourly employee, 1003 to the
// salaried one. Checks 1001 and 1003 deduct for the 401K beyond their lines; check 1003's 401K
// row is in `salariedState` (a row without a state, or of a state the employee has no row of,
// leaves its amount unplaced among the check's state deductions).
void prepareChecks(PaycheckVoidCompany& company, const char* salariedState)
{
    company.postTimesheets();
    company.postSecondWeek("SF1");
    company.deductBeyondLines(company.unpaidCheckOf(HourlyEmployee), Retirement401K, "10.00", "5.00");
    company.deductBeyondLines(company.unpaidCheckOf(SalariedEmployee), Retirement401K, "40.00", "20.00", salariedState);
    company.payCheck(HourlyEmployee, "1001");
    company.payCheck(HourlyEmployee, "1002");
    company.payCheck(SalariedEmployee, "1003");
}

std::map<std::string, StateTotals> stateTotals(PaycheckVoidCompany& company)
{
    std::map<std::string, StateTotals> totals;
    for (const data::PRSTATE::Record& row : company.allRows<data::PRSTATE>()) {
        StateTotals& state = totals[clip(row.StateID.str())];
        state["StateWithTotal"] = row.StateWithTotal;
        state["SDIWithTotal"] = Decimal(row.SDIWithTotal).toDouble();
        state["WCEmplrTotal"] = row.WCEmplrTotal;
        state["WCEmpleTotal"] = row.WCEmpleTotal;
        state["AddWCEmplrTotal"] = Decimal(row.AddWCEmplrTotal).toDouble();
        state["AddWCEmpleTotal"] = Decimal(row.AddWCEmpleTotal).toDouble();
        state["SUTAEmplrTotal"] = row.SUTAEmplrTotal;
        state["SUTAEmpleTotal"] = row.SUTAEmpleTotal;
        state["LiabEmplrTotal"] = row.LiabEmplrTotal;
        state["LiabEmpleTotal"] = row.LiabEmpleTotal;
    }
    return totals;
}

// A deduction's week-to-date figures, by field name, per deduction number.
using DeductionWeek = std::map<std::uint16_t, std::map<std::string, Decimal>>;

DeductionWeek deductionWeek(PaycheckVoidCompany& company)
{
    DeductionWeek week;
    for (const data::PRDED::Record& row : company.allRows<data::PRDED>()) {
        std::map<std::string, Decimal>& figures = week[row.DedNumber];
        figures["WTDAmount"] = Decimal(row.WTDAmount);
        figures["WTDMatch"] = Decimal(row.WTDMatch);
        figures["WTDOtherPay"] = Decimal(row.WTDOtherPay);
    }
    return week;
}

// Everything a void leaves that outlasts its run, as texts to compare.
struct Lasting {
    std::vector<std::string> employees;
    std::vector<std::string> periodTotals;
    std::map<std::string, Decimal> ledger;
    std::vector<std::string> reversingRows;
};

Lasting lastingFigures(PaycheckVoidCompany& company)
{
    Lasting lasting;
    lasting.employees = company.figures({&data::PREMP::def()});
    lasting.periodTotals = company.periodTotals();
    lasting.ledger = company.accountTotals();
    for (const data::PRTRANS::Record& row : company.checks())
        if (row.VoidLinkID != 0)
            lasting.reversingRows.push_back("check " + std::to_string(row.TransID) + " linked to " +
                                            std::to_string(row.VoidLinkID) + " net " + Decimal(row.NETPAY).toString());
    for (const data::PRDETAIL::Record& line : company.allRows<data::PRDETAIL>())
        lasting.reversingRows.push_back("line " + std::to_string(line.DetailID) + " of check " +
                                        std::to_string(line.TransID) + " amount " + Decimal(line.AMOUNT).toString());
    for (const data::PRTDED::Record& row : company.allRows<data::PRTDED>())
        lasting.reversingRows.push_back("deduction " + std::to_string(row.RecordID) + " of check " +
                                        std::to_string(row.TransID) + " amount " + Decimal(row.Amount).toString());
    return lasting;
}

class PaycheckVoidPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(PaycheckVoidPassTest, VoidsInOneRunLeaveWhatVoidsInSeparateRunsLeave)
{
    PaycheckVoidCompany separate;
    prepareChecks(separate, GetParam().salariedState);
    std::map<std::string, StateTotals> summed;
    DeductionWeek summedWeek;
    std::map<std::uint16_t, int> runsMovingDeduction;
    const std::array<const char*, 3>& options = GetParam().options;
    for (std::size_t at = 0; at < std::size(ThreeVoids); ++at) {
        const CheckVoid& request = ThreeVoids[at];
        SCOPED_TRACE(request.checkNo);
        separate.addCheckVoid(request.employee, request.checkNo, options[at]);
        separate.postVoids();
        ASSERT_EQ(separate.globals().POSTTYPE, PostType::Committed);
        ASSERT_TRUE(separate.timesheetsOfBatch("2").empty()) << ::testing::PrintToString(separate.runLog());
        for (const auto& [state, totals] : stateTotals(separate))
            for (const auto& [field, value] : totals)
                summed[state][field] += value;
        for (const auto& [number, figures] : deductionWeek(separate)) {
            bool moved = false;
            for (const auto& [field, value] : figures) {
                summedWeek[number][field] += value;
                moved = moved || !value.isZero();
            }
            runsMovingDeduction[number] += moved ? 1 : 0;
        }
    }

    PaycheckVoidCompany together;
    prepareChecks(together, GetParam().salariedState);
    together.addCheckVoid(ThreeVoids[0].employee, ThreeVoids[0].checkNo, options[0]);
    together.addCheckVoid(SalariedEmployee, "1999", "B"); // no such check: refused, left in its batch
    together.addCheckVoid(ThreeVoids[1].employee, ThreeVoids[1].checkNo, options[1]);
    together.addCheckVoid(ThreeVoids[2].employee, ThreeVoids[2].checkNo, options[2]);
    together.postVoids();
    ASSERT_EQ(together.globals().POSTTYPE, PostType::Committed);
    const std::vector<data::PRTIMHD::Record> left = together.timesheetsOfBatch("2");
    ASSERT_EQ(left.size(), 1u) << ::testing::PrintToString(together.runLog());
    EXPECT_EQ(clip(left.front().HandCheckNo.str()), "1999");

    const Lasting one = lastingFigures(together);
    const Lasting each = lastingFigures(separate);
    EXPECT_EQ(one.employees, each.employees);
    EXPECT_EQ(one.periodTotals, each.periodTotals);
    EXPECT_EQ(one.ledger, each.ledger);
    EXPECT_EQ(one.reversingRows, each.reversingRows);

    // Both states of check 1001 and California's other checks took their lines back (when the
    // voids take back pay).
    const std::map<std::string, StateTotals> run = stateTotals(together);
    for (const char* state : {"CA", "NV"}) {
        SCOPED_TRACE(state);
        ASSERT_EQ(run.count(state), 1u);
        bool moved = false;
        for (const auto& [field, value] : run.at(state))
            moved = moved || value != 0;
        EXPECT_EQ(moved, GetParam().paysBack);
        for (const auto& [field, value] : summed.at(state))
            EXPECT_NEAR(run.at(state).at(field), value, 0.000001) << field;
    }

    // Some deduction is taken back by more than one of the checks, so that one run lowers its
    // figures more than once (when the voids take back pay).
    int mostRuns = 0;
    for (const auto& [number, runs] : runsMovingDeduction)
        mostRuns = std::max(mostRuns, runs);
    if (GetParam().paysBack)
        EXPECT_GE(mostRuns, 2);
    else
        EXPECT_EQ(mostRuns, 0);
    EXPECT_EQ(deductionWeek(together), summedWeek);
}

INSTANTIATE_TEST_SUITE_P(Voids, PaycheckVoidPassTest, ::testing::ValuesIn(PassCases),
                         [](const ::testing::TestParamInfo<PassCase>& pass) { return std::string(pass.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
