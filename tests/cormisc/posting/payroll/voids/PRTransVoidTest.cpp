// The reversal of a paycheck row (PRTransVoid) on a check that the payroll posting posted: the
// two rows are linked and the reversing one mirrors the voided one; every ledger, job, equipment,
// commission, fringe, time-off and week figure that the check raised is taken back; what differs
// between check voids and timesheet voids.

#include "PRTransVoidCompany.h"

#include "cordata/tables/EQLOG.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/Accruals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

std::vector<std::string> sortedDescriptions(PRTransVoidCompany& company, std::int32_t transId)
{
    std::vector<std::string> descriptions;
    for (const data::GLTRANS::Record& line : company.allRows<data::GLTRANS>())
        if (line.PRTransIID == transId)
            descriptions.push_back(clip(line.Description.str()) + "|" + clip(line.AccountNumber.str()));
    std::sort(descriptions.begin(), descriptions.end());
    return descriptions;
}

struct KindCase {
    std::uint8_t kind;
    bool checkVoid;
};

constexpr KindCase AllKinds[] = {{2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, false}};

TEST(PRTransVoid, TheReversingRowNegatesTheVoidedRowAndTheTwoNameEachOther)
{
    for (const KindCase& c : AllKinds) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PRTransVoidCompany company;
        company.postBatch();
        company.markPaid(HourlyEmployee, "1234");
        const data::PRTRANS::Record posted = company.checkOf(HourlyEmployee);
        const data::PRPRIOR::Record yearBefore = company.priorOf(HourlyEmployee);

        ASSERT_EQ(company.reverse(HourlyEmployee, c.kind), 0);

        const data::PRTRANS::Record voided = company.checkOf(HourlyEmployee);
        const data::PRTRANS::Record reversing = company.reversingRowOf(voided);
        // The voided row keeps its amounts; the links pair the rows, the higher id voids the lower.
        EXPECT_EQ(Decimal(voided.GROSSPAY), Decimal(posted.GROSSPAY));
        EXPECT_EQ(Decimal(voided.NETPAY), Decimal(posted.NETPAY));
        EXPECT_GT(reversing.TransID, voided.TransID);
        EXPECT_EQ(voided.VoidLinkID, static_cast<std::int32_t>(reversing.TransID));
        EXPECT_EQ(reversing.VoidLinkID, static_cast<std::int32_t>(voided.TransID));
        EXPECT_EQ(voided.VoidNote.str(), "Wrong rate");
        EXPECT_EQ(reversing.VoidNote.str(), "Voids Timesheet 11/01/24");
        for (const auto field : {&data::PRTRANS::Record::GROSSPAY, &data::PRTRANS::Record::NETPAY,
                                 &data::PRTRANS::Record::FEDERAL, &data::PRTRANS::Record::SSWITHHELD,
                                 &data::PRTRANS::Record::REGHOURS, &data::PRTRANS::Record::VACATIONACCRUED})
            EXPECT_EQ(Decimal(reversing.*field), -Decimal(posted.*field));
        EXPECT_EQ(reversing.PostedJournalNo, VoidJournal);
        EXPECT_EQ(reversing.PaidJournalNo, VoidJournal);
        EXPECT_EQ(reversing.FPPosted, 3);
        EXPECT_EQ(reversing.FPPOSTEDLABEL.str(), "P03");

        payroll::PayrollRun& pay = *company.pay;
        const Decimal net = posted.NETPAY;
        if (c.checkVoid) {
            // The check keeps its payment; the reversal carries the voided check number and the
            // net pay goes to the "Void Check" line.
            EXPECT_EQ(voided.CHECKNO.str(), "1234");
            EXPECT_EQ(reversing.CHECKNO.str(), "1234:1");
            EXPECT_EQ(reversing.Paid, 1);
            EXPECT_EQ(reversing.CHECKDATE, makeDate(11, 8, 2024));
            EXPECT_EQ(pay.Voids.VoidCheckNo.str(), "1234:1");
            EXPECT_EQ(pay.Voids.VoidCheckingAccount.str(), "1010");
            EXPECT_EQ(Decimal(pay.Voids.VoidCheckTotal), -net);
            EXPECT_EQ(Decimal(pay.RunNetPay), Decimal(0));
            // The employer's social security of the check leaves the year.
            EXPECT_EQ(Decimal(company.priorOf(HourlyEmployee).SSEmployerYTD),
                      Decimal(yearBefore.SSEmployerYTD) - Decimal(posted.SSEmployer));
        } else {
            // Both rows are paid by the void in the run's period and journal: no check run pays
            // them; the wages payable falls by the net pay.
            for (const data::PRTRANS::Record& row : {voided, reversing}) {
                EXPECT_EQ(row.CHECKNO.str(), "TSvoid");
                EXPECT_EQ(row.Paid, 1);
                EXPECT_EQ(row.FPPaid, 3);
                EXPECT_EQ(row.FPPAIDLABEL.str(), "P03");
                EXPECT_EQ(row.PaidJournalNo, VoidJournal);
                EXPECT_EQ(row.CHECKDATE, company.module.EFFECTIVEDATE);
            }
            EXPECT_EQ(Decimal(pay.RunNetPay), -net);
            EXPECT_EQ(Decimal(pay.Voids.VoidCheckTotal), Decimal(0));
            EXPECT_TRUE(pay.Voids.VoidCheckNo.empty());
            // The pay raised the employer's social security of the year when it was posted.
            EXPECT_EQ(Decimal(company.priorOf(HourlyEmployee).SSEmployerYTD),
                      Decimal(yearBefore.SSEmployerYTD) - Decimal(posted.SSEmployer));
        }
        // The run's withholding totals take the check back, whatever the kind.
        EXPECT_EQ(pay.RunFederalWH, -Decimal(posted.FEDERAL));
        EXPECT_EQ(Decimal(pay.RunSSWH), -Decimal(posted.SSWITHHELD));
        EXPECT_EQ(pay.Voids.CheckStateWithholding, -Decimal(posted.State));
        EXPECT_EQ(pay.Voids.CheckLocalWithholding, -Decimal(posted.Local));
        EXPECT_TRUE(company.logged("PRTransVoid").empty()) << company.logged("PRTransVoid").front();
        EXPECT_TRUE(pay.Voids.DeductFringQueue.records() == 0);
    }
}

