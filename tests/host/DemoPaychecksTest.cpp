// The paychecks of the demonstration company's year: the payroll overview's quarters are the sums
// of the checks paid in them, every check's lines and deductions make its net, the voided check
// and its void show as the check viewer reads them, and the year rows agree with the checks but
// for one quarter's figure keyed off by hand.

#include "cordata/Session.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/overview/payroll/PayrollCheckView.h"
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "cormisc/utilities/recalculation/PayrollComparison.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "CorlaneProcess.h"
#include "DemoRows.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using cormisc::PayrollMeasure;

// Recomputes payroll figures from the stored rows and sets them against what the overview, the
// check viewer and the comparison report. The fixture creates the company in memory of one session
// and copies its pay transactions into a map by TransID, which most of its tests start from. The
// two tests of DemoPaychecksCall do not use the fixture: they run the program by command line on a
// company in a data folder, drive a window with a script and check the exit status and the
// picture.
class DemoPaychecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The date is fixed before the company is created, so nothing that reads today's date
        // depends on the day the test runs. The overview test passes the same date.
        company.context.setToday(makeDate(6, 15, 2027));
        ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText();
        company.session().globals().USERID = "DEM";
        for (const auto& check : testing::demoRowsOf<data::PRTRANS>(company.session()))
            checks[check.TransID] = check;
    }

    // The quarter of the demonstration's calendar a paid period lies in, 0 for none.
    static int quarterOfPaidPeriod(int period)
    {
        // Periods 2 to 13 form four quarters of three: 2 to 4 give 1, 5 to 7 give 2, and 13 gives
        // (13 - 2) / 3 + 1 = 4. Periods 1 and 14 lie outside and give 0.
        return period >= 2 && period <= 13 ? (period - 2) / 3 + 1 : 0;
    }

    data::testing::TestCompany company;
    // Holds copies taken in SetUp, so a later change to the table would not show here. Indexing
    // with an unknown TransID inserts an empty record instead of failing.
    std::map<std::uint32_t, data::PRTRANS::Record> checks;
};

