// The driver over the payroll test company's batch: both employees' checks computed in turn,
// every kind of line through both passes.

#include "PayrollCompany.h"

#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <array>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class EmployeeCheckDriverTest : public ::testing::Test {
protected:
    data::PRTRANS::Record checkRow(std::uint32_t transId)
    {
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = transId;
        EXPECT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        return checks.rec();
    }

    PayrollCompany company;
};

// The check figures of the employee's state and locality rows after the hourly check: CA, NV
// (gross, other pay, exempt deductions) and SF1 (gross, nontaxable pay, exempt deductions).
using StateLocalityFigures = std::array<double, 9>;

StateLocalityFigures hourlyCheckFigures(PayrollCompany& company)
{
    std::unique_ptr<payroll::PayrollRun> payroll = company.newPayrollRun();
    ScriptedRunControl control(company.endings);
    payroll::EmployeeCheckDriver driver(*payroll, control,
                                        payroll::PassTwoRoutines{[](payroll::PayrollRun&) { return std::uint8_t{0}; }, {}, {}});
    EXPECT_EQ(driver.computeCheck({HourlyEmployee, 801, {static_cast<std::int32_t>(company.hourlyTimesheet)}}), 0);
    StateLocalityFigures figures{};
    data::Table<data::PREMPS>& states = company.session().access<data::PREMPS>();
    for (const auto& [state, at] : {std::pair{"CA", 0}, std::pair{"NV", 3}}) {
        states.clear();
        states.rec().EmployeeID = HourlyEmployee;
        states.rec().STATEID = state;
        EXPECT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0) << state;
        figures[at] = states.rec().CheckGross;
        figures[at + 1] = states.rec().CheckOtherPay;
        figures[at + 2] = states.rec().CheckExemptDed;
    }
    data::Table<data::PREMPL>& localities = company.session().access<data::PREMPL>();
    localities.clear();
    localities.rec().EmployeeID = HourlyEmployee;
    localities.rec().LOCALITYID = "SF1";
    EXPECT_EQ(localities.tryFetch(data::PREMPL::KeyEmployeeLocality), 0);
    figures[6] = localities.rec().CheckGross;
    figures[7] = localities.rec().CheckNontaxablePay;
    figures[8] = localities.rec().CheckExemptDed;
    return figures;
}

// The check start resets the state and locality rows that still hold an earlier check's figures
// (any one of the three) and passes over those already at 0: either way the check ends with the
// figures of a company whose rows held none.
TEST_F(EmployeeCheckDriverTest, AnEarlierChecksStateAndLocalityFiguresDoNotCarryOver)
{
    PayrollCompany fresh;
    const StateLocalityFigures expected = hourlyCheckFigures(fresh);

    data::Table<data::PREMPS>& states = company.session().access<data::PREMPS>();
    ASSERT_EQ(states.tryOpen(), 0);
    states.clear();
    states.rec().EmployeeID = HourlyEmployee;
    states.rec().STATEID = "CA";
    ASSERT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0);
    states.rec().CheckGross = 500.25;
    ASSERT_EQ(states.tryUpdate(), 0);
    states.clear();
    states.rec().EmployeeID = HourlyEmployee;
    states.rec().STATEID = "NV";
    ASSERT_EQ(states.tryFetch(data::PREMPS::KeyEmployeeState), 0);
    states.rec().CheckExemptDed = 7;
    ASSERT_EQ(states.tryUpdate(), 0);
    data::Table<data::PREMPL>& localities = company.session().access<data::PREMPL>();
    ASSERT_EQ(localities.tryOpen(), 0);
    localities.clear();
    localities.rec().EmployeeID = HourlyEmployee;
    localities.rec().LOCALITYID = "SF1";
    ASSERT_EQ(localities.tryFetch(data::PREMPL::KeyEmployeeLocality), 0);
    localities.rec().CheckNontaxablePay = 3;
    ASSERT_EQ(localities.tryUpdate(), 0);

    EXPECT_EQ(hourlyCheckFigures(company), expected);
    EXPECT_NE(expected[0], 0.0); // the check does pay wages in CA
}