// The reversing row's note names the period end with leading zeros.
TEST(PRTransVoid, TheReversingRowsNoteNamesThePeriodEndWithLeadingZeros)
{
    PRTransVoidCompany company;
    company.postBatch();
    data::Table<data::PRTRANS>& rows = company.session().access<data::PRTRANS>();
    rows.clear();
    rows.rec().TransID = company.checkOf(HourlyEmployee).TransID;
    ASSERT_EQ(rows.tryFetch(data::PRTRANS::KeyTransID), 0);
    rows.rec().PERIODENDDATE = makeDate(1, 5, 2024);
    ASSERT_EQ(rows.tryUpdate(), 0);

    ASSERT_EQ(company.reverse(HourlyEmployee, 5), 0);

    EXPECT_EQ(company.reversingRowOf(company.checkOf(HourlyEmployee)).VoidNote.str(), "Voids Timesheet 01/05/24");
}

// The check's ledger lines, job and equipment costs, equipment use, commission, union fringe,
// deductions and time off, each taken back to the cent; with the employer cost on lines of its
// own, the reversal writes the same lines ("Burden" and its hours label included), negated.
TEST(PRTransVoid, EveryFigureTheCheckRaisedIsTakenBack)
{
    for (const std::uint8_t burdenSeparate : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(burdenSeparate));
        PRTransVoidCompany company;
        company.changeSetup([&](data::SYSTEMS::Record& setup) { setup.BurdenSeparate = burdenSeparate; });
        const std::vector<data::JCCOST::Record> costsBefore = company.allRows<data::JCCOST>();
        const data::EQCOST::Record equipmentBefore = company.allRows<data::EQCOST>().front();
        const double vacationBefore = company.employeeRow(HourlyEmployee).VACEARNED;
        company.postBatch();
        company.markPaid(HourlyEmployee, "1234");
        company.markPaid(SalariedEmployee, "1235");
        const data::PRTRANS::Record posted = company.checkOf(HourlyEmployee);
        const auto checkId = static_cast<std::int32_t>(posted.TransID);
        ASSERT_NE(company.employeeRow(HourlyEmployee).VACEARNED, vacationBefore) << "the check accrued no time off";
        ASSERT_EQ(Decimal(company.allRows<data::ARINVC>().front().CommissionPaid), dec("55.00"));

        // The salaried check is voided too, so that every job cost line returns.
        // Each run books the accruals its lines queued, as the payroll posting does after its
        // void pass.
        ASSERT_EQ(company.reverse(SalariedEmployee, 2), 0);
        ASSERT_EQ(payroll::Accruals(*company.pay), 0);
        ASSERT_EQ(company.reverse(HourlyEmployee, 2), 0);
        ASSERT_EQ(payroll::Accruals(*company.pay), 0);
        const data::PRTRANS::Record reversing = company.reversingRowOf(company.checkOf(HourlyEmployee));
        const auto reversingId = static_cast<std::int32_t>(reversing.TransID);

        // Ledger: per account the reversal's lines cancel the check's, line for line.
        const std::map<std::string, Decimal> postedLedger = company.ledgerOfChecks({checkId});
        ASSERT_FALSE(postedLedger.empty());
        for (const auto& [account, amount] : company.ledgerOfChecks({checkId, reversingId}))
            EXPECT_EQ(amount, Decimal(0)) << account;
        std::vector<std::string> negatedDescriptions = sortedDescriptions(company, checkId);
        EXPECT_EQ(sortedDescriptions(company, reversingId), negatedDescriptions);
        const auto burdenLines = std::count_if(negatedDescriptions.begin(), negatedDescriptions.end(),
                                               [](const std::string& text) { return text.starts_with("Burden"); });
        EXPECT_EQ(burdenLines > 0, burdenSeparate == 1) << ::testing::PrintToString(negatedDescriptions);
        for (const data::GLTRANS::Record& line : company.allRows<data::GLTRANS>()) {
            if (line.PRTransIID != reversingId)
                continue;
            EXPECT_EQ(Decimal(line.JournalNo), Decimal(VoidJournal));
            EXPECT_EQ(line.JournalID.str(), "P/R");
            EXPECT_EQ(line.TransDate, company.module.EFFECTIVEDATE);
            EXPECT_EQ(Decimal(line.FiscalPeriod), Decimal(3));
        }

        // Job and equipment costs are back where they were.
        const std::vector<data::JCCOST::Record> costsAfter = company.allRows<data::JCCOST>();
        ASSERT_EQ(costsAfter.size(), costsBefore.size());
        for (std::size_t i = 0; i < costsAfter.size(); ++i) {
            SCOPED_TRACE(costsAfter[i].RecordID.str());
            EXPECT_EQ(Decimal(costsAfter[i].CostToDate), Decimal(costsBefore[i].CostToDate));
            EXPECT_EQ(Decimal(costsAfter[i].UnitsToDate), Decimal(costsBefore[i].UnitsToDate));
            EXPECT_EQ(Decimal(costsAfter[i].RegularHours), Decimal(costsBefore[i].RegularHours));
            EXPECT_EQ(Decimal(costsAfter[i].OvertimeHours), Decimal(costsBefore[i].OvertimeHours));
            EXPECT_EQ(Decimal(costsAfter[i].PremiumAmount), Decimal(costsBefore[i].PremiumAmount));
        }
        const data::EQCOST::Record equipmentAfter = company.allRows<data::EQCOST>().front();
        EXPECT_EQ(Decimal(equipmentAfter.CumulativeAmount), Decimal(equipmentBefore.CumulativeAmount));
        EXPECT_EQ(Decimal(equipmentAfter.CumulativeUnitUsed), Decimal(equipmentBefore.CumulativeUnitUsed));
        EXPECT_EQ(equipmentAfter.ControlDebit.str(), "6080");

        // The equipment use of the Reno line: a negated usage row for the run's equipment step.
        Decimal units;
        Decimal charged;
        int reversals = 0;
        for (const data::EQLOG::Record& use : company.allRows<data::EQLOG>()) {
            if (use.EquipmentID.str() != "EX-220")
                continue;
            units += Decimal(use.UNITS);
            charged += Decimal(use.ADJUSTEDAMOUNT);
            if (Decimal(use.UNITS) < Decimal(0)) {
                ++reversals;
                EXPECT_EQ(use.Posted, 99);
                EXPECT_EQ(use.EquipmentID.str(), "EX-220");
                EXPECT_EQ(use.DATE, company.module.EFFECTIVEDATE);
                EXPECT_EQ(use.EMPLOYEEID, HourlyEmployee);
            }
        }
        EXPECT_EQ(reversals, 1);
        EXPECT_EQ(units, Decimal(0));
        EXPECT_EQ(charged, Decimal(0));

        // The commission is unpaid again; its reversing link names the reversing line, which
        // still pays commissions.
        const data::ARINVC::Record commission = company.allRows<data::ARINVC>().front();
        EXPECT_EQ(Decimal(commission.CommissionPaid), dec("10.00"));
        EXPECT_EQ(commission.StatusFlag, 0);
        const std::vector<data::ARINVCP::Record> links = company.allRows<data::ARINVCP>();
        ASSERT_EQ(links.size(), 2u);
        EXPECT_EQ(Decimal(links[1].Amount), dec("-45.00"));
        EXPECT_EQ(links[1].TransID, reversingId);
        EXPECT_EQ(links[1].FiscalPeriod, 3);
        bool linkedLineFound = false;
        for (const data::PRDETAIL::Record& line : company.rowsOfCheck<data::PRDETAIL>(reversing.TransID))
            if (static_cast<std::int32_t>(line.DetailID) == links[1].PRDetailID) {
                linkedLineFound = true;
                EXPECT_EQ(line.Commission, 1);
            }
        EXPECT_TRUE(linkedLineFound);

        // Detail, deduction and union fringe rows: one reversing row each, the sums back to 0.
        const auto postedLines = company.rowsOfCheck<data::PRDETAIL>(posted.TransID);
        const auto reversedLines = company.rowsOfCheck<data::PRDETAIL>(reversing.TransID);
        ASSERT_EQ(reversedLines.size(), postedLines.size());
        for (std::size_t i = 0; i < postedLines.size(); ++i) {
            EXPECT_EQ(Decimal(reversedLines[i].AMOUNT), -Decimal(postedLines[i].AMOUNT));
            EXPECT_GT(reversedLines[i].DetailID, postedLines.back().DetailID);
        }
        const auto postedDeductions = company.rowsOfCheck<data::PRTDED>(posted.TransID);
        const auto reversedDeductions = company.rowsOfCheck<data::PRTDED>(reversing.TransID);
        ASSERT_EQ(reversedDeductions.size(), postedDeductions.size());
        for (std::size_t i = 0; i < postedDeductions.size(); ++i) {
            EXPECT_EQ(reversedDeductions[i].DedNumber, postedDeductions[i].DedNumber);
            EXPECT_EQ(Decimal(reversedDeductions[i].Amount), -Decimal(postedDeductions[i].Amount));
            EXPECT_EQ(Decimal(reversedDeductions[i].Match), -Decimal(postedDeductions[i].Match));
        }
        const auto postedFringes = company.rowsOfCheck<data::PRUNTRAN>(posted.TransID);
        const auto reversedFringes = company.rowsOfCheck<data::PRUNTRAN>(reversing.TransID);
        ASSERT_FALSE(postedFringes.empty());
        ASSERT_EQ(reversedFringes.size(), postedFringes.size());
        EXPECT_EQ(Decimal(reversedFringes.front().Amount), -Decimal(postedFringes.front().Amount));
        for (const data::PRPRIORF::Record& year : company.allRows<data::PRPRIORF>()) {
            EXPECT_EQ(Decimal(year.YtdAmount), Decimal(0));
            EXPECT_EQ(Decimal(year.YtdAmount2), Decimal(0));
        }

        // The vacation the check accrued is taken back.
        EXPECT_DOUBLE_EQ(company.employeeRow(HourlyEmployee).VACEARNED, vacationBefore);
        EXPECT_TRUE(company.logged("PRTransVoid").empty()) << company.logged("PRTransVoid").front();
    }
}