TEST_F(DemoPaychecks, TheOverviewsQuartersAreTheSumsOfThePaychecksPaidInThem)
{
    cormisc::PayrollOverviewFigures figures;
    ASSERT_EQ(cormisc::computePayrollOverview(company.session(), makeDate(6, 15, 2027), 2, figures), 0);
    // Only fringes paid by the employer count. They are summed per transaction here because the
    // overview's fringe figure is compared by the quarter of the check they belong to.
    std::map<std::uint32_t, Decimal> employerFringes;
    for (const auto& fringe : testing::demoRowsOf<data::PRUNTRAN>(company.session()))
        if (fringe.PaidBy.str() == "Employer")
            employerFringes[static_cast<std::uint32_t>(fringe.TransID)] += fringe.Amount;
    struct Sums {
        Decimal gross, hours, burden, fringe, federal, regularPay, overtimePay, workersComp;
    };
    std::array<Sums, 4> sums{};
    for (const auto& [id, check] : checks) {
        const int quarter = quarterOfPaidPeriod(check.FPPaid);
        // Unpaid transactions and those paid outside the four quarters are left out. The index
        // below relies on this, since quarter 0 would give -1. Voids need no case of their own
        // because their amounts offset the voided check.
        if (check.Paid != 1 || quarter == 0)
            continue;
        Sums& sum = sums[static_cast<std::size_t>(quarter - 1)];
        sum.gross += check.GROSSPAY;
        sum.hours += Decimal(check.REGHOURS) + Decimal(check.OVTHOURS) + Decimal(check.PREMIUMHOURS);
        // Burden is the employer's side: its payroll taxes, workers' compensation and liability.
        // Fringes stay out of it, while workers' compensation is also summed on its own below, so
        // it enters two measures.
        sum.burden += Decimal(check.SSEmployer) + Decimal(check.MCEmployer) + Decimal(check.FUTA) +
                      Decimal(check.SUTAEmployer) + Decimal(check.WorkComp) + Decimal(check.Liability);
        sum.fringe += employerFringes[id];
        sum.federal += check.FEDERAL;
        sum.regularPay += check.RegularPay;
        sum.overtimePay += check.OvertimePay;
        sum.workersComp += check.WorkComp;
    }
    // The president's salary every quarter; the foreman's checks, April's voided one netted by its
    // void and paid again.
    const std::array<const char*, 4> payroll = {"11805.00", "11634.00", "11862.00", "11520.00"};
    for (int quarter = 0; quarter < 4; ++quarter) {
        SCOPED_TRACE("quarter " + std::to_string(quarter + 1));
        const Sums& sum = sums[static_cast<std::size_t>(quarter)];
        // Payroll is held against a literal as well as the sum from the rows, so a change in the
        // demonstration's checks shows even when both computations follow it.
        EXPECT_EQ(figures.at(PayrollMeasure::PAYROLL, quarter), *Decimal::parse(payroll[static_cast<std::size_t>(quarter)]));
        EXPECT_EQ(figures.at(PayrollMeasure::PAYROLL, quarter), sum.gross);
        EXPECT_EQ(figures.at(PayrollMeasure::HOURS, quarter), sum.hours);
        EXPECT_EQ(figures.at(PayrollMeasure::BURDEN, quarter), sum.burden);
        EXPECT_EQ(figures.at(PayrollMeasure::FRINGE, quarter), sum.fringe);
        EXPECT_EQ(figures.at(PayrollMeasure::FEDTAX, quarter), sum.federal);
        EXPECT_EQ(figures.at(PayrollMeasure::REGWAGE, quarter), sum.regularPay);
        EXPECT_EQ(figures.at(PayrollMeasure::OVTWAGE, quarter), sum.overtimePay);
        EXPECT_EQ(figures.at(PayrollMeasure::WC, quarter), sum.workersComp);
        // Without this, the fringe comparison could pass with zero on both sides.
        EXPECT_GT(figures.at(PayrollMeasure::FRINGE, quarter), Decimal(0));
    }
}

TEST_F(DemoPaychecks, EveryPaychecksLinesDeductionsAndLedgerMakeItsNet)
{
    // The pay lines are summed per transaction and must equal the check's gross pay.
    std::map<std::uint32_t, Decimal> linePay;
    for (const auto& line : testing::demoRowsOf<data::PRDETAIL>(company.session()))
        linePay[line.TransID] += line.AMOUNT;
    std::map<std::uint32_t, Decimal> deducted;
    for (const auto& deduction : testing::demoRowsOf<data::PRTDED>(company.session()))
        deducted[static_cast<std::uint32_t>(deduction.TransID)] += deduction.Amount;
    // The net of a paid check leaves the bank on the line of its number; the net of the one
    // transaction not paid is owed on wages payable.
    std::map<std::uint32_t, Decimal> netLines;
    // Credits count as positive and debits as negative, so a void that puts money back into the
    // bank gives a negative net, matching the negative net pay on its own row.
    for (const auto& line : testing::demoRowsOf<data::GLTRANS>(company.session()))
        if (line.PRTransIID != 0 && (!line.CheckNo.str().empty() || line.AccountNumber.str() == "2050"))
            netLines[static_cast<std::uint32_t>(line.PRTransIID)] +=
                line.CreditDebit.str() == "C" ? Decimal(line.Amount) : -Decimal(line.Amount);
    // Keeps the loop from passing on an empty or shortened set of checks.
    ASSERT_GE(checks.size(), 11u);
    for (const auto& [id, check] : checks) {
        SCOPED_TRACE("transaction " + std::to_string(id));
        // The taxes come from the check's own columns and the other deductions from PRTDED. Net
        // pay is gross less both, so a tax also stored as a PRTDED row would be subtracted twice.
        const Decimal withheld = Decimal(check.FEDERAL) + Decimal(check.SSWITHHELD) + Decimal(check.MCWITHHELD) +
                                 Decimal(check.State) + Decimal(check.Local);
        EXPECT_EQ(linePay[id], Decimal(check.GROSSPAY));
        EXPECT_EQ(Decimal(check.NETPAY), Decimal(check.GROSSPAY) - withheld - deducted[id]);
        EXPECT_EQ(netLines[id], Decimal(check.NETPAY));
    }
}

