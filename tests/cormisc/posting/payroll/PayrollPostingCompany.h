/*
 * Prepares everything a payroll posting needs, carries out one run per call of post() and reads
 * the result back from the tables. The constructor adds fiscal periods, the effective date and the
 * liability accounts; a test then tags a batch, queues the answers to the run's questions and
 * calls post(). The outcome stays behind in members such as `run`, `declined` and `stopChecks`,
 * and in the tables themselves. Setup, run and readers all use the session's tables, so they share
 * one record buffer per table, and each reader moves it.
 */
#pragma once
// A company for the tests of the payroll posting run: the payroll test company (an hourly and a
// salaried employee, batch 1 with their timesheets) with the chosen period 3 starting November 1,
// 2024, helpers that run PRposting as the engine runs it (the end-of-run steps faked) and read
// back the checks, their detail and deduction rows, and dump the business tables a payroll
// posting may change.

#include "PayrollCompany.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTOTRAN.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/EQLOG.h"
#include "cormisc/posting/payroll/LineDistributionRoutines.h"
#include "cormisc/posting/sources/payroll/PRposting.h"
#include "cormisc/posting/sources/payroll/PayrollPostingCourse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// Tests queue these texts on the port as the messages they expect at the end of a run. A halted
// run may put a reason and a "|" in front of PayrollHalted, as in "PRdetail stopped the posting.|"
// followed by the text.
inline constexpr const char* PayrollCompleted = "Payroll posting process is completed.";
inline constexpr const char* PayrollCompletedWithErrors = "Payroll posting process is completed with ERROR(S).";
inline constexpr const char* PayrollCompletedWithWarning = "Payroll posting process is completed with a Warning.";
inline constexpr const char* PayrollHalted = "Payroll posting process was halted.";

class PayrollPostingCompany : public PayrollCompany {
public:
    // The helpers called here assert inside void functions, so a failed assertion ends only that
    // helper: the constructor goes on and the test runs with an incomplete setup, already marked
    // as failed.
    PayrollPostingCompany()
    {
        // Period 4 gives the chosen period 3 a successor, and a test can choose it by setting
        // SELECTEDFISCALPERIOD before post(). The effective date below lies inside period 3.
        addFiscalPeriod(3, makeDate(11, 1, 2024), "P03");
        addFiscalPeriod(4, makeDate(12, 1, 2024), "P04");
        module.EFFECTIVEDATE = makeDate(11, 4, 2024);
        addSummaryAccounts();
    }

    // The accounts of the run's summary lines: wages payable, the federal liabilities, each
    // state's ten, the locality's withholding, the fringes.
    void addSummaryAccounts()
    {
        // Each account gets its balances along with its row, so that a test can compare the
        // movement of GLBAL with the journal's lines. The last one, 2330, is for the fringe that
        // leaveEarlierWeekToDate() inserts.
        for (const char* account : {"2200", "2210", "2220", "2221", "2230", "2231", "2240", "2241", "2250", "2260",
                                    "2310", "2311", "2312", "2313", "2314", "2315", "2316", "2317", "2318", "2319",
                                    "2320", "2330"}) {
            addAccount(account, account);
            addBalances(account);
        }
        changeSetup([](data::SYSTEMS::Record& setup) {
            setup.WagesPayable = "2200";
            setup.FederalTax = "2210";
            setup.SSDeduct = "2220";
            setup.SSAccrual = "2221";
            setup.MCDeduct = "2230";
            setup.MCAccrual = "2231";
            setup.T2Deduct = "2240";
            setup.T2Accrual = "2241";
            setup.FedUnempAcct = "2250";
            setup.EICAccount = "2260";
        });
        // Both states must already be in the company, because the rows are fetched by key and
        // updated, not inserted. They share the same ten accounts, so a ledger line's account
        // alone does not tell California from Nevada.
        for (const char* id : {"CA", "NV"}) {
            data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
            ASSERT_EQ(states.tryOpen(), 0);
            states.clear();
            states.rec().StateID = id;
            ASSERT_EQ(states.tryFetch(data::PRSTATE::KeyStateID), 0) << id;
            data::PRSTATE::Record& state = states.rec();
            state.WithholdingAccount = "2310";
            state.SDIAccount = "2311";
            state.WCEmployerAcct = "2312";
            state.WCEmployeeAcct = "2313";
            state.AddWCEmployerAcct = "2314";
            state.AddWCEmployeeAcct = "2315";
            state.UnempEmployerAcct = "2316";
            state.UnemEmployeeAcct = "2317";
            state.LBEmployerAcct = "2318";
            state.LBEmployeeAcct = "2319";
            ASSERT_EQ(states.tryUpdate(), 0);
        }
        data::Table<data::PRLOCAL>& localities = session().access<data::PRLOCAL>();
        ASSERT_EQ(localities.tryOpen(), 0);
        localities.clear();
        localities.rec().LocalID = "SF1";
        ASSERT_EQ(localities.tryFetch(data::PRLOCAL::KeyLocalID), 0);
        localities.rec().WithholdingAccount = "2320";
        ASSERT_EQ(localities.tryUpdate(), 0);
    }