// A fringe's quarter figures follow the check date. The timesheet posting books them before the
// check has a date, under quarter 1; the reversal takes them back in the quarter of the voided
// check's date: its own date for a check void (November 8: quarter 4, where the quarter figures
// stay apart from the posting's), none for a timesheet void of a check no run has paid (quarter
// 1, where the posting booked them; the void's own date does not count). The year figures cancel.
TEST(PRTransVoid, AReversalTakesTheFringesBackInTheQuarterOfItsCheckDate)
{
    for (const std::uint8_t kind : {2, 5}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PRTransVoidCompany company;
        company.postBatch();
        if (kind == 2)
            company.markPaid(HourlyEmployee, "1234");
        std::map<std::int16_t, Decimal> posted;
        for (const data::PRPRIORF::Record& year : company.allRows<data::PRPRIORF>()) {
            if (year.EmployeeID != HourlyEmployee)
                continue;
            EXPECT_EQ(Decimal(year.Q1Amount), Decimal(year.YtdAmount));
            posted[year.FringeID] = Decimal(year.Q1Amount);
        }
        ASSERT_FALSE(posted.empty());

        ASSERT_EQ(company.reverse(HourlyEmployee, kind), 0);

        for (const data::PRPRIORF::Record& year : company.allRows<data::PRPRIORF>()) {
            if (year.EmployeeID != HourlyEmployee)
                continue;
            SCOPED_TRACE(year.FringeID);
            ASSERT_EQ(posted.count(year.FringeID), 1u);
            EXPECT_EQ(Decimal(year.YtdAmount), Decimal(0));
            EXPECT_EQ(Decimal(year.YtdAmount2), Decimal(0));
            const Decimal quarterOne = kind == 2 ? posted[year.FringeID] : Decimal(0);
            const Decimal quarterFour = kind == 2 ? -posted[year.FringeID] : Decimal(0);
            EXPECT_EQ(Decimal(year.Q1Amount), quarterOne);
            EXPECT_EQ(Decimal(year.Q1Amount2), quarterOne);
            EXPECT_EQ(Decimal(year.Q4Amount), quarterFour);
            EXPECT_EQ(Decimal(year.Q4Amount2), quarterFour);
        }
    }
}