TEST_F(EmployeeCheckDriverTest, TheBatchsChecksGoThroughBothPasses)
{
    std::unique_ptr<payroll::PayrollRun> payroll = company.newPayrollRun();
    ScriptedRunControl control(company.endings);
    int distributed = 0;
    payroll::EmployeeCheckDriver driver(*payroll, control,
                                        payroll::PassTwoRoutines{[&](payroll::PayrollRun&) {
                                                                     ++distributed;
                                                                     return std::uint8_t{0};
                                                                 },
                                                                 {},
                                                                 {}});
    ASSERT_EQ(driver.computeCheck({HourlyEmployee, 801, {static_cast<std::int32_t>(company.hourlyTimesheet)}}), 0);
    const data::PRTRANS::Record hourly = checkRow(801);
    // Overtime by employee: the 40 regular, 4.5 overtime and 2 premium hours of the two working
    // lines are spread by their hours (31.40, 3.53 and 1.57 on the first line, the rest on the
    // second), the vacation line keeps its own.
    EXPECT_EQ(hourly.RegularPay, dec("1300.00"));
    EXPECT_EQ(hourly.OvertimePay, dec("219.38"));
    EXPECT_EQ(hourly.PremiumPay, dec("27.95")); // 0.43 hours at 65.00; the first line has no premium rate
    EXPECT_EQ(hourly.GROSSPAY, dec("1672.33")); // with the tips line's 40.00 and 85.00 of tips
    EXPECT_EQ(hourly.NONTAXPAY, dec("150.00"));
    EXPECT_EQ(hourly.EmployeeID, static_cast<std::uint32_t>(HourlyEmployee));
    EXPECT_EQ(payroll->HasEquipmentTime, 1);
    // Every line but the amount-pay one reaches the line distribution.
    EXPECT_EQ(distributed, 6);

    ASSERT_EQ(driver.computeCheck({SalariedEmployee, 802, {static_cast<std::int32_t>(company.salariedTimesheet)}}), 0);
    const data::PRTRANS::Record salaried = checkRow(802);
    EXPECT_EQ(salaried.RegularPay, dec("2500.00"));
    EXPECT_EQ(salaried.GROSSPAY, dec("2500.00"));
    EXPECT_EQ(payroll->PayKinds, 3);
    // The batch names no equipment batch for its equipment time.
    EXPECT_EQ(company.runLog(), std::vector<std::string>{
                                    "0002 14:07:33  PRB:EquipmentLogBatch =0 is not a valid EQ batch number, PRdetail53"});
}

// A salaried employee's timesheet of one salary line (no amount-pay line writes its header).
std::uint32_t salaryTimesheet(PayrollCompany& company)
{
    const std::uint32_t timesheet = company.addTimesheet(PayrollBatch, SalariedEmployee);
    TimesheetLine salary;
    salary.kind = 6;
    salary.detailType = "G/L Account";
    salary.description = "Salary";
    salary.account = "6010";
    salary.amount = "1250.00";
    salary.wcCode = "8810";
    salary.regularHours = "40.00";
    company.addLine(timesheet, SalariedEmployee, salary);
    return timesheet;
}