TEST_F(DemoPaychecks, TheCheckViewerShowsTheVoidAndEachChecksClearingState)
{
    struct Case {
        std::uint32_t transaction;
        const char* number;
        const char* voidText;
    };
    // Transactions 4 and 5 share check number 10002. The voided check shows the reason after
    // "Voided - ", while the void itself shows the bare reason.
    const Case cases[] = {
        {1, "DD0901 (cleared)", ""},
        {2, "10001 (cleared)", ""},
        {3, "DD0902 (marked)", ""},
        {4, "10002 (not cleared)", "Voided - Hours keyed twice"},
        {5, "10002 (not cleared)", "Hours keyed twice"},
        {6, "10003 (marked)", ""},
        {10, "10005 (not cleared)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("transaction " + std::to_string(c.transaction));
        // The map must hold the transaction before it is indexed below, or an empty record would
        // be tested.
        ASSERT_EQ(checks.count(c.transaction), 1u);
        EXPECT_EQ(cormisc::payrollCheckNumberText(company.session(), checks[c.transaction]), c.number);
        EXPECT_EQ(cormisc::payrollVoidText(checks[c.transaction]), c.voidText);
    }
    // The voided check and its void point at each other, and their net pays cancel.
    EXPECT_EQ(checks[4].VoidLinkID, 5);
    EXPECT_EQ(checks[5].VoidLinkID, 4);
    EXPECT_EQ(Decimal(checks[4].NETPAY) + Decimal(checks[5].NETPAY), Decimal(0));
    EXPECT_EQ(checks[1].DirectDeposit, 1);
}

TEST_F(DemoPaychecks, TheDeductionsListShowsTheUnionsWithholdingAndTheStateAndCityTaxes)
{
    cormisc::CheckDeductions deductions;
    ASSERT_EQ(cormisc::readCheckDeductions(company.session(), checks[2], false, deductions), 0);
    // The rows are looked up by description, so their order does not matter. A missing description
    // yields a zero amount, which fails its comparison. Taxes and other deductions appear in the
    // same list.
    std::map<std::string, Decimal> deducted;
    for (const cormisc::DeductionRow& row : deductions.rows)
        deducted[row.description] = row.deducted;
    EXPECT_EQ(deducted["IL State Tax"], *Decimal::parse("89.35"));
    EXPECT_EQ(deducted["Local Tax (SPFLD)"], *Decimal::parse("18.05"));
    EXPECT_EQ(deducted["Union Dues"], *Decimal::parse("45.00"));
    EXPECT_EQ(deducted["Vacation Savings"], *Decimal::parse("67.50"));
}

// The payroll comparison of the two employees' year: every stored figure is what their checks add
// up to, but for the one quarter whose figure was keyed off by hand.
TEST_F(DemoPaychecks, TheComparisonShowsTheOneStoredFigureOffBesideItsChecks)
{
    struct Off {
        std::uint32_t employee;
        const char* period;
        const char* column;
        const char* transactions;
        const char* stored;
    };
    // The stored figure is 3.00 below the 115.44 that the checks add up to.
    const Off off = {110, "3rd Quarter", "Social Security", "115.44", "112.44"};
    int differing = 0;
    for (const std::uint32_t employee : {100u, 110u}) {
        SCOPED_TRACE("employee " + std::to_string(employee));
        const std::vector<cormisc::FederalComparison> entries =
            cormisc::compareFederalTotals(company.session(), employee, 2027);
        ASSERT_EQ(entries.size(), 5u);
        // Makes sure real amounts are being compared, as two empty sides would agree as well.
        EXPECT_GT(entries[0].transactions[3], Decimal(0));
        for (const cormisc::FederalComparison& entry : entries)
            for (std::size_t column = 0; column < cormisc::FederalColumns; ++column) {
                // Held as a string so that the comparison with the expected column is by text, not
                // by pointer.
                const std::string title = cormisc::FederalColumnTitles[column];
                // Employee, period and column must all match for the exception to apply; every
                // other figure has to agree exactly.
                if (employee == off.employee && entry.period == off.period && title == off.column) {
                    ++differing;
                    EXPECT_EQ(entry.transactions[column], *Decimal::parse(off.transactions));
                    EXPECT_EQ(entry.stored[column], *Decimal::parse(off.stored));
                    continue;
                }
                EXPECT_EQ(entry.transactions[column], entry.stored[column]) << entry.period << " " << title;
            }
    }
    // Confirms that the exception was met exactly once, so it can neither go missing nor cover a
    // second figure.
    EXPECT_EQ(differing, 1);
}

TEST_F(DemoPaychecks, ThePresidentIsAnExecutiveEmployee)
{
    const auto employees = testing::demoRowsOf<data::PREMP>(company.session());
    const auto president = std::find_if(employees.begin(), employees.end(),
                                        [](const data::PREMP::Record& row) { return row.EmployeeID == 100; });
    // The search result is checked before it is dereferenced, because a missing employee 100 would
    // leave the end iterator.
    ASSERT_NE(president, employees.end());
    EXPECT_EQ(president->Executive, 1);
    EXPECT_EQ(president->LastName.str(), "Darnmoor");
}

// The comparison window run by name on the demonstration company shows the foreman's year, its
// third quarter off, with a picture of it.
TEST(DemoPaychecksCall, TheComparisonWindowShowsTheForemansYear)
{
    testing::HostTestProgram company;
    const std::filesystem::path script = company.dataFolder() / "compare.txt";
    const std::filesystem::path shot = company.dataFolder() / "ComparePR-demo.png";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts. It sets employee and year, checks the name, takes the picture and
    // closes the window so that the run can end.
    std::ofstream(script) << "set COMPAREEMPLOYEE 110\n"
                             "set COMPAREYEAR 2027\n"
                             "expect LOCALEMPLOYEENAME \"Luis Ferreira\"\n"
                             "shot " + shot.string() + "\n"
                             "press Close\n";
    const auto [status, output] =
        testing::runCorlane({"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call",
                             "ComparePR", "--window-script", QString::fromStdString(script.string())});
    // The program's output is attached to both checks, as a failure inside the run is otherwise
    // visible only as a status.
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;
}

// The check viewer run by name on the foreman's voided April check shows the void and the check's
// clearing state, with a picture of it.
TEST(DemoPaychecksCall, TheCheckViewerShowsTheVoidedCheck)
{
    testing::HostTestProgram company;
    const std::filesystem::path script = company.dataFolder() / "check.txt";
    const std::filesystem::path shot = company.dataFolder() / "OVViewPRTrans-voided.png";
    // The expected texts are those the viewer test above finds for transaction 4, this time read
    // from the window's own fields.
    std::ofstream(script) << "expect VOIDMESSAGE \"Voided - Hours keyed twice\"\n"
                             "expect LOC:CHECKNUMBER \"10002 (not cleared)\"\n"
                             "shot " + shot.string() + "\n"
                             "press Close\n";
    // The row argument names transaction 4 of PRTRANS, the voided check, as the record the window
    // is called on.
    const auto [status, output] = testing::runCorlane(
        {"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM", "call", "OVViewPRTrans",
         "--row", "PRTRANS:4", "--set", "GLOBALREQUEST=2", "--window-script", QString::fromStdString(script.string())});
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;
}

} // namespace
} // namespace corlane::host