// Voiding both checks of a run takes the run's week totals of states, localities, fringes and
// deductions back to what the run started from.
TEST(PRTransVoid, VoidingEveryCheckOfARunTakesItsWeekTotalsBack)
{
    PRTransVoidCompany company;
    company.postBatch();
    ASSERT_EQ(company.reverse(HourlyEmployee, 5), 0);
    ASSERT_EQ(company.reverse(SalariedEmployee, 5), 0);

    for (const data::PRSTATE::Record& state : company.allRows<data::PRSTATE>()) {
        SCOPED_TRACE(state.StateID.str());
        for (const double total : {state.StateWithTotal, state.SUTAEmplrTotal, state.SUTAEmpleTotal, state.WCEmplrTotal,
                                   state.WCEmpleTotal, state.LiabEmplrTotal, state.LiabEmpleTotal})
            EXPECT_NEAR(total, 0.0, 1e-9);
        EXPECT_EQ(Decimal(state.SDIWithTotal), Decimal(0));
        EXPECT_EQ(Decimal(state.AddWCEmplrTotal), Decimal(0));
    }
    for (const data::PRLOCAL::Record& locality : company.allRows<data::PRLOCAL>())
        EXPECT_EQ(Decimal(locality.WithheldTotal), Decimal(0)) << locality.LocalID.str();
    for (const data::PRFRINGE::Record& fringe : company.allRows<data::PRFRINGE>())
        EXPECT_EQ(Decimal(fringe.WTDAmount), Decimal(0)) << fringe.FringeID;
    EXPECT_TRUE(company.logged("PRTransVoid").empty()) << company.logged("PRTransVoid").front();
}