// Pass 2 gives each line its own timesheet's header as the table holds it then: the one pass 1
// read while nothing wrote the headers since, the one another routine wrote between the passes
// otherwise, also when that routine left another header in the buffer.
TEST_F(EmployeeCheckDriverTest, PassTwoReadsEachTimesheetsHeaderAsTheTableHoldsIt)
{
    struct Case {
        const char* change;
        bool writeFirst;
        bool leaveSecondInBuffer;
        std::vector<std::string> seen; // per line of pass 2: its timesheet and the header's note
    };
    const Case cases[] = {
        {"nothing written", false, false, {"first:", "second:"}},
        {"first header written", true, false, {"first:moved", "second:"}},
        {"first header written, second read after", true, true, {"first:moved", "second:"}},
        {"second header read, nothing written", false, true, {"first:", "second:"}},
    };
    for (const Case& c : cases) {
        PayrollCompany fresh;
        const std::uint32_t first = salaryTimesheet(fresh);
        const std::uint32_t second = salaryTimesheet(fresh);
        std::unique_ptr<payroll::PayrollRun> payroll = fresh.newPayrollRun(SalariedEmployee);
        ScriptedRunControl control(fresh.endings);
        std::vector<std::string> seen;
        payroll::EmployeeCheckDriver driver(
            *payroll, control,
            payroll::PassTwoRoutines{[&](payroll::PayrollRun& run) {
                                         const data::PRTIMHD::Record& header = run.run.session.rec<data::PRTIMHD>();
                                         seen.push_back(std::string(header.TimesheetID == first ? "first" : "second") +
                                                        ":" + header.VoidNote.str());
                                         return std::uint8_t{0};
                                     },
                                     {},
                                     {}});
        const auto betweenPasses = [&](payroll::PayrollRun& run) {
            data::Table<data::PRTIMHD>& headers = run.run.session.access<data::PRTIMHD>();
            if (c.writeFirst) {
                headers.clear();
                headers.rec().TimesheetID = first;
                ASSERT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
                headers.rec().VoidNote = "moved";
                ASSERT_EQ(headers.tryUpdate(), 0);
            }
            if (c.leaveSecondInBuffer) {
                headers.clear();
                headers.rec().TimesheetID = second;
                ASSERT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
            }
        };
        ASSERT_EQ(driver.computeCheck({SalariedEmployee, 803,
                                       {static_cast<std::int32_t>(first), static_cast<std::int32_t>(second)}},
                                      betweenPasses),
                  0)
            << c.change;
        EXPECT_EQ(seen, c.seen) << c.change;
        data::Table<data::PRTRANS>& checks = fresh.session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = 803;
        ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0) << c.change;
        EXPECT_EQ(checks.rec().GROSSPAY, dec("2500.00")) << c.change;
    }
}

// The employee row pass 1's lines leave waits, as in the payroll posting, for the next write of
// the row between the passes, or is written right after that work when it writes none: whatever
// that work does to the row or the buffer, the store ends with pass 1's figures of both
// timesheets, and with what the work itself wrote.
TEST_F(EmployeeCheckDriverTest, TheEmployeeRowOfPassOneIsStoredWhateverTheWorkBetweenThePassesDoes)
{
    struct Case {
        const char* name;
        void (*between)(payroll::PayrollRun& run);
        const char* socialSecurity; // CheckSocialSecurity stored at the end
        const char* taken;          // Accrual1Taken stored at the end
    };
    const auto employeeRow = [](data::Session& session, std::int32_t employee) {
        data::Table<data::PREMP>& employees = session.access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(employee);
        EXPECT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        return employees.rec();
    };
    for (const Case& c : {
             Case{"NothingBetween", nullptr, "0", "0"},
             Case{"WorkThatWritesNothing", [](payroll::PayrollRun&) {}, "0", "0"},
             Case{"AnotherRoutineWritesTheRow",
                  [](payroll::PayrollRun& run) {
                      run.run.session.rec<data::PREMP>().Accrual1Taken = dec("2.50");
                      ASSERT_EQ(run.run.session.access<data::PREMP>().tryUpdate(), 0);
                  },
                  "0", "2.50"},
             Case{"TheWithholdingWritesTheRow",
                  [](payroll::PayrollRun& run) {
                      run.run.session.rec<data::PREMP>().CheckSocialSecurity = 12.34;
                      ASSERT_EQ(run.HeldEmployee.writeCarried(
                                    run, [&] { return run.run.session.access<data::PREMP>().tryUpdate(); }),
                                0);
                  },
                  "12.34", "0"},
             Case{"AnotherEmployeeLeftInTheBuffer",
                  [](payroll::PayrollRun& run) {
                      data::Table<data::PREMP>& employees = run.run.session.access<data::PREMP>();
                      employees.clear();
                      employees.rec().EmployeeID = HourlyEmployee;
                      ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
                      employees.rec().Accrual1Taken = dec("9.00"); // never written
                  },
                  "0", "0"},
         }) {
        SCOPED_TRACE(c.name);
        PayrollCompany fresh;
        const std::uint32_t first = salaryTimesheet(fresh);
        const std::uint32_t second = salaryTimesheet(fresh);
        data::Session& session = fresh.session();
        ASSERT_EQ(session.access<data::PREMP>().tryOpen(), 0);
        const data::PREMP::Record hourlyBefore = employeeRow(session, HourlyEmployee);
        std::unique_ptr<payroll::PayrollRun> payroll = fresh.newPayrollRun(SalariedEmployee);
        ScriptedRunControl control(fresh.endings);
        payroll::EmployeeCheckDriver driver(*payroll, control,
                                            payroll::PassTwoRoutines{[](payroll::PayrollRun&) { return std::uint8_t{0}; }, {}, {}});
        // An earlier check of the run wrote the employee row, as the first check of a run does.
        ASSERT_EQ(driver.computeCheck({SalariedEmployee, 805, {static_cast<std::int32_t>(first)}}), 0);
        payroll::BetweenPasses between;
        if (c.between != nullptr)
            between = c.between;
        ASSERT_EQ(driver.computeCheck({SalariedEmployee, 806,
                                       {static_cast<std::int32_t>(first), static_cast<std::int32_t>(second)}},
                                      between),
                  0);

        const data::PREMP::Record stored = employeeRow(session, SalariedEmployee);
        EXPECT_EQ(payroll::exactReal(stored.CheckGross), dec("2500.00"));
        EXPECT_EQ(payroll::exactReal(stored.CheckSocialSecurity), dec(c.socialSecurity));
        EXPECT_EQ(Decimal(stored.Accrual1Taken), dec(c.taken));
        const data::PREMP::Record hourly = employeeRow(session, HourlyEmployee);
        EXPECT_EQ(payroll::exactReal(hourly.CheckGross), payroll::exactReal(hourlyBefore.CheckGross));
        EXPECT_EQ(Decimal(hourly.Accrual1Taken), Decimal(hourlyBefore.Accrual1Taken));
        for (const std::string& line : fresh.runLog())
            EXPECT_EQ(line.find("PREmp"), std::string::npos) << line;
    }
}