    // A period is stored with its start only. The constructor's calls also leave GLFISCAL open,
    // which post() relies on when it fetches the chosen period without opening the table.
    void addFiscalPeriod(std::uint16_t period, Date start, const char* label)
    {
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        ASSERT_EQ(periods.tryOpen(), 0);
        periods.clear();
        periods.rec().FiscalPeriod = period;
        periods.rec().StartDate = start;
        periods.rec().Label = label;
        ASSERT_EQ(periods.tryInsert(), 0);
    }

    // Runs PRposting with the chosen period's row in the GLFISCAL buffer, as the posting dialog
    // leaves it; `passTwo` stands in for the pay computation's pass-two routines when given.
    void post(const payroll::PassTwoRoutines* passTwo = nullptr)
    {
        // A finished run leaves another value here, Committed or NotCommitted, so the type is set
        // again for each call.
        globals().POSTTYPE = PostType::Payroll;
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(globals().SELECTEDFISCALPERIOD);
        // When the chosen period has no row, the assertion returns before a new run is made, and
        // `run`, `declined` and `stopChecks` keep their earlier values.
        ASSERT_EQ(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
        const payroll::PassTwoRoutines routines = passTwo != nullptr ? *passTwo : payroll::lineDistributionRoutines();
        run = newRun();
        // The control lives only for this call, so its findings are copied into members once the
        // course has run. `stopAtCheck` must be set before post(); 0 requests no stop.
        ScriptedRunControl control(endings);
        control.requestAtCheck = stopAtCheck;
        PayrollPostingCourse(*run, control, routines).run();
        declined = control.declined;
        stopChecks = control.checks;
    }

    // Tests let a probe company run through and use this count to place a stop in a second, equal
    // company. If a probe looked 20 times and holds 6 state, locality, deduction and fringe rows,
    // the look after its last timesheet was number 14.
    int stopChecks = 0; // how often the last run looked for a stop request

    // Week-to-date figures left by an earlier run: a deduction of the hourly employee, the
    // deduction definition, a union fringe, a state's and a locality's run totals.
    void leaveEarlierWeekToDate()
    {
        // Call this before post(). The figures are all non-zero, so a total that the run did not
        // reset shows up as too large: the hourly employee's 401K would keep its 50.00 on top of
        // the new deduction.
        data::Table<data::PREMPD>& employeeDeductions = session().access<data::PREMPD>();
        employeeDeductions.clear();
        employeeDeductions.rec().EmployeeID = HourlyEmployee;
        employeeDeductions.rec().DedNumber = Retirement401K;
        ASSERT_EQ(employeeDeductions.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
        employeeDeductions.rec().WTDAmount = dec("50.00");
        employeeDeductions.rec().WTDMatch = dec("25.00");
        ASSERT_EQ(employeeDeductions.tryUpdate(), 0);
        data::Table<data::PRDED>& deductions = session().access<data::PRDED>();
        deductions.clear();
        deductions.rec().DedNumber = UnionDues;
        ASSERT_EQ(deductions.tryFetch(data::PRDED::KeyDedNumber), 0);
        deductions.rec().WTDAmount = dec("100.00");
        deductions.rec().WTDMatch = dec("10.00");
        ASSERT_EQ(deductions.tryUpdate(), 0);
        // The fringe is inserted, while the other rows are fetched and updated, since the company
        // has no fringe of its own. None of the checks pays it, so its 30.00 has to be zero after
        // a run.
        data::Table<data::PRFRINGE>& fringes = session().access<data::PRFRINGE>();
        ASSERT_EQ(fringes.tryOpen(), 0);
        fringes.clear();
        fringes.rec().FringeID = 1;
        fringes.rec().Description = "Health";
        fringes.rec().Account = "2330";
        fringes.rec().WTDAmount = dec("30.00");
        ASSERT_EQ(fringes.tryInsert(), 0);
        data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
        states.clear();
        states.rec().StateID = "CA";
        ASSERT_EQ(states.tryFetch(data::PRSTATE::KeyStateID), 0);
        // The state's totals are floating-point fields and take plain numbers, unlike the decimal
        // fields around them; a test rounds them to two places before comparing them with check
        // amounts.
        states.rec().StateWithTotal = 12.5;
        states.rec().SUTAEmplrTotal = 4;
        ASSERT_EQ(states.tryUpdate(), 0);
        data::Table<data::PRLOCAL>& localities = session().access<data::PRLOCAL>();
        localities.clear();
        localities.rec().LocalID = "SF1";
        ASSERT_EQ(localities.tryFetch(data::PRLOCAL::KeyLocalID), 0);
        localities.rec().WithheldTotal = dec("7.00");
        ASSERT_EQ(localities.tryUpdate(), 0);
    }

    // Walks the session's own table, so the record and position that another caller left in its
    // buffer are lost: finish and update a row before calling this. The first non-zero answer of
    // tryNext() ends the walk, whether it means the end or an error. EXPECT_EQ is used because
    // ASSERT_EQ cannot stand in a function that returns a value.
    template <class Table>
    std::vector<typename Table::Record> allRows()
    {
        data::Table<Table>& table = session().access<Table>();
        std::vector<typename Table::Record> result;
        EXPECT_EQ(table.tryOpen(), 0);
        table.clear();
        if (table.setStored() != 0)
            return result;
        while (table.tryNext() == 0)
            result.push_back(table.rec());
        return result;
    }

    std::vector<data::PRTRANS::Record> checks() { return allRows<data::PRTRANS>(); }

    // Answers the first check in stored order. An employee with a computed check and a hand check
    // has two, so such a test must go through checks() instead. Without a match the test is marked
    // as failed and an empty record comes back, which keeps the caller's next lines running.
    data::PRTRANS::Record checkOf(std::int32_t employee)
    {
        for (const data::PRTRANS::Record& check : checks())
            if (check.EmployeeID == static_cast<std::uint32_t>(employee))
                return check;
        ADD_FAILURE() << "no check of employee " << employee;
        return {};
    }

    // Works for tables with a TransID field. The cast is needed because some of them, PRTDED among
    // them, keep the number signed while the check's own is unsigned.
    template <class Table>
    std::vector<typename Table::Record> rowsOfCheck(std::uint32_t transId)
    {
        std::vector<typename Table::Record> result;
        for (const typename Table::Record& row : allRows<Table>())
            if (static_cast<std::uint32_t>(row.TransID) == transId)
                result.push_back(row);
        return result;
    }

    // The run log lines that hold `part`.
    std::vector<std::string> logged(const std::string& part)
    {
        // The match is by exact letters anywhere in the line, so a short `part` can also pick up
        // unrelated messages; an empty one answers the whole log.
        std::vector<std::string> lines;
        for (const std::string& line : runLog())
            if (line.find(part) != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    // Every business table a payroll posting may change, one text per row.
    std::vector<std::string> payrollTables()
    {
        // Tests compare this list before and after a run that must leave no trace. A change to a
        // table that is not listed goes unnoticed, so a table that the posting starts to write
        // belongs here too.
        return dumpTables({&data::GLTRANS::def(),  &data::GLBAL::def(),    &data::SYSTEMS::def(),
                           &data::JCCOST::def(),   &data::JCHEADER::def(), &data::PRBATCH::def(),
                           &data::PRTRANS::def(),  &data::PRDETAIL::def(), &data::PRTDED::def(),
                           &data::PREMP::def(),    &data::PREMPS::def(),   &data::PREMPL::def(),
                           &data::PREMPD::def(),   &data::PRDED::def(),    &data::PRFRINGE::def(),
                           &data::PRSTATE::def(),  &data::PRLOCAL::def(),  &data::PRPRIOR::def(),
                           &data::PRPRIORS::def(), &data::PRPRIORL::def(), &data::PRPRIORD::def(),
                           &data::PRTIMHD::def(),  &data::PRTIMDET::def(), &data::PRHCKDET::def(),
                           &data::PRUNTRAN::def(), &data::PREMPHST::def(), &data::PRTOTRAN::def(),
                           &data::NOTES::def(),    &data::IMAGES::def(),   &data::EQLOG::def(),
                           &data::APINVB::def(),   &data::APDETB::def()});
    }
};

} // namespace corlane::cormisc::testing