// A line whose kinds name two states in turn (tax, unemployment and liability in Nevada, workers'
// compensation in California): each kind's totals go back on its own state's row.
TEST(PRTransVoid, ALinesKindsInTwoStatesTakeEachStatesTotalsBack)
{
    PRTransVoidCompany company;
    company.changeLine(company.lineOfTimesheet(company.hourlyTimesheet, "Framing, Reno"),
                       [](data::PRTIMDET::Record& line) { line.WCState = "CA"; });
    company.postBatch();
    ASSERT_EQ(company.reverse(HourlyEmployee, 5), 0);
    ASSERT_EQ(company.reverse(SalariedEmployee, 5), 0);

    for (const data::PRSTATE::Record& state : company.allRows<data::PRSTATE>()) {
        SCOPED_TRACE(state.StateID.str());
        for (const double total : {state.StateWithTotal, state.SUTAEmplrTotal, state.SUTAEmpleTotal, state.WCEmplrTotal,
                                   state.WCEmpleTotal, state.LiabEmplrTotal, state.LiabEmpleTotal})
            EXPECT_NEAR(total, 0.0, 1e-9);
        EXPECT_EQ(Decimal(state.SDIWithTotal), Decimal(0));
        EXPECT_EQ(Decimal(state.AddWCEmplrTotal), Decimal(0));
        EXPECT_EQ(Decimal(state.AddWCEmpleTotal), Decimal(0));
    }
    EXPECT_TRUE(company.logged("PRTransVoid").empty()) << company.logged("PRTransVoid").front();
}

} // namespace
} // namespace corlane::cormisc::testing