// Pass 1 takes the first header as the caller read it (the payroll posting reads it to open the
// check) while the header table has had no write since; once it has, pass 1 reads the header
// again as the table holds it.
TEST_F(EmployeeCheckDriverTest, PassOneTakesTheHeaderTheCallerReadWhileTheTableStands)
{
    struct Case {
        const char* name;
        const char* keptNote; // the caller's copy of the header, its note changed to this
        bool writtenAfter;    // the header written (note "moved") after the caller's read
        const char* seen;     // the note of the header pass 1 leaves in the buffer
    };
    for (const Case& c : {Case{"AsRead", "", false, ""}, Case{"CopyChangedNothingWritten", "as kept", false, "as kept"},
                          Case{"WrittenAfterTheRead", "as kept", true, "moved"}}) {
        SCOPED_TRACE(c.name);
        PayrollCompany fresh;
        const std::uint32_t timesheet = salaryTimesheet(fresh);
        std::unique_ptr<payroll::PayrollRun> payroll = fresh.newPayrollRun(SalariedEmployee);
        ScriptedRunControl control(fresh.endings);
        payroll::EmployeeCheckDriver driver(*payroll, control);
        data::Session& session = fresh.session();
        data::Table<data::PRTIMHD>& headers = session.access<data::PRTIMHD>();
        headers.clear();
        headers.rec().TimesheetID = timesheet;
        ASSERT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
        payroll::KeptRow<data::PRTIMHD> kept = payroll::KeptRow<data::PRTIMHD>::of(headers);
        kept.row.VoidNote = c.keptNote;
        const payroll::TableWriteMark writes = payroll::tableWriteMark(session, data::PRTIMHD::def());
        if (c.writtenAfter) {
            headers.rec().VoidNote = "moved";
            ASSERT_EQ(headers.tryUpdate(), 0);
        }
        headers.clear();
        driver.beginCheck({SalariedEmployee, 804, {static_cast<std::int32_t>(timesheet)}});
        driver.keepHeaderRead(static_cast<std::int32_t>(timesheet), kept, writes);

        EXPECT_EQ(driver.computeTimesheetInPass(static_cast<std::int32_t>(timesheet), payroll::PayrollRunState::Gathering),
                  0);

        EXPECT_EQ(headers.rec().TimesheetID, timesheet);
        EXPECT_EQ(headers.rec().VoidNote.str(), c.seen);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
